// The planes of a tube under moments in both planes, with the perform flags
// the window gives: a rectangular tube turned by 90° is the same member
// under the exchanged forces; a round tube is bent by the resultant of its
// moments; every stress point of formula (44) takes both moments
// (СП 16.13330.2017 п. 8.2.1, 9.1.1, 9.2.10, 9.4.7, table 32). Steel C245
// of table В.3: Ry = 240 MPa, E = 206000 MPa.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "checks/check_applicability.h"
#include "checks/executors/tube_frame.h"
#include "sectiondata/standart_profil.h"
#include "tests/checks/tube_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::kBending;
using checks::kCompressedBent;
using checks::kTensionBent;
using sectiondata::kSeriesRectTube;
using sectiondata::kSeriesRoundTube;
using sectiondata::kSeriesSquareTube;
using tube_testing::CatalogueTube;
using tube_testing::TubeRun;

// The perform flags the window gives a tube of `series` in `kind`.
void PerformAsTheWindow(TubeRun& run, int kind, int series) {
    const std::string_view flags = checks::CheckApplicability(kind, 1, series);
    run.performSet = true;
    run.input.perform.fill(0);
    for (std::size_t k = 0; k < flags.size(); ++k) run.input.perform[k] = flags[k] == '1' ? 1 : 0;
}

int CountOf(int kind) {
    return kind == kBending ? 14 : 16;
}

// A rectangular 250×150×6 compressed and bent in the plane of its larger
// height (My) and the same tube turned by 90° under Mz: the walls of height
// 250 are the webs of the moment in both, the walls of 150 its flanges. Every
// position of the turned run equals the position of the same plane of the
// listed run (shear Qz/Qy, formulas (121)/(120), the walls of the planes XZ
// and XY, table 32 of the planes), the strength and the reduced stresses
// stay, in classes 1 and 2, at L 8 m under 60 kN·m and at L 4 m under
// 40 kN·m, over N from -300 to -60 kN. The turned walls of the moment's
// plane took the walls of width B (250·6) as their flanges, and the plastic
// condition of class 2 read My and Qz only: 1.0827 listed against 0.9209
// turned at N -150 kN (L 8 m), 0.4871 against 0.6276 at N -100 kN (L 4 m,
// class 2). The strength never rises while |N| falls at a fixed moment.
TEST(TubePlanes, TurnedRectangularTubeEqualsTheListedOneByPlane) {
    const std::array<std::array<int, 2>, 4> pairs{{{1, 2}, {6, 7}, {9, 10}, {11, 12}}};
    const std::array<int, 3> same{0, 4, 5};
    const struct { double L, M; } members[] = {{8000, 60}, {4000, 40}};
    for (const int cls : {1, 2})
        for (const auto& m : members) {
            double previousStrength[2] = {1e9, 1e9};
            for (double N = -300; N <= -60; N += 10) {
                SCOPED_TRACE("class " + std::to_string(cls) + " L " + std::to_string(m.L) + " N " +
                             std::to_string(N));
                testing_support::ScriptedMessageBoxes boxes;
                boxes.AllowAny();
                TubeRun listed("C245", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "250*150", 6, 0));
                TubeRun turned("C245", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "250*150", 6, 1));
                for (TubeRun* r : {&listed, &turned}) {
                    r->input.element_class = cls;
                    r->Element(0, m.L);
                    PerformAsTheWindow(*r, kCompressedBent, kSeriesRectTube);
                }
                listed.AddRow(0, kCompressedBent, {N, 0, m.M, 0, 0, 0});
                turned.AddRow(0, kCompressedBent, {N, 0, 0, 0, m.M, 0});
                ASSERT_EQ(listed.Execute(kCompressedBent, 16), 0);
                ASSERT_EQ(turned.Execute(kCompressedBent, 16), 0);
                for (const int k : same)
                    EXPECT_NEAR(turned.results[k], listed.results[k],
                                1e-9 + 1e-9 * std::fabs(listed.results[k]))
                        << k;
                for (const auto& [a, b] : pairs) {
                    EXPECT_NEAR(turned.results[b], listed.results[a],
                                1e-9 + 1e-9 * std::fabs(listed.results[a]))
                        << a;
                    EXPECT_NEAR(turned.results[a], listed.results[b],
                                1e-9 + 1e-9 * std::fabs(listed.results[b]))
                        << b;
                }
                int i = 0;
                for (const TubeRun* r : {&listed, &turned}) {
                    EXPECT_LE(r->results[0], previousStrength[i] + 1e-12);
                    previousStrength[i++] = r->results[0];
                }
            }
        }
}

// A round tube bent in both planes is bent by the resultant: its most
// stressed point carries sqrt(My² + Mz²), not |My| + |Mz| at two points 90°
// apart. Round 219×6 (A = 40.15 cm², W = 208.1048 cm³), C245, L 3 m:
//   bent, My 30, Mz 20 kN·m: 36.0555e6/208104.8/240 = 0.72191 (the sum of
//     the planes gave (30 + 20)e6/208104.8/240 = 1.00110);
//   compressed-bent, N -300 kN, My = Mz = 20 kN·m (formula (106), class 1):
//     (300000/4015 + 28.2843e6/208104.8)/240 = (74.720 + 135.914)/240 =
//     0.87764 (the sum gave (74.720 + 192.212)/240 = 1.11222).
// And the invariant: My = Mz = m is the member under My = √2·m alone, and
// under Mz = √2·m alone (with the positions of the two planes exchanged),
// in every position the window performs, in each kind and class.
TEST(TubePlanes, RoundTubeTakesTheResultantMoment) {
    const struct {
        int kind;
        double N, My, Mz;
        double strength;
    } hands[] = {{kBending, 0, 30, 20, 0.72191}, {kCompressedBent, -300, 20, 20, 0.87764}};
    for (const auto& h : hands) {
        SCOPED_TRACE(h.kind);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        TubeRun run("C245", kSeriesRoundTube, CatalogueTube(kSeriesRoundTube, "219", 6));
        run.Element(0, 3000);
        run.input.simple_beam = 1;
        PerformAsTheWindow(run, h.kind, kSeriesRoundTube);
        run.AddRow(0, h.kind, {h.N, 0, h.My, 0, h.Mz, 0});
        ASSERT_EQ(run.Execute(h.kind, CountOf(h.kind)), 0);
        EXPECT_NEAR(run.results[0], h.strength, 2e-4);
    }
    const double m = 20, r = std::sqrt(2.0) * m;
    const struct {
        int kind;
        double N;
    } kinds[] = {{kBending, 0}, {kCompressedBent, -300}, {kCompressedBent, -60}, {kTensionBent, 300}};
    for (const auto& k : kinds)
        for (const int cls : {1, 2}) {
            SCOPED_TRACE("kind " + std::to_string(k.kind) + " N " + std::to_string(k.N) + " class " +
                         std::to_string(cls));
            std::array<std::array<double, 16>, 3> results{};
            const std::array<std::array<double, 2>, 3> moments{{{m, m}, {r, 0}, {0, r}}};
            for (std::size_t i = 0; i < moments.size(); ++i) {
                testing_support::ScriptedMessageBoxes boxes;
                boxes.AllowAny();
                TubeRun run("C245", kSeriesRoundTube, CatalogueTube(kSeriesRoundTube, "219", 6));
                run.input.element_class = cls;
                run.input.simple_beam = 1;
                run.Element(0, 3000);
                PerformAsTheWindow(run, k.kind, kSeriesRoundTube);
                run.AddRow(0, k.kind, {k.N, 0, moments[i][0], 0, moments[i][1], 0});
                ASSERT_EQ(run.Execute(k.kind, CountOf(k.kind)), 0);
                for (int p = 0; p < CountOf(k.kind); ++p)
                    results[i][static_cast<std::size_t>(p)] = run.results[p];
            }
            EXPECT_GT(results[0][0], 0);
            for (std::size_t p = 0; p < 16; ++p) {
                // Under Mz alone the positions of the two planes exchange.
                std::size_t mirrored = p;
                for (const auto& [a, b] :
                     k.kind == kCompressedBent ? std::vector<std::array<std::size_t, 2>>{{6, 7}, {11, 12}}
                     : k.kind == kTensionBent  ? std::vector<std::array<std::size_t, 2>>{{12, 13}}
                                               : std::vector<std::array<std::size_t, 2>>{}) {
                    if (p == a) mirrored = b;
                    if (p == b) mirrored = a;
                }
                EXPECT_NEAR(results[0][p], results[1][p], 1e-9 + 1e-9 * std::fabs(results[1][p])) << p;
                EXPECT_NEAR(results[0][p], results[2][mirrored], 1e-9 + 1e-9 * std::fabs(results[2][p])) << p;
            }
        }
    // The moment of 30 kN·m turned round the axis in steps of 7.5° (N -300
    // kN, compressed-bent, class 1): every direction is the same member, the
    // strength and the largest factor of the run stay those of 0°, with no
    // jump where the larger component changes plane.
    double strength0 = 0, largest0 = 0;
    for (int step = 0; step <= 12; ++step) {
        const double angle = step * 7.5 * std::acos(-1.0) / 180;
        SCOPED_TRACE(step * 7.5);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        TubeRun run("C245", kSeriesRoundTube, CatalogueTube(kSeriesRoundTube, "219", 6));
        run.Element(0, 3000);
        PerformAsTheWindow(run, kCompressedBent, kSeriesRoundTube);
        run.AddRow(0, kCompressedBent, {-300, 0, 30 * std::cos(angle), 0, 30 * std::sin(angle), 0});
        ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
        double largest = 0;
        for (int p = 0; p < 16; ++p) largest = std::max(largest, run.results[p]);
        if (step == 0) {
            strength0 = run.results[0];
            largest0 = largest;
        }
        EXPECT_NEAR(run.results[0], strength0, 1e-9);
        EXPECT_NEAR(largest, largest0, 1e-9);
    }
}

// The reduced stresses of formula (44) at the ends of the walls take the
// moment of the other plane at the wall's outer face. Square 160×160×6
// (A = 36.03 cm², I = 1405 cm⁴ both ways, y0 = z0 = 80 mm, the static moment
// of a wall of 160 × 6 about the axis 160·6·77 = 73920 mm³), C245,
// N -300 kN, My 30, Mz 10 kN·m, Qz 20, Qy 6 kN:
//   walls of height H, at the end of the wall (y = 80 - 6 = 74 mm) and the
//     outer face (z = 80 mm): σ = -300000/3603 - 30e6·74/14.05e6 -
//     10e6·80/14.05e6 = -83.264 - 158.007 - 56.940 = -298.211 MPa,
//     τ = 20000·73920/(14.05e6·12) = 8.768 MPa:
//     0.87·√(298.211² + 3·8.768²)/240 = 1.08241 (without Mz: σ = 241.271
//     MPa and 0.87628 — it passed);
//   walls of width B, at z = 74 mm and y = 80 mm: σ = -83.264 - 52.669 -
//     170.819 = -306.752 MPa, τ = 6000·73920/(14.05e6·12) = 2.630 MPa:
//     0.87·√(306.752² + 3·2.630²)/240 = 1.11210.
// Position 4 of compressed-bent and (N +300 kN) tension-bent rows holds the
// larger, 1.11210, and the wall's stress |σ| = 306.75 in slot 268. Bent alone
// (N 0): the walls of height H, (158.007 + 56.940) = 214.947 MPa with τ
// 8.768: 0.78113; those of width B, (52.669 + 170.819) = 223.488 MPa with τ
// 2.630: 0.81031. Position 7 of the bent list holds the walls of width B;
// position 6, the one the window performs, the larger of both pairs as
// position 4 of the other kinds (it held the walls of height H alone, so
// that a square tube under Mz gave another factor than under My).
TEST(TubePlanes, EveryStressPointOfATubeWallTakesBothMoments) {
    for (const double N : {-300.0, 300.0}) {
        SCOPED_TRACE(N);
        const int kind = N < 0 ? kCompressedBent : kTensionBent;
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "160*160", 6));
        run.Element(0, 3000);
        PerformAsTheWindow(run, kind, kSeriesSquareTube);
        run.AddRow(0, kind, {N, 0, 30, 20, 10, 6});
        ASSERT_EQ(run.Execute(kind, 16), 0);
        EXPECT_NEAR(run.results[4], 1.11210, 3e-4);
        EXPECT_NEAR(std::fabs(run.Slot(268)), 306.75, 0.05);
    }
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "160*160", 6));
    run.input.simple_beam = 1;
    run.Element(0, 3000);
    run.PerformOnly({6, 7});
    run.AddRow(0, kBending, {0, 0, 30, 20, 10, 6});
    ASSERT_EQ(run.Execute(kBending, 14), 0);
    EXPECT_NEAR(run.results[6], 0.81031, 3e-4);
    EXPECT_NEAR(run.results[7], 0.81031, 3e-4);
}

// A compressed wall of a closed section held on both edges (п. 8.5.18,
// 8.5.19), Ry 240 MPa, σ1 = -200 MPa at its more compressed end, λ̄ = 1.5:
// compressed over its whole width it is taken at σ1 throughout,
// 1.5·√(240/200) = 1.643168 whatever the other end's stress (ψ = 1, 0.5, 0:
// no credit for the stress falling across the wall); as the other end goes
// into tension the limit grows without a jump to that of a web in pure
// bending, ψ = -1, k 23.9 of a plate under a linear stress (classical
// σcr = k·π²E/(12(1 - ν²))·(t/b)², k = 23.9): 1.643168·√(23.9/4) = 4.0165;
// the factor never rises as the other end's stress goes from compression to
// tension. With plastic deformations the limit at ψ ≥ 0 is 0.675 + 0.15·3
// = 1.125 at λ̄uw = 3. A wall whose more compressed end is above -0.5 MPa
// has no factor.
TEST(TubeWalls, ACompressedWallFromFlangeToWeb) {
    const double uniform = 1.5 * std::sqrt(240.0 / 200);
    for (const double psi : {1.0, 0.5, 0.0}) {
        const checks::CompressedWall c = checks::CompressedWallCheck(0, 240, 1.5, -200, -200 * psi, 3, -0.5);
        ASSERT_TRUE(c.compressed);
        EXPECT_NEAR(c.limit, uniform, 1e-9) << psi;
        EXPECT_NEAR(checks::CompressedWallCheck(1, 240, 1.5, -200 * psi, -200, 3, -0.5).limit, 1.125, 1e-9);
    }
    EXPECT_NEAR(checks::CompressedWallCheck(0, 240, 1.5, -200, 200, 3, -0.5).limit, 4.0165, 0.005);
    double previous = 1e9;
    for (double other = -200; other <= 600; other += 0.5) {
        SCOPED_TRACE(other);
        const double u = checks::CompressedWallCheck(0, 240, 1.5, -200, other, 3, -0.5).factor;
        if (previous < 1e9) {
            EXPECT_LE(u, previous + 1e-12);
            EXPECT_LT(previous - u, 0.005 * previous);  // no jump: 0.5 MPa moves it by less than 0.5 %
        }
        previous = u;
    }
    EXPECT_FALSE(checks::CompressedWallCheck(0, 240, 1.5, -0.4, 100, 3, -0.5).compressed);
    EXPECT_FALSE(checks::CompressedWallCheck(0, 240, 1.5, 10, 100, 3, -0.5).compressed);
}

}  // namespace
