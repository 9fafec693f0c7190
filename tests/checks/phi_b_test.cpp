// φb against hand calculations by appendix Ж of СП 16.13330.2017:
// φ1 = ψ (Iy/Ix)(h/l)² E/Ry (Ж.1) and φb = 0.68 + 0.21 φ1 <= 1 above 0.85.
#include "checks/coefficients/phi_b.h"

#include <gtest/gtest.h>

#include "tests/checks/welded_i_section.h"

namespace {

using namespace checks;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;
using namespace checks_testing;

// A positive moment compresses flange 1.
constexpr double kMoment = 1e8;

TEST(PsiBraced, TwoFormulasOfTableZh1) {
    EXPECT_NEAR(Fun_psi_braced(40), 5.05, 1e-12);
    EXPECT_NEAR(Fun_psi_braced(40.000001), 5.144, 1e-5);  // the two formulas do not meet
    EXPECT_NEAR(Fun_psi_braced(100), 3.6 + 4 - 0.35, 1e-12);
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
    // l = 6000, h = 412: α = 8 (72000/82400)² (1 + 0.5*412*512/345600) = 7.97; ψ1 = 2.25 + 0.07*7.97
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
        Fun_phi_b(1, WeldedI(), kMoment, 0, 6000, 0, 0, WeldedIProps(), kRy, kE, 0, 2, c.load, c.loadFlange,
                  out);
        EXPECT_NEAR(out.Psi, c.psi, 1e-9) << int(c.load) << "/" << int(c.loadFlange);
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
//   0.82420)) = 0.63114; φ2 = 0.46; l/b2 = 40 > 25: no reduction (the rule
//   extrapolated); φb = 0.46.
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
// no reduction; φb = 0.64.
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
        {"A, larger compressed", 300, 14, 150, 10, ixA, iyA, itA, y0A, kMoment, 6000, 2.90221, 0.891555, 0, 0},
        {"A turned, larger compressed", 150, 10, 300, 14, ixA, iyA, itA, 424 - y0A, -kMoment, 6000, 2.90221,
         0.891555, 0, 0},
        {"A, smaller compressed", 300, 14, 150, 10, ixA, iyA, itA, y0A, -kMoment, 6000, 0.63114, 0.46, 0, 1},
        {"A turned, smaller compressed", 150, 10, 300, 14, ixA, iyA, itA, 424 - y0A, kMoment, 6000, 0.63114,
         0.46, 0, 1},
        {"A, smaller compressed, l/b = 25", 300, 14, 150, 10, ixA, iyA, itA, y0A, -kMoment, 3750, 0.39731,
         0.4745, 0.65, 0},
        {"A turned, l/b = 25", 150, 10, 300, 14, ixA, iyA, itA, 424 - y0A, kMoment, 3750, 0.39731, 0.4745, 0.65,
         0},
        {"B, smaller compressed", 300, 12, 150, 12, ixB, iyB, itB, y0B, -kMoment, 4500, 0.61974, 0.64, 0, 1},
        {"B turned", 150, 12, 300, 12, ixB, iyB, itB, 424 - y0B, kMoment, 4500, 0.61974, 0.64, 0, 1},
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
        const double phiB = Fun_phi_b(1, s, c.M, 0, c.l, 0, 0, p, kRy, kE, 0, 0, 1, 0, out);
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
    const double alpha = 1.99;
    struct Case {
        std::uint8_t loadFlange;
        double psi;
    };
    const Case cases[] = {{0, 0.7 + 0.2 * alpha}, {1, 6.2 + 0.08 * alpha}, {2, 0.7 + 0.2 * alpha}};
    for (const auto& c : cases) {
        PhiBResult out;
        Fun_phi_b(1, WeldedI(), kMoment, 0, 3000, 0, 0, WeldedIProps(), kRy, kE, 1, 0, 0, c.loadFlange, out);
        SCOPED_TRACE(int(c.loadFlange));
        EXPECT_NEAR(out.Psi, c.psi, 1e-9);
    }
}

}  // namespace
