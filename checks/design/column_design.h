#pragma once
// Algorithm 2 of the welded I-section design: a doubly symmetric welded
// I-section for a compressed or compressed-bent element, sized by the
// in-plane stability of a compressed-bent member (СП 16.13330.2017 п. 9.2.2)
// from the axial force, the moment and the two effective lengths, in two
// passes; then the plates rounded to the sheet assortment. Sizes in mm.
#include <array>

#include "checks/design/design_input.h"
#include "project/select_prof_data.h"
#include "sectiondata/section_record.h"

namespace checks {

// The working values, for the tests.
struct ColumnDesignTrace {
    double Ry0 = 0, k = 0;
    double pXZ = 0, pXY = 0, q1 = 0, q2 = 0;
    double startLambda = 0;  // the start estimate of λ̄: 1, 2 or 3
    int bodies = 0;          // runs of the body of a pass, refinements included
    int refinements = 0;
    std::array<double, 2> Ry{};       // resistance of each pass
    std::array<double, 2> lambdaF{};  // slenderness at which each pass sizes
    std::array<double, 2> height{};   // overall height h of each pass, unrounded
};

// Sizes `section` (two equal flanges) for `forces` with the effective lengths
// lXZ and lXY. `unused` is not read. On status 0 the section holds the
// rounded section of pass 2; the filled flag and the other fields keep their
// values.
//
// Returns 0; kDesignBentElement (e = |My|/|N| above 100000 mm, nothing
// changed); 13 (grade not in the tables); kDesignThicknessOutside (the
// flange above the grade's thickness span, after the lookup's box; a flange
// below it is sized with the resistance at its first bound).
int Alg_Column_Weld(const project::WeldedSectionSettings& settings, sectiondata::SectionRecord& section,
                    double lXZ, double lXY, const DesignForces& forces, int unused, const DesignSteel& steel,
                    ColumnDesignTrace* trace = nullptr);

// The shape coefficient η of an I-section with equal flanges in the plane of
// its web (СП 16.13330.2017 table Д.2), at the ratio r of one flange's area
// to the web's: the values at r = 0.25, 0.5 and 1 held outside them and
// linear between. When it interpolates, out receives η at the lower and the
// upper ratio and the two ratios (cleared first); otherwise out is left as
// it is.
double Eta_Column(double r, double lambdaBar, double m, double out[4]);

}  // namespace checks
