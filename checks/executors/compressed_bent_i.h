#pragma once
// Checks of compressed-bent I-sections (element kind 2): strength, in-plane
// and out-of-plane stability, local stability, stiffeners and limiting
// slenderness, СП 16.13330.2017 section 9.
#include "checks/check_records.h"
#include "checks/executors/executor.h"
#include "checks/executors/i_section_frame.h"

namespace checks {

// Runs the checks of list 7 over the design rows of kind 2. Until they are
// part of the program the factors stay -1 and the status is
// kStatusNotVerified.
int CheckCompressedBentI(ConditionRecord& record, CheckInput& input, const ISectionFrame& frame,
                         ExecutorResults& results, ExecutorElements& elements);

}  // namespace checks
