#pragma once
// Checks of tension-bent I-sections (element kind 4), СП 16.13330.2017
// п. 9.1.
#include "checks/check_records.h"
#include "checks/executors/executor.h"
#include "checks/executors/i_section_frame.h"

namespace checks {

// Runs the checks of list 9 over the design rows of kind 4. Until they are
// part of the program the factors stay -1 and the status is
// kStatusNotVerified.
int CheckTensionBentI(ConditionRecord& record, CheckInput& input, const ISectionFrame& frame,
                      ExecutorResults& results, ExecutorElements& elements);

}  // namespace checks
