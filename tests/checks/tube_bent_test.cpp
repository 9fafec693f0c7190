// Compressed-bent, bent and tension-bent tubes against hand calculations by
// СП 16.13330.2017 (п. 9.1.1, 9.1.3, 9.2.2, 9.2.10, tables Д.2, Д.3, Е.1,
// 32) and СП 20.13330 table Д.1, with the figures of ГОСТ 30245-2012 and
// ГОСТ Р 58064-2018. Steel C245 of table В.3: Ry = 240 MPa; E = 206000 MPa.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "checks/check_applicability.h"
#include "checks/check_status.h"
#include "checks/check_titles.h"
#include "platform/core/message_box.h"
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

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

// Stability under a moment My of one plane (п. 9.2.10, position 6, formula
// (121) with φ of the plane XY): the moment with c_x and δx = 1 - 0.1·|N|·λ̄x²/(A·Ry), the axial force
// with φe of the other plane, which without a moment there is its central φ
// (curve a); the moment counts once:
//   u = (|My|/(c_x·δx·W_x) + |N|/(φ_y·A))/Ry.
// Square 140×140×6 (A = 31.23 cm², I = 920 cm⁴, W = 131.43 cm³), C255
//   (Ry = 240 MPa), L = lef = 4000 mm, N = -200 kN, My = 15 kN·m:
//   i = 54.276 mm, λ̄ = 73.697·0.0341328 = 2.5155, φ = 0.801,
//   δx = 1 - 0.1·200000·2.5155²/(3123·240) = 0.83116, c_x = 1.12 (table Е.1,
//   Af/Aw = 0.5); u = (15e6/(1.12·0.83116·131428.6) + 200000/(0.801·3123))/240
//   = (122.603 + 79.951)/240 = 0.84398.
// Rectangular 200×100×6 (A = 33.63 cm², Ix = 1703 cm⁴, Iy = 576.3 cm⁴), C255,
//   L = lef = 3000 mm, N = -200 kN, My = 20 kN·m: λ̄x = 42.157·0.0341328 =
//   1.43894, δx = 1 - 0.1·200000·1.43894²/(3363·240) = 0.94869; λ̄y = 72.471
//   ·0.0341328 = 2.47364, φy = 0.808; c_x = 1.19 (Af/Aw = 0.25);
//   u = (20e6/(1.19·0.94869·170300) + 200000/(0.808·3363))/240 = 0.74012.
// Round 219×6 (A = 40.15 cm², W = 208.1048 cm³), C245, L = lef = 4000 mm,
//   My = 20 kN·m: λ̄ = 53.095·0.0341328 = 1.81227, φ = 0.899, c = 1.26;
//   N = -300 kN: δ = 0.89775, u = (20e6/(1.26·0.89775·208104.8)
//     + 300000/(0.899·4015))/240 = (84.961 + 83.114)/240 = 0.70032;
//   N = -600 kN: δ = 0.79549, u = (95.883 + 166.229)/240 = 1.09213.
// The result stays at most the larger of formula (109) (φe of the moment's
// plane, slot 229) and the central-φ form: it never adds the moment to a φe
// that already holds it.
struct InPlaneCase {
    const char* name;
    const char* grade;
    int series;
    const char* size;
    double wall, L, N, My;
    double phi, delta, cx, position6;
};

TEST(CompressedBentTube, InPlaneStabilityCountsTheMomentOnce) {
    for (const InPlaneCase& c : {
             InPlaneCase{"Square", "C255", kSeriesSquareTube, "140*140", 6, 4000, -200, 15, 0.801, 0.83116,
                         1.12, 0.84398},
             InPlaneCase{"Rectangular", "C255", kSeriesRectTube, "200*100", 6, 3000, -200, 20, 0.808, 0.94869,
                         1.19, 0.74012},
             InPlaneCase{"Round300", "C245", kSeriesRoundTube, "219", 6, 4000, -300, 20, 0.899, 0.89775, 1.26,
                         0.70032},
             InPlaneCase{"Round600", "C245", kSeriesRoundTube, "219", 6, 4000, -600, 20, 0.899, 0.79549, 1.26,
                         1.09213},
         }) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run(c.grade, c.series, CatalogueTube(c.series, c.size, c.wall));
        run.Element(0, c.L);
        run.AddRow(0, kCompressedBent, {c.N, 0, c.My, 0, 0, 0});
        ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
        EXPECT_NEAR(run.results[6], c.position6, 5e-4);
        EXPECT_NEAR(run.Slot(236), c.phi, 1e-12);
        EXPECT_NEAR(run.Slot(239), c.delta, 5e-5);
        EXPECT_NEAR(run.Slot(252), c.cx, 1e-12);
        const double A = run.Slot(289);
        const double formula109 = -c.N * 1000 / (run.Slot(229) * A * 240);
        const double centralForm =
            (c.My * 1e6 / (c.cx * run.Slot(239) * run.Slot(237)) - c.N * 1000 / (c.phi * A)) / 240;
        EXPECT_LE(run.results[6], std::max(formula109, centralForm) + 1e-9);
        if (c.series == kSeriesRoundTube) {
            // A round tube computes only the positions that need no flat walls;
            // position 1 is the resultant shear, 0 without shear forces (it
            // was not computed before round tubes checked shear in this kind).
            for (int k : {2, 3, 4, 5, 8, 9, 10, 13, 14, 15}) EXPECT_EQ(run.results[k], -1) << k;
            EXPECT_EQ(run.results[1], 0);
            for (int k : {0, 7, 11, 12}) EXPECT_GT(run.results[k], 0) << k;
        }
    }
}

// The square tube above bent in the other plane (Mz = 15 kN·m) gives
// position 7 (formula (120): φ of the plane XZ with Mz) the same value:
// 0.84398, with the central φ of the plane XZ.
TEST(CompressedBentTube, SquareTubeBentInEitherPlaneGivesTheSameFactor) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C255", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "140*140", 6));
    run.Element(0, 4000);
    run.AddRow(0, kCompressedBent, {-200, 0, 0, 0, 15, 0});
    ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
    EXPECT_NEAR(run.results[7], 0.84398, 5e-4);
    EXPECT_NEAR(run.Slot(235), 0.801, 1e-12);
}

// φe of table Д.3 for the round tube above, N = -300 kN, My = 20 kN·m:
//   m = 20/300·4015/208104.8 = 1.286; η = 1.35 - 0.05·1.286
//   - 0.01·(5 - 1.286)·1.812 = 1.2184 (table Д.2, round tube); m_ef = 1.5669;
//   φe = 0.4667 (table Д.3 between λ̄ 1.5, 2 and m_ef 1.5, 1.75);
// N = -600 kN: m = 0.643, η = 1.2389, m_ef = 0.7966, φe = 0.59984.
TEST(CompressedBentTube, RoundTubePhiEInThePlaneOfTheMoment) {
    for (const auto& [N, phiE] : {std::pair{-300.0, 0.4667}, std::pair{-600.0, 0.59984}}) {
        SCOPED_TRACE(N);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C245", kSeriesRoundTube, CatalogueTube(kSeriesRoundTube, "219", 6));
        run.Element(0, 4000);
        run.AddRow(0, kCompressedBent, {N, 0, 20, 0, 0, 0});
        ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
        EXPECT_NEAR(run.Slot(229), phiE, 2e-4);
    }
}

// The same tube under N = -3000 kN: u_x = 3e6/(φe·4015·240) > 3 and
// u_y = 3e6/(0.899·4015·240) = 3.46 (the central φ of the plane without a
// moment; it was 3.11 with φ = 1); α of table 32 is taken at most 1, so both
// limits are 180 - 60 = 120 (they were held at 1.0, giving a factor of 53
// that misled about what to fix): positions 11 and 12 = 53.095/120.
TEST(CompressedBentTube, OverloadedMemberKeepsAPositiveFailingSlendernessFactor) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesRoundTube, CatalogueTube(kSeriesRoundTube, "219", 6));
    run.Element(0, 4000);
    run.AddRow(0, kCompressedBent, {-3000, 0, 20, 0, 0, 0});
    ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
    EXPECT_NEAR(run.results[11], 53.095 / 120, 1e-5);
    EXPECT_NEAR(run.results[12], 53.095 / 120, 1e-5);
    EXPECT_NEAR(run.Slot(222), 120.0, 1e-12);
    EXPECT_NEAR(run.Slot(223), 120.0, 1e-12);
}

// Rectangular 200×100×6 (A = 33.63 cm², Iy = 576.3 cm⁴), N = -200 kN,
// Mz = 5 kN·m bends it in the plane of the flanges, lef = 3000 mm:
//   i_y = 41.396 mm, λ̄y = 72.47·0.0341328 = 2.474; W = 2 Iy/B = 115260 mm³,
//   m = 25·3363/115260 = 0.729; η (table Д.2, Af/Aw = 200·6/(2·100·6) = 1):
//   1.9 - 0.1·0.729 - 0.02·(6 - 0.729)·2.474 = 1.5663; m_ef = 1.1418;
//   φe_y = 0.4613 (table Д.3 between λ̄ 2, 2.5 and m_ef 1, 1.25).
TEST(CompressedBentTube, FlangePlaneMomentByTheSlendernessOfThatPlane) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "200*100", 6));
    run.Element(0, 3000);
    run.AddRow(0, kCompressedBent, {-200, 0, 0, 0, 5, 0});
    // φe_y is the axial coefficient of position 6 (formula (121), named by
    // the plane XY of its φe) beside the moment My of the other plane.
    run.PerformOnly({6});
    ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
    EXPECT_NEAR(run.Slot(236), 0.4613, 3e-4);
}

// The walls of a compressed-bent 100×100×4 (R = 8, A = 14.95 cm², I = 225.1
// cm⁴, z0 = 50 mm), C245 (Ry = 240 MPa), class 1, L = lef = 4000 mm: both
// walls λ̄ = 84/4·0.0341328 = 0.716789; i = 38.8032 mm, λ̄x = λ̄y =
// 103.0843·0.0341328 = 3.51856, λ̄u0 = 1 + 0.2·λ̄ ≤ 1.6 = 1.6.
//   N = -100 kN alone (m = 0): each position by the limit of п. 9.4.7,
//     λ̄uw = λ̄uf = λ̄u0 = 1.6, 0.716789/1.6 = 0.447993; the walls by their
//     stress, 1.5·sqrt(240/66.890) = 2.8413, give less.
//   N = -200 kN, Mz = 5 kN·m: the limits of п. 9.4.7 give λ̄uw = 1.6 (My = 0)
//     and λ̄uf = 1.6 - 0.01·(1.3·3.51856 + 5.3)·0.83019 = 1.51803 (m =
//     25·1495/45020); the walls at the face that Mz compresses carry
//     σ = -133.779 - 5e6·50/2251000 = -244.841 MPa (the walls of width B at
//     that corner, ψ = -22.717/-244.841 > 0, k = 4), limit
//     1.5·sqrt(240/244.841) = 1.485098, so 0.716789/1.485098 = 0.482651 at
//     both positions, above 0.447993 and 0.47218.
// The report prints λ̄uw (slot 205) and λ̄uf (207) beside the factor, and
// explains each by the record of the rule that gave it, п. 9.4.7 or the
// walls' stress (which the record left empty, so that neither plane printed
// what its limit came from): the factor is always the walls' λ̄ over the
// printed limit.
TEST(CompressedBentTube, WallLimitPrintedIsThatOfTheFactor) {
    struct Case {
        const char* name;
        double N, Mz;
        double limit;  // printed at both positions, and explained by the record
        bool byStress;
    };
    constexpr double kLambda = 0.716789;
    for (const Case& c : {Case{"ByTheLimitOfTheMember", -100, 0, 1.6, false},
                          Case{"ByTheStressOfTheWalls", -200, 5, 1.485098, true}}) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
        run.Element(0, 4000);
        run.AddRow(0, kCompressedBent, {c.N, 0, 0, 0, c.Mz, 0});
        run.PerformOnly({9, 10});
        ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
        for (int walls = 0; walls < 2; ++walls) {
            SCOPED_TRACE(walls);
            const double printed = run.Slot(walls == 0 ? 205 : 207);
            EXPECT_NEAR(printed, c.limit, 5e-6);
            EXPECT_NEAR(run.results[9 + walls], kLambda / c.limit, 5e-6);
            const auto& record = run.record->tube_wall_limits[walls];
            EXPECT_NEAR(record.value, c.limit, 5e-6);
            EXPECT_EQ(record.by_stress, c.byStress ? 1 : 0);
            if (c.byStress) {
                EXPECT_NEAR(record.sigma, -244.841, 5e-3);
                EXPECT_EQ(record.k, 4);
                EXPECT_EQ(record.ry, 240);
                EXPECT_NEAR(1.5 * std::sqrt(record.ry / -record.sigma) * std::sqrt(record.k / 4), c.limit,
                            5e-6);
            }
        }
    }
}

// Table Д.1 of СП 20.13330 on 100×100×4 (I = 225.1 cm⁴), q = 1 kN/m after
// Krn and γn:
//   L = 6000: f = 5·1·6000⁴/(384·206000·2251000) = 36.392 mm, f_u = 6000/200 = 30;
//   L = 24000: f = 256·36.3916 = 9316.25 mm, N = 300 (l/300 at 24 m), f_u = 80 mm;
//   cantilever L = 3000: f = 3000⁴/(8·206000·2251000) = 21.835 mm against the
//     span 6000: f_u = 30 mm, 0.72783;
//   beam model: f = 20 mm against model_span/N = 6000/200 = 30 mm: 0.66667.
struct DeflectionCase {
    const char* name;
    double L;
    int scheme;
    double modelSpan, modelDeflection;
    double f, fu;
};

class TubeDeflection : public testing::TestWithParam<DeflectionCase> {};

TEST_P(TubeDeflection, AgainstTheLimitOfItsSpan) {
    const DeflectionCase& c = GetParam();
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.input.support_scheme = static_cast<std::uint8_t>(c.scheme);
    run.input.model_span = c.modelSpan;
    run.input.model_deflection = c.modelDeflection;
    run.Element(0, c.L);
    run.AddRow(0, kBending, {0, 0, 1, 0, 0, 0}, 1.0);
    run.PerformOnly({13});
    ASSERT_EQ(run.Execute(kBending, 14), 0);
    EXPECT_NEAR(run.Slot(279), c.f, 1e-3);
    EXPECT_NEAR(run.Slot(280), c.fu, 1e-3);
    EXPECT_NEAR(run.results[13], c.f / c.fu, 1e-5 * c.f / c.fu);
}

INSTANTIATE_TEST_SUITE_P(Spans, TubeDeflection,
                         testing::Values(DeflectionCase{"Beam6m", 6000, 0, 0, 0, 36.3916, 30},
                                         DeflectionCase{"Beam24m", 24000, 0, 0, 0, 9316.248, 80},
                                         DeflectionCase{"Cantilever3m", 3000, 1, 0, 0, 21.835, 30},
                                         DeflectionCase{"BeamModel", 6000, 0, 6000, 20, 20, 30}),
                         [](const testing::TestParamInfo<DeflectionCase>& i) {
                             return std::string(i.param.name);
                         });

// Strength of bent 100×100×4 (W = 225.1/5 = 45.02 cm³, c_x = 1.12), class 2,
// simple beam:
//   row A: Qz = 60 kN, My = 1 kN·m: τ = 60000/(4·100) = 150 MPa > 0.9·Rs =
//     125.3 MPa: elastic, 1e6/(45020·240) = 0.09255, and the flag falls;
//   row B: My = 5 kN·m admits formula (105) by itself: 5e6/(1.12·45020·240)
//     = 0.41318, elastic 5e6/(45020·240) = 0.46276.
// After row A, row B stays elastic.
TEST(BendingTube, TheFormulaFlagOnlyFalls) {
    struct Case {
        const char* name;
        bool elasticFirst;
        double expected;
        int flag;
    };
    for (const Case& c : {Case{"ElasticFirst", true, 0.46276, 0}, Case{"PlasticAlone", false, 0.41318, 1}}) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
        run.input.element_class = 2;
        run.input.simple_beam = 1;
        run.Element(0, 3000);
        if (c.elasticFirst) run.AddRow(0, kBending, {0, 0, 1, 60, 0, 0});
        run.AddRow(0, kBending, {0, 0, 5, 0, 0, 0});
        run.PerformOnly({});
        ASSERT_EQ(run.Execute(kBending, 14), 0);
        EXPECT_NEAR(run.results[0], c.expected, 5e-5);
        EXPECT_EQ(run.record->governing.FormulaFlag(), c.flag);
        // c_x, c_y, n of the last plastic row, or 0 when none used it.
        EXPECT_NEAR(run.Slot(249), c.flag == 1 ? 1.12 : 0, 1e-12);
    }
}

// Position 11 holds the last row's value: elastic (class 1), λ̄w = 84/4·0.0341328
// = 0.71679; a compressed row gives λ̄w/2.3 = 0.31165, a row without N λ̄w/3.2 = 0.22400.
TEST(BendingTube, StiffenerNeedIsTheLastRowsValue) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 3000);
    run.Element(1, 3000);
    run.AddRow(0, kBending, {-50, 0, 1, 0, 0, 0});
    run.AddRow(1, kBending, {0, 0, 1, 0, 0, 0});
    run.PerformOnly({11});
    ASSERT_EQ(run.Execute(kBending, 14), 0);
    EXPECT_NEAR(run.results[11], 0.22400, 5e-5);
    EXPECT_EQ(run.elements[11], 1);
}

// Position 11 judges the webs of the planes whose moment counts, each by its
// own λ̄ against 3.2 (N 0, elastic class 1). Rectangular 200×100×6 (R = 12),
// C245, sqrt(Ry/E) = sqrt(240/206000) = 0.0341328; the flat walls are
// H - 2R and B - 2R:
//   the 200 mm walls: 176/6·0.0341328 = 1.00123, 1.00123/3.2 = 0.31288;
//   the 100 mm walls:  76/6·0.0341328 = 0.43235, 0.43235/3.2 = 0.13511.
// Standing (H 200): My bends the 200 mm walls, Mz the 100 mm ones; turned by
// 90° (H 100) the other way round; both moments take the larger. The tube
// listed under Mz is the turned one under My. Square 100×100×4 (R = 8):
// 84/4·0.0341328/3.2 = 0.22400 in either plane. (Only the walls of height H
// were judged: turned under Mz gave 0.13511 for its bent 200 mm webs.)
TEST(BendingTube, StiffenerNeedByTheWebsOfTheBentPlane) {
    struct Case {
        const char* name;
        int series;
        const char* size;
        double wall;
        int orientation;
        double My, Mz;
        double expected;
    };
    const Case cases[] = {
        {"StandingMy", kSeriesRectTube, "200*100", 6, 0, 20, 0, 0.31288},
        {"StandingMz", kSeriesRectTube, "200*100", 6, 0, 0, 20, 0.13511},
        {"StandingBoth", kSeriesRectTube, "200*100", 6, 0, 20, 20, 0.31288},
        {"TurnedMy", kSeriesRectTube, "200*100", 6, 1, 20, 0, 0.13511},
        {"TurnedMz", kSeriesRectTube, "200*100", 6, 1, 0, 20, 0.31288},
        {"TurnedBoth", kSeriesRectTube, "200*100", 6, 1, 20, 20, 0.31288},
        {"SquareMy", kSeriesSquareTube, "100*100", 4, 0, 5, 0, 0.22400},
        {"SquareMz", kSeriesSquareTube, "100*100", 4, 0, 0, 5, 0.22400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C245", c.series, CatalogueTube(c.series, c.size, c.wall, c.orientation));
        run.Element(0, 3000);
        run.AddRow(0, kBending, {0, 0, c.My, 0, c.Mz, 0});
        run.PerformOnly({11});
        ASSERT_EQ(run.Execute(kBending, 14), 0);
        EXPECT_NEAR(run.results[11], c.expected, 5e-5);
    }
}

TEST(BendingTube, RoundTubeRunsStrengthShearAndDeflectionOnly) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesRoundTube, CatalogueTube(kSeriesRoundTube, "219", 6));
    run.input.element_class = 2;
    run.input.simple_beam = 1;
    run.Element(0, 6000);
    run.AddRow(0, kBending, {0, 0, 20, 30, 0, 0}, 2.0);
    ASSERT_EQ(run.Execute(kBending, 14), 0);
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        if (k == 0 || k == 1 || k == 13)
            EXPECT_GT(run.results[k], 0);
        else
            EXPECT_EQ(run.results[k], -1);
    }
    // Without flat walls the plastic condition is not met at small N:
    // 20e6/208104.8/240 = 0.40046 by the elastic sum.
    EXPECT_NEAR(run.results[0], 20e6 / (22787380 / 109.5) / 240, 1e-9);
}

TEST(BendingTube, MissingInputsStopTheCommand) {
    struct Case {
        const char* name;
        int position;
        double Mz;
        int qyIndex;
        const char* text;
    };
    const Case cases[] = {
        {"FlangePlaneForces", 0, 2, -1,
         "Изгибающий момент в плоскости поясов не равен нулю. На вкладке Данные о нагрузках необходимо "
         "задать "
         "распределение усилий по поясам"},
        {"RestrainingElements", 9, 0, 2,
         "Для выполнения проверки 10 должны быть заданы предельные значения несущей способности закрепляющих "
         "элементов"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, "Изгибаемые элементы", kErrorBox);
        TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
        run.input.qy_index = c.qyIndex;
        run.Element(0, 3000);
        run.AddRow(0, kBending, {0, 0, 5, 0, c.Mz, 0});
        run.PerformOnly({c.position});
        EXPECT_EQ(run.Execute(kBending, 14), checks::kStatusInputFault);
        boxes.VerifyAllShown();
    }
}

// Rectangular 500×300×7 (R = 17.5) with E = 50000 MPa: λ̄w = 465/7·sqrt(240/50000)
// = 4.6023, beyond 3.5 of п. 8.5.1 for an elastic member (class 1,
// My = 5 kN·m): position 10 = 4.6023/3.5 = 1.3149 is kept, then the box ends
// the run as aborted. (The limit of п. 8.5.1 is that of class 1; a class-2
// member takes formula (80) of п. 8.5.8, so the case is now of class 1.)
TEST(BendingTube, SlenderWallsThatNeedStiffenersAbortTheRun) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Для выполнения проверки 11 (устойчивость стенки) необходимо задать шаг ребер",
                 "Изгибаемые элементы", kErrorBox);
    TubeRun run("C245", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "500*300", 7));
    run.record->steel.E = 50000;
    run.input.element_class = 1;
    run.Element(0, 3000);
    run.AddRow(0, kBending, {0, 0, 5, 0, 0, 0});
    run.PerformOnly({10});
    EXPECT_EQ(run.Execute(kBending, 14), checks::kStatusAborted);
    boxes.VerifyAllShown();
    EXPECT_NEAR(run.results[10], 1.3149, 5e-5);
    EXPECT_EQ(run.elements[10], 0);
}

// The walls of height H of a bent 200×200×8 (R = 20, flat height
// h_f = 200 - 2·20 = 160 mm, W = 356.5 cm³) in C255 (Ry = 240 MPa at 8 mm),
// simple beam; λ̄w = 160/8·sqrt(240/206000) = 0.68266.
//   Class 1 (elastic, п. 8.5.1): 0.68266/3.5 = 0.19505 whatever the moment;
//     My = 67.5 kN·m is the midspan of 6 m under 15 kN/m.
//   Class 2 (formula (105) admitted), п. 8.5.8 formula (80) with both walls:
//     Af/Aw = 200·8/(2·8·160) = 0.625, α = 0.24 (table of α at λ̄w ≤ 2.2,
//     τ = 0); u = 40e6/((0.625 + 0.24)·240·160²·2·8) = 40e6/85032960 = 0.47040.
//   The same with Qz = 150 kN: τ/Rs = 150000/(2·8·200)/139.2 = 0.33675,
//     α = 0.24 - (0.24 - 0.203)·0.33675/0.5 = 0.21508;
//     u = 40e6/((0.625 + 0.21508)·98304000) = 0.48436.
//   Class 2 under the full 67.5 kN·m of either sign: u = 67.5e6/85032960 =
//     0.79381. The walls of width B are held on both edges: λ̄f = 0.68266
//     against the box-wall limit 0.675 + 0.15·λ̄uw ≥ 0.675 + 0.15·0.68266
//     = 0.777 (п. 8.5.19), so the plastic formula stays admitted. (Measured
//     against the overhang limit of an I-section flange, 0.5·sqrt(240/189.3)
//     = 0.563, the stocky wall was taken as slender and the member elastic.)
// The web ratio of the plastic condition is the same expression: 0.47 ≤ 1.
TEST(BendingTube, WallsOfHeightHByTheClassOfTheMember) {
    struct Case {
        const char* name;
        int elementClass;
        double My, Qz;
        double expected;
        int flag;
    };
    for (const Case& c :
         {Case{"Class1", 1, 67.5, 0, 0.19505, 0}, Case{"Class1Small", 1, 40, 150, 0.19505, 0},
          Case{"Class2", 2, 40, 0, 0.47040, 1}, Case{"Class2Shear", 2, 40, 150, 0.48436, 1},
          Case{"Class2Full", 2, 67.5, 0, 0.79381, 1}, Case{"Class2FullNegative", 2, -67.5, 0, 0.79381, 1}}) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C255", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "200*200", 8));
        run.input.element_class = c.elementClass;
        run.input.simple_beam = 1;
        run.Element(0, 6000);
        run.AddRow(0, kBending, {0, 0, c.My, c.Qz, 0, 0});
        run.PerformOnly({10});
        ASSERT_EQ(run.Execute(kBending, 14), 0);
        EXPECT_EQ(run.record->governing.FormulaFlag(), c.flag);
        EXPECT_NEAR(run.results[10], c.expected, 5e-5);
        if (c.flag == 0) {
            EXPECT_EQ(run.Slot(297), 3.5);
        } else {
            EXPECT_NEAR(run.Slot(203), 0.625, 1e-12);
            EXPECT_NEAR(run.Slot(308), c.Qz == 0 ? 0.24 : 0.21508, 5e-6);
        }
    }
}

// The plastic condition of position 0 of compressed-bent and tension-bent
// 200×200×8 (A = 5924 mm², W = 356500 mm³, h_f = 160 mm, λ̄w = λ̄f = 0.68266)
// in C255 (Ry = 240 MPa), class 2, |N| = 10 kN (σN = 1.688 MPa ≤ 0.1·Ry, so the
// wall ratios decide), either sign of My:
//   web ratio, formula (80) with both walls (as the bent kind):
//     |My|/((0.625 + 0.24)·240·160²·2·8) = |My|/85032960;
//     My = 67.5 kN·m: 0.79381 ≤ 1 (with one wall, |My|/((1 + 0.24)·240·160²·8)
//     = 1.1075, the member was wrongly kept elastic); My = 90 kN·m: 1.0584 > 1;
//   walls of width B: 0.68266 against 0.675 + 0.15·λ̄uw ≥ 0.777: ≤ 1.
//   Formula (105), table Е.1 box c_x = 1.12, n = 1.5:
//     My = 67.5: (1.688/240)^1.5 + 67.5e6/(1.12·356500·240) = 0.00059 + 0.70439
//     = 0.70498;
//   formula (106) for My = 90: (1.688 + 90e6/356500)/240 = 1.05893.
TEST(TubeBentKinds, StockySquareTubeTakesThePlasticFormulaByBothWalls) {
    struct Case {
        const char* name;
        int kind;
        double N, My, expected;
    };
    for (const Case& c : {Case{"CompressedBent", kCompressedBent, -10, 67.5, 0.70498},
                          Case{"CompressedBentNegative", kCompressedBent, -10, -67.5, 0.70498},
                          Case{"CompressedBentBeyond", kCompressedBent, -10, 90, 1.05893},
                          Case{"TensionBent", kTensionBent, 10, 67.5, 0.70498},
                          Case{"TensionBentNegative", kTensionBent, 10, -67.5, 0.70498},
                          Case{"TensionBentBeyond", kTensionBent, 10, -90, 1.05893}}) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C255", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "200*200", 8));
        run.input.element_class = 2;
        run.Element(0, 3000);
        run.AddRow(0, c.kind, {c.N, 0, c.My, 0, 0, 0});
        run.PerformOnly({0});
        ASSERT_EQ(run.Execute(c.kind, 16), 0);
        EXPECT_NEAR(run.results[0], c.expected, 5e-5);
    }
}

// Tension-bent 200×200×8 (A = 59.24 cm², I = 3565 cm⁴, W = 356.5 cm³,
// i = 77.58 mm) in C590 (Ryn 590 > 440, Ry 575, Ru 670 MPa), L = 3000 mm,
// N = 500 kN, My = 50 kN·m, position 5 (formula (107)): a tensile force
// never raises the moment, δ = 1 (the compressive 1 - 0.1·N·λ̄x²/(A·Ry)
// would be 0.93872 here);
//   u = |500000/5924 + 50e6/356500|·1.3/670 = 0.43590.
TEST(TensionBentTube, TensionedWallOfHighStrengthSteelWithGammaU) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C590", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "200*200", 8));
    run.Element(0, 3000);
    run.AddRow(0, kTensionBent, {500, 0, 50, 0, 0, 0});
    run.PerformOnly({5});
    ASSERT_EQ(run.Execute(kTensionBent, 16), 0);
    EXPECT_NEAR(run.results[5], 0.43590, 5e-5);
    EXPECT_EQ(run.record->governing.FormulaFlag(), 0);  // Ryn > 440: elastic
}

// The same tube compressed: position 5 takes the signed N (kind 4's form),
// N = -500 kN, My = 50 kN·m, W5 = Ix/y0 = 356500 mm³, δ = 0.93872 as above:
//   u = |-500000/5924 + 50e6/(0.93872·356500)|·1.3/670
//     = |-84.402 + 149.407|·1.3/670 = 0.12613 (with |N|: 0.45366).
TEST(CompressedBentTube, TensionedFibreOfHighStrengthSteelWithGammaU) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C590", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "200*200", 8));
    run.Element(0, 3000);
    run.AddRow(0, kCompressedBent, {-500, 0, 50, 0, 0, 0});
    run.PerformOnly({5});
    ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
    EXPECT_NEAR(run.results[5], 0.12613, 5e-5);
    EXPECT_EQ(run.elements[5], 0);
    EXPECT_EQ(run.Slot(197), 1.3);
    EXPECT_EQ(run.Slot(199), 670);
    EXPECT_NEAR(run.Slot(310), 0.93872, 5e-6);
    EXPECT_NEAR(run.Slot(277), 356500, 1e-6);
}

// δ of formula (107) and of (120), (121) at 0 or below leaves no resistance:
// 200×200×8 in C590 over lef = 6000 mm in both planes, |N| = 2500 kN:
//   λ̄ = 6000/77.575·sqrt(575/206000) = 4.0863;
//   δ = 1 - 0.1·2.5e6·4.0863²/(5924·575) = 1 - 1.2255 = -0.2255,
// so positions 5, 6 and 7 of the compressed-bent kind are 999.0. The same
// force in tension never raises the moment (δ = 1): position 5 is
// |2.5e6/5924 + 10e6/356500|·1.3/670 = 0.87326, and 6 and 7 keep a value.
TEST(TubeBentKinds, NoResistanceWhenDeltaFallsToZero) {
    struct Case {
        const char* name;
        int kind;
        double N;
    };
    for (const Case& c :
         {Case{"CompressedBent", kCompressedBent, -2500}, Case{"TensionBent", kTensionBent, 2500}}) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C590", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "200*200", 8));
        run.Element(0, 6000);
        run.AddRow(0, c.kind, {c.N, 0, 10, 0, 10, 0});
        run.PerformOnly({5, 6, 7});
        ASSERT_EQ(run.Execute(c.kind, 16), 0);
        for (int k : {5, 6, 7}) {
            if (c.kind == kCompressedBent) {
                EXPECT_EQ(run.results[k], 999.0) << k;
            } else {
                EXPECT_LT(run.results[k], 999.0) << k;
            }
            EXPECT_EQ(run.elements[k], 0) << k;
        }
        if (c.kind == kTensionBent) {
            EXPECT_NEAR(run.results[5], 0.87326, 5e-5);
        }
    }
}

// Limiting slenderness of tension-bent tubes (table 33): λ/400 in both planes
// (positions 12 and 13), where 180 - 60·max(0.5, α), at most 150, would fail them;
// the report's λu is the limit used. N = 100 kN.
//   Square 100×100×4 (A = 14.95 cm², I = 225.1 cm⁴, i = 38.803 mm), C245,
//     L = 7000 mm, My = 5 kN·m: λ = 180.40, 0.45100 in both planes.
//   Rectangular 120×80×4 (Ix = 294.5, Iy = 157.2 cm⁴: ix = 44.384, iy = 32.427
//     mm), L = 7000 mm, My = 3 kN·m: λx = 157.71, 0.39428; λy = 215.87, 0.53968.
//   Round 219×6 (i = 75.337 mm), L = 12000 mm, My = 10 kN·m: λ = 159.28, 0.39821.
TEST(TensionBentTube, SlendernessByTheLimitOfTensionedMembers) {
    struct Case {
        const char* name;
        int series;
        const char* size;
        double wall, L, My, factorX, factorY;
    };
    for (const Case& c : {Case{"Square", kSeriesSquareTube, "100*100", 4, 7000, 5, 0.45100, 0.45100},
                          Case{"Rectangular", kSeriesRectTube, "120*80", 4, 7000, 3, 0.39428, 0.53968},
                          Case{"Round", kSeriesRoundTube, "219", 6, 12000, 10, 0.39821, 0.39821}}) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C245", c.series, CatalogueTube(c.series, c.size, c.wall));
        run.Element(0, c.L);
        run.AddRow(0, kTensionBent, {100, 0, c.My, 0, 0, 0});
        run.PerformOnly({12, 13});
        ASSERT_EQ(run.Execute(kTensionBent, 16), 0);
        EXPECT_NEAR(run.results[12], c.factorX, 3e-4);
        EXPECT_NEAR(run.results[13], c.factorY, 3e-4);
        EXPECT_EQ(run.Slot(222), 400);
        EXPECT_EQ(run.Slot(223), 400);
    }
}

TEST(TensionBentTube, StabilityOnlyForMomentsAbove100Nmm) {
    struct Case {
        double My, Mz;  // kN·m
        bool six, seven;
    };
    for (const Case& c :
         {Case{1e-4, 1e-4, false, false}, Case{1.1e-4, 0, true, false}, Case{0, 1.1e-4, false, true}}) {
        SCOPED_TRACE(std::to_string(c.My) + " " + std::to_string(c.Mz));
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
        run.Element(0, 3000);
        run.AddRow(0, kTensionBent, {100, 0, c.My, 0, c.Mz, 0});
        run.PerformOnly({6, 7});
        ASSERT_EQ(run.Execute(kTensionBent, 16), 0);
        EXPECT_EQ(run.results[6] > 0, c.six);
        EXPECT_EQ(run.results[7] > 0, c.seven);
        if (!c.six) {
            EXPECT_EQ(run.results[6], -1);
        }
        if (!c.seven) {
            EXPECT_EQ(run.results[7], -1);
        }
    }
}

TEST(TensionBentTube, RowsOfTheSameLargestForceBothWriteTheirValues) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 3000);
    run.AddRow(0, kTensionBent, {100, 0, 1, 0, 0, 0});
    run.AddRow(0, kTensionBent, {100, 0, 2, 0, 0, 0});
    run.AddRow(0, kTensionBent, {50, 0, 3, 0, 0, 0});
    ASSERT_EQ(run.Execute(kTensionBent, 16), 0);
    EXPECT_EQ(run.Slot(125), 100);
    EXPECT_EQ(run.Slot(127), 2);  // the second row of N = 100 kN
    EXPECT_EQ(run.Slot(131), 2);
    EXPECT_EQ(run.Slot(289), 1495);
    // The governing case is the row of the largest factor, the strength of
    // the second row: (100000/1495 + 2e6/45020)/240 = (66.89 + 44.42)/240 =
    // 0.464 against the third's (33.44 + 66.64)/240 = 0.417 (its walls and
    // slenderness stay below). It was the third row, of the largest |My|,
    // which missed every row of My = 0.
    EXPECT_EQ(run.Slot(141), 2);
    EXPECT_NEAR(run.results[0], (100000.0 / 1495 + 2e6 / 45020) / 240, 1e-3);
}

// A face without stress leaves no stress ratio to divide by: N = 100 kN on
// 100×100×4 with My = N/A·W = 100000/1495·45020 N·mm puts σ1 = N/A - My·y0/I
// at 0; the ratio is then 1.0 and the run goes through.
TEST(TensionBentTube, StressRatioOfAFaceWithoutStress) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 3000);
    run.AddRow(0, kTensionBent, {100, 0, 100000.0 / 1495 * 45020 * 1e-6, 0, 0, 0});
    ASSERT_EQ(run.Execute(kTensionBent, 16), 0);
    EXPECT_EQ(run.Slot(241), 1.0);
    EXPECT_NEAR(run.Slot(246), 2 * 100000.0 / 1495, 1e-6);
}

TEST(TensionBentTube, RestrainingElementsWithoutCapacityAreAnInputFault) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(
        "Для выполнения проверок 15 и 16 должны быть заданы предельные значения несущей способности "
        "закрепляющих элементов",
        "Сжато-изгибаемые элементы", kErrorBox);
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 3000);
    run.AddRow(0, kTensionBent, {100, 0, 5, 0, 0, 0});
    run.PerformOnly({0, 15});
    EXPECT_EQ(run.Execute(kTensionBent, 16), checks::kStatusInputFault);
    boxes.VerifyAllShown();
}

}  // namespace

namespace {

// Invariants of the tube kinds an engineer trusts.
// The rectangular 200×100×6 of the in-plane table above (C255, L = 3 m,
// N = -200 kN), bent by 20 kN·m about its stronger axis: either as placed
// (My, position 6, formula (121)) or turned on its side (H = 100, B = 200,
// Mz, position 7, formula (120)) the hand value is 0.74012 and the strength
// of position 0 is the same.
TEST(CompressedBentTube, RectangularTubeTurnedOnItsSideGivesTheMirroredFactors) {
    double strength[2] = {0, 0};
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C255", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "200*100", 6, orientation));
        run.Element(0, 3000);
        const double My = orientation == 0 ? 20 : 0, Mz = orientation == 0 ? 0 : 20;
        run.AddRow(0, kCompressedBent, {-200, 0, My, 0, Mz, 0});
        ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
        EXPECT_NEAR(run.results[orientation == 0 ? 6 : 7], 0.74012, 5e-4);
        strength[orientation] = run.results[0];
    }
    EXPECT_NEAR(strength[0], strength[1], 1e-9);
}

// A thicker wall never makes a stability factor larger: the square 140×140
// tube of the in-plane table (C255, L = 4 m, N = -200 kN, My = 15 kN·m) over
// the walls of the catalogue, and a bent 200×200 tube (class 1, My = 67.5
// kN·m): in-plane stability (position 6) and the walls (position 10, λ̄w/3.5)
// fall as the wall grows.
TEST(TubeBentKinds, AThickerWallNeverGivesALargerStabilityFactor) {
    struct Case {
        const char* size;
        int kind, position;
        double N, My;
    };
    for (const Case& c :
         {Case{"140*140", kCompressedBent, 6, -200, 15}, Case{"200*200", kBending, 10, 0, 67.5}}) {
        SCOPED_TRACE(c.size);
        sectiondata::TStandartProfil catalogue;
        catalogue.SetProfil_Tube(kSeriesSquareTube);
        std::vector<double> walls;
        for (int i = 0; i < catalogue.Count; ++i) {
            if (catalogue.Name(i) != c.size) continue;
            int n = 0;
            const double* t = catalogue.GetTubeThicknesses(i, n);
            for (int j = 0; t != nullptr && j < n; ++j) walls.push_back(t[j]);
        }
        ASSERT_GE(walls.size(), 3u);
        std::sort(walls.begin(), walls.end());
        double previous = 1e9;
        for (double wall : walls) {
            SCOPED_TRACE(wall);
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            TubeRun run("C255", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, c.size, wall));
            run.input.simple_beam = 1;
            run.Element(0, c.kind == kBending ? 6000 : 4000);
            run.AddRow(0, c.kind, {c.N, 0, c.My, 0, 0, 0});
            run.PerformOnly({c.position});
            run.Execute(c.kind, c.kind == kBending ? 14 : 16);
            ASSERT_GT(run.results[c.position], 0);
            EXPECT_LE(run.results[c.position], previous + 1e-12);
            previous = run.results[c.position];
        }
    }
}

// The order of the design rows changes nothing: a tension-bent 100×100×4
// (L = 7 m) with the rows N = 50 kN, My = 5 kN·m and N = 150 kN, My = 2
// kN·m gives every position the same in either order.
TEST(TensionBentTube, RowOrderChangesNothing) {
    const checks::DesignRow a{50, 0, 5, 0, 0, 0}, b{150, 0, 2, 0, 0, 0};
    std::array<double, 16> first{};
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        TubeRun run("C255", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
        run.Element(0, 7000);
        run.AddRow(0, kTensionBent, swapped ? b : a);
        run.AddRow(0, kTensionBent, swapped ? a : b);
        ASSERT_EQ(run.Execute(kTensionBent, 16), 0);
        for (int k = 0; k < 16; ++k) {
            if (!swapped)
                first[static_cast<std::size_t>(k)] = run.results[k];
            else
                EXPECT_NEAR(run.results[k], first[static_cast<std::size_t>(k)], 1e-12) << k;
        }
    }
}

// The reduced stresses of formula (44) take the shear on both walls of the
// box, as the shear check (42) does, and each check keeps the row that gave
// its factor. The compressed-bent 200×100×6 of C245 (A = 3363 mm², Ix =
// 1703 cm⁴, Sx = 111216 mm³, the wall of width B 100 × 6 at 97 mm: its static
// moment ≈ 100·6·97 = 58200 mm³) under row 0 N = -400 kN, My = 5 kN·m,
// Qz = 100 kN and row 1 N = -50 kN, My = 25 kN·m, Qz = 10 kN:
//   (42) row 0: 100000·111216/(17030000·2·6) = 54.42 MPa, /139.2 = 0.391;
//   (44) row 0 at the end of the wall (100 - 6 = 94 mm): σx = -400000/3363
//     - 5e6·94/17030000 = -118.94 - 27.60 = -146.54 MPa, τ = 100000·58200/
//     (17030000·12) = 28.48 MPa; 0.87·√(146.54² + 3·28.48²)/240 = 0.5605
//     (one wall, τ0 = 108.8 MPa, gave 108.8/139.2 = 0.78);
//   (106) row 1: (50000/3363 + 25e6·100/17030000)/240 = (14.87 + 146.80)/240
//     = 0.674, row 0: (118.94 + 29.36)/240 = 0.618.
// With both rows (44) is that of row 1 at the end of a wall of width B,
// which carries the stress of My at the outer face (y = 100 mm) beside the
// (absent) Mz: σx = -14.87 - 146.80 = -161.67 MPa, τ = 0 (no Qy):
// 0.87·161.67/240 = 0.58604. (It was row 0's 0.5605 while the ends of the
// walls of width B left My out; every stress point takes both moments now.)
TEST(CompressedBentTube, ReducedStressesTakeTheShearOnBothWallsAndEachCheckItsRow) {
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        TubeRun run("C245", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "200*100", 6));
        run.Element(0, 3000, 3000, 3000);
        run.AddRow(0, kCompressedBent, {-400, 0, 5, 100, 0, 0});
        if (both) run.AddRow(0, kCompressedBent, {-50, 0, 25, 10, 0, 0});
        ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
        EXPECT_NEAR(run.results[1], 0.391, 0.002);
        if (!both) {
            // Row 0 alone: the walls of height H with the shear on both
            // walls (the wall of width B: 0.87·148.30/240 = 0.5376).
            EXPECT_NEAR(run.results[4], 0.5605, 0.003);
            EXPECT_NEAR(run.Slot(268), -146.54, 0.05);
            EXPECT_NEAR(run.Slot(270), 28.48, 0.1);
            continue;
        }
        EXPECT_NEAR(run.results[4], 0.58604, 0.001);
        EXPECT_NEAR(run.Slot(268), -161.67, 0.05);
        EXPECT_NEAR(run.results[0], 0.674, 0.002);
        // The rows: strength and (44) from row 1, the shear and position 6
        // from row 0.
        EXPECT_EQ(run.record->check_rows[0], 1);
        EXPECT_EQ(run.record->check_rows[1], 0);
        EXPECT_EQ(run.record->check_rows[4], 1);
        EXPECT_EQ(run.record->check_rows[6], 0);
    }
}

// The formula of a bent member does not hang on the order of its rows: the
// two rows of TheFormulaFlagOnlyFalls given plastic row first leave the
// member elastic as well, 5e6/(45020·240) = 0.46276 (the plastic formula
// for the first row gave 0.41318 with the walls then checked elastic).
TEST(BendingTube, TheFormulaOfTheMemberWhateverTheOrderOfItsRows) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.input.element_class = 2;
    run.input.simple_beam = 1;
    run.Element(0, 3000);
    run.AddRow(0, kBending, {0, 0, 5, 0, 0, 0});
    run.AddRow(0, kBending, {0, 0, 1, 60, 0, 0});
    run.PerformOnly({});
    ASSERT_EQ(run.Execute(kBending, 14), 0);
    EXPECT_NEAR(run.results[0], 0.46276, 5e-5);
    EXPECT_EQ(run.record->governing.FormulaFlag(), 0);
}

// The report prints the strength by the formula of the row that gave its
// factor. The compressed-bent 200×100×6 of C245 of class 2 (A = 3363 mm²,
// Wx = 170300 mm³, table Е.1: c_x = 1.19, n = 1.5) under
//   row A: N = -200 kN, My = 20 kN·m: σN = 59.47 MPa > 0.1·Ry, formula (105):
//     (59.47/240)^1.5 + 20e6/(1.19·170300·240) = 0.12335 + 0.41120 = 0.53455;
//   row B: N = -10 kN, My = 1 kN·m, Qz = 200 kN: τ = 200000/(2·6·200) =
//     83.3 MPa ≥ 0.5·Rs = 69.6 MPa, formula (106): (2.97 + 5.87)/240 = 0.037.
// The flag is that of (105) in either order of the rows.
TEST(CompressedBentTube, TheFormulaFlagIsThatOfTheStrengthRow) {
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        TubeRun run("C245", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "200*100", 6));
        run.input.element_class = 2;
        run.Element(0, 3000);
        const checks::DesignRow a{-200, 0, 20, 0, 0, 0}, b{-10, 0, 1, 200, 0, 0};
        run.AddRow(0, kCompressedBent, swapped ? b : a);
        run.AddRow(0, kCompressedBent, swapped ? a : b);
        ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
        EXPECT_NEAR(run.results[0], 0.53455, 2e-4);
        EXPECT_EQ(run.record->governing.FormulaFlag(), 1);
    }
}

// The deflection printed is that of the factor, not the last row's: the
// 100×100×4 of TubeDeflection over 6 m under q = 1 kN/m (f = 36.392 mm,
// 36.392/30 = 1.2131) and then q = 0.5 kN/m (18.196 mm).
TEST(BendingTube, TheDeflectionPrintedIsThatOfTheFactor) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 6000);
    run.AddRow(0, kBending, {0, 0, 1, 0, 0, 0}, 1.0);
    run.AddRow(0, kBending, {0, 0, 1, 0, 0, 0}, 0.5);
    run.PerformOnly({13});
    ASSERT_EQ(run.Execute(kBending, 14), 0);
    EXPECT_NEAR(run.results[13], 36.392 / 30, 1e-4);
    EXPECT_NEAR(run.Slot(279), 36.392, 1e-3);
    EXPECT_NEAR(run.Slot(280), 30, 1e-9);
}

}  // namespace

namespace {

// The perform flags the window gives a tube of `series` in `kind`.
void PerformAsTheWindow(TubeRun& run, int kind, int series) {
    const std::string_view flags = checks::CheckApplicability(kind, 1, series);
    run.performSet = true;
    run.input.perform.fill(0);
    for (std::size_t k = 0; k < flags.size(); ++k) run.input.perform[k] = flags[k] == '1' ? 1 : 0;
}

// Shear of tubes in every plane and bent kind (п. 8.2.1, formula (42)),
// C245 (Ry = 240, Rs = 0.58·240 = 139.2 MPa), L = 3000 mm, with the window's
// perform flags.
// Rectangular 250×150×6 (Ix = 3885 cm⁴, Iy = 1768 cm⁴ by ГОСТ 30245), S of
//   the half section as the section properties take it for a bent profile,
//   with square corners (2.9 % above the 189024 mm³ of the rounded corners:
//   on the safe side):
//   Qz: Sx = 150·6·(125 − 3) + 6·(125 − 6)² = 194766 mm³;
//     τ = 400000·194766/(3885e4·12) = 167.11 MPa: 1.20050;
//   Qy: Sy = 250·6·(75 − 3) + 6·(75 − 6)² = 136566 mm³;
//     τ = 400000·136566/(1768e4·12) = 257.48 MPa: 1.84969 (it was 0 with
//     the window's flags, position 2 not performed).
// Round 219×6 (A = π·213·6 = 4015 mm²), the resultant of Qz and Qy (240 and
//   320 kN give 400 kN): τ = 2·400000/4015 = 199.25 MPa: 1.43141 (Qy was
//   never checked; kind 2 checked no shear at all).
TEST(BentTubes, ShearInEveryPlaneAndKind) {
    struct Case {
        const char* name;
        int series;
        const char* size;
        double Qz, Qy;
        int position;
        double factor;
    };
    const Case cases[] = {
        {"rectangular Qz", kSeriesRectTube, "250*150", 400, 0, 1, 1.20050},
        {"rectangular Qy", kSeriesRectTube, "250*150", 0, 400, 2, 1.84969},
        {"round Qz", kSeriesRoundTube, "219", 400, 0, 1, 1.43141},
        {"round Qy", kSeriesRoundTube, "219", 0, 400, 1, 1.43141},
        {"round both", kSeriesRoundTube, "219", 240, 320, 1, 1.43141},
    };
    const struct {
        int kind, count;
        double N;
    } kinds[] = {{kCompressedBent, 16, -300}, {kBending, 14, 0}, {kTensionBent, 16, 300}};
    for (const auto& k : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(k.kind));
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            const double wall = 6;
            TubeRun run("C245", c.series, CatalogueTube(c.series, c.size, wall));
            run.Element(0, 3000);
            // A moment in the plane of each shear force (kind 2 and 4 rows need one).
            run.AddRow(0, k.kind, {k.N, 0, c.Qz != 0 ? 5.0 : 0.0, c.Qz, c.Qy != 0 ? 5.0 : 0.0, c.Qy});
            PerformAsTheWindow(run, k.kind, c.series);
            ASSERT_EQ(run.Execute(k.kind, k.count), 0);
            EXPECT_NEAR(run.results[c.position], c.factor, 5e-5);
            if (c.series == kSeriesRoundTube) {
                EXPECT_EQ(run.results[2], -1);  // no flat walls
            }
        }
}

// A rectangular tube turned by 90° with its moments and shears exchanged is
// the same member: the plane of a moment decides, not which field of the
// record is called the flange. Rectangular 250×150×6 in C245, L = 3000 mm,
// every position the window performs, in each bent kind and class; the
// positions of the two planes exchange (shear Qz/Qy, formulas (120)/(121) of
// kind 2, its walls by plane, the slenderness limits); the rest stay: also
// the walls of the bent and tension-bent kinds (the webs of each plane a
// moment bends, every compressed wall) and formula (44) of the bent kind
// over both pairs of walls, which had followed the names of the fields.
TEST(BentTubes, TurnedRectangularTubeGivesTheSameFactors) {
    struct Pair {
        int a, b;
    };
    struct Kind {
        int kind, count;
        double N;
        std::vector<Pair> pairs;  // positions of the two planes
        std::vector<int> same;    // positions of the member as a whole
    };
    const Kind kinds[] = {
        {kCompressedBent, 16, -300, {{1, 2}, {6, 7}, {9, 10}, {11, 12}}, {0, 4, 5}},
        {kBending, 14, 0, {{1, 2}}, {0, 6, 10, 12}},
        {kTensionBent, 16, 300, {{1, 2}, {12, 13}}, {0, 4, 9, 10}},
    };
    for (const Kind& k : kinds)
        for (const int cls : {1, 2})
            for (const auto& [My, Mz, Qz, Qy] :
                 {std::array{40.0, 8.0, 100.0, 30.0}, std::array{8.0, 0.0, 0.0, 0.0}}) {
                SCOPED_TRACE("kind " + std::to_string(k.kind) + " class " + std::to_string(cls) + " My " +
                             std::to_string(My));
                TubeRun upright("C245", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "250*150", 6, 0));
                TubeRun turned("C245", kSeriesRectTube, CatalogueTube(kSeriesRectTube, "250*150", 6, 1));
                testing_support::ScriptedMessageBoxes boxes;
                boxes.AllowAny();
                for (TubeRun* r : {&upright, &turned}) {
                    r->input.element_class = cls;
                    r->input.simple_beam = 1;
                    r->Element(0, 3000);
                    PerformAsTheWindow(*r, k.kind, kSeriesRectTube);
                }
                upright.AddRow(0, k.kind, {k.N, 0, My, Qz, Mz, Qy});
                turned.AddRow(0, k.kind, {k.N, 0, Mz, Qy, My, Qz});
                ASSERT_EQ(upright.Execute(k.kind, k.count), 0);
                ASSERT_EQ(turned.Execute(k.kind, k.count), 0);
                for (const int s : k.same)
                    EXPECT_NEAR(upright.results[s], turned.results[s],
                                1e-9 + 1e-6 * std::fabs(upright.results[s]))
                        << s;
                for (const Pair& p : k.pairs) {
                    EXPECT_NEAR(upright.results[p.a], turned.results[p.b],
                                1e-6 * std::fabs(upright.results[p.a]) + 1e-9)
                        << p.a;
                    EXPECT_NEAR(upright.results[p.b], turned.results[p.a],
                                1e-6 * std::fabs(upright.results[p.b]) + 1e-9)
                        << p.b;
                }
            }
}

}  // namespace

namespace {

// Each stability row of a compressed-bent tube is named by the plane of its
// φe. The square 140×140×6 above under My = 15 kN·m alone (N = -200 kN): the
// row titled in the plane XZ (formula (120)) holds the in-plane check of My,
// N/(φe·A·Ry) with φe of My (slot 229); the row titled in the plane XY
// (formula (121)) holds the central φ = 0.801 of that plane beside My.
TEST(CompressedBentTube, StabilityRowsAreNamedByThePlaneOfTheirPhiE) {
    const checks::CheckTitleList& list =
        checks::GetCheckTitleLists().List(checks::CheckListNumber(kCompressedBent, true));
    EXPECT_NE(list.Title(6).find("в пл. XY"), std::string::npos);
    EXPECT_NE(list.Title(6).find("(121)"), std::string::npos);
    EXPECT_NE(list.Title(7).find("в пл. XZ"), std::string::npos);
    EXPECT_NE(list.Title(7).find("(120)"), std::string::npos);
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C255", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "140*140", 6));
    run.Element(0, 4000);
    run.AddRow(0, kCompressedBent, {-200, 0, 15, 0, 0, 0});
    ASSERT_EQ(run.Execute(kCompressedBent, 16), 0);
    EXPECT_EQ(run.Slot(235), run.Slot(229));  // position 7: φe of My
    EXPECT_NEAR(run.results[7], 200000 / (run.Slot(229) * 3123 * 240), 5e-4);
    EXPECT_NEAR(run.Slot(236), 0.801, 1e-12);  // position 6: φ of the plane XY
}

}  // namespace
