#pragma once
// The engine's entry point for the two commands of the main window: the
// check of the section the user has chosen, and the selection of the
// lightest section of the chosen series that passes every check.
#include <cstdint>
#include <string>

#include "checks/drivers/check_context.h"
#include "sectiondata/section_record.h"

namespace checks {

// row = -1 selects from the series of the project's section kind (rolled
// I-beams, perforated beams built from them, composed beams of a tee or an
// I-beam with a plate, every wall of every tube size; the welded I-beam is
// designed instead); row >= 0 checks the given section (tubes: size row,
// wall step). The winner, or the given section, is checked once more so that
// the utilisation table and the report hold its results, and the largest
// factor of the table is recorded.
//
// best: the catalogue row of the section shown (for tubes the tube row; -1
// for the welded I-beam); mass: its total mass over all elements, kg (with
// the plate of a composed beam).
//
// Returns (check_status.h): kStatusPassed when a section passes (selection)
// or the given section passes; kStatusFailed when nothing passes (the last
// section checked within the steel's thickness ranges is shown; of a
// welded design, the section that failed least) or the given section fails;
// the status of the final check when it is another failure (aborted, not
// verified, a thickness outside the steel's ranges); kStatusNothingFits
// (after its box) when a selection could check no section of the series
// (none within the size limits); kStatusUnknownGrade, kStatusBeamModelRow or
// kStatusInputFault when the command stopped after its box. A selection
// passes over candidates for which the beam model's rows are no bending rows
// (their count in SkippedNotBending of the window state);
// kStatusBeamModelRow only when that holds for every candidate. The size
// limits hold for the section as built (perforated web, plate).
int Executive(CheckContext& ctx, int row, int step, std::int32_t& best, double& mass);

// True when the project's size limits bound a selection: they are on and
// the section kind is one taken from a catalogue of I-beams and tees.
bool SizeLimitsApply(const project::SelectProfData& d);

// The plate of a composed beam from its rolled part (kind 0: tee with a
// plate below, 1: tee with a plate above, 2: I-beam with a plate below),
// mm, and the least fillet leg of its welds (СП 16.13330.2017 table 38, the
// steel `gradeKey`, manual welding). Other kinds leave the outputs as they
// are.
void ComposedPlateSize(int composedKind, const sectiondata::SectionRecord& s, const std::string& gradeKey,
                       double& width, double& thickness, double& weldLeg);

}  // namespace checks
