#include "checks/drivers/welded_design.h"

#include "checks/check_status.h"
#include "platform/core/message_box.h"

namespace checks {

int WeldedSectionSelection(CheckContext& /*ctx*/, double& mass) {
    mass = 0;
    platform::MessageBox(
        "Подбор сечения сварного двутавра в программе пока не выполняется. Задайте сечение и выполните "
        "проверку заданного сечения.",
        "", platform::kMbOk | platform::kMbIconWarning);
    return kStatusNotVerified;
}

}  // namespace checks
