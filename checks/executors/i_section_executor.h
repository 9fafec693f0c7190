#pragma once
// The executor of the I-section family (rolled and welded I-beams, the beam
// with a perforated web, composed beams; CheckSectionType 1 and 7): one run
// per element kind, with the kind in input.element_kind.
#include <cstdint>

#include "checks/check_records.h"
#include "checks/executors/executor.h"

namespace checks {

// Prepares the frame (i_section_frame.h) and runs the checks of the kind:
// kinds 0 and 1 here (axial_checks_i.h), kind 2 CheckCompressedBentI, kind 3
// Bending_CV, kind 4 CheckTensionBentI. Sets code to 100 at the end of a run
// that went through. Status as executor.h describes.
int Check_Execute(ConditionRecord& record, CheckInput& input, std::int32_t& code, ExecutorResults& results,
                  ExecutorElements& elements);

}  // namespace checks
