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
        {2, 4.97490, 1.309, 0.955},  // the whole section counts as the lower flange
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

TEST(PhiB, MonosymmetricSectionWithTheLargerFlangeCompressed) {
    // Welded: web 400 x 8, flange 1 300 x 14 (compressed), flange 2 150 x 10; uniform load on the
    // upper flange, l = 6000. y0 = 150.9, Ix = 250275605, Iy = 34329567, It = 490833.
    // t = 12, h = 412, α = 8 (6000*12/(412*300))² (1 + 0.5*412*512/(300*1728)) = 3.27;
    // If1 = 300³*14/12 + 4200*414²/4 = 2.1147e8, If2 = 150³*10/12 + 1500*410²/4 = 6.5850e7, n = 0.76255;
    // β = 300/412: B = 0.22418; C = (1 - n)(9.87n + 0.385 (It/If2)(l/h)²) = 1.93168;
    // c = 1.145B + n = 1.01923; larger flange compressed, upper flange: D = c - 1 = 0.01923;
    // Ev = 0.481C = 0.92914; ψ = 2.247 (D + sqrt(D² + Ev)) = 2.20956;
    // hL = 150.9 - 7 = 143.9, hS = 268.1: φ1 = 0.86, φ2 = 1.60;
    // φb = φ1 (0.21 + 0.68 (n/φ1 + (1 - n)/φ2)) = 0.78592.
    SectionRecord s = WeldedI();
    s.b1 = 300;
    s.t1 = 14;
    s.b2 = 150;
    s.t2 = 10;
    SectionProps p;
    p.A = 8900;
    p.Ix = 250275605;
    p.Iy = 34329567;
    p.It = 490833;
    p.H = 424;
    p.y0 = 150.9;
    p.P1z = 75;
    p.P2z = -75;
    p.P3z = -150;
    p.P4z = 150;
    PhiBResult out;
    const double phiB = Fun_phi_b(1, s, kMoment, 0, 6000, 0, 0, p, kRy, kE, 0, 0, 1, 0, out);
    EXPECT_NEAR(out.PsiMono, 2.20956, 1e-4);
    EXPECT_NEAR(out.Phi1, 0.86, 1e-12);
    EXPECT_NEAR(out.Phi2, 1.60, 1e-12);
    EXPECT_EQ(out.Height, 412);
    EXPECT_NEAR(phiB, 0.78592, 1e-4);
}

// The monosymmetric section above and the same section turned over (flange
// 1 150 x 10, flange 2 300 x 14, y0 = 424 - 150.9 = 273.1) under the
// opposite moment: the same flange by its role is compressed, so α and β take
// the width of the larger flange (300) in both and φb is the same.
//  - Larger flange compressed: the values above, φb = 0.78592.
//  - Smaller, thinner flange compressed: D = -c = -1.01923, ψ = 2.247 (D +
//    sqrt(D² + 0.92914)) = 0.86199; φ2 = ψ (Iy/Ix)(2 h hS/l²)(E/Ry) =
//    0.86199·0.137167·(2·412·268.1/6000²)·858.333 = 0.62 (l/b of the
//    compressed flange 6000/150 = 40 > 25: no reduction); φb = φ2 = 0.62.
// (With the width of whichever flange is flange 1 the turned section took
// α and β of the 150 mm flange and gave another φb.)
TEST(PhiB, MonosymmetricSectionOfSixMetresTurnedOver) {
    struct Case {
        const char* name;
        bool turned;
        double M;
        double psi, phiB;
    };
    for (const Case& c : {Case{"LargerCompressed", false, kMoment, 2.20956, 0.78592},
                          Case{"LargerCompressedTurned", true, -kMoment, 2.20956, 0.78592},
                          Case{"SmallerCompressed", false, -kMoment, 0.86199, 0.62},
                          Case{"SmallerCompressedTurned", true, kMoment, 0.86199, 0.62}}) {
        SCOPED_TRACE(c.name);
        SectionRecord s = WeldedI();
        s.b1 = c.turned ? 150 : 300;
        s.t1 = c.turned ? 10 : 14;
        s.b2 = c.turned ? 300 : 150;
        s.t2 = c.turned ? 14 : 10;
        SectionProps p;
        p.A = 8900;
        p.Ix = 250275605;
        p.Iy = 34329567;
        p.It = 490833;
        p.H = 424;
        p.y0 = c.turned ? 424 - 150.9 : 150.9;
        p.P1z = c.turned ? 150 : 75;
        p.P2z = -p.P1z;
        p.P3z = c.turned ? -75 : -150;
        p.P4z = -p.P3z;
        PhiBResult out;
        const double phiB = Fun_phi_b(1, s, c.M, 0, 6000, 0, 0, p, kRy, kE, 0, 0, 1, 0, out);
        EXPECT_NEAR(out.PsiMono, c.psi, 1e-4);
        EXPECT_NEAR(phiB, c.phiB, 1e-4);
    }
}

// Index 1 of п. Ж.3 (b1 in β, I1, h1) is the more developed flange, whichever
// of the two is flange 1 and whichever is compressed; with the less developed
// flange compressed φb comes from φ2 (table Ж.5), also when the thicknesses
// are equal. The section turned over under the opposite moment is the same
// beam: the uniform load on the compressed flange (load flange 0) gives the
// same φb. Uniform load, load flange 0, web 400 x 8, Ry 240, E 206000.
// A: 300 x 14 / 150 x 10 (properties of the test above), β = 300/412 in both
// positions: B = 0.22418, c = 1.145B + n = 1.01923.
//   less developed compressed, l = 3750 (l/b2 = 25, the most the table admits):
//   α = 8 (3750*12/(412*300))² (1 + 0.5*412*8³/(300*12³)) = 1.28; C = (1 - n)
//   (9.87n + 0.385 (It/If2)(3750/412)²) = 1.84361; D = -c, ψ = 2.247 (-1.01923
//   + sqrt(1.01923² + 0.481*1.84361)) = 0.82787; φ2 = ψ (Iy/Ix)(2 h hS/l²) E/Ry
//   = 0.82787 * 0.137167 * (824*268.1/1.40625e7) * 858.333 = 1.531 -> 1.53,
//   reduced by 1.025 - 0.015*3750/150 = 0.65 (n = 0.763 > 0.7) to 0.9945, held
//   to 0.95: φb = 0.68 + 0.21*0.95 = 0.8795;
//   more developed compressed, l = 6000: 0.78592 as above. Turned over, the
//   centroid is 424 - 150.9 mm from the face of flange 1.
// B: 300 x 12 / 150 x 12, l = 4500: A = 8600, y0 = 168.884, Ix = 255898350,
// Iy = 12*300³/12 + 12*150³/12 + 400*8³/12 = 30392067, It = 1.29/3 (400*8³ +
// 300*12³ + 150*12³) = 422432; If1 = 300³*12/12 + 3600*412²/4 = 1.79770e8,
// If2 = 150³*12/12 + 1800*412²/4 = 7.9760e7, n = 0.69268; β = 300/412:
// B = 0.16452, c = 1.145*0.16452 + 0.69268 = 0.88106; C = (1 - n)(9.87n + 0.385 (It/If2)
// (4500/412)²) = 2.17585; less developed compressed: D = -0.88105, ψ = 2.247
// (-0.88105 + sqrt(0.77625 + 1.04658)) = 1.05401; φ2 = 1.05401 * 0.118767 *
// (824*249.116/2.025e7) * 858.333 = 1.0892 -> 1.09 > 0.85: φb = 0.68 + 0.21*1.09
// = 0.9089 (n < 0.7: no reduction). Before, equal thicknesses took the rule of
// the more developed flange: 0.71 (0.21 + 0.68 (n/0.71 + (1 - n)/1.09)) = 0.756.
TEST(PhiB, MonosymmetricSectionTurnedOverUnderTheOppositeMoment) {
    struct Case {
        const char* what;
        double b1, t1, b2, t2, Ix, Iy, It, y0, M, l;
        double psi, phiB;
    };
    const double y0A = 150.9, y0B = 168.884;
    const Case cases[] = {
        {"A, less developed compressed", 300, 14, 150, 10, 250275605, 34329567, 490833, y0A, -kMoment, 3750,
         0.82787, 0.8795},
        {"A turned", 150, 10, 300, 14, 250275605, 34329567, 490833, 424 - y0A, kMoment, 3750, 0.82787,
         0.8795},
        {"A turned, more developed compressed", 150, 10, 300, 14, 250275605, 34329567, 490833, 424 - y0A,
         -kMoment, 6000, 2.20956, 0.78592},
        {"B, less developed compressed", 300, 12, 150, 12, 255898350, 30392067, 422432, y0B, -kMoment, 4500,
         1.05401, 0.9089},
        {"B turned", 150, 12, 300, 12, 255898350, 30392067, 422432, 424 - y0B, kMoment, 4500, 1.05401,
         0.9089},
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
        EXPECT_NEAR(out.PsiMono, c.psi, 1e-4);
        EXPECT_NEAR(phiB, c.phiB, 1e-4);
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
    // l = 3000 mm: α = 4 (3000*12/(424*200))² (1 + 0.5*424*8³/(200*12³)) = 4*0.180224*1.314074 = 0.95.
    // Tip moment hogs: a negative moment compresses flange 2.
    const double alpha = 0.95;
    struct Case {
        std::uint8_t loadFlange;
        double psi;
    };
    const Case cases[] = {{0, 1 + 0.16 * alpha}, {1, 6.2 + 0.08 * alpha}};
    for (const auto& c : cases) {
        PhiBResult out;
        Fun_phi_b(1, WeldedI(), kMoment, 0, 3000, 0, 0, WeldedIProps(), kRy, kE, 1, 0, 0, c.loadFlange, out);
        SCOPED_TRACE(int(c.loadFlange));
        EXPECT_NEAR(out.Psi, c.psi, 1e-9);
    }
}

}  // namespace
