#pragma once
// The frame that every run of the I-section executor shares (rolled and
// welded I-beams, the beam with a perforated web, composed beams): the
// steel's resistances at the governing thickness, the gross and net section,
// the slenderness of the web and the flanges, and per element the
// slenderness and buckling coefficients of both planes. Lengths in mm,
// stresses in MPa.
#include <array>
#include <cstdint>
#include <string>

#include "checks/check_records.h"
#include "checks/executors/executor.h"
#include "sectiondata/section_record.h"

namespace checks {

struct ISectionFrame {
    sectiondata::SectionRecord s{};
    int type = kTypeISection;       // CheckSectionType of section slot 0
    int curveType = kTypeISection;  // the buckling-curve type: 1 for a composed tee section
    std::string grade;              // grade key (CP1251)

    double t = 0;    // governing thickness
    double Ry = 0;   // design yield resistance at t
    double Ryw = 0;  // of the web: Ry at tw for a welded section, else Ry
    double Rs = 0;   // shear resistance 0.58 Ryw
    double gammaM = 0;
    double Ryn = 0;
    double Ru = 0;
    double Run = 0;
    double E = 0;

    sectiondata::SectionProps gross{};
    sectiondata::SectionProps net{};
    double A = 0, Anet = 0, Ix = 0, Iy = 0;
    double ix = 0, iy = 0;  // radii of gyration
    double hw = 0, tw = 0, b1 = 0, t1 = 0, b2 = 0, t2 = 0;
    double h = 0;         // hw + t1 + t2
    double r = 0;         // root radius
    double hwEf = 0;      // hw - 2r
    double AfMin = 0;     // the smaller flange area
    double lambdaW = 0;   // λ̄w = hwEf / tw sqrt(Ryw/E)
    double lambdaF1 = 0;  // λ̄f1 of the flange overhang
    double lambdaF2 = 0;  // λ̄f2
    double sqrtRyE = 0;   // sqrt(Ry/E)

    // Per element (index by element; filled for the elements with a design row).
    std::array<std::uint8_t, kMaxElements> hasRow{};
    std::array<double, kMaxElements> lambdaX{}, lambdaY{};        // λx, λy
    std::array<double, kMaxElements> lambdaXBar{}, lambdaYBar{};  // λ̄x, λ̄y
    std::array<double, kMaxElements> phiX{}, phiY{};              // φx, φy
    std::array<double, kMaxElements> lambdaUwC{}, lambdaUfC{};    // λ̄uw, λ̄uf of central compression
    std::array<double, kMaxElements> lambda1{}, lambda2{};        // flange slenderness between restraints
    std::array<double, kMaxElements> lambda1Bar{}, lambda2Bar{};
};

// Prepares the frame of a run (results 0..49 := 0, the stiffener groups and
// their report slots reset, the steel, the perforation geometry, the
// sections and the slenderness). Returns 0, or the status that ends the run
// early: a steel lookup's status (for the web of a welded section after the
// lookup's box, with the thickness marker in result 0), the status of a
// refused section, or kStatusAborted after a box when the section has no
// bending stiffness (Ix < 1 or Iy < 1 mm4).
int PrepareISectionFrame(ConditionRecord& record, CheckInput& input, ISectionFrame& frame,
                         ExecutorResults& results);

// The element index of design row i, held within the per-element arrays.
int RowElement(const ConditionRecord& record, int row);

// True when design row i belongs to element kind `kind`.
bool RowOfKind(const ConditionRecord& record, int row, int kind);

// Bending about the web's axis (Mz, the plane of the flanges) of an
// I-section loaded on its whole section: each flange bends with the section,
// so the stress at its tips is Mz (b/2)/Iy of the whole section (its share of
// Mz is Mz I_f/Iy with I_f = t b³/12, and that share over the flange's own
// modulus t b²/6 is the same stress), and the shear at its mid-width is
// Qy S_f/(Iy t) = Qy b²/(8 Iy) (formula (42) with S_f = t b²/8). |Mz|, |Qy|
// in N*mm and N, b and t of the flange, Iy of the section.
struct FlangeMinorAxis {
    double tipStress = 0;  // at either tip, one compressed and one tensioned
    double moment = 0;     // the flange's share of Mz
    double shear = 0;      // τ at the flange's mid-width
};
FlangeMinorAxis WholeSectionFlangeMinorAxis(double Mz, double Qy, double b, double t, double Iy);

// The section in which a web panel of a composed beam is checked between
// its stiffeners (п. 8.5.2 to 8.5.5): its web between the two flanges the
// plate makes of it, with the properties of the whole section. A tee with
// the plate at the end of its stem (composed kind 0) has its own flange as
// flange 1 and the plate as flange 2; turned over (kind 1) the plate is
// flange 1; an I-beam with a plate under flange 2 (kind 2) has as flange 2
// the plate's width over the thickness of both. False when the section has
// no properties (the property routine has shown its box).
bool ComposedPanelSection(int type, const sectiondata::SectionRecord& s, const CheckInput& input,
                          sectiondata::SectionRecord& panel, sectiondata::SectionProps& props);

// Writes slots 0 to 107 (section slot 0, the gross and the net properties)
// and the grade text into the governing-case block.
void WriteFrameSlots(ConditionRecord& record, const ISectionFrame& frame);

}  // namespace checks
