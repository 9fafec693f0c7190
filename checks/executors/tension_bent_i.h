#pragma once
// Checks of tension-bent I-sections (element kind 4), СП 16.13330.2017
// п. 8.2.1, 8.5, 9.1, 9.4 and table 33.
//
// The 10 positions of the list:
//   0  strength, formula (105) or (106)       1  shear of the web (42)
//   2  equivalent stresses of the web (44)    3  tensioned fibre (107)
//   4  the compressed flange as a strut (7)   5  need of transverse stiffeners
//   6  stability of the web                   7  local stability of flange 1
//   8, 9 limiting slenderness in the planes of the flanges and of the web
#include "checks/check_records.h"
#include "checks/executors/executor.h"
#include "checks/executors/i_section_frame.h"

namespace checks {

// Runs the checks of the list over the design rows of kind 4 in two passes
// (strength and the report records of the extreme rows, then the rest),
// fills the restraint steps of every element that has none (both take
// lef_xy), writes the report slots and copies the input into the record.
//
// Returns 0 after a complete run; kStatusAborted after a program error box
// (no bending stiffness, a stability coefficient at 0.01 or below) or when a
// factor is no finite number. The results hold what the rows gave up to the
// return.
int CheckTensionBentI(ConditionRecord& record, CheckInput& input, const ISectionFrame& frame,
                      ExecutorResults& results, ExecutorElements& elements);

}  // namespace checks
