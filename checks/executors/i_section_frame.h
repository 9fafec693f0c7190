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
    // The I-section checked. A composed beam (a rolled tee or I-beam with a
    // welded plate) is checked by the axial kinds (0, 1, 2, 4) as the
    // I-section it forms with its plate (ComposedPanelSection), type 1; the
    // bending run builds its own section and takes the rolled part here.
    sectiondata::SectionRecord s{};
    int type = kTypeISection;       // CheckSectionType of section slot 0 (1 for a whole composed beam)
    int curveType = kTypeISection;  // the buckling-curve type: 1 for a composed tee section
    // The curve of buckling in the plane of the web (φx, and φ of φe): the
    // CheckSectionType of the slot, curve c of a tee with its plate (the
    // less favourable reading of table 7 for that monosymmetric section).
    int webCurveType = kTypeISection;
    // The section of the coefficient routines (η of table Д.2, c of п. 9.2.5,
    // n, cx, cy of table Е.1): s, or of a composed beam its equivalent
    // I-section whose flange 2 keeps the areas of flange 2 and the plate.
    sectiondata::SectionRecord coefficientSection{};
    // A composed beam taken whole: its rolled part and slot type, its plate
    // (mm) and its composed kind (0 tee, plate at the stem; 1 tee turned
    // over, plate on top; 2 I-beam, plate under flange 2).
    bool composed = false;
    sectiondata::SectionRecord rolled{};
    int rolledType = kTypeISection;
    int composedKind = -1;
    double plateWidth = 0, plateThickness = 0;
    std::string grade;  // grade key (CP1251)

    double t = 0;    // governing thickness
    double Ry = 0;   // design yield resistance at t
    double Ryw = 0;  // of the web: Ry at tw for a welded section, else Ry
    double Rs = 0;   // shear resistance 0.58 Ryw
    double gammaM = 0;
    double Ryn = 0;
    double Ru = 0;
    double Run = 0;
    double E = 0;

    // A perforated web (the bending run builds its own section): the height
    // c by which it is raised, 0 for a solid one. Its member is the section
    // through an opening (gross and net alike, PerforatedMemberOf), its web
    // hw + c high, its coefficient section that of the opening's web.
    double perforation = 0;

    sectiondata::SectionProps gross{};
    sectiondata::SectionProps net{};
    double A = 0, Anet = 0, Ix = 0, Iy = 0;
    double ix = 0, iy = 0;  // radii of gyration
    // The radii of the limiting slenderness (tables 32, 33): ix, iy, of a
    // perforated web those of the section between its openings.
    double ixLimit = 0, iyLimit = 0;
    double hw = 0, tw = 0, b1 = 0, t1 = 0, b2 = 0, t2 = 0;
    double sectionWidth = 0;  // b the report names the flange's: b1 of the rolled part of a composed beam
    double h = 0;             // hw + t1 + t2 (a perforated web's raised hw)
    double r = 0;             // root radius
    double r1 = 0, r2 = 0;    // the root radii at flange 1 and 2 (a welded plate has none)
    double hwEf = 0;          // hw - r1 - r2
    double hwEfOfArea = 0;    // of hwEf the part in the section of A: a perforated web's stems, hwEf - 2c
    double Af1 = 0, Af2 = 0;  // the flanges' areas (flange 2 of an I-beam with its plate)
    double AfMin = 0;         // the smaller flange area
    double lambdaW = 0;       // λ̄w = hwEf / tw sqrt(Ryw/E)
    double lambdaF1 = 0;      // λ̄f1 of the flange overhang
    double lambdaF2 = 0;      // λ̄f2
    double sqrtRyE = 0;       // sqrt(Ry/E)

    // Per element (index by element; filled for the elements with a design row).
    std::array<std::uint8_t, kMaxElements> hasRow{};
    std::array<double, kMaxElements> lambdaX{}, lambdaY{};        // λx, λy
    std::array<double, kMaxElements> lambdaXBar{}, lambdaYBar{};  // λ̄x, λ̄y
    std::array<double, kMaxElements> phiX{}, phiY{};              // φx, φy
    std::array<double, kMaxElements> lambdaUwC{}, lambdaUfC{};    // λ̄uw, λ̄uf of central compression
    std::array<double, kMaxElements> lambda1{}, lambda2{};        // flange slenderness between restraints
    std::array<double, kMaxElements> lambda1Bar{}, lambda2Bar{};

    // λ of the limiting slenderness, by ixLimit and iyLimit.
    std::array<double, kMaxElements> lambdaXOfLimit{}, lambdaYOfLimit{};
};

// Prepares the frame of a run (results 0..49 := 0, the stiffener groups and
// their report slots reset, the steel, the perforation geometry, the
// sections and the slenderness). Returns 0, or the status that ends the run
// early: a steel lookup's status (for the web of a welded section after the
// lookup's box, with the thickness marker in result 0; for the plate of a
// composed beam outside its grade's ranges, the marker and the range
// status), the status of a refused section, or kStatusAborted after a box
// when the section has no bending stiffness (Ix < 1 or Iy < 1 mm4).
//
// A composed beam in a run of an axial kind (centrally tensioned or
// compressed, compressed-bent, tension-bent) is the section it is, the
// rolled part with its plate: its properties, slenderness and buckling
// coefficients are those of the whole section, and one Ry (the smaller of
// the rolled part's and the plate's, Ru likewise, Ryn the larger) carries
// both parts. The bending run takes the frame of the rolled part and adds
// the plate itself.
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

// The flanges of that section alone, from the composed beam's rolled part.
sectiondata::SectionRecord ComposedPanelRecord(const sectiondata::SectionRecord& s, const CheckInput& input);

// Writes slots 0 to 107 (section slot 0, the gross and the net properties)
// and the grade text into the governing-case block.
void WriteFrameSlots(ConditionRecord& record, const ISectionFrame& frame);

}  // namespace checks
