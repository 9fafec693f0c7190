#pragma once
// Checks of bent I-sections (element kind 3), СП 16.13330.2017 section 8 and
// the deflection limits of СП 20.13330: strength, shear, lateral-torsional
// stability, local stability, stiffeners, deflection, perforated webs and
// welds.
#include <cstdint>

#include "checks/check_records.h"
#include "checks/executors/executor.h"

namespace checks {

// Runs the checks of list 5 over the design rows of kind 3 with the
// executor's arguments. Until they are part of the program the factors stay
// -1 and the status is kStatusNotVerified.
int Bending_CV(ConditionRecord& record, CheckInput& input, std::int32_t& code, ExecutorResults& results,
               ExecutorElements& elements);

}  // namespace checks
