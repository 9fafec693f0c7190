#pragma once
// The executor of the tube family (bent closed square and rectangular
// profiles, welded round tubes; CheckSectionType 2, 3, 4): one run per
// element kind, with the kind in input.element_kind.
#include <cstdint>

#include "checks/check_records.h"
#include "checks/executors/executor.h"

namespace checks {

// Runs the tube checks of the kind. Until they are part of the program the
// factors stay -1 and the status is kStatusNotVerified.
int CheckExecuteTube(ConditionRecord& record, CheckInput& input, std::int32_t& code, ExecutorResults& results,
                     ExecutorElements& elements);

}  // namespace checks
