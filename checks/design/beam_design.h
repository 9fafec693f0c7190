#pragma once
// Algorithm 1 of the welded I-section design: the web and both flanges of a
// welded I-section sized for the bending moment of one design-force row,
// with its axial and shear force, in three passes; then the plates rounded
// to the sheet assortment and the overhang of the compressed flange
// secured. Sizes in mm, stresses in MPa.
#include <array>

#include "checks/design/design_input.h"
#include "project/select_prof_data.h"
#include "sectiondata/section_record.h"

namespace checks {

// The plate list of the settings: 0, 1 or 2; any other value is list 0.
int PlateListOf(const project::WeldedSectionSettings& settings);

// The working values of one pass, for the tests.
struct BeamDesignPass {
    double Ry = 0, Ryw = 0;  // resistances at the flange and at the web
    double psi = 0, rho = 0, mu = 0, alpha = 0, lambdaW = 0;
    double hM = 0;  // height from the modulus (0 when not formed)
    double hw = 0, tw = 0, betaW = 0, Ac = 0, At = 0;
    double b1 = 0, t1 = 0, b2 = 0, t2 = 0;
};
struct BeamDesignTrace {
    double Ry0 = 0;
    double k = 0;
    double psi0 = 0;
    double My = 0;  // the moment designed for, N*mm (raised when psi0 > 1)
    double sigma1 = 0, sigma2 = 0;
    int passes = 0;
    std::array<BeamDesignPass, 3> pass{};
};

// Sizes `section` for `forces`. sectionForm 0 symmetric, 1 monosymmetric;
// equalWidths gives both flanges the width of the compressed one;
// forceHeightLimits applies the web-height limits also with the settings'
// limits flag clear. A rounding step of 0 or less is set to 10 mm in
// `settings`. On status 0 the six plates are written into `section` (filled
// 1); on any other status it keeps its plates.
//
// Returns 0; kDesignNothingToDo (|My| below 1 N*mm); 13 (grade not in the
// tables); kDesignThicknessOutside (a flange or the web above the grade's
// thickness span, after the lookup's box; a plate below it is sized with
// the resistance at its first bound, and the designed plate may lie below
// it); kDesignLimitsNotMet. A row whose tension leaves both faces of the
// start section in tension is sized as any bent row, with the face its
// moment compresses taken as the compressed one.
int Alg_Beam_Weld(project::WeldedSectionSettings& settings, sectiondata::SectionRecord& section,
                  const DesignForces& forces, const KeepFlags& keep, int sectionForm, bool equalWidths,
                  bool forceHeightLimits, const DesignSteel& steel, BeamDesignTrace* trace = nullptr);

}  // namespace checks
