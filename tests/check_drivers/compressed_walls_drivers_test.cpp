// The flanges and walls that a row leaves compressed, through Check_profil
// with the window's perform flags and start-up settings (load on the whole
// section): each wall of a tube by its own slenderness and the stress that N,
// My and Mz give it (п. 8.5.18, 8.5.19), the flange overhangs of an I-section
// by the tip stress of Mz (п. 8.5.18), and neither lifted by a tension that
// leaves them compressed (п. 9.4). Steel C245 (Ry 240 MPa up to 20 mm),
// E 206000 MPa, L 3 m, one element, μ 1/1, class 1, γc = γn = 1.
// √(Ry/E) = √(240/206000) = 0.0341328.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/checks/welded_i_section.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks_testing::WeldedPlates;
using driver_testing::Project;
using Factors = decltype(checks::UtilisationTable::factor);

constexpr double kSqrtRyE = 0.0341328;  // √(240/206000)
constexpr int kCb = checks::kCompressedBent, kB = checks::kBending, kTb = checks::kTensionBent;

double At(const Factors& f, int kind, int k) {
    return f[static_cast<std::size_t>(kind)][static_cast<std::size_t>(k)];
}

// One row (N, My, Qz, Mz, Qy in kN, kN·m) on one element of 3 m, load on
// the whole section.
Factors RunTube(int series, const std::string& size, int orientation,
                project::SelectProfData::Forces forces) {
    return driver_testing::RunTube(series, size, orientation, forces, {.loadPosition = 2});
}

// The welded I-section 500 × 6 + 2 × 400 × 10 (or another) in C245.
struct WeldedProject : Project {
    explicit WeldedProject(const sectiondata::SectionRecord& s) {
        data->SectionKind = project::kSectionWeldedI;
        SetSteel("C245");
        SetWelds();
        data->QyPosition = 2;
        data->CheckCount = {3, 15, 22, 22, 10};
        data->WeldCheckCount = 24;
        weldedSection = s;
        driver_testing::WindowFlags(*this);
    }
};

Factors RunWelded(const sectiondata::SectionRecord& s, project::SelectProfData::Forces forces) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject p(s);
    p.AddRow(p.AddElement(3000), forces);
    std::uint8_t flag = 0;
    checks::Check_profil(p.ctx, 0, 0, flag);
    return p.utilisation->factor;
}

// The positions of the two planes of each kind a tube's row reaches, which
// exchange when the moment turns from one plane to the other: shear 1/2 and
// the support sections 3/4 of the bent kind, formulas (121)/(120) 6/7 and
// table 32 11/12 of the compressed-bent positions of a row bent beyond
// m_ef = 20; every other position of the walls follows the wall, not the
// name of its plane.
int OtherPlane(int kind, int k) {
    const std::pair<int, int> bending[] = {{1, 2}, {3, 4}};
    const std::pair<int, int> compressed[] = {{1, 2}, {6, 7}, {9, 10}, {11, 12}};
    const std::pair<int, int> tension[] = {{1, 2}, {12, 13}};
    auto swap = [k](const auto& pairs) {
        for (const auto& [a, b] : pairs) {
            if (k == a) return b;
            if (k == b) return a;
        }
        return k;
    };
    return kind == kB ? swap(bending) : kind == kCb ? swap(compressed) : swap(tension);
}

void ExpectSameByPlane(const Factors& a, const Factors& b) {
    for (int g = 0; g < checks::kElementKindCount; ++g)
        for (int k = 0; k < 16; ++k) {
            const double u = At(a, g, k);
            EXPECT_NEAR(At(b, g, OtherPlane(g, k)), u, 1e-9 + 1e-9 * std::fabs(u))
                << "kind " << g << " " << k;
        }
}

// Square 350 × 350 × 6 (ГОСТ 30245: R 12, flat 326 mm, A 81.63 cm²,
// I 16007 cm⁴, W 914.686 cm³) under My or Mz of 208.5 kN·m, N -1, 0, +1 kN:
// the compressed walls (bent kind, position 12) are those the moment
// compresses, of width 350 in either plane:
//   λ̄ = 326/6·0.0341328 = 1.854549; σ = 208.5e6/914686 = 227.95 MPa
//   (N ±1 kN moves it by 1000/8163 = 0.12 MPa);
//   limit 1.5·√(240/227.95) = 1.539123; 1.854549/1.539123 = 1.204939.
// Under Mz the walls of height H had been taken as webs alone (λ̄w/3.5 =
// 0.530) and the member passed. My = Mz = 104.25 kN·m compress one wall of
// each pair to 2·113.97 = 227.95 MPa at their common corner, to 0 at the
// other: the full stress gives the same 1.204939 (with half of Mz's stress,
// 170.96 MPa, it was 1.0435); N +1 kN leaves that other corner 0.12 MPa in
// tension, ψ = -0.0005 and k = 4.005: 1.2038.
TEST(CompressedWallsThroughTheWindow, SquareTubeTheSameUnderEitherMoment) {
    for (const double N : {-1.0, 0.0, 1.0}) {
        SCOPED_TRACE("N " + std::to_string(N));
        const Factors underMy = RunTube(sectiondata::kSeriesSquareTube, "350*350", 0, {N, 208.5, 0, 0, 0});
        const Factors underMz = RunTube(sectiondata::kSeriesSquareTube, "350*350", 0, {N, 0, 0, 208.5, 0});
        EXPECT_NEAR(At(underMy, kB, 12), 1.204939, 5e-4);
        EXPECT_NEAR(At(underMy, kB, 10), 1.854549 / 3.5, 5e-6);
        ExpectSameByPlane(underMy, underMz);
        const Factors both = RunTube(sectiondata::kSeriesSquareTube, "350*350", 0, {N, 104.25, 0, 104.25, 0});
        EXPECT_NEAR(At(both, kB, 12), 1.204939, 1.5e-3);
    }
}

// Rectangular 400 × 300 × 6 (R 12, flats 376 and 276 mm, A 81.63 cm², I
// 19446 and 12557 cm⁴, W 972.3 and 837.133 cm³) listed (H 400) under Mz
// 180.8 kN·m, and turned by the user (H 300) under My 180.8 kN·m: the same
// member. Its walls of 400 are compressed,
//   λ̄ = 376/6·0.0341328 = 2.138989; σ = 180.8e6/837133 = 215.97 MPa;
//   limit 1.5·√(240/215.97) = 1.581253; 2.138989/1.581253 = 1.352718;
// its walls of 300 are the webs, 276/6·0.0341328/3.5 = 0.448601; strength
// (215.97 + |N|/8163)/240 = 0.899875 at N = 0. The listed
// tube under Mz had passed at 0.900 (its strength); with N -0.06 kN the
// walls of 300 were taken compressed at half the stress (0.852).
// The listed tube under My and the turned under Mz are the other pair.
TEST(CompressedWallsThroughTheWindow, RectangularTubeListedAndTurned) {
    for (const double N : {-1.0, -0.06, 0.0, 1.0}) {
        SCOPED_TRACE("N " + std::to_string(N));
        const Factors listedMz = RunTube(sectiondata::kSeriesRectTube, "400*300", 0, {N, 0, 0, 180.8, 0});
        const Factors turnedMy = RunTube(sectiondata::kSeriesRectTube, "400*300", 1, {N, 180.8, 0, 0, 0});
        EXPECT_NEAR(At(turnedMy, kB, 12), 1.352718, 5e-4);
        EXPECT_NEAR(At(turnedMy, kB, 10), 0.448601, 5e-6);
        EXPECT_NEAR(At(turnedMy, kB, 0), (215.97 + std::fabs(N) * 1000 / 8163) / 240, 5e-5);
        ExpectSameByPlane(turnedMy, listedMz);
        const Factors listedMy = RunTube(sectiondata::kSeriesRectTube, "400*300", 0, {N, 180.8, 0, 0, 0});
        const Factors turnedMz = RunTube(sectiondata::kSeriesRectTube, "400*300", 1, {N, 0, 0, 180.8, 0});
        ExpectSameByPlane(listedMy, turnedMz);
        // Listed under My: the walls of 300 compressed at 180.8e6/972300 =
        // 185.95 MPa, 1.5·√(240/185.95) = 1.704089, 276/6·0.0341328 =
        // 1.570109: 0.921370; the walls of 400 are the webs, 2.138989/3.5.
        EXPECT_NEAR(At(listedMy, kB, 12), 0.921370, 5e-4);
        EXPECT_NEAR(At(listedMy, kB, 10), 2.138989 / 3.5, 5e-6);
    }
}

// A compressed-bent row bent in both planes within m_ef = 20: square 350 ×
// 350 × 6, N -100 kN, My = Mz = 100 kN·m (m = 100e6/100e3·8163/914686 =
// 8.92 in each plane). The limits of the walls by m follow the webs of each
// plane; each wall is also a flange of the other moment, and at its common
// corner N, My and Mz give -100000/8163 - 2·100e6/914686 = -230.91 MPa,
// at its other end -12.25 (ψ = 0.053, compressed throughout: k = 4):
// 1.854549/(1.5·√(240/230.91)) = 1.212731 in both planes (positions 9
// and 10), while the strength is (12.25 + 2·109.33)/240 = 0.962.
TEST(CompressedWallsThroughTheWindow, CompressedBentTubeWallsByTheirFullStress) {
    const Factors f = RunTube(sectiondata::kSeriesSquareTube, "350*350", 0, {-100, 100, 0, 100, 0});
    ASSERT_GE(At(f, kCb, 0), 0);
    EXPECT_NEAR(At(f, kCb, 0), 0.962, 5e-4);
    EXPECT_NEAR(At(f, kCb, 9), 1.212731, 5e-4);
    EXPECT_NEAR(At(f, kCb, 10), 1.212731, 5e-4);
}

// The walls of a compressed-bent tube on both sides of the bound of the bent
// kind, m_ef = η m = 20 (п. 9.2.2), L 3 m: each pair of walls takes, in the
// limit of п. 9.4.7, the m of the plane whose moment compresses it; the walls
// that My compresses as flanges took m of the plane XY (0 under My alone),
// so their limit stayed that of central compression however near the bound
// of bending the row came.
//   Square 350 × 350 × 6 (λ̄ of its walls 1.854549), N -30 kN: λ̄ =
//   3000/140.03·0.0341328 = 0.731 (held to 0.8 in the reduction): λ̄u0 = 1.2,
//   λ̄u,5 = 1.2 - 0.01·(1.3·0.8 + 5.3)·5 = 0.883; σN = 30000/8163 = 3.67512
//   MPa; η = 1.25 (table Д.2, Af/Aw = 0.5, m > 5): the bound at m = 16, My =
//   16·30000·914686/8163 = 53.785 kN·m.
//     My 52.5: m = 52.5e6/914686/3.67512 = 15.61765, the flange at σ =
//     57.3968 + 3.67512 = 61.0719 MPa, its bending limit 1.5·√(240/61.0719)
//     = 2.97354; λ̄uf = 0.883 + (15.61765 - 5)/15·(2.97354 - 0.883) =
//     2.36278: 1.854549/2.36278 = 0.78490 (1.854549/1.2 = 1.546 before, and
//     the member failed below the bound and passed above it);
//     My 56.25 (bent): σ = 61.4966 + 3.67512 = 65.1717, 1.5·√(240/65.1717) =
//     2.87848: 0.64428.
//   Rectangular 400 × 300 × 6 listed (walls of 300: λ̄ = 276/6·0.0341328 =
//   1.570109), My 120 kN·m: λ̄x = 0.663, λ̄y = 0.826 (the smaller φ): again
//   λ̄u0 = 1.2 and λ̄u,5 = 0.883; η = 1.2 + 0.125/0.25·0.05 = 1.225 (Af/Aw =
//   300/800 = 0.375): the bound at m = 16.3265, N = 61.707 kN; σMy =
//   120e6/972300 = 123.4187 MPa.
//     N -61.8 kN: σN = 7.57074, m = 16.30213, σ = 130.9894, bent limit
//     2.030387, λ̄uf = 0.883 + 11.30213/15·1.147387 = 1.747528: 0.898476
//     (1.570109/1.2 = 1.308 before);
//     N -61.6 kN (bent): σ = 130.9650, limit 2.030576: 0.773231.
// The moment of the other plane mirrors it (positions 9 and 10 exchange).
TEST(CompressedWallsThroughTheWindow, CompressedBentWallsOnBothSidesOfTheBoundOfBending) {
    struct Case {
        const char* name;
        int series;
        const char* size;
        project::SelectProfData::Forces compressedBent, bent;
        double atCompressedBent, atBent;
    };
    const Case cases[] = {
        {"square",
         sectiondata::kSeriesSquareTube,
         "350*350",
         {-30, 52.5, 0, 0, 0},
         {-30, 56.25, 0, 0, 0},
         0.78490,
         0.64428},
        {"rectangular",
         sectiondata::kSeriesRectTube,
         "400*300",
         {-61.8, 120, 0, 0, 0},
         {-61.6, 120, 0, 0, 0},
         0.898476,
         0.773231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Factors below = RunTube(c.series, c.size, 0, c.compressedBent);
        const Factors above = RunTube(c.series, c.size, 0, c.bent);
        ASSERT_GE(At(below, kCb, 0), 0);
        ASSERT_GE(At(above, kB, 0), 0);
        EXPECT_NEAR(At(below, kCb, 10), c.atCompressedBent, 5e-4);
        EXPECT_NEAR(At(above, kB, 12), c.atBent, 5e-4);
        if (std::string(c.name) == "square") {
            auto mirrored = [](project::SelectProfData::Forces f) {
                std::swap(f[1], f[3]);
                return f;
            };
            ExpectSameByPlane(below, RunTube(c.series, c.size, 0, mirrored(c.compressedBent)));
            ExpectSameByPlane(above, RunTube(c.series, c.size, 0, mirrored(c.bent)));
        }
    }
}

// My of the square 350 × 350 × 6 at N -30 kN swept by 0.1 kN·m from 50 to
// 58 kN·m across the bound of bending (53.785 kN·m), and Mz alike: no factor
// of a check falls as the moment grows but two that the code makes fall:
//   - the limit of п. 9.4.7 of the compressed-bent walls (positions 9 and
//     10) rises with m from m = 5 towards the limit of bending at m = 20,
//     faster than the stress of the walls lowers that limit: their factor
//     falls slowly and continuously (0.78490 at 52.5 kN·m);
//   - at the bound the row passes from the compressed-bent checks, whose
//     limit has come 11/15 of the way from λ̄u,5 to that of bending (m = 16
//     = 20/η), to the checks of bending: at My 53.7 (m 15.97453, σ 62.3839
//     MPa) λ̄uf = 0.883 + 10.97453/15·(2.942133 - 0.883) = 2.389532, 0.776113;
//     at 53.8 (bent, σ 62.4933 MPa) 1.854549/2.939547 = 0.630893. The walls
//     fall by 0.145 there and nowhere else by more than a step's share.
TEST(CompressedWallsThroughTheWindow, SquareTubeWallsSweptAcrossTheBoundOfBending) {
    for (const int plane : {0, 1}) {
        SCOPED_TRACE(plane == 0 ? "My" : "Mz");
        auto run = [&](double M) {
            project::SelectProfData::Forces f{-30, 0, 0, 0, 0};
            f[plane == 0 ? 1 : 3] = M;
            return RunTube(sectiondata::kSeriesSquareTube, "350*350", 0, f);
        };
        // The largest factor of the walls: of the compressed-bent run, or of
        // the bent one (its compressed walls, position 12).
        auto walls = [](const Factors& f) {
            return std::max({At(f, kCb, 9), At(f, kCb, 10), At(f, kB, 12)});
        };
        Factors previous = run(50.0);
        int crossings = 0;
        for (int step = 1; step <= 80; ++step) {
            const double M = 50.0 + 0.1 * step;
            SCOPED_TRACE("M " + std::to_string(M));
            const Factors f = run(M);
            const bool crossed = At(previous, kCb, 0) >= 0 && At(f, kB, 0) >= 0;
            ASSERT_TRUE(At(f, kCb, 0) >= 0 || At(f, kB, 0) >= 0);
            for (int g = 0; g < checks::kElementKindCount; ++g)
                for (int k = 0; k < 16; ++k) {
                    const double before = At(previous, g, k), now = At(f, g, k);
                    if (before < 0 || now < 0) continue;
                    if (g == kCb && (k == 9 || k == 10)) {
                        EXPECT_GT(now, before - 0.01) << g << "/" << k;
                        continue;
                    }
                    EXPECT_GE(now, before - 1e-9) << g << "/" << k;
                }
            if (crossed) {
                ++crossings;
                EXPECT_NEAR(M, 53.8, 1e-9);
                EXPECT_NEAR(walls(previous), 0.776113, 5e-4);
                EXPECT_NEAR(walls(f), 0.630893, 5e-4);
            } else {
                EXPECT_GT(walls(f), walls(previous) - 0.01);
            }
            previous = f;
        }
        EXPECT_EQ(crossings, 1);
    }
}

// The wall factor of a compressed face under My with a tension N: the
// uniform limit at the face's stress σ = σM - N/A.
double FaceFactor(double lambda, double sigmaM, double N, double A) {
    return lambda / (1.5 * std::sqrt(240 / (sigmaM - N * 1000 / A)));
}

// The turned 400 × 300 × 6 (H 300) under My 150 kN·m with N from 0 to +400
// kN: the walls of 400 are compressed at σ = 150e6/837133 - N/8163 =
// 179.18 - N/8163 MPa, and nothing but σ changes their factor across the
// bound of the bent kind (m_ef = 20 near N = 73 kN), where the row passes to
// the tension-bent kind (position 10; its webs at position 9):
//   N +30 kN (bent): σ = 175.51, 2.138989/(1.5·√(240/175.51)) = 1.21945;
//   N +300 kN (tension-bent): σ = 142.43, 2.138989/1.947137 = 1.09853 (the
//   tension-bent kind had not checked the walls at all).
// The webs of 300 stay at 0.448601 (п. 8.5.1) while their ends are
// compressed.
TEST(CompressedWallsThroughTheWindow, TensionLowersTheTurnedTubesWallsByTheirStress) {
    double previous = 2;
    for (double N = 0; N <= 400; N += 10) {
        SCOPED_TRACE("N " + std::to_string(N));
        const Factors f = RunTube(sectiondata::kSeriesRectTube, "400*300", 1, {N, 150, 0, 0, 0});
        const bool bent = At(f, kB, 0) >= 0;
        const bool tensionBent = At(f, kTb, 0) >= 0;
        ASSERT_NE(bent, tensionBent);
        const double walls = bent ? At(f, kB, 12) : At(f, kTb, 10);
        const double webs = bent ? At(f, kB, 10) : At(f, kTb, 9);
        EXPECT_NEAR(walls, FaceFactor(2.138989, 150e6 / 837133, N, 8163), 5e-4);
        EXPECT_NEAR(webs, 0.448601, 5e-6);
        EXPECT_LE(walls, previous);
        previous = walls;
        if (N == 30) {
            EXPECT_TRUE(bent);
            EXPECT_NEAR(walls, 1.21945, 5e-4);
        }
        if (N == 300) {
            EXPECT_TRUE(tensionBent);
            EXPECT_NEAR(walls, 1.09853, 5e-4);
        }
    }
}

// Welded 500 × 6 + 2 × 400 × 10: A = 11000 mm², Ix = 6·500³/12 +
// 2·(400·10³/12 + 4000·255²) = 582.77e6 mm⁴, W = Ix/260 = 2.24142e6 mm³;
// the overhang λ̄f = (400 - 6)/2/10·0.0341328 = 0.672416, the web λ̄w =
// 500/6·0.0341328 = 2.844400. My 457 kN·m with N from 0 to +400 kN: the
// compressed flange at σ = 457e6/2.24142e6 - N/11000 = 203.89 - N/11000
// MPa against 0.5·√(240/σ), bent (check 17) while m_ef > 20 and
// tension-bent (check 7) beyond:
//   N +100 kN (bent): σ = 194.80, 0.672416/(0.5·√(240/194.80)) = 1.21159;
//   N +200 kN (tension-bent): σ = 185.71, limit 0.568397, 1.18300 (the
//   tension-bent kind had no flange check and passed at its strength
//   (18.18 + 203.89)/240 = 0.925).
// The web stays at λ̄w/3.2 = 0.888875 of a welded web without stiffeners
// (check 11 bent, check 6 tension-bent).
TEST(CompressedWallsThroughTheWindow, TensionLowersTheWeldedFlangeByItsStress) {
    const sectiondata::SectionRecord s = WeldedPlates(6, 500, 400, 10, 400, 10);
    double previous = 2;
    for (double N = 0; N <= 400; N += 10) {
        SCOPED_TRACE("N " + std::to_string(N));
        const Factors f = RunWelded(s, {N, 457, 0, 0, 0});
        const bool bent = At(f, kB, 0) >= 0;
        const bool tensionBent = At(f, kTb, 0) >= 0;
        ASSERT_TRUE(bent || tensionBent);
        const double flange = tensionBent ? At(f, kTb, 7) : At(f, kB, 17);
        const double web = tensionBent ? At(f, kTb, 6) : At(f, kB, 11);
        const double sigma = 457e6 / 2.24142e6 - N * 1000 / 11000;
        EXPECT_NEAR(flange, 0.672416 / (0.5 * std::sqrt(240 / sigma)), 5e-4);
        EXPECT_NEAR(web, 0.888875, 5e-6);
        EXPECT_LE(flange, previous);
        previous = flange;
        if (N == 100) {
            EXPECT_FALSE(tensionBent);
            EXPECT_NEAR(flange, 1.21159, 5e-4);
        }
        if (N == 200) {
            EXPECT_TRUE(tensionBent);
            EXPECT_NEAR(flange, 1.18300, 5e-4);
            EXPECT_NEAR(At(f, kTb, 0), 0.925, 5e-4);
        }
    }
}

// Mz on welded I-sections loaded on the whole section, N -1 N, 0 and +1 N
// (all within the zero band: bent rows). Each flange's tip takes Mz·(b/2)/Iy,
// the stress the strength check takes at the tips:
//   500 × 6 + 2 × 400 × 10, Mz 115 kN·m: Iy = 2·10·400³/12 + 500·6³/12 =
//     106.6757e6 mm⁴, tip 115e6·200/106.6757e6 = 215.608 MPa; strength
//     215.608/240 = 0.898367; (44) 0.87·215.608/240 = 0.781579; check 17
//     0.672416/(0.5·√(240/215.608)) = 1.274678 (half the tip stress gave
//     0.391 and 0.901, and at N = +1 N no check 17 at all);
//   500 × 6 + 400 × 10 + 300 × 12, Mz 60 kN·m: Iy = 10·400³/12 + 12·300³/12
//     + 500·6³/12 = 80.3423e6 mm⁴; flange 1 tip 60e6·200/80.3423e6 =
//     149.361 MPa, λ̄f1 0.672416, 0.672416/(0.5·√(240/149.361)) = 1.060918;
//     flange 2 tip 112.021 MPa, λ̄f2 = (300 - 6)/2/12·0.0341328 = 0.418127,
//     0.571329; strength 149.361/240 = 0.622338; (44) 0.87·149.361/240 =
//     0.541434.
TEST(CompressedWallsThroughTheWindow, MinorAxisMomentOnWeldedFlangesWhateverTheSignOfN) {
    struct Case {
        const char* name;
        sectiondata::SectionRecord s;
        double Mz, strength, equivalent, overhang;
    };
    const Case cases[] = {
        {"equal flanges", WeldedPlates(6, 500, 400, 10, 400, 10), 115, 0.898367, 0.781579, 1.274678},
        {"unequal flanges", WeldedPlates(6, 500, 400, 10, 300, 12), 60, 0.622338, 0.541434, 1.060918},
    };
    for (const Case& c : cases)
        for (const double N : {-0.001, 0.0, 0.001}) {
            SCOPED_TRACE(std::string(c.name) + " N " + std::to_string(N));
            const Factors f = RunWelded(c.s, {N, 0, 0, c.Mz, 0});
            EXPECT_NEAR(At(f, kB, 0), c.strength, 5e-5);
            EXPECT_NEAR(At(f, kB, 7), c.equivalent, 5e-5);
            EXPECT_NEAR(At(f, kB, 17), c.overhang, 5e-5);
        }
}

// Mz of 20 kN·m on the welded 500 × 6 + 2 × 400 × 10 by the flanges that
// carry it (the window's «Поперечная нагрузка приложена»): flange 1 or 2
// alone bends about its own axis, W = 400²·10/6 = 266667 mm³, tip 75.0 MPa:
// (44) 0.87·75/240 = 0.271875, check 17 0.672416/(0.5·√(240/75)) =
// 0.751784; on the whole section the tip takes 20e6·200/106.6757e6 =
// 37.4968 MPa: (44) 0.135926, check 17 0.531579 (half of it, 18.75 MPa, gave
// 0.3759).
TEST(CompressedWallsThroughTheWindow, MinorAxisMomentByTheFlangesThatCarryIt) {
    const struct {
        int qy;
        double equivalent, overhang;
    } cases[] = {{0, 0.271875, 0.751784}, {1, 0.271875, 0.751784}, {2, 0.135926, 0.531579}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qy);
        testing_support::ScriptedMessageBoxes boxes;
        WeldedProject p(WeldedPlates(6, 500, 400, 10, 400, 10));
        p.data->QyPosition = c.qy;
        p.AddRow(p.AddElement(3000), {0, 0, 0, 20, 0});
        std::uint8_t flag = 0;
        checks::Check_profil(p.ctx, 0, 0, flag);
        EXPECT_NEAR(At(p.utilisation->factor, kB, 7), c.equivalent, 5e-5);
        EXPECT_NEAR(At(p.utilisation->factor, kB, 17), c.overhang, 5e-5);
    }
}

}  // namespace
