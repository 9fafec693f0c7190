#pragma once
// The selection of a welded I-section: the section is designed for the
// design-force rows of the project by the design algorithms and corrected by
// full checks, in place of a catalogue scan.
#include "checks/drivers/check_context.h"

namespace checks {

// Designs the welded I-section into ctx.weldedSection, shows it in the weld
// frame with its mass and brings the weld page to the front; mass receives
// the member's mass, kg. Returns kStatusPassed when a section was designed;
// any other status ends the selection at once. Until the design algorithms
// are part of the program it says so and returns kStatusNotVerified.
int WeldedSectionSelection(CheckContext& ctx, double& mass);

}  // namespace checks
