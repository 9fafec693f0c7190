// φb against hand calculations by appendix Ж of СП 16.13330.2017:
// φ1 = ψ (Iy/Ix)(h/l)² E/Ry (Ж.1) and φb = 0.68 + 0.21 φ1 <= 1 above 0.85.
#include "checks/coefficients/phi_b.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "sectiondata/section_props_i.h"
#include "tests/checks/ltb_reference.h"
#include "tests/checks/welded_i_section.h"

namespace {

using namespace checks;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;
using namespace checks_testing;
using namespace ltb_reference;

// A positive moment compresses flange 1.
constexpr double kMoment = 1e8;

TEST(PsiBraced, TwoFormulasOfTableZh1) {
    EXPECT_NEAR(Fun_psi_braced(40), 5.05, 1e-12);
    EXPECT_NEAR(Fun_psi_braced(40.000001), 5.144, 1e-5);  // the two formulas do not meet
    EXPECT_NEAR(Fun_psi_braced(100), 3.6 + 4 - 0.35, 1e-12);
}

// The largest ψ of the tables at α, whatever the load, its flange and its height: a beam
// without restraints under a concentrated load on the flange away from it (C1 1.37, C2
// 0.55: 1.37·(√(0.95·10 + 6.09·0.3025 + 5.78) + 2.47·0.55) = 7.5301 at α = 10), restraints
// in equal parts (table Ж.1 alone), one in mid-span under a concentrated load (1.75·ψ);
// a cantilever (whatever the restraints code) under a tip load on the lower flange
// (6.2 + 0.08α up to 28, 7 + 0.05α beyond) or, past α of about 40.5, the spread load's
// 1.42·√α (1.42·√50 = 10.04 against 7 + 2.5 = 9.5). An unknown restraints code of a beam
// has no ψ.
TEST(PsiLargest, TheLargestOfTheTablesByTheSchemeAndTheRestraints) {
    struct Case {
        std::uint8_t scheme, restraints;
        double alpha, psi;
    };
    const Case cases[] = {
        {kSchemeBeam, kNoRestraints, 10, 7.5301},
        {kSchemeBeam, kRestraintsEqualParts, 10, 2.95},
        {kSchemeBeam, kRestraintMidSpan, 10, 1.75 * 2.95},
        {kSchemeBeam, kRestraintMidSpan, 50, 1.75 * (3.6 + 2 - 0.0875)},
        {kSchemeCantilever, kNoRestraints, 10, 7.0},
        {kSchemeCantilever, kRestraintMidSpan, 30, 8.5},
        {kSchemeCantilever, kNoRestraints, 50, 1.42 * std::sqrt(50.0)},
        {kSchemeCantilever, kNoRestraints, 200, 1.42 * std::sqrt(200.0)},
        {kSchemeBeam, 3, 10, 0},
    };
    for (const Case& c : cases)
        for (const bool welded : {true, false})
            EXPECT_NEAR(Fun_psi_largest(c.scheme, c.restraints, welded, c.alpha), c.psi, 1e-4)
                << int(c.scheme) << " " << int(c.restraints) << " " << c.alpha;
}

TEST(PhiB, BeamWithoutRestraintsUniformLoadOnEitherFlange) {
    // l = 6000 mm; α = 4 (6000*12/(424*200))² (1 + 0.5*424*8³/(200*12³)) = 4*0.720897*1.314074 = 3.79.
    // Uniform load: C1 = 1.13, C2 = 0.46; root = sqrt(0.95*3.79 + 6.09*0.46² + 5.78) = 3.266365.
    // Upper flange: ψ = 1.13 (3.266365 - 2.47*0.46) = 2.40709;
    // lower flange: ψ = 1.13 (3.266365 + 2.47*0.46) = 4.97490.
    // h' = 424 - 12 = 412; (Iy/Ix)(h'/l)² E/Ry = 0.0649998 * 0.00471511 * 858.333 = 0.263063.
    struct Case {
        std::uint8_t loadFlange;
        double psi, phi1, phiB;
    };
    const Case cases[] = {
        {0, 2.40709, 0.633, 0.633},  // 2.40709 * 0.263063 = 0.6332
        {1, 4.97490, 1.309, 0.955},  // 1.3087 > 0.85: 0.68 + 0.21*1.309 = 0.95489
        // The load at the centre of the section (load flange code 2) has no
        // height above the shear centre: ψ = C1 sqrt(0.95α + 5.78) = 1.13*
        // sqrt(9.3805) = 3.46092, φ1 = 0.91044 -> 0.910, φb = 0.68 + 0.21*0.910
        // = 0.8711 -> 0.871. (This case took the lower flange's 4.97490 and
        // φb 0.955 before, the most favourable case.)
        {2, 3.46092, 0.910, 0.871},
    };
    for (const auto& c : cases) {
        PhiBResult out;
        const double phiB = Fun_phi_b(1, WeldedI(), kMoment, 0, 6000, 0, 0, WeldedIProps(), kRy, kE, 0, 0, 1,
                                      c.loadFlange, out);
        SCOPED_TRACE(int(c.loadFlange));
        EXPECT_NEAR(out.Psi, c.psi, 1e-5);
        EXPECT_NEAR(out.Phi1, c.phi1, 1e-12);
        EXPECT_NEAR(phiB, c.phiB, 1e-12);
        EXPECT_EQ(out.PhiB, phiB);
        EXPECT_EQ(out.Height, 412);
        EXPECT_EQ(out.Length, 6000);
    }
}

TEST(PhiB, OneRestraintInMidSpan) {
    // A span of 12 m without a typed restraint step: the restraint divides it,
    // l = 6000 (this test passed lef = 6000 before, when the whole lef was
    // taken as l). h = 412: α = 8 (72000/82400)² (1 + 0.5*412*512/345600) = 7.97; ψ1 = 2.25 + 0.07*7.97
    // = 2.8079. Table Ж.1: concentrated in the middle 1.75 ψ1; at the quarter point 1.14 ψ1 (upper) or 1.6 ψ1
    // (lower); uniform 1.14 ψ1 (upper) or 1.3 ψ1 (lower).
    struct Case {
        std::uint8_t load, loadFlange;
        double psi;
    };
    const double psi1 = 2.8079;
    const Case cases[] = {
        {0, 0, 1.75 * psi1}, {0, 1, 1.75 * psi1}, {1, 0, 1.14 * psi1},
        {1, 1, 1.6 * psi1},  {2, 0, 1.14 * psi1}, {2, 1, 1.3 * psi1},
    };
    for (const auto& c : cases) {
        PhiBResult out;
        Fun_phi_b(1, WeldedI(), kMoment, 0, 12000, 0, 0, WeldedIProps(), kRy, kE, 0, 2, c.load, c.loadFlange,
                  out);
        EXPECT_NEAR(out.Psi, c.psi, 1e-9) << int(c.load) << "/" << int(c.loadFlange);
        EXPECT_EQ(out.Length, 6000);
    }
}

TEST(PhiB, VerySlenderBeamKeepsPhiBZero) {
    // l = 10 km: φ1 = 0.00034 rounds to 0.000; the beam has no resistance to
    // lateral-torsional buckling and must not be given φb = 1.
    PhiBResult out;
    EXPECT_EQ(Fun_phi_b(1, WeldedI(), kMoment, 0, 1e7, 0, 0, WeldedIProps(), kRy, kE, 0, 0, 1, 0, out), 0.0);
    EXPECT_EQ(out.PhiB, 0.0);
}

TEST(PhiB, OtherTypesAndUnknownRestraintsGiveOneAndLeaveTheRecord) {
    PhiBResult out;
    out.Phi1 = 42;
    EXPECT_EQ(Fun_phi_b(3, WeldedI(), kMoment, 0, 6000, 0, 0, WeldedIProps(), kRy, kE, 0, 0, 1, 0, out), 1.0);
    EXPECT_EQ(Fun_phi_b(1, WeldedI(), kMoment, 0, 6000, 0, 0, WeldedIProps(), kRy, kE, 0, 7, 1, 0, out), 1.0);
    EXPECT_EQ(out.Phi1, 42);
    EXPECT_EQ(out.PhiB, 0);
    EXPECT_EQ(Fun_phi_b_simple(4, WeldedI(), kMoment, 0, 6000, 0, 0, WeldedIProps(), kRy, kE), 1.0);
}

TEST(PhiB, RestraintStepOfTheCompressedFlange) {
    // Positive moment: flange 1 compressed, its step l1 = 6000 is used in place of lef.
    PhiBResult a, b;
    Fun_phi_b(1, WeldedI(), kMoment, 0, 9000, 6000, 3000, WeldedIProps(), kRy, kE, 0, 0, 1, 0, a);
    EXPECT_EQ(a.Length, 6000);
    EXPECT_NEAR(a.Phi1, 0.633, 1e-12);
    // Negative moment: flange 2 compressed, l2 = 0 falls back to lef.
    Fun_phi_b(1, WeldedI(), -kMoment, 0, 9000, 6000, 0, WeldedIProps(), kRy, kE, 0, 0, 1, 0, b);
    EXPECT_EQ(b.Length, 9000);
}

// Unequal flanges, п. Ж.3: I1 and I2 are the second moments of the flanges
// about the axis of symmetry of the section (the web's axis), t·b³/12. These
// expectations were those of I = b³t/12 + b·t·(hw + t)²/4 (a transfer to the
// other axis, n = 0.76255 for A, 0.69268 for B), with which φb of a beam
// whose smaller flange is compressed lay above elastic buckling; they are
// now worked with n about the web's axis.
// Welded, web 400 x 8, uniform load on the upper flange, Ry 240, E 206000:
// A: flange 300 x 14 / 150 x 10, y0 = 150.9 (from the face of flange 1),
// Ix = 250275605, Iy = 34329567, It = 490833; t = 12, h = 412, β = 300/412;
// I1 = 14*300³/12 = 31500000, I2 = 10*150³/12 = 2812500, n = 0.918033;
// B = (2n - 1)(0.47 - 0.035β(1 + β - 0.072β²)) = 0.836066*0.426929 = 0.356941;
// c = 1.145B + n = 1.326731; hL = 150.9 - 7 = 143.9, hS = 268.1;
// (Iy/Ix) E/Ry = 0.137167*858.333.
//  l = 6000: α = 8 (6000*12/(412*300))² (1 + 0.5*412*8³/(300*12³)) = 3.27;
//   C = (1 - n)(9.87n + 0.385 (It/I2)(l/h)²) = 0.081967 (9.06098 + 0.385*
//   0.174518*212.085) = 1.91072; n > 0.9: Ev = E1 + (n - 0.9)(E2 - E1)/0.1 with
//   E1 = 0.481C = 0.91906, E2 = 0.1202α = 0.39305: Ev = 0.82420.
//   Larger compressed: D = c - 1 = 0.326731, ψ = 2.247 (D + sqrt(D² + Ev)) =
//   2.90221; φ1 = ψ (Iy/Ix)(2 h hL/l²) E/Ry = 1.1254 -> 1.13, φ2 (hS) = 2.10;
//   φb = φ1 (0.21 + 0.68 (n/φ1 + (1 - n)/φ2)) = 0.2373 + 0.624262 + 0.029992
//   = 0.891555.
//   Smaller compressed: D = -c, ψ = 2.247 (-1.326731 + sqrt(1.760215 +
//   0.82420)) = 0.63114; φ2 = 0.46; l/b2 = 40 > 25 (the rule extrapolated):
//   not above the reduced φ2 at l/b2 = 25, 0.65*0.73 = 0.4745 (worked next):
//   φb = 0.46.
//  l = 3750 (l/b2 = 25): α = 1.28; C = 0.081967 (9.06098 + 0.385*0.174518*
//   82.846) = 1.19896; Ev = 0.57670 - 0.18033*0.42284 = 0.50045; smaller
//   compressed: ψ = 2.247 (-1.326731 + sqrt(1.760215 + 0.50045)) = 0.39731;
//   φ2 = 0.39731*0.137167*(824*268.1/1.40625e7)*858.333 = 0.7349 -> 0.73,
//   reduced by 1.025 - 0.015*25 = 0.65 (n > 0.7): φb = φ2 = 0.4745.
// B: 300 x 12 / 150 x 12, l = 4500: y0 = 168.884, Ix = 255898350, Iy =
// 30392067, It = 422432; I1 = 27000000, I2 = 3375000, n = 0.888889; B =
// 0.777778*0.426929 = 0.332056, c = 1.269093; C = 0.111111 (8.77333 + 0.385*
// 0.125165*119.297) = 1.61356, Ev = 0.481C = 0.77612; smaller compressed:
// ψ = 2.247 (-1.269093 + sqrt(1.610597 + 0.77612)) = 0.61974; φ2 = 0.61974*
// 0.118767*(824*249.116/2.025e7)*858.333 = 0.6404 -> 0.64; l/b2 = 30 > 25:
// not above the reduced φ2 at l/b2 = 25 (l = 3750): C = 0.111111 (8.77333 +
// 0.385*0.125165*82.846) = 1.41839, Ev = 0.68225, ψ = 2.247 (-1.269093 +
// sqrt(1.610597 + 0.68225)) = 0.55079, φ2 = 0.55079*0.118767*(824*249.116/
// 1.40625e7)*858.333 = 0.8197 -> 0.82, reduced 0.65*0.82 = 0.533: φb = 0.533
// (0.64 before, 20 % above φb at l/b2 = 25).
// The section turned over under the opposite moment is the same beam (the
// centroid 424 - y0 from the face of flange 1): the same ψ and φb.
TEST(PhiB, MonosymmetricSectionTurnedOverUnderTheOppositeMoment) {
    struct Case {
        const char* what;
        double b1, t1, b2, t2, Ix, Iy, It, y0, M, l;
        double psi, phiB, reduction;
        int extrapolated;
    };
    const double y0A = 150.9, y0B = 168.884;
    const double ixA = 250275605, iyA = 34329567, itA = 490833;
    const double ixB = 255898350, iyB = 30392067, itB = 422432;
    const Case cases[] = {
        {"A, larger compressed", 300, 14, 150, 10, ixA, iyA, itA, y0A, kMoment, 6000, 2.90221, 0.891555, 0,
         0},
        {"A turned, larger compressed", 150, 10, 300, 14, ixA, iyA, itA, 424 - y0A, -kMoment, 6000, 2.90221,
         0.891555, 0, 0},
        {"A, smaller compressed", 300, 14, 150, 10, ixA, iyA, itA, y0A, -kMoment, 6000, 0.63114, 0.46, 0, 1},
        {"A turned, smaller compressed", 150, 10, 300, 14, ixA, iyA, itA, 424 - y0A, kMoment, 6000, 0.63114,
         0.46, 0, 1},
        {"A, smaller compressed, l/b = 25", 300, 14, 150, 10, ixA, iyA, itA, y0A, -kMoment, 3750, 0.39731,
         0.4745, 0.65, 0},
        {"A turned, l/b = 25", 150, 10, 300, 14, ixA, iyA, itA, 424 - y0A, kMoment, 3750, 0.39731, 0.4745,
         0.65, 0},
        {"B, smaller compressed", 300, 12, 150, 12, ixB, iyB, itB, y0B, -kMoment, 4500, 0.61974, 0.533, 0, 1},
        {"B turned", 150, 12, 300, 12, ixB, iyB, itB, 424 - y0B, kMoment, 4500, 0.61974, 0.533, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionRecord s = WeldedI();
        s.b1 = c.b1;
        s.t1 = c.t1;
        s.b2 = c.b2;
        s.t2 = c.t2;
        SectionProps p;
        p.A = 8900;
        p.Ix = c.Ix;
        p.Iy = c.Iy;
        p.It = c.It;
        p.H = 424;
        p.y0 = c.y0;
        PhiBResult out;
        // The load on the compressed flange: on the upper flange under a
        // sagging moment (acting downward), on the lower one under a hogging
        // moment (acting upward). These cases passed the upper flange for
        // both signs before, when the rule took a load on the upper flange
        // for one on the compressed flange whichever way it acted.
        const std::uint8_t loadFlange = c.M > 0 ? 0 : 1;
        const double phiB = Fun_phi_b(1, s, c.M, 0, c.l, 0, 0, p, kRy, kE, 0, 0, 1, loadFlange, out);
        EXPECT_EQ(out.RuleKind, PhiBResult::kMonosymmetric);
        EXPECT_NEAR(out.PsiMono, c.psi, 1e-4);
        EXPECT_NEAR(phiB, c.phiB, 1e-4);
        EXPECT_NEAR(out.Reduction, c.reduction, 1e-12);
        EXPECT_EQ(out.Extrapolated, c.extrapolated);
        EXPECT_EQ(out.Height, 412);
    }
}

TEST(PhiBSimple, BracedRolledBeam) {
    // Rolled: It = 4e5, Iy = 1.6e7, Ix = 2.5e8, H = 424; α = 1.54 (It/Iy)(l/H)², ψ = 2.25 + 0.07α,
    // φ1 = ψ (Iy/Ix)(H/l)² E/Ry, all to 2 decimals:
    //   l = 8000: α = 13.71, ψ = 3.21, φ1 = 0.50 -> 0.50
    //   l = 6000: α = 7.71,  ψ = 2.79, φ1 = 0.77 -> 0.77
    //   l = 5200: α = 5.79,  ψ = 2.66, φ1 = 0.97 -> 0.68 + 0.21*0.97 = 0.88
    //   l = 3000: α = 1.93,  ψ = 2.39, φ1 = 2.62 -> 1
    SectionRecord rolled = WeldedI();
    rolled.group = 11;
    rolled.index = 5;
    SectionProps p = WeldedIProps();
    p.It = 4e5;
    p.Iy = 1.6e7;
    p.Ix = 2.5e8;
    struct Case {
        double l, phiB;
    };
    for (const Case& c : {Case{8000, 0.5}, Case{6000, 0.77}, Case{5200, 0.88}, Case{3000, 1.0}}) {
        EXPECT_NEAR(Fun_phi_b_simple(1, rolled, kMoment, 0, c.l, 0, 0, p, kRy, kE), c.phiB, 1e-12) << c.l;
    }
}

}  // namespace

namespace {

TEST(PhiB, CantileverTipLoadTakesTheSmallerPsiOnTheUpperFlange) {
    // Table Ж.2 of СП 16.13330.2017, concentrated load at the tip of a cantilever:
    // upper flange ψ = 1 + 0.16α, lower flange ψ = 6.2 + 0.08α (4 <= α <= 28).
    // Table Ж.2 takes the code's α (Ж.3) whatever the hidden restraints
    // setting holds (restraints 0 here; this test took α of factor 4 and
    // the whole height, 0.95, before): l = 3000 mm, h = 412:
    // α = 8 (3000*12/(412*200))² (1 + 0.5*412*8³/(200*12³)) = 8*0.190876*1.305185 = 1.99.
    // Below the table's first α = 4 the upper flange's 1 + 0.16α (1.3184)
    // is not extrapolated upward: 0.7 + 0.2α = 1.098.
    // The table's loads act downward and hog the cantilever (a negative
    // moment; this test passed a positive one before, when the direction of
    // the load was not looked at). An upward load (a positive moment) on the
    // lower flange is applied on the side it comes from, as a downward one on
    // the upper flange: the same ψ, and the reverse.
    const double alpha = 1.99;
    struct Case {
        double M;
        std::uint8_t loadFlange;
        double psi;
        int line;
    };
    const Case cases[] = {
        {-kMoment, 0, 0.7 + 0.2 * alpha, PhiBResult::kPsiTip07Plus02},
        {-kMoment, 1, 6.2 + 0.08 * alpha, PhiBResult::kPsiTip62Plus008},
        {-kMoment, 2, 0.7 + 0.2 * alpha, PhiBResult::kPsiTip07Plus02},
        {kMoment, 1, 0.7 + 0.2 * alpha, PhiBResult::kPsiTip07Plus02},
        {kMoment, 0, 6.2 + 0.08 * alpha, PhiBResult::kPsiTip62Plus008},
        {kMoment, 2, 0.7 + 0.2 * alpha, PhiBResult::kPsiTip07Plus02},
    };
    for (const auto& c : cases) {
        PhiBResult out;
        Fun_phi_b(1, WeldedI(), c.M, 0, 3000, 0, 0, WeldedIProps(), kRy, kE, 1, 0, 0, c.loadFlange, out);
        SCOPED_TRACE(testing::Message() << "M " << c.M << ", flange " << int(c.loadFlange));
        EXPECT_NEAR(out.Psi, c.psi, 1e-9);
        EXPECT_EQ(out.PsiLine, c.line);
        EXPECT_EQ(out.LoadUpward, c.M > 0 ? 1 : 0);
    }
}

}  // namespace

// --- Unequal flanges, centre loads and the bounds of the rule ---------------------------

namespace {

// Properties of a welded section by the program's own routine (the input of
// φb, not its subject).
SectionProps PropsOf(const SectionRecord& s) {
    SectionProps p;
    EXPECT_EQ(sectiondata::Get_param_sect(s, p), 0);
    return p;
}

struct PhiBCase {
    const char* what;
    SectionRecord s;
    double M, l;
    std::uint8_t scheme, restraints, load, loadFlange;
    double psi, phi1, phiB;
};

void ExpectCases(std::initializer_list<PhiBCase> cases) {
    for (const PhiBCase& c : cases) {
        SCOPED_TRACE(c.what);
        PhiBResult out;
        const double phiB = Fun_phi_b(1, c.s, c.M, 0, c.l, 0, 0, PropsOf(c.s), kRy, kE, c.scheme,
                                      c.restraints, c.load, c.loadFlange, out);
        EXPECT_NEAR(out.RuleKind == PhiBResult::kMonosymmetric ? out.PsiMono : out.Psi, c.psi, 1e-4);
        EXPECT_NEAR(out.Phi1, c.phi1, 1e-9);
        EXPECT_NEAR(phiB, c.phiB, 1e-4);
    }
}

}  // namespace

// A load at the centre of the section (load flange code 2, the window's
// default) has no height above the shear centre: the ψ of table Ж.1 without
// the load-height terms, C1 sqrt(0.95α + 5.78); where a table gives flange
// values only, the upper flange's. It was taken as a load on the lower
// flange, the most favourable case.
// Welded, web 600 x 8, flanges 2 x 250 x 14 (Iy = 36483933, Ix = 803857333,
// h' = 628 - 14 = 614), Ry 240: (Iy/Ix) E/Ry = 0.0453861*858.333.
//  Simple beam of 8 m, uniform load: α = 4 (8000*14/(628*250))² (1 + 0.5*628*
//  8³/(250*14³)) = 4*0.508905*1.234356 = 2.51; root = sqrt(0.95*2.51 + 6.09*
//  0.46² + 5.78) = 3.21019; (h'/l)² = 0.00589056, so φ1 = 0.229476 ψ:
//   upper ψ = 1.13 (3.21019 - 1.1362) = 2.19039, φ1 = 0.503;
//   lower ψ = 1.13 (3.21019 + 1.1362) = 4.75820, φ1 = 1.092 -> φb = 0.909;
//   centre ψ = 1.13 sqrt(0.95*2.51 + 5.78) = 3.22882, φ1 = φb = 0.741.
//  One restraint in mid-span of a 16 m span (the half of 8 m is l; this
//  case passed lef = 8 m before, when the whole lef was l), uniform: α = 8 (8000*14/(614*250))² (1 +
//  0.5*614*8³/(250*14³)) = 8*0.532371*1.229131 = 5.23, ψ0 = 2.25 + 0.07*5.23 =
//  2.6161, centre as upper: ψ = 1.14ψ0 = 2.98235, φ1 = 0.229476*2.98235 =
//  0.684.
//  Cantilever of 3 m, tip load: α = 8*0.0748647*1.229131 = 0.74, centre as
//  upper, below α = 4: ψ = min(1 + 0.16α, 0.7 + 0.2α) = 0.848; φ1 = 0.848*
//  0.0453861*(614/3000)²*858.333 = 1.384, φb = 0.68 + 0.21*1.384 = 0.971.
//  Unequal flanges (300 x 16 / 180 x 10, 6 m, uniform), worked in the next
//  test: the upper flange ψ = 2.71324, φb = 0.869086. The centre load takes
//  D at the centroid's height, hL/h below the compressed flange's mid-plane
//  (it took the upper flange's value before, 37-42 % below the centre form
//  at equal flanges): D = c - 1 + hL/h = 0.269185 + 226.5/613 = 0.638679,
//  ψ = 2.247 (0.638679 + sqrt(0.407911 + 0.807965)) = 3.91281, φ1 =
//  3.91281*0.0591568*(2*613*226.5/36e6)*858.333 = 1.528 -> 1.53, φ2 = 2.61
//  -> 2.62 (hS = 386.5), φb = 0.21*1.53 + 0.599119 + 0.68*0.118943*1.53/2.62
//  = 0.96765.
TEST(PhiB, LoadAtTheCentreOfTheSection) {
    const SectionRecord s = WeldedPlates(8, 600, 250, 14, 250, 14);
    const SectionRecord mono = WeldedPlates(8, 600, 300, 16, 180, 10);
    ExpectCases({
        {"beam, upper flange", s, kMoment, 8000, 0, 0, 1, 0, 2.19039, 0.503, 0.503},
        {"beam, lower flange", s, kMoment, 8000, 0, 0, 1, 1, 4.75820, 1.092, 0.909},
        {"beam, centre", s, kMoment, 8000, 0, 0, 1, 2, 3.22882, 0.741, 0.741},
        {"restraint in mid-span, centre", s, kMoment, 16000, 0, 2, 2, 2, 2.98235, 0.684, 0.684},
        {"cantilever, centre", s, -kMoment, 3000, 1, 0, 0, 2, 0.848, 1.384, 0.971},
        {"unequal flanges, centre", mono, kMoment, 6000, 0, 0, 1, 2, 3.91281, 1.53, 0.96765},
        {"unequal flanges, upper", mono, kMoment, 6000, 0, 0, 1, 0, 2.71324, 1.06, 0.869086},
    });
}

// n of п. Ж.3 about the web's axis, the beam: web 600 x 8, flange 1
// 300 x 16, flange 2 180 x 10, 6 m, uniform load on the compressed flange.
// y0 = 234.5, Ix = 691139050, Iy = 40885600, h = 613, hL = 226.5, hS = 386.5;
// I1 = 16*300³/12 = 36e6, I2 = 10*180³/12 = 4.86e6, n = 0.881057 (with the
// transfer term, 0.66: φb 0.784 and turned over 0.590). α = 8 (6000*13/(613*
// 300))² (1 + 0.5*613*8³/(300*13³)) = 1.78; β = 300/613: B = 0.762115*
// 0.444779 = 0.338976, c = 1.145B + n = 1.269185; n <= 0.9: Ev = 0.481C.
//  With It = Σ b t³/3 = 572000: C = (1 - n)(9.87n + 0.385 (It/I2)(l/h)²) =
//  0.118943 (8.69604 + 0.385*0.117695*95.8048) = 1.55068, Ev = 0.745875;
//   larger compressed: D = c - 1, ψ = 2.247 (0.269185 + sqrt(0.072460 +
//   0.745875)) = 2.63754; φ1 = ψ*0.0591568*(2*613*226.5/36e6)*858.333 =
//   1.0300 -> 1.03, φ2 = 1.76; φb = 1.03*0.21 + 0.68 n + 0.68 (1 - n) 1.03/1.76
//   = 0.2163 + 0.599119 + 0.047333 = 0.862752 (the 0.863);
//   turned over, smaller compressed: ψ = 2.247 (-1.269185 + sqrt(1.610831 +
//   0.745875)) = 0.59764, φ2 = 0.59764*0.0591568*(2*613*386.5/36e6)*858.333 =
//   0.3983 -> 0.40, l/b2 = 33.3 > 25: not above the reduced φ2 at l/b2 = 25
//   (l = 4500: α = 1.00, C = 0.118943 (8.69604 + 0.385*0.117695*53.890) =
//   1.32477, Ev = 0.637216, ψ = 2.247 (-1.269185 + sqrt(1.610831 + 0.637216))
//   = 0.51718, φ2 = 0.61, reduced 0.3965): φb = 0.3965 (0.40 before).
//  With the welded section's It = 1.25/3 Σ b t³ = 715000: C = 0.118943 (8.69603
//  + 0.385*0.147119*95.8048) = 1.67976, Ev = 0.807965: ψ = 2.71324, φ1 = 1.06,
//  φ2 = 1.81, φb = 0.2226 + 0.599119 + 0.047367 = 0.869086; turned over ψ =
//  0.64278, φ2 = 0.43, at l/b2 = 25 ψ = 0.54325, φ2 = 0.65, reduced 0.4225:
//  φb = 0.4225 (0.43 before).
// The composed beam takes n from the lateral stiffness of flange 2 and the
// plate as they are: web 400 x 8, flanges 200 x 12, plate 300 x 10 under
// flange 2 (equivalent flange 300 x 18): I1 = 8e6, I2 = 12*200³/12 + 10*300³/12
// = 30.5e6 (not 18*300³/12 = 40.5e6), n = 0.792208. A = 11000, y0 = 271.1818,
// Ix = 349181703, Iy = 38517067, It = 398667; h = 415, hL = 415 - 265.1818 =
// 149.8182, hS = 265.1818; α = 8 (6000*15/(415*300))² (1 + 0.5*415*8³/(300*15³))
// = 4.62; B = 0.584416*0.427358 = 0.249756, c = 1.078179; C = 0.207792 (7.81909
// + 0.385*0.0130710*209.030) = 2.45808, Ev = 1.182334.
//  Flange 1 (smaller) compressed: ψ = 2.247 (-1.078179 + sqrt(1.162470 +
//  1.182334)) = 1.01811, φ2 = 0.59, l/b = 30: not above the reduced φ2 at
//  l/b = 25 (l = 5000: α = 3.21, C = 0.207792 (7.81909 + 0.385*0.0130710*
//  145.160) = 2.20345, Ev = 1.059858, ψ = 2.247 (-1.078179 + sqrt(1.162470 +
//  1.059858)) = 0.92704, φ2 = 0.77, reduced 0.5005): φb = 0.5005 (0.59 before;
//  0.47 with n of the plate-wide flange).
//  Flange 2 compressed: ψ = 2.247 (0.078179 + sqrt(0.006112 + 1.182334)) =
//  2.62525, φ1 = 0.86, φ2 = 1.52, φb = 0.21*0.86 + 0.68 n + 0.68 (1 - n) 0.86/1.52
//  = 0.1806 + 0.538701 + 0.079946 = 0.799247.
TEST(PhiB, NOfTheFlangesAboutTheWebsAxis) {
    struct Case {
        const char* what;
        double b1, t1, b2, t2, It, y0, M;
        double n, psi, phiB;
    };
    const double y0 = 234.5;
    const Case cases[] = {
        {"It of thin plates, larger compressed", 300, 16, 180, 10, 572000, y0, kMoment, 0.881057, 2.63754,
         0.862752},
        {"It of thin plates, turned over", 180, 10, 300, 16, 572000, 626 - y0, kMoment, 0.881057, 0.59764,
         0.3965},
        {"welded It, larger compressed", 300, 16, 180, 10, 715000, y0, kMoment, 0.881057, 2.71324, 0.869086},
        {"welded It, turned over", 180, 10, 300, 16, 715000, 626 - y0, kMoment, 0.881057, 0.64278, 0.4225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionRecord s = WeldedPlates(8, 600, c.b1, c.t1, c.b2, c.t2);
        SectionProps p;
        p.A = 11400;
        p.H = 626;
        p.y0 = c.y0;
        p.Ix = 691139050;
        p.Iy = 40885600;
        p.It = c.It;
        PhiBResult out;
        const double phiB = Fun_phi_b(1, s, c.M, 0, 6000, 0, 0, p, kRy, kE, 0, 0, 1, 0, out);
        EXPECT_NEAR(out.NRatio, c.n, 1e-6);
        EXPECT_NEAR(out.PsiMono, c.psi, 1e-4);
        EXPECT_NEAR(phiB, c.phiB, 1e-4);
    }
    // The composed beam.
    SectionRecord rolled = WeldedPlates(8, 400, 200, 12, 200, 12);
    rolled.group = 11;
    SectionProps p;
    p.A = 11000;
    p.H = 434;
    p.y0 = 271.1818182;
    p.Ix = 349181703;
    p.Iy = 38517067;
    p.It = 398667;
    for (const auto& [M, psi, phiB] :
         {std::tuple{kMoment, 1.01811, 0.5005}, std::tuple{-kMoment, 2.62525, 0.799247}}) {
        SCOPED_TRACE(M);
        PhiBResult out;
        // The load on the compressed flange (the lower one, acting upward,
        // under the hogging moment; the upper flange was passed for both signs
        // before, when the rule did not look at the load's direction).
        const double got = Fun_phi_b_composed(1, rolled, 300, 10, M, 0, 6000, 0, 0, p, kRy, kE, 0, 0, 1,
                                              M > 0 ? 0 : 1, out, 0);
        EXPECT_NEAR(out.NRatio, 0.792208, 1e-6);
        EXPECT_NEAR(out.PsiMono, psi, 1e-4);
        EXPECT_NEAR(got, phiB, 1e-4);
    }
}

// Unequal flanges in cantilevers and in beams with restraints in the span.
// Web 600 x 8, Ry 240; section 300 x 16 / 180 x 10: y0 = 234.5 from flange 1,
// Ix = 691139050, Iy = 40885600, W at flange 1 = Ix/234.5 = 2947288, at
// flange 2 = Ix/391.5 = 1765362.
//  Cantilever of 6 m, tip load on the upper flange: S_min has both flanges
//  180 x 10 (the smaller t b³): h = 610, Ix,min = 8*600³/12 + 2 (180*10³/12 +
//  1800*305²) = 478920000, Iy,min = 2*10*180³/12 + 600*8³/12 = 9745600, W_min
//  = Ix,min/310 = 1544903; α = 8 (6000*10/(610*180))² (1 + 0.5*610*8³/(180*10³))
//  = 8*0.298603*1.867556 = 4.46, ψ = min(1 + 0.16α, 0.7 + 0.2α) = 1.592 up
//  to α = 7.5 (1 + 0.16α = 1.7136 before, above elastic buckling and a step
//  at α = 4), φ1,min = 1.592*(9745600/478920000)*(610/6000)²*858.333 =
//  0.28742 -> 0.287; Mcr,min = 0.287 Ry W_min; φ1 = 0.287*1544903/Wc:
//   larger flange at the bottom (flange 2 300 x 16, compressed by the
//   hogging moment): Wc = 2947288, φ1 = φb = 0.150;
//   larger flange on top, the smaller compressed: Wc = 1765362, φb = 0.251.
//  Cantilever of 3 m, uniform load, larger flange at the bottom: α = 8
//  (3000*10/(610*180))²*1.867556 = 1.12, ψ = 1.42 sqrt(1.12) = 1.50279,
//  φ1,min = 1.50279*0.0203492*(610/3000)²*858.333 = 1.0853 -> 1.085, φ1 =
//  1.085*1544903/2947288 = 0.569.
//  Simple beam of 3 m with restraints dividing it (ψ = 2.25 + 0.07α), h =
//  613: smaller flange 180 x 10 compressed: α = 8 (3000*10/(613*180))² (1 +
//  0.5*613*8³/(180*10³)) = 1.11, ψ = 2.3277, Iy of S_min = 9745600, hc =
//  613 - 226.5 = 386.5: φ1 = ψ (Iy/Ix)(2 h hc/l²) E/Ry = 2.3277*0.0141007*
//  0.0526508*858.333 = 1.483, φb = 0.68 + 0.21*1.483 = 0.991; larger flange
//  300 x 16 compressed: α = 8 (3000*16/(613*300))² (1 + 0.5*613*8³/(300*16³))
//  = 0.61, ψ = 2.2927, the section's Iy, hc = 226.5: φ1 = 2.2927*0.0591568*
//  0.0308543*858.333 = 3.592, φb = 1.
//  Doubly symmetric cantilever: α of table Ж.2 whatever the hidden
//  restraints setting holds: 250 x 14, 6 m, tip load on the upper flange:
//  α = 8 (6000*14/(614*250))²*1.229131 = 2.94 (4 (6000*14/(628*250))²*1.234356
//  = 1.41 was taken with restraints 0), below α = 4: ψ = 0.7 + 0.2*2.94 =
//  1.288, φ1 = 1.288*0.0453861*(614/6000)²*858.333 = 0.525.
TEST(PhiB, UnequalFlangesInCantileversAndRestrainedBeams) {
    const SectionRecord larger1 = WeldedPlates(8, 600, 300, 16, 180, 10);
    const SectionRecord larger2 = WeldedPlates(8, 600, 180, 10, 300, 16);
    const SectionRecord equal = WeldedPlates(8, 600, 250, 14, 250, 14);
    ExpectCases({
        {"cantilever, larger flange at the bottom compressed", larger2, -kMoment, 6000, 1, 0, 0, 0, 1.592,
         0.150, 0.150},
        {"cantilever, smaller flange compressed", larger1, -kMoment, 6000, 1, 0, 0, 0, 1.592, 0.251, 0.251},
        {"cantilever, restraints setting 1", larger1, -kMoment, 6000, 1, 1, 0, 0, 1.592, 0.251, 0.251},
        {"cantilever, uniform, larger at the bottom", larger2, -kMoment, 3000, 1, 0, 1, 0, 1.50279, 0.569,
         0.569},
        {"restrained, smaller compressed", larger1, -kMoment, 3000, 0, 1, 0, 0, 2.3277, 1.483, 0.991},
        {"restrained, larger compressed", larger1, kMoment, 3000, 0, 1, 0, 0, 2.2927, 3.592, 1.0},
        {"doubly symmetric cantilever, restraints 0", equal, -kMoment, 6000, 1, 0, 0, 0, 1.288, 0.525, 0.525},
        {"doubly symmetric cantilever, restraints 1", equal, -kMoment, 6000, 1, 1, 0, 0, 1.288, 0.525, 0.525},
    });
}

// At equal flanges the rules of unequal flanges are the doubly symmetric
// rules themselves: φb of t2 = t1 + 0.01 mm lies within 3 % of φb at t2 = t1
// for every scheme, restraints, load and load flange; for a simple beam
// without restraints, where the code has two rules a few per cent apart at
// symmetry (the monosymmetric one lower), it is never more than 3 % above.
// (A cantilever was checked as an unrestrained simple beam: 0.500 and
// 0.720 with flange 2 of 14.01 mm.)
TEST(PhiB, ContinuousAtSymmetry) {
    struct Setting {
        std::uint8_t scheme, restraints, load;
    };
    const Setting settings[] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 2, 0},
                                {0, 2, 1}, {0, 2, 2}, {1, 0, 0}, {1, 0, 1}};
    const SectionRecord sections[] = {
        WeldedPlates(8, 600, 250, 14, 250, 14), WeldedPlates(8, 400, 200, 12, 200, 12),
        WeldedPlates(10, 1000, 300, 20, 300, 20), WeldedPlates(6, 300, 150, 10, 150, 10)};
    for (const SectionRecord& s : sections) {
        SectionRecord near = s;
        near.t2 += 0.01;
        const SectionProps p = PropsOf(s), pn = PropsOf(near);
        for (double l : {1500.0, 3000.0, 6000.0, 9000.0, 15000.0})
            for (double M : {kMoment, -kMoment})
                for (const Setting& g : settings)
                    for (std::uint8_t flange : {0, 1, 2}) {
                        SCOPED_TRACE(testing::Message()
                                     << "b " << s.b1 << ", l " << l << ", M " << M << ", scheme "
                                     << int(g.scheme) << ", restraints " << int(g.restraints) << ", load "
                                     << int(g.load) << ", flange " << int(flange));
                        PhiBResult a, b;
                        const double at = Fun_phi_b(1, s, M, 0, l, 0, 0, p, kRy, kE, g.scheme, g.restraints,
                                                    g.load, flange, a);
                        const double beside = Fun_phi_b(1, near, M, 0, l, 0, 0, pn, kRy, kE, g.scheme,
                                                        g.restraints, g.load, flange, b);
                        EXPECT_NE(b.RuleKind, PhiBResult::kDoublySymmetric);
                        EXPECT_LE(beside, 1.03 * at);
                        if (g.scheme != 0 || g.restraints != 0) {
                            EXPECT_GE(beside, 0.97 * at);
                        }
                    }
    }
}

namespace {

// The classical elastic critical moment of a simple beam with fork supports,
// by the energy method with a sine mode: Mcr = C1 π² E Iz/l² (sqrt(Iw/Iz +
// l² G It/(π² E Iz) + a²) - a), a = C2 zg - C3 zj, G = E/2.6. z upward from
// the centroid to the compressed flange; the shear centre zs = hc - h Ib/(Ic
// + Ib); Iw = Ic Ib h²/(Ic + Ib); zj = zs - ∫ z (y² + z²) dA/(2 Ix) (Wagner).
// Uniform load: C1 1.132, C2 0.459, C3 0.525; a load at mid-span: C1 1.365,
// C2 0.553, C3 0.411 (C3 = ∫ m cos²(πx/l)/∫ m sin²(πx/l) of its moment
// diagram m, 0.42; the 1.730 of some tables is not the Wagner factor of
// this moment diagram). A plate is (b, t, z) with z the depth of its
// mid-plane below the face of flange 1; group 1 and 2 are the flanges and
// what is fixed to them, group 0 the web.

double ClassicalMcr(const PlatesSection& s, double M, double l, std::uint8_t load, std::uint8_t loadFlange) {
    const double C1 = load == 0 ? 1.365 : 1.132, C2 = load == 0 ? 0.553 : 0.459,
                 C3 = load == 0 ? 0.411 : 0.525;
    const int compressed = M > 0 ? 1 : 2;
    const auto [hc, hb, zs, Iw, zj] = ConstantsOf(s, compressed);
    // A positive moment (flange 1 compressed) sags the beam under a downward
    // load, a negative one under an upward load. (This took flange 0 for the
    // compressed one whatever the moment's sign, before the rule looked at
    // the load's direction.)
    const double zLoad = LoadHeight(loadFlange, compressed, hc, hb);
    const double a = C2 * (zLoad - zs) - C3 * zj;
    const double pi2 = M_PI * M_PI;
    const double Iz = s.p.Iy;
    return C1 * pi2 * kE * Iz / (l * l) *
           (std::sqrt(Iw / Iz + l * l * (kE / 2.6) * s.p.It / (pi2 * kE * Iz) + a * a) - a);
}

}  // namespace

// The critical moment that ψ implies is never above the classical elastic
// one: ψ (Iy/Ix)(h'/l)² E W of (Ж.1) with W = Ix/(H/2), and ψ 2 E Iy h/l² of
// п. Ж.3 (φ1 Ry W1 with W1 = Ix/h1). With n of the transfer term the
// monosymmetric rule reached 1.30-1.36 of it with the smaller flange
// compressed.
TEST(PhiB, NeverAboveTheClassicalCriticalMoment) {
    struct Beam {
        const char* what;
        PlatesSection section;
        SectionRecord s;
        double plateWidth, plateThickness;  // a composed beam: flange 2 and the plate
    };
    SectionRecord composed = WeldedPlates(8, 400, 200, 12, 200, 12);
    composed.group = 11;
    const Beam beams[] = {
        {"600 x 8, 250 x 14", WeldedPlatesSection(8, 600, 250, 14, 250, 14),
         WeldedPlates(8, 600, 250, 14, 250, 14), 0, 0},
        {"1000 x 10, 300 x 20", WeldedPlatesSection(10, 1000, 300, 20, 300, 20),
         WeldedPlates(10, 1000, 300, 20, 300, 20), 0, 0},
        {"300 x 16 / 180 x 10", WeldedPlatesSection(8, 600, 300, 16, 180, 10),
         WeldedPlates(8, 600, 300, 16, 180, 10), 0, 0},
        {"300 x 14 / 150 x 10", WeldedPlatesSection(8, 400, 300, 14, 150, 10),
         WeldedPlates(8, 400, 300, 14, 150, 10), 0, 0},
        {"400 x 20 / 200 x 12", WeldedPlatesSection(10, 1000, 400, 20, 200, 12),
         WeldedPlates(10, 1000, 400, 20, 200, 12), 0, 0},
        {"composed, plate 300 x 10",
         Plates({{200, 12, 6, 1}, {8, 400, 212, 0}, {200, 12, 418, 2}, {300, 10, 429, 2}}), composed, 300,
         10},
    };
    for (const Beam& b : beams)
        for (double l : {2000.0, 4000.0, 6000.0, 9000.0, 15000.0})
            for (double M : {kMoment, -kMoment})
                for (std::uint8_t load : {0, 1})
                    for (std::uint8_t flange : {0, 1, 2}) {
                        SCOPED_TRACE(testing::Message() << b.what << ", l " << l << ", M " << M << ", load "
                                                        << int(load) << ", flange " << int(flange));
                        PhiBResult out;
                        const SectionProps& p = b.section.p;
                        if (b.plateWidth > 0)
                            Fun_phi_b_composed(1, b.s, b.plateWidth, b.plateThickness, M, 0, l, 0, 0, p, kRy,
                                               kE, 0, 0, load, flange, out, 0);
                        else
                            Fun_phi_b(1, b.s, M, 0, l, 0, 0, p, kRy, kE, 0, 0, load, flange, out);
                        const double implied = out.RuleKind == PhiBResult::kMonosymmetric
                                                   ? out.PsiMono * 2 * kE * p.Iy * out.Height / (l * l)
                                                   : out.Psi * (p.Iy / p.Ix) * std::pow(out.Height / l, 2) *
                                                         kE * p.Ix / (p.H / 2);
                        EXPECT_LE(implied, ClassicalMcr(b.section, M, l, load, flange));
                    }
}

// --- The elastic critical moment by the energy method, beams of any support ---------------

namespace {

// The elastic critical moment (the largest moment at buckling) of the case
// that φb describes: a simple beam on forks (restraints 0); the segment
// between restraints under a uniform moment (restraints 1, "any" load, the
// least favourable for a segment); the half span between a support and a
// restraint at mid-span, a fork at both (restraints 2: exact for the
// symmetric loads, whose lowest mode is antisymmetric, a lower bound for the
// quarter-point load); a cantilever fixed at its root. l is the length φb
// takes (the span, the step, the half span, the cantilever). The load
// flange is named by its place, 0 the upper flange (flange 1), 1 the lower
// one, 2 the centroid; the sign of M tells the load's direction: a positive
// moment (flange 1 compressed) sags a simple beam under a downward load and
// hogs a cantilever under an upward one. (The load flange 0 was taken as
// the compressed flange of a simple beam and the tension flange of a
// cantilever, whatever the sign of M, before the rule looked at the
// direction.) A cantilever's load 2 is a moment at its free end: a constant
// moment over its length.
double ElasticMcr(const PlatesSection& s, double M, double l, std::uint8_t scheme, std::uint8_t restraints,
                  std::uint8_t load, std::uint8_t loadFlange) {
    const int compressed = M > 0 ? 1 : 2;
    const Constants c = ConstantsOf(s, compressed);
    const double zLoad = LoadHeight(loadFlange, compressed, c.hc, c.hb);
    Energy r{kE * s.p.Iy, kE * c.Iw, kE / 2.6 * s.p.It, 2 * c.zj, l, scheme != kSchemeBeam, nullptr};
    // In the frame with the compressed flange up a simple beam's load acts
    // downward, a cantilever's upward (toward its compressed flange).
    r.e = scheme == kSchemeBeam ? zLoad - c.zs : c.zs - zLoad;
    if (scheme != kSchemeBeam) {
        if (load == kCantileverMoment) {
            r.m = [](double) { return 1.0; };
            return CriticalLoadFactor(r);
        }
        if (load == 0) {
            r.m = [l](double x) { return l - x; };
            r.points = {{l, 1.0}};
            return CriticalLoadFactor(r) * l;
        }
        r.m = [l](double x) { return (l - x) * (l - x) / 2; };
        r.q = 1;
        return CriticalLoadFactor(r) * l * l / 2;
    }
    if (restraints == kRestraintsEqualParts) {
        r.m = [](double) { return 1.0; };
        return CriticalLoadFactor(r);
    }
    if (restraints == kRestraintMidSpan) {
        const double span = 2 * l;
        if (load == 0) {
            r.m = [](double x) { return x / 2; };  // the load at the restraint: no height
            return CriticalLoadFactor(r) * span / 4;
        }
        if (load == 1) {
            r.m = [span](double x) { return 0.75 * x - std::max(0.0, x - span / 4); };
            r.points = {{span / 4, 1.0}};
            return CriticalLoadFactor(r) * 3 * span / 16;
        }
        r.m = [span](double x) { return x * (span - x) / 2; };
        r.q = 1;
        return CriticalLoadFactor(r) * span * span / 8;
    }
    if (load == 0) {
        r.m = [l](double x) { return std::min(x, l - x) / 2; };
        r.points = {{l / 2, 1.0}};
        return CriticalLoadFactor(r) * l / 4;
    }
    r.m = [l](double x) { return x * (l - x) / 2; };
    r.q = 1;
    return CriticalLoadFactor(r) * l * l / 8;
}

}  // namespace

// The energy reference against closed forms: a uniform moment between forks
// (exact, Wagner term included: Mcr = π²EIz/l² (βx/2 + sqrt((βx/2)² + Iw/Iz +
// l²GIt/(π²EIz)))); the 3-factor formula of ClassicalMcr for a load at
// mid-span and a uniform load on either flange and at the centre, equal
// flanges (within 1.5 %, the formula's own accuracy; with unequal flanges
// its C3 = 0.411 of a load at mid-span lies up to 6 % above the energy
// solution); a cantilever without warping
// stiffness under a tip load at the centroid, Pcr = 4.013 sqrt(EIz GIt)/l²,
// and a uniform load, qcr = 12.85 sqrt(EIz GIt)/l³ (Timoshenko).
TEST(ElasticReference, MatchesClosedForms) {
    const PlatesSection sections[] = {WeldedPlatesSection(8, 600, 250, 14, 250, 14),
                                      WeldedPlatesSection(8, 600, 300, 16, 180, 10)};
    for (const PlatesSection& s : sections)
        for (double l : {3000.0, 8000.0, 15000.0})
            for (double M : {kMoment, -kMoment}) {
                SCOPED_TRACE(testing::Message() << "b1 " << s.plates[0].b << ", l " << l << ", M " << M);
                const Constants c = ConstantsOf(s, M > 0 ? 1 : 2);
                const double Iz = s.p.Iy, pi2 = M_PI * M_PI, G = kE / 2.6;
                const double uniform =
                    pi2 * kE * Iz / (l * l) *
                    (c.zj + std::sqrt(c.zj * c.zj + c.Iw / Iz + l * l * G * s.p.It / (pi2 * kE * Iz)));
                Energy r{kE * Iz, kE * c.Iw, G * s.p.It, 2 * c.zj, l, false, [](double) { return 1.0; }};
                EXPECT_NEAR(CriticalLoadFactor(r) / uniform, 1, 1e-4);
                // The 3-factor formula's C3 is its own approximation for
                // unequal flanges under a varying moment: compared at equal
                // flanges.
                if (c.zj != 0) continue;
                for (std::uint8_t load : {0, 1})
                    for (std::uint8_t flange : {0, 1, 2}) {
                        SCOPED_TRACE(testing::Message()
                                     << "load " << int(load) << ", flange " << int(flange));
                        EXPECT_NEAR(
                            ElasticMcr(s, M, l, 0, 0, load, flange) / ClassicalMcr(s, M, l, load, flange), 1,
                            0.015);
                    }
            }
    const PlatesSection& s = sections[0];
    const double l = 5000, root = std::sqrt(kE * s.p.Iy * kE / 2.6 * s.p.It);
    Energy tip{kE * s.p.Iy, 0, kE / 2.6 * s.p.It, 0, l, true, [l](double x) { return l - x; }};
    tip.points = {{l, 1.0}};
    EXPECT_NEAR(CriticalLoadFactor(tip) / (4.013 * root / (l * l)), 1, 0.002);
    Energy spread{
        kE * s.p.Iy, 0, kE / 2.6 * s.p.It, 0, l, true, [l](double x) { return (l - x) * (l - x) / 2; }};
    spread.q = 1;
    EXPECT_NEAR(CriticalLoadFactor(spread) / (12.85 * root / (l * l * l)), 1, 0.002);
}

namespace {

SectionRecord RolledRecord(double H, double b, double tw, double tf) {
    SectionRecord s = WeldedPlates(tw, H - 2 * tf, b, tf, b, tf);
    s.group = 11;
    s.index = 3;
    return s;
}

struct BoundBeam {
    const char* what;
    PlatesSection section;
    SectionRecord s;
    double plateWidth = 0, plateThickness = 0;  // a composed beam: flange 2 and the plate
};

std::vector<BoundBeam> BoundBeams() {
    SectionRecord composed = WeldedPlates(8, 400, 200, 12, 200, 12);
    composed.group = 11;
    auto welded = [](const char* what, double tw, double hw, double b1, double t1, double b2, double t2) {
        return BoundBeam{what, WeldedPlatesSection(tw, hw, b1, t1, b2, t2),
                         WeldedPlates(tw, hw, b1, t1, b2, t2)};
    };
    return {
        welded("600 x 8, 250 x 14", 8, 600, 250, 14, 250, 14),
        welded("1000 x 10, 300 x 20", 10, 1000, 300, 20, 300, 20),
        welded("300 x 16 / 180 x 10", 8, 600, 300, 16, 180, 10),
        welded("300 x 14 / 150 x 10", 8, 400, 300, 14, 150, 10),
        welded("400 x 20 / 200 x 12", 10, 1000, 400, 20, 200, 12),
        welded("400 x 20 / 200 x 10", 8, 800, 400, 20, 200, 10),
        welded("200 x 10 / 260 x 14", 8, 500, 200, 10, 260, 14),
        {"rolled 30Б1", RolledPlatesSection(298, 149, 5.5, 8), RolledRecord(298, 149, 5.5, 8)},
        {"rolled 50Б2", RolledPlatesSection(496, 199, 9, 14), RolledRecord(496, 199, 9, 14)},
        {"composed, plate 300 x 10",
         Plates({{200, 12, 6, 1}, {8, 400, 212, 0}, {200, 12, 418, 2}, {300, 10, 429, 2}}), composed, 300,
         10},
    };
}

double PhiBOfBeam(const BoundBeam& b, double M, double lef, std::uint8_t scheme, std::uint8_t restraints,
                  std::uint8_t load, std::uint8_t flange, PhiBResult& out) {
    const SectionProps& p = b.section.p;
    if (b.plateWidth > 0)
        return Fun_phi_b_composed(1, b.s, b.plateWidth, b.plateThickness, M, 0, lef, 0, 0, p, kRy, kE, scheme,
                                  restraints, load, flange, out, 0);
    return Fun_phi_b(1, b.s, M, 0, lef, 0, 0, p, kRy, kE, scheme, restraints, load, flange, out);
}

// The modulus of the compressed fibre, as the check divides by it.
double Wc(const SectionProps& p, double M) {
    return p.Ix / (M > 0 ? p.y0 : p.H - p.y0);
}

}  // namespace

// The moment φb promises, φb Ry Wc, is never above 1.05 times the elastic
// critical moment of ElasticMcr: simple beams, beams with restraints and
// cantilevers, of equal and unequal flanges (each way up), rolled and
// composed, every load and load flange, 2 to 15 m, through the whole φb
// step (п. Ж.3 included). Table Ж.1's factors of a load at the quarter
// point with one restraint in mid-span (1.14ψ1 and 1.6ψ1) are the code's own
// and reach 1.12 (against a lower-bound reference there). Before the mends
// п. Ж.3's transition reached 1.55 and the cantilever's tip load 1.06.
// Both signs of M with each load flange are downward and upward loads (an
// upward load on the lower flange of a simple beam reached 1.83 and on a
// cantilever's 1.46 when the rule did not look at the direction); the
// cantilever's load 2 is a moment at its free end (as a load of table Ж.2
// its constant moment reached 2.6).
TEST(PhiB, ImpliedMomentNeverAboveElasticBuckling) {
    struct Setting {
        std::uint8_t scheme, restraints, load;
    };
    const Setting settings[] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 2, 0}, {0, 2, 1},
                                {0, 2, 2}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}};
    for (const BoundBeam& b : BoundBeams())
        for (double l : {2000.0, 4000.0, 6000.0, 9000.0, 12000.0, 15000.0})
            for (double M : {kMoment, -kMoment})
                for (const Setting& g : settings)
                    for (std::uint8_t flange : {0, 1, 2}) {
                        SCOPED_TRACE(testing::Message()
                                     << b.what << ", l " << l << ", M " << M << ", scheme " << int(g.scheme)
                                     << ", restraints " << int(g.restraints) << ", load " << int(g.load)
                                     << ", flange " << int(flange));
                        PhiBResult out;
                        // One restraint in mid-span: lef is the span, l its half.
                        const double lef = g.restraints == kRestraintMidSpan && g.scheme == 0 ? 2 * l : l;
                        const double phiB =
                            PhiBOfBeam(b, M, lef, g.scheme, g.restraints, g.load, flange, out);
                        // (The same beam without restraints may give the larger φb.)
                        EXPECT_EQ(out.Length, out.WithoutRestraints ? lef : l);
                        const double implied = phiB * kRy * Wc(b.section.p, M);
                        const double mcr =
                            ElasticMcr(b.section, M, l, g.scheme, g.restraints, g.load, flange);
                        const bool quarter =
                            g.scheme == 0 && g.restraints == kRestraintMidSpan && g.load == 1;
                        EXPECT_LE(implied, (quarter ? 1.12 : 1.05) * mcr) << implied / mcr;
                    }
}

// A cantilever's moment at the free end beside a tip load or a uniform
// load: the share m of the root moment is the end moment's, φ1 of the load
// and of the constant moment combined as 1/φ1 = (1 − m)/φ1,q + m/φ1,M. The
// moment that φb promises is never above 1.05 times the elastic critical
// moment of the combined moment diagram (ElasticMcr's energy model with the
// load scaled to (1 − m) of the root moment and the end moment m), for
// every section, both signs (the load acting down or up) and every load
// flange. The blend meets the load alone at m = 0 and the moment alone at
// m = 1.
TEST(PhiB, EndMomentBesideALoadNeverAboveElasticBuckling) {
    for (const BoundBeam& b : BoundBeams())
        for (double l : {2000.0, 4000.0, 6000.0, 9000.0})
            for (double M : {kMoment, -kMoment})
                for (std::uint8_t load : {0, 1})
                    for (std::uint8_t flange : {0, 1, 2})
                        for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                            SCOPED_TRACE(testing::Message()
                                         << b.what << ", l " << l << ", M " << M << ", load " << int(load)
                                         << ", flange " << int(flange) << ", share " << share);
                            PhiBResult q, m;
                            const double phiQ = PhiBOfBeam(b, M, l, 1, 0, load, flange, q);
                            const double phiM = PhiBOfBeam(b, M, l, 1, 0, kCantileverMoment, flange, m);
                            const double phiB = Fun_phi_b_end_moment(q, share, m);
                            if (share == 0) {
                                EXPECT_EQ(phiB, phiQ);
                            }
                            if (share == 1) {
                                EXPECT_EQ(phiB, phiM);
                            }
                            EXPECT_EQ(m.MomentShare, share);
                            // The energy model: root moment 1, the load's part 1 − m.
                            const int compressed = M > 0 ? 1 : 2;
                            const Constants c = ConstantsOf(b.section, compressed);
                            const double zLoad = LoadHeight(flange, compressed, c.hc, c.hb);
                            const SectionProps& p = b.section.p;
                            Energy r{kE * p.Iy, kE * c.Iw, kE / 2.6 * p.It, 2 * c.zj, l, true, nullptr};
                            r.e = c.zs - zLoad;
                            if (load == 0) {
                                r.m = [l, share](double x) { return (1 - share) * (l - x) / l + share; };
                                r.points = {{l, (1 - share) / l}};
                            } else {
                                r.m = [l, share](double x) {
                                    return (1 - share) * (l - x) * (l - x) / (l * l) + share;
                                };
                                r.q = 2 * (1 - share) / (l * l);
                            }
                            const double mcr = CriticalLoadFactor(r);
                            EXPECT_LE(phiB * kRy * Wc(p, M), 1.05 * mcr) << phiB * kRy * Wc(p, M) / mcr;
                        }
}

// Length sweeps in 1 % steps across the switches of the rules: φ2 = 0.85 of
// п. Ж.3 with the larger flange compressed (a point load and a uniform one,
// on the flange and at the centre), α = 4 of a cantilever's tip load
// (welded, rolled, unequal flanges by S_min) and l/b = 25 of the smaller
// flange compressed. φb never rises with the length (φ1 and φ2 rounded to
// 0.01 may lift the transition by a few 0.0001) and never drops by more than
// 5 % for 1 % of length. Before the mends: 0.751 -> 0.49 at φ2 = 0.85, 0.453
// -> 0.492 at α = 4, 0.520 -> 0.780 at l/b = 25.
TEST(PhiB, LengthSweepsAcrossTheSwitchesOfTheRules) {
    struct Sweep {
        const char* what;
        SectionRecord s;
        SectionProps p;
        double M;
        std::uint8_t scheme, load, flange;
        double from, to;
    };
    const SectionRecord larger = WeldedPlates(8, 600, 300, 16, 180, 10);
    const SectionRecord deep = WeldedPlates(8, 800, 400, 20, 200, 10);
    const SectionRecord equal = WeldedPlates(8, 600, 250, 14, 250, 14);
    const SectionRecord smallerTop = WeldedPlates(8, 500, 200, 10, 260, 14);
    const SectionRecord rolled = RolledRecord(298, 149, 5.5, 8);
    const SectionProps rolledProps = RolledPlatesSection(298, 149, 5.5, 8).p;
    const Sweep sweeps[] = {
        {"φ2 = 0.85, point load", larger, PropsOf(larger), kMoment, 0, 0, 0, 8500, 12500},
        {"φ2 = 0.85, point load at the centre", larger, PropsOf(larger), kMoment, 0, 0, 2, 9000, 16000},
        {"φ2 = 0.85, uniform load, 800 x 8", deep, PropsOf(deep), kMoment, 0, 1, 0, 11000, 16000},
        {"φ2 = 0.85, uniform load at the centre, 800 x 8", deep, PropsOf(deep), kMoment, 0, 1, 2, 11000,
         18000},
        {"α = 4, welded cantilever", equal, PropsOf(equal), -kMoment, 1, 0, 0, 5500, 11000},
        {"α = 4, rolled cantilever", rolled, rolledProps, -kMoment, 1, 0, 0, 2500, 6000},
        {"α = 4, cantilever of unequal flanges", larger, PropsOf(larger), -kMoment, 1, 0, 0, 4500, 8000},
        {"l/b = 25, point load", smallerTop, PropsOf(smallerTop), kMoment, 0, 0, 0, 4000, 6500},
        {"l/b = 25, uniform load at the centre", smallerTop, PropsOf(smallerTop), kMoment, 0, 1, 2, 4000,
         6500},
    };
    for (const Sweep& w : sweeps) {
        double before = -1;
        for (double l = w.from; l <= w.to; l *= 1.01) {
            SCOPED_TRACE(testing::Message() << w.what << ", l " << l);
            PhiBResult out;
            const double phiB =
                Fun_phi_b(1, w.s, w.M, 0, l, 0, 0, w.p, kRy, kE, w.scheme, 0, w.load, w.flange, out);
            if (before >= 0) {
                EXPECT_LE(phiB, before + 1e-3);
                EXPECT_GE(phiB, 0.95 * before);
            }
            before = phiB;
        }
    }
}

// A centre load of a simple beam without restraints: table Ж.1's centre
// form C1 sqrt(0.95α + 5.78) at equal flanges, п. Ж.3 with the load at the
// centroid's height at t2 = t1 + 0.01 mm. The two rules differ by up to 9 %
// at symmetry (п. Ж.3 the lower): φb beside lies within -12 % ... +3 % of φb
// at symmetry, for every length, both loads and either flange compressed.
// (п. Ж.3 took the upper flange's value before: -37 % to -42 %.)
TEST(PhiB, CentreLoadContinuousAtSymmetry) {
    const SectionRecord sections[] = {
        WeldedPlates(8, 600, 250, 14, 250, 14), WeldedPlates(8, 400, 200, 12, 200, 12),
        WeldedPlates(10, 1000, 300, 20, 300, 20), WeldedPlates(6, 300, 150, 10, 150, 10)};
    for (const SectionRecord& s : sections) {
        SectionRecord near = s;
        near.t2 += 0.01;
        const SectionProps p = PropsOf(s), pn = PropsOf(near);
        for (double l : {1500.0, 3000.0, 4500.0, 6000.0, 7500.0, 9000.0, 10000.0, 12000.0, 15000.0})
            for (double M : {kMoment, -kMoment})
                for (std::uint8_t load : {0, 1}) {
                    SCOPED_TRACE(testing::Message()
                                 << "b " << s.b1 << ", l " << l << ", M " << M << ", load " << int(load));
                    PhiBResult a, b;
                    const double at = Fun_phi_b(1, s, M, 0, l, 0, 0, p, kRy, kE, 0, 0, load, 2, a);
                    const double beside = Fun_phi_b(1, near, M, 0, l, 0, 0, pn, kRy, kE, 0, 0, load, 2, b);
                    EXPECT_EQ(b.RuleKind, PhiBResult::kMonosymmetric);
                    EXPECT_LE(beside, 1.03 * at);
                    EXPECT_GE(beside, 0.88 * at);
                }
    }
}

// The cases of the mends, Ry 240, E 206000, welded sections (It = 1.25/3
// Σ b t³ of the program's properties).
//
// п. Ж.3, larger flange compressed: web 600 x 8, 300 x 16 / 180 x 10, point
// load on the upper flange: y0 = 234.474, Ix = 691139042, Iy = 40885600, It =
// 715000, h = 613, hL = 226.474, hS = 386.526, n = 0.881057; B = 0.338976,
// c = 0.734B + n = 1.129866, D = c - 1 = 0.129866.
//  l = 10.1 m: α = 8 (10100*13/(613*300))² (1 + 0.5*613*512/(300*2197)) = 5.05;
//  C = 0.118943 (8.69604 + 0.385*0.147119*271.478) = 2.86323, Ev = 0.33C =
//  0.944866; ψ = 3.265 (0.129866 + sqrt(0.016865 + 0.944866)) = 3.62593;
//  φ1 = ψ (Iy/Ix)(2 h hL/l²) E/Ry = 0.4968 -> 0.50, φ2 = 0.86 > 0.85: the
//  transition 0.21*0.50 + 0.68n + 0.68 (1 - n) 0.50/0.86 = 0.751 lies above
//  φ1: φb = φ1 = 0.50 (check 8: 423e6/(0.50*2947619*240) = 1.196, not 0.796).
//  l = 10.2 m: α = 5.15, ψ = 3.64586, φ1 = 0.49, φ2 = 0.84: φb = 0.49.
// Web 800 x 8, 400 x 20 / 200 x 10, 13.75 m, uniform load on the upper flange:
//  n = 0.941176, α = 3.70, ψ = 3.03778, φ1 = 0.40, φ2 = 0.86: the transition
//  0.7426 (1.55 times elastic buckling) gives way to φb = 0.40.
TEST(PhiB, TransitionOfUnequalFlangesNeverAbovePhi1) {
    const SectionRecord s = WeldedPlates(8, 600, 300, 16, 180, 10);
    const SectionRecord deep = WeldedPlates(8, 800, 400, 20, 200, 10);
    ExpectCases({
        {"10.1 m", s, kMoment, 10100, 0, 0, 0, 0, 3.62593, 0.50, 0.50},
        {"10.2 m", s, kMoment, 10200, 0, 0, 0, 0, 3.64586, 0.49, 0.49},
        {"800 x 8, 13.75 m", deep, kMoment, 13750, 0, 0, 1, 0, 3.03778, 0.40, 0.40},
    });
    PhiBResult out;
    Fun_phi_b(1, s, kMoment, 0, 10100, 0, 0, PropsOf(s), kRy, kE, 0, 0, 0, 0, out);
    EXPECT_NEAR(out.Phi2, 0.86, 1e-12);
    EXPECT_NEAR(out.NRatio, 0.881057, 1e-6);
}

// The cantilever's tip load on the upper flange, web 600 x 8, 2 x 250 x 14
// (Iy/Ix = 0.0453861, h' = 614, W = 2560055): α = 8 (l*14/(614*250))²*1.229131.
//  6.95 m: α = 3.95, ψ = 0.7 + 0.2α = 1.490, φ1 = 1.490*0.0453861*(614/6950)²*
//  858.333 = 0.453 (check 8 at 260 kN·m: 260e6/(0.453*2560055*240) = 0.934);
//  7.00 m: α = 4.01, ψ = 1.502 (1 + 0.16α = 1.6416 before), φ1 = 0.450
//  (check 8: 0.940, not 0.860).
// A rolled cantilever (α of (Ж.2): It = 4e5, Iy = 1.6e7, Ix = 2.5e8, H = 424,
// α = 0.0385 (l/H)²) keeps table Ж.2 from α = 4 and takes 0.68 + 0.24α,
// which meets it there, below:
//  3.6 m: α = 2.78, ψ = 1.3472 (0.7 + 0.2α = 1.256 before), φ1 = 1.3472*0.064*
//  (424/3600)²*858.333 = 1.027, φb = 0.68 + 0.21*1.027 = 0.896;
//  4.4 m: α = 4.15, ψ = 1 + 0.16α = 1.664 as before, φ1 = φb = 0.849.
TEST(PhiB, CantileverTipLoadContinuousAtAlphaFour) {
    const SectionRecord s = WeldedPlates(8, 600, 250, 14, 250, 14);
    ExpectCases({
        {"welded, 6.95 m", s, -kMoment, 6950, 1, 0, 0, 0, 1.490, 0.453, 0.453},
        {"welded, 7.00 m", s, -kMoment, 7000, 1, 0, 0, 0, 1.502, 0.450, 0.450},
    });
    SectionRecord rolled = WeldedI();
    rolled.group = 11;
    rolled.index = 5;
    SectionProps p = WeldedIProps();
    p.It = 4e5;
    p.Iy = 1.6e7;
    p.Ix = 2.5e8;
    for (const auto& [l, psi, phi1, phiB] :
         {std::tuple{3600.0, 1.3472, 1.027, 0.896}, std::tuple{4400.0, 1.664, 0.849, 0.849}}) {
        SCOPED_TRACE(l);
        PhiBResult out;
        EXPECT_NEAR(Fun_phi_b(1, rolled, -kMoment, 0, l, 0, 0, p, kRy, kE, 1, 0, 0, 0, out), phiB, 1e-12);
        EXPECT_NEAR(out.Psi, psi, 1e-9);
        EXPECT_NEAR(out.Phi1, phi1, 1e-12);
    }
}

// The smaller flange compressed beyond l/b = 25: φ2 not above the reduced φ2
// of the same beam at l/b = 25. Web 500 x 8, top flange 200 x 10 compressed,
// bottom 260 x 14, point load on the upper flange: y0 = 304.137, Ix =
// 435098433, Iy = 27193333, It = 487267, h = 512, n = 0.754649 > 0.7; c =
// 0.920453, D = -c.
//  5.00 m (l/b = 25): α = 2.10, ψ = 1.21097, φ2 = 0.80, factor 1.025 - 0.015*25
//  = 0.65, φb = 0.520 (check 8 at 150 kN·m: 150e6/(0.52*1430600*240) = 0.840);
//  5.05 m (l/b = 25.25): α = 2.14, ψ = 1.21649, φ2 = 0.78 > 0.52: φb = 0.520
//  (0.78 unreduced before, check 8 0.560);
//  7.00 m (l/b = 35): α = 4.11, I2 = 10*200³/12 = 6666667, C = 0.245351
//  (7.44849 + 0.385*0.073090*186.92) = 3.11804, Ev = 0.33C = 1.028953, ψ =
//  3.265 (-0.920453 + sqrt(0.847234 + 1.028953)) = 1.46690, φ2 = 1.46690*
//  0.0624993*(1024*299.137/4.9e7)*858.333 = 0.4919 -> 0.49 < 0.52: φb = 0.49
//  as before.
TEST(PhiB, SmallerFlangeCompressedBeyondLengthToWidthTwentyFive) {
    const SectionRecord s = WeldedPlates(8, 500, 200, 10, 260, 14);
    for (const auto& [l, psi, phi2, reduction, at25, phiB] :
         {std::tuple{5000.0, 1.21097, 0.80, 0.65, 0.0, 0.52},
          std::tuple{5050.0, 1.21649, 0.78, 0.0, 0.52, 0.52},
          std::tuple{7000.0, 1.46690, 0.49, 0.0, 0.52, 0.49}}) {
        SCOPED_TRACE(l);
        PhiBResult out;
        EXPECT_NEAR(Fun_phi_b(1, s, kMoment, 0, l, 0, 0, PropsOf(s), kRy, kE, 0, 0, 0, 0, out), phiB, 1e-12);
        EXPECT_NEAR(out.PsiMono, psi, 1e-4);
        EXPECT_NEAR(out.Phi2Formula, phi2, 1e-12);
        EXPECT_NEAR(out.Reduction, reduction, 1e-12);
        EXPECT_NEAR(out.Phi2At25, at25, 1e-12);
        EXPECT_EQ(out.Extrapolated, l > 5000 ? 1 : 0);
    }
}

// A centre load on unequal flanges next to equal ones: web 1000 x 10, 2 x 300
// x 20, 10 m, point load. Equal: α = 4 (10000*20/(1040*300))² (1 + 0.5*1040*
// 1000/(300*8000)) = 2.00, ψ = 1.37 sqrt(0.95*2 + 5.78) = 3.79666, φ1 = φb =
// 0.772. Flange 2 of 20.01 mm (flange 1, the smaller, compressed): n =
// 0.500125, α = 4.15, C = 3.46151, Ev = 0.33C = 1.142299; c = 0.500209 and the
// centroid hS = 510.071 below the compressed flange's mid-plane (h =
// 1020.005): D = -c + hS/h = -0.000142; ψ = 3.265 (D + sqrt(D² + Ev)) = 3.48912,
// φ2 = 0.71; n <= 0.7: not reduced, φb = 0.71 (-8 %; the upper flange's ψ =
// 2.21967 and φb = 0.45 were taken before, check 8 0.974 against 0.568).
TEST(PhiB, CentreLoadOfUnequalFlangesAtTheCentroidsHeight) {
    const SectionRecord equal = WeldedPlates(10, 1000, 300, 20, 300, 20);
    const SectionRecord near = WeldedPlates(10, 1000, 300, 20, 300, 20.01);
    ExpectCases({{"equal flanges", equal, kMoment, 10000, 0, 0, 0, 2, 3.79666, 0.772, 0.772}});
    PhiBResult out;
    EXPECT_NEAR(Fun_phi_b(1, near, kMoment, 0, 10000, 0, 0, PropsOf(near), kRy, kE, 0, 0, 0, 2, out), 0.71,
                1e-12);
    EXPECT_NEAR(out.PsiMono, 3.48912, 1e-4);
    EXPECT_EQ(out.CentreLoad, 1);
}

// One restraint in mid-span without a typed step: l = lef/2. Web 600 x 8,
// 2 x 250 x 14, span 8 m, uniform load at the centre (taken as the upper
// flange's 1.14ψ1): l = 4 m, α = 8 (4000*14/(614*250))²*1.229131 = 1.31, ψ =
// 1.14 (2.25 + 0.07*1.31) = 2.66954, φ1 = 2.66954*0.0453861*(614/4000)²*
// 858.333 = 2.45, φb = 1.000 (with l = 8 m, as before: φb 0.684). A typed
// step of the compressed flange stands: l1 = 8000 gives φ1 = 0.684 again,
// the restrained rule over the whole span, which lies below the same beam
// without restraints, centre load: ψ = 1.13 sqrt(0.95*2.51 + 5.78) = 3.22882,
// φb = 0.741 (PhiB.LoadAtTheCentreOfTheSection). A restraint never makes a
// beam weaker: 0.741 is taken (this case expected 0.684 before).
// The element's length given as the span takes the place of lef: with lef
// = 4000 (μ 0.5) and the span 8000, l = 4000 as above (not lef/2 = 2000).
TEST(PhiB, OneRestraintInMidSpanHalvesTheSpan) {
    const SectionRecord s = WeldedPlates(8, 600, 250, 14, 250, 14);
    const SectionProps p = PropsOf(s);
    PhiBResult out;
    EXPECT_NEAR(Fun_phi_b(1, s, kMoment, 0, 8000, 0, 0, p, kRy, kE, 0, 2, 2, 2, out), 1.0, 1e-12);
    EXPECT_EQ(out.Length, 4000);
    EXPECT_NEAR(out.Psi, 2.66954, 1e-5);
    EXPECT_NEAR(out.Phi1, 2.45, 1e-12);
    EXPECT_NEAR(Fun_phi_b(1, s, kMoment, 0, 8000, 8000, 0, p, kRy, kE, 0, 2, 2, 2, out), 0.741, 1e-12);
    EXPECT_EQ(out.Length, 8000);
    EXPECT_EQ(out.WithoutRestraints, 1);
    EXPECT_NEAR(out.Psi, 3.22882, 1e-5);
    EXPECT_NEAR(Fun_phi_b(1, s, kMoment, 0, 4000, 0, 0, p, kRy, kE, 0, 2, 2, 2, out, 8000), 1.0, 1e-12);
    EXPECT_EQ(out.Length, 4000);
    EXPECT_NEAR(out.Phi1, 2.45, 1e-12);
    // The step of the tensioned flange does not count; restraints dividing the
    // span into equal parts keep lef as their step.
    Fun_phi_b(1, s, kMoment, 0, 8000, 0, 8000, p, kRy, kE, 0, 2, 2, 2, out);
    EXPECT_EQ(out.Length, 4000);
    Fun_phi_b(1, s, kMoment, 0, 8000, 0, 0, p, kRy, kE, 0, 1, 0, 2, out);
    EXPECT_EQ(out.Length, 8000);
}

// A restraint in mid-span never makes a beam weaker than none: φb with one
// restraint in mid-span (the span given as lef, no typed step) is at least
// φb without restraints, for a point load in the middle and a uniform load,
// on either flange and at the centre, both ways up. (With l = lef the whole
// span went into α and φ1 beside the braced ψ: 40Б1 failed with the
// restraint and passed without it.) The restrained rule of unequal flanges
// takes the lateral stiffness of both flanges equal to the smaller one when
// it is compressed, a conservative step of its own that lay up to 9 %
// below п. Ж.3 of the unrestrained beam loaded on its tension flange (300 x
// 14 / 150 x 10, 15 m, uniform: 0.361 against 0.38); the larger of the two
// is taken (this test allowed 5 % there before). A typed step of the whole
// span (the restrained rule at l = L) is no weaker either.
TEST(PhiB, RestraintInMidSpanNeverWeakens) {
    for (const BoundBeam& b : BoundBeams())
        for (double l : {3000.0, 6000.0, 9000.0, 12000.0, 15000.0})
            for (double M : {kMoment, -kMoment})
                for (const auto& [unrestrained, restrained] : {std::pair{0, 0}, std::pair{1, 2}})
                    for (std::uint8_t flange : {0, 1, 2}) {
                        SCOPED_TRACE(testing::Message() << b.what << ", l " << l << ", M " << M << ", load "
                                                        << unrestrained << ", flange " << int(flange));
                        PhiBResult a, r;
                        const double none = PhiBOfBeam(b, M, l, 0, 0, unrestrained, flange, a);
                        const double one = PhiBOfBeam(b, M, l, 0, 2, restrained, flange, r);
                        EXPECT_GE(one, none);
                        // The step typed as the whole span.
                        const SectionProps& p = b.section.p;
                        const double typed =
                            b.plateWidth > 0
                                ? Fun_phi_b_composed(1, b.s, b.plateWidth, b.plateThickness, M, 0, l, l, l, p,
                                                     kRy, kE, 0, 2, restrained, flange, r, 0)
                                : Fun_phi_b(1, b.s, M, 0, l, l, l, p, kRy, kE, 0, 2, restrained, flange, r);
                        EXPECT_GE(typed, none);
                    }
}

namespace {

// The short rule of the compressed- and tension-bent checks of a welded I
// with flanges 200 x 12 and a web 400 x 8, where the elastic critical moment
// of a uniform moment over l lies above the rule: h = 412, α = 8·(l·12/
// (412·200))²·(1 + 0.5·412·8³/(200·12³)) = 8·(l/6866.7)²·1.305185, ψ = 2.25 +
// 0.07α, φ1 = ψ·(Iy/Ix)·(h/l)²·E/Ry with h = 412 between the flanges' axes
// (formula (Ж.1) of a welded section, as its α; the overall 424 gave 2.66,
// 1.06 and 0.51 before), Iy/Ix = 16017067/246417067 = 0.0650001, E/Ry =
// 858.33, all to 2 decimals:
//   l = 3000: α = 1.99, ψ = 2.39, φ1 = 2.515 -> 2.51 -> φb = 1;
//   l = 5000: α = 5.54, ψ = 2.64, φ1 = 1.0001 -> 1.00 -> φb = 0.68 + 0.21·1.00 = 0.89;
//   l = 8000: α = 14.17, ψ = 3.24, φ1 = 0.4794 -> 0.48 = φb.
// The elastic bound: Mcr = π²EIy/l²·√(Iw/Iy + l²GIt/(π²EIy)), Iw = 8e6·412²/2
// = 6.78976e11, It = 546 816, G = 78 000: at 5 m 1.30259e6·√(42 390.8 +
// 32 743.4) = 357.1 kN·m, φ1 = 357.1e6/(1 162 345·240) = 1.28; at 8 m
// 508 823·√(42 390.8 + 83 823) = 180.8 kN·m, φ1 = 0.648: neither bites.
// Either sign of the moment, either flange's step.
TEST(PhiBSimple, StockyWeldedBeamTakesTheTableRule) {
    struct Case {
        double l, phiB;
    };
    for (const Case& c : {Case{3000, 1.0}, Case{5000, 0.89}, Case{8000, 0.48}})
        for (const double M : {kMoment, -kMoment}) {
            SCOPED_TRACE(c.l);
            EXPECT_NEAR(Fun_phi_b_simple(1, WeldedI(), M, 0, c.l, 0, 0, WeldedIProps(), kRy, kE), c.phiB,
                        1e-9);
            const double l1 = M > 0 ? c.l : 20000, l2 = M > 0 ? 20000 : c.l;
            EXPECT_NEAR(Fun_phi_b_simple(1, WeldedI(), M, 0, 20000, l1, l2, WeldedIProps(), kRy, kE), c.phiB,
                        1e-9);
        }
}

// The short rule records what gave φb, for the report of (111).
// Equal flanges: web 600 x 8, flanges 2 x 200 x 10, l = 12 m: h = hw + t =
// 610 mm between the flanges' axes, α = 8·(12000·10/(610·200))²·(1 +
// 0,5·610·8³/(200·10³)) = 8·0.967482·1.780800 = 13.783 -> 13.78, ψ = 2.25 +
// 0.07·13.78 = 3.2146 -> 3.21, φ1 = 3.21·(13358933/516133333)·(610/
// 12000)²·206000/240 = 0.1843 -> 0.18 = φb. The bound by a uniform moment
// between forks 12 m apart: It = 0.43·(600·8³ + 2·200·10³) = 304096 mm⁴, Iw
// = 6666667·610²/2 = 1.2403e12 mm⁶, G = 78000 MPa: Mcr = π²EIy/l²·√(Iw/Iy +
// l²GIt/(π²EIy)) = 188614·√(92847 + 125757) = 88.19 kN·m, Wc = Ix/310 =
// 1664946 mm³, φ1 = 88.19e6/(1664946·240) = 0.2207 -> 0.220 > 0.18: no bound.
// Unequal flanges: web 300 x 6, flange 1 150 x 16 compressed (M > 0), flange
// 2 200 x 6, l = 8 m: the restrained rule, h = 300 + 11 = 311, α = 8·(8000·16/
// (311·150))²·(1 + 0,5·311·6³/(150·16³)) = 63.52, ψ = 3.6 + 0.04·63.52 −
// 0.000035·63.52² = 5.9996, y0 = 700800/5400 = 129.78 (129.8 as the
// properties keep it), hc = y0 − 8 = 121.8, φ1 =
// 5.9996·(8505400/94474136)·(2·311·121.78/8000²)·858.33 = 0.549 = φb of the
// rule. Its elastic bound: I1 = 4.5e6, I2 = 4e6 mm⁴, the shear centre 311·4/
// 8.5 = 146.35 below flange 1's axis, zs = 121.78 − 146.35 = −24.57 (toward
// the compressed flange), ∫z(x² + z²)dA = 4.9012e9 − 1.5526e9 − 8.8888e9 =
// −5.5402e9, zj = −24.57 + 5.5402e9/(2·94474136) = 4.75 mm, Iw = 4.5e6·4e6·
// 311²/8.5e6 = 2.0482e11, It = 1.25/3·722400 = 301000: Mcr = 270197·(4.75 +
// √(22.6 + 24081 + 86893)) = 91.30 kN·m, Wc = Ix/y0 = 727844 mm³, φ1 =
// 91.30e6/(727844·240) = 0.5227 -> 0.522 < 0.549: φb = 0.522.
TEST(PhiBSimple, RecordsTheStepsOfItsRuleAndItsBound) {
    PhiBResult r;
    const SectionRecord equal = WeldedPlates(8, 600, 200, 10, 200, 10);
    EXPECT_NEAR(Fun_phi_b_simple(1, equal, kMoment, -1e5, 12000, 0, 0, PropsOf(equal), kRy, kE, 0, &r), 0.18,
                1e-12);
    EXPECT_EQ(r.RuleKind, PhiBResult::kDoublySymmetric);
    EXPECT_NEAR(r.Alpha, 13.78, 1e-12);
    EXPECT_NEAR(r.Psi, 3.21, 1e-12);
    EXPECT_NEAR(r.Phi1, 0.18, 1e-12);
    EXPECT_EQ(r.Height, 610);
    EXPECT_EQ(r.Length, 12000);
    EXPECT_NEAR(r.PhiB, 0.18, 1e-12);
    EXPECT_EQ(r.Reading, kReadingUniformMoment);
    EXPECT_NEAR(r.ElasticMcr, 88.19e6, 0.002 * 88.19e6);
    EXPECT_NEAR(r.Wc, 1664946, 1);
    EXPECT_NEAR(r.ElasticPhi1, 0.220, 1e-12);
    EXPECT_EQ(r.ElasticBound, 0);

    const SectionRecord unequal = WeldedPlates(6, 300, 150, 16, 200, 6);
    EXPECT_NEAR(Fun_phi_b_simple(1, unequal, kMoment, -1e5, 8000, 0, 0, PropsOf(unequal), kRy, kE, 0, &r),
                0.522, 1e-12);
    EXPECT_EQ(r.RuleKind, PhiBResult::kRestrained);
    EXPECT_NEAR(r.Alpha, 63.52, 1e-12);
    EXPECT_NEAR(r.Psi, 5.9996, 1e-4);
    EXPECT_NEAR(r.Hc, 121.8, 1e-9);
    EXPECT_NEAR(r.RulePhiB, 0.549, 1e-12);
    EXPECT_NEAR(r.ElasticMcr, 91.30e6, 0.002 * 91.30e6);
    EXPECT_NEAR(r.Wc, 727844, 1);
    EXPECT_NEAR(r.ElasticPhi1, 0.522, 1e-12);
    EXPECT_EQ(r.ElasticBound, 1);
    EXPECT_NEAR(r.PhiB, 0.522, 1e-12);
}

// A welded I of unequal flanges (web 600 x 8, flanges 300 x 16 and 180 x 10)
// and its mirror (the flanges swapped) under the mirrored moment are one
// beam: the same φb of the short rule, whichever flange the moment
// compresses, over lengths from stocky to slender and with an axial force
// beside the moment.
TEST(PhiBSimple, MirroredSectionUnderTheMirroredMoment) {
    const SectionRecord s = WeldedPlates(8, 600, 300, 16, 180, 10);
    const SectionRecord mirror = WeldedPlates(8, 600, 180, 10, 300, 16);
    const SectionProps p = PropsOf(s);
    const SectionProps q = PropsOf(mirror);
    for (const double l : {1500.0, 3000.0, 6000.0, 9000.0, 15000.0})
        for (const double M : {kMoment, -kMoment})
            for (const double N : {0.0, -2e5, 2e5}) {
                SCOPED_TRACE(testing::Message() << l << " " << M << " " << N);
                const double phiB = Fun_phi_b_simple(1, s, M, N, l, 0, 0, p, kRy, kE);
                EXPECT_GT(phiB, 0);
                EXPECT_NEAR(Fun_phi_b_simple(1, mirror, -M, N, l, 0, 0, q, kRy, kE), phiB, 1e-9);
                // The compressed flange's step given on its own side.
                EXPECT_NEAR(
                    Fun_phi_b_simple(1, mirror, -M, N, 20000, M > 0 ? 20000 : l, M > 0 ? l : 20000, q, kRy,
                                     kE),
                    Fun_phi_b_simple(1, s, M, N, 20000, M > 0 ? l : 20000, M > 0 ? 20000 : l, p, kRy, kE),
                    1e-9);
            }
    // A residue within the check's moment band (5e-5 kN·m) is no moment: the
    // less favourable flange, as with none, whatever its sign.
    for (const double l : {3000.0, 9000.0}) {
        const double none = Fun_phi_b_simple(1, s, 0, -2e5, l, 0, 0, p, kRy, kE, 50);
        EXPECT_DOUBLE_EQ(none, std::min(Fun_phi_b_simple(1, s, kMoment, -2e5, l, 0, 0, p, kRy, kE),
                                        Fun_phi_b_simple(1, s, -kMoment, -2e5, l, 0, 0, p, kRy, kE)));
        for (const double residue : {1e-8, -1e-8, 40.0, -40.0})
            EXPECT_DOUBLE_EQ(Fun_phi_b_simple(1, s, residue, -2e5, l, 0, 0, p, kRy, kE, 50), none) << l;
    }
}

}  // namespace
