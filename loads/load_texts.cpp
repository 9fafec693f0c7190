#include "loads/load_texts.h"

#include "loads/model/load_records.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/number_input.h"

namespace loadsui {

std::string CapacityMessage(LoadKindWord kind, int capacity) {
    const char* word = kind == LoadKindWord::QLoads   ? "поперечных погонных"
                       : kind == LoadKindWord::NLoads ? "продольных распределенных"
                                                      : "сосредоточенных";
    return std::string("Нарушение программного ограничения. Суммарное количество ") + word +
           " нагрузок превысило " + std::to_string(capacity);
}

void ShowCapacityMessage(LoadKindWord kind, int capacity) {
    platform::MessageBox(CapacityMessage(kind, capacity), " ", platform::kMbOk | platform::kMbIconError);
}

int ParseLoadValue(const std::string& label, std::string_view text, double* value) {
    return common::ParseRange(label, text, -loads::kMaxLoadValue, loads::kMaxLoadValue, value);
}

}  // namespace loadsui
