#pragma once
// The check of one section of the project against every applicable check:
// the section and its properties, the design rows, the input of the run, the
// steel and the element kinds of the rows, then the executor of the section
// family for each element kind present, in the order 0 to 4, with its
// factors copied into the utilisation table. The first kind with a factor
// above 1 (at two decimals) ends the run.
#include <cstdint>
#include <string>

#include "checks/drivers/check_context.h"

namespace checks {

// row: the row of the section in the series loaded into GlobalCatalogue()
// (for tubes the size index, with step the wall index within that size);
// both are ignored for the welded I-beam. A rectangular tube is placed in the
// orientation the window keeps (state.TubeOrientation). thicknessFlag is set
// to 1 when a thickness of the section lies outside the steel's ranges, to 0
// after every executor run without that marker; the caller clears it before
// the call.
//
// Returns (check_status.h): kStatusPassed; kStatusFailed; kStatusAborted;
// kStatusNotVerified (after a box naming the element kind that has no checks
// yet); kStatusThicknessBelow / kStatusThicknessAbove; kStatusUnknownGrade
// (after its box; also for a member without a steel); kStatusBeamModelRow;
// kStatusInputFault (after its box).
int Check_profil(CheckContext& ctx, int row, int step, std::uint8_t& thicknessFlag);

// The first element whose effective length in either plane is not above 0
// (its factor μ, or L·μ, is 0 or less, or no number): a text naming the
// element (1-based) and the plane, "элемент №2 - ..."; empty when every
// element has both lengths. Check_profil refuses such a project, and opening
// one says so.
std::string EffectiveLengthFault(const project::SelectProfData& d);

// The first restraint step of the compressed flange longer than its member:
// a typed or rack element's l_c above its length L, or a beam model's
// bracing step above the beam's length. A text naming the field the step
// was typed in (the element table's, or the model's on a model's road),
// the step and the length (m); empty when every step fits. Check_profil
// refuses such a project.
std::string RestraintStepFault(const project::SelectProfData& d);

// The expansion ratio of the perforated beam read from the window's field;
// 0 and the value, or kStatusInputFault after the number parser's box.
int ReadExpansionRatio(CheckContext& ctx, double& k);

// The caption of the expansion-ratio field, the label of its parser boxes.
inline constexpr const char* kExpansionRatioLabel = "Степень развития профиля";

}  // namespace checks
