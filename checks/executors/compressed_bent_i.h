#pragma once
// Checks of compressed-bent I-sections (element kind 2): strength, in-plane
// and out-of-plane stability, local stability, stiffeners and limiting
// slenderness, СП 16.13330.2017 sections 8 and 9.
//
// The 22 positions of the list:
//   0  strength, formula (105) or (106)        1  shear of the web (42)
//   2  web under a local stress (46)            3  equivalent stresses (44)
//   4  tensioned fibre (107)                    5  stability in the plane of the web (109)
//   6  stability out of that plane (111)        7  bending in two planes (116)
//   8-11 need, step, width and thickness of transverse stiffeners
//   12 stiffeners under concentrated forces     13, 14 local stability of the web
//   15, 16 local stability of flange 1 and 2    17, 18 limiting slenderness
//   19, 20 elements restraining the flanges     21 flange-to-web welds
#include "checks/check_records.h"
#include "checks/executors/executor.h"
#include "checks/executors/i_section_frame.h"

namespace checks {

// Runs the checks of the list over the design rows of kind 2 in two passes
// (strength, then the rest), fills the restraint steps of every element
// that has none (both take lef_xy), may design the stiffener step
// (`stiffener_step`), advises stiffeners (stiffener group 2), writes the
// report slots and copies the input into the record.
//
// Returns 0 after a complete run; kStatusInputFault after the boxes that
// ask for input (the stiffener step, width or thickness of checks 9 to 11,
// the capacity of the restraining elements of checks 19 and 20, the weld
// parameters); kStatusAborted after a program error box (no bending
// stiffness, a stability coefficient at 0.01 or below: the member is far
// too slender), when a factor is no finite number, or when the weld checks
// refuse the section. The results hold what the rows gave up to the return.
int CheckCompressedBentI(ConditionRecord& record, CheckInput& input, const ISectionFrame& frame,
                         ExecutorResults& results, ExecutorElements& elements);

}  // namespace checks
