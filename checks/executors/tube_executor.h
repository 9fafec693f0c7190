#pragma once
// The executor of the tube family (bent closed square and rectangular
// profiles, welded round tubes; CheckSectionType 2, 3, 4): one run per
// element kind, with the kind in input.element_kind.
#include <cstdint>

#include "checks/check_records.h"
#include "checks/executors/executor.h"

namespace checks {

// Runs the tube checks of the kind over the design rows of the record and
// leaves the factors of the kind's tube list, their elements and the report
// slots of the governing case; `code` := kExecutorDoneCode and the input is
// copied into the record after a full run.
//
// Returns 0; the status of a steel lookup (13; 11 or 12 for a wall outside
// the grade's ranges, with the thickness marker in result 0); kStatusAborted
// for a refused section, a factor or report value that is no finite number,
// or a bent tube whose walls need stiffeners (after its box);
// kStatusInputFault after the box of a missing input (the capacities of the
// restraining elements, the distribution of the flange-plane forces).
int CheckExecuteTube(ConditionRecord& record, CheckInput& input, std::int32_t& code, ExecutorResults& results,
                     ExecutorElements& elements);

}  // namespace checks
