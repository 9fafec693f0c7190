#include "loads/load_texts.h"

#include "platform/core/message_box.h"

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

}  // namespace loadsui
