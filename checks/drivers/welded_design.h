#pragma once
// The selection of a welded I-section: the section is designed for every
// design-force row of the project by the design algorithms and corrected by
// full checks, in place of a catalogue scan.
#include <cstdint>
#include <string>

#include "checks/design/design_input.h"
#include "checks/drivers/check_context.h"
#include "sectiondata/section_record.h"

namespace checks {

// Designs the welded I-section into ctx.weldedSection and brings the weld
// page to the front; mass receives the member's mass, kg. The design options
// come from ctx.host.WeldedOptions(); after every design-force row it
// reports ctx.host.DesignProgress.
//
// Every section the design weighs is judged by WeldedSectionCheck, the
// whole check the window runs with the user's checks and settings (the
// lateral-torsional stability of a beam, the weld legs and the stiffeners at
// the user's step among them); its plates lie within the steel's thickness
// ranges (and the size limits, when they are on), each flange wider than the
// web with a weld leg on either side and at least three times as wide as
// thick. Every design-force row (both parts of a row with a span load; a
// part whose moment the span load takes up has none to design for) is
// designed by the chosen algorithms, and each section is corrected by rounds
// of that check until it passes. The lightest section that passed is then
// made as light as the check allows, and the allowed plates are searched,
// lightest first, for a lighter one; a row that no algorithm can design (or
// no section of the rounds that passes) leaves the design to that search.
// The check runs of the rounds, the lightening and the search are bounded.
// With the draft the algorithms' sections after their first check are
// taken as they are. The boxes met on the way are shown only when the
// design gives no section.
//
// Returns kStatusPassed when a section that passes was designed, and
// kStatusFailed when none of the sections checked passed: the one that
// failed least (its largest factor the smallest) is then written as the
// welded section, without a box (the caller's check of it says which checks
// fail). Otherwise the user's welded section is left as it was and the
// status says why: kStatusInputFault after one box naming the cause (a
// refusal before the first row, a steel the algorithms cannot size, no
// section that could be checked: why an algorithm refused a row, or a check
// run that stopped the command); kStatusUnknownGrade or kStatusBeamModelRow
// after the box of the check that stopped the command; kStatusStopped,
// without a box, when the host asked to stop (the welded section, the
// design settings and the values the check runs write into the project data
// are then as before the call).
int WeldedSectionSelection(CheckContext& ctx, double& mass);

// The check of the project's welded section as the window makes it after a
// check or a design: a clean utilisation table, then Check_profil with the
// window's checks and settings. The design judges every section it weighs
// by this check.
int WeldedSectionCheck(CheckContext& ctx, std::uint8_t& thicknessFlag);

// Whether the legs kf of the flange-to-web welds keep section s from a
// thicker web or flange that the steel (its grade key with the suffix of
// its table) and the design settings allow: the next thickness of the list
// asks a larger leg of its joint by table 38 (п. 14.1.7), by the weld
// checks the window performs (u's weld perform flags). A larger leg lets
// the design thicken that plate.
bool WeldLegsConfinePlates(const project::WeldedSectionSettings& settings, const std::string& steelKey,
                           double kf, const UtilisationTable& u, const sectiondata::SectionRecord& s);

// The forces of design-force row r of element e in N and N*mm, γn included.
// A row with a span load qz has two parts, as in the checks: part 0 at the
// support without the load's own moment qz L²/8, part 1 in the span without
// its shear qz L/2. A row of the beam model has the self-weight of a section
// of massPerMetre (kg/m) in place of the model's own (ModelUnitMass; none
// when that is 0).
DesignForces RowDesignForces(const project::SelectProfData& d, int e, int r, double massPerMetre,
                             int part = 0);

// The number of parts of a row: 2 with a span load qz, else 1.
int RowDesignParts(const project::SelectProfData& d, int e, int r);

// The candidate of a row from the statuses and masses of its two runs (0: the
// run's section passed; 1 for an algorithm that did not run): 1 algorithm
// 1's section, 2 algorithm 2's, 0 none. Only a section that passed; of two,
// the lighter, of equal masses algorithm 1's.
int RowCandidate(int status1, double mass1, int status2, double mass2);

// The start height of the web for one row (forces in N and N*mm): the larger
// of √(λ0 |N| / (2 Ry)) and (3 λ0 |My| / (2 Ry))^(1/3), mm.
double StartWebHeight(const DesignForces& forces, double lambda0, double Ry);

}  // namespace checks
