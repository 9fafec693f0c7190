// Centrally tensioned and compressed tubes against hand calculations by
// СП 16.13330.2017 (п. 7.1.1, 7.1.3 with formula (8) and curve a, п. 7.3.2
// to 7.3.6, tables 9, 10, 32 and 33) with the figures of ГОСТ 30245-2012.
// Steel C245 of table В.3: Ry = 240 MPa from 2 to 20 mm; C590: Ryn 590,
// Ry 575, Ru 670 MPa from 8 mm. E = 206000 MPa, sqrt(240/E) = 0.0341328.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "checks/check_status.h"
#include "checks/executors/tube_frame.h"
#include "sectiondata/standart_profil.h"
#include "tests/checks/tube_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::kCentrallyCompressed;
using checks::kCentrallyTensioned;
using sectiondata::kSeriesSquareTube;
using tube_testing::CatalogueTube;
using tube_testing::TubeRun;

// Formula (35) as the program applies it to closed walls, with the mended
// sign of its last term:
//   λ̄uw = 1.5, λ̄x = 2, λ̄w = 3: 1.5 - (3/1.5 - 1)(1.5 - 2.9 - 0.4 + 0.7·1.5)
//   = 1.5 - 1·(-0.75) = 2.25 (a last term of -0.7 λ̄w gives 5.4, beyond the flat wall).
TEST(SlenderWalls, EffectiveWidthFactor) {
    EXPECT_NEAR(checks::SlenderWallFactor(1.5, 3.0, 2.0), 2.25, 1e-12);
    // At the limit the whole limit is effective.
    EXPECT_NEAR(checks::SlenderWallFactor(1.2, 1.2, 0.6), 1.2, 1e-12);
}

// 400×400×7 (R = 17.5 mm, A = 108.4 cm², I = 27667 cm⁴), C245, L = 3000 mm,
// N = -1000 kN:
//   i = 159.76 mm, λ = 18.778, λ̄ = 0.6410, φ = 0.991 (curve a);
//   λ̄w = (400 - 35)/7·0.0341328 = 1.7798 against λ̄uw1 = 1.2 (λ̄ ≤ 1);
//   flat h_c = 400 - 2·17.5 = 365 mm between the bends, R being the outer
//   radius (the area 400² - 386² - (4 - π)(17.5² - 10.5²) = 10836 ≈ 10840
//   mm² counts it so; an inner R would give 10752);
//   h_ef = (1.2 - (1.7798/1.2 - 1)(1.2 - 2.9 - 0.2·0.641 + 0.84))·7·29.2973 = 344.02 mm;
//   A_d = 10840 - 2·7·(365 - 344.02)·2 = 10252.5 mm²;
//   α = 1e6/(0.991·10840·240) = 0.388 -> 0.5, λux = 150, λx/λux = 0.125: γw = 1;
//   position 1: 1e6/(0.991·10252.5·240) = 0.41010;
//   position 8: A_u = A_d, λ̄w/(2·1.2) = 0.74158.
TEST(CompressionTube, SlenderWallsReduceTheArea) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "400*400", 7));
    run.Element(0, 3000);
    run.AddRow(0, kCentrallyCompressed, {-1000, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(kCentrallyCompressed, 15), 0);
    EXPECT_EQ(run.code, checks::kExecutorDoneCode);
    EXPECT_NEAR(run.results[0], 1e6 / (10840 * 240.0), 1e-9);
    EXPECT_NEAR(run.results[1], 0.41010, 5e-5);
    EXPECT_NEAR(run.results[2], 0.41010, 5e-5);
    EXPECT_NEAR(run.results[8], 0.74158, 5e-5);
    EXPECT_NEAR(run.results[9], 0.74158, 5e-5);
    for (int k : {3, 4, 5, 6, 7, 12, 13, 14}) EXPECT_EQ(run.results[k], -1) << k;
    EXPECT_NEAR(run.Slot(124), 10252.5, 0.2);  // A_d
    EXPECT_NEAR(run.Slot(120), 365, 1e-9);     // the flat height
    // The report prints slot 114 as the section's height H: it stays 400
    // mm (the reduced walls show in the flat height and A_d).
    EXPECT_NEAR(run.Slot(114), 400, 1e-9);
    EXPECT_NEAR(run.Slot(317), 2.0, 1e-12);  // the reduced area: γw := 2
    EXPECT_EQ(run.record->governing.CompressionElement(), 0);

    // The tension report measures the same walls: A_d0 = A_d.
    TubeRun tension("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "400*400", 7));
    tension.Element(0, 3000);
    tension.AddRow(0, kCentrallyTensioned, {1000, 0, 0, 0, 0, 0});
    ASSERT_EQ(tension.Execute(kCentrallyTensioned, 3), 0);
    EXPECT_NEAR(tension.Slot(124), 10252.5, 0.2);
    EXPECT_NEAR(tension.Slot(120), 365, 1e-9);
}

// 100×100×4 (R = 8, A = 14.95 cm², I = 225.1 cm⁴), C245, L = lef = 4000 mm:
//   i = 38.803 mm, λ = 103.084, λ̄ = 3.5186, φ = 0.590 (curve a);
//   λ̄uw = λ̄uf = min(1 + 0.2·3.5186, 1.6) = 1.6; λ̄w = 84/4·0.0341328 = 0.71679.
// N = -0.05 N (|N| <= 0.1 N), structure group 4 (k = 1.1): α held at 0.5,
//   λu = 180 - 30 = 150, λ/λu = 0.687 > 0.5: γ = 1.25;
//   positions 10, 11: 103.084/(1.1·150) = 0.62475; 8, 9: 0.71679/(1.25·1.6) = 0.35839.
// N = -150 kN, group 2 (k = 1): α = 150000/(0.59·1495·240) = 0.70858,
//   λu = 180 - 60·0.70858 = 137.485, λ/λu = 0.74978 > α:
//   γ = min(1.25, sqrt(0.59·1495·240/150000)) = 1.18797;
//   positions 10, 11: 0.74978; 8, 9: 0.71679/(1.18797·1.6) = 0.37711.
struct LimitCase {
    const char* name;
    double N;  // kN
    int group;
    double slenderness, walls, lambdaU, gamma;
};

class CompressionLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(CompressionLimits, AlphaSlendernessFactorAndWallFactor) {
    const LimitCase& c = GetParam();
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.input.structure_group = c.group;
    run.Element(0, 4000);
    run.AddRow(0, kCentrallyCompressed, {c.N, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(kCentrallyCompressed, 15), 0);
    EXPECT_NEAR(run.results[10], c.slenderness, 5e-5);
    EXPECT_NEAR(run.results[11], c.slenderness, 5e-5);
    EXPECT_NEAR(run.results[8], c.walls, 5e-5);
    EXPECT_NEAR(run.results[9], c.walls, 5e-5);
    EXPECT_NEAR(run.Slot(222), c.lambdaU, 5e-3);
    EXPECT_NEAR(run.Slot(317), c.gamma, 5e-5);
    EXPECT_NEAR(run.Slot(318), c.gamma, 5e-5);
    EXPECT_NEAR(run.Slot(316), c.group == 4 ? 1.1 : 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Tubes, CompressionLimits,
    testing::Values(LimitCase{"TinyForceGroup4", -5e-5, 4, 0.62475, 0.35839, 150, 1.25},
                    LimitCase{"LoadedGroup2", -150, 2, 0.74978, 0.37711, 137.485, 1.18797}),
    [](const testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

// An overloaded tube: 100×100×4 (A = 14.95 cm², i = 38.803 mm), C245, L =
// lef = 6000 mm, group 2 (k = 1): λ = 6000/38.803 = 154.627, λ̄ = 5.2779.
// At N = -200 kN and -300 kN the force exceeds φ·A·Ry·γc (about 98 kN), so
// α of table 32 would pass 1 (2.04 and 3.06): held at 1, λu = 180 - 60·1 =
// 120 and positions 10, 11 are 154.627/120 = 1.28856 at both forces (an
// α of 2.04 would give λu 57.5 and 2.690, one of 3.06 the floor λu = 1 and
// 154.6). The strength of position 0 is |N|/(A·Ry·γc): 200000/(1495·240)
// = 0.557414, 300000/(1495·240) = 0.836120, with γc 0.9 300000/(1495·240·
// 0.9) = 0.929022; the stability of positions 1 and 2 divides by γc as well.
TEST(CompressionTube, OverloadedTubeHoldsAlphaAtOneAndDividesByGammaC) {
    const struct {
        double N, gammaC, strength;
    } cases[] = {{-200, 1.0, 0.557414}, {-300, 1.0, 0.836120}, {-300, 0.9, 0.929022}};
    double stabilityAt1 = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "N " << c.N << " γc " << c.gammaC);
        testing_support::ScriptedMessageBoxes boxes;
        TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
        run.input.gamma_c = c.gammaC;
        run.Element(0, 6000);
        run.AddRow(0, kCentrallyCompressed, {c.N, 0, 0, 0, 0, 0});
        ASSERT_EQ(run.Execute(kCentrallyCompressed, 15), 0);
        EXPECT_GT(run.results[1], 1.0) << "N above φ·A·Ry·γc";
        EXPECT_NEAR(run.results[0], c.strength, 5e-6);
        EXPECT_NEAR(run.results[10], 1.28856, 5e-5);
        EXPECT_NEAR(run.results[11], 1.28856, 5e-5);
        EXPECT_NEAR(run.Slot(222), 120, 1e-9);
        EXPECT_NEAR(run.Slot(223), 120, 1e-9);
        if (c.N == -300 && c.gammaC == 1.0) stabilityAt1 = run.results[1];
        if (c.gammaC == 0.9) {
            EXPECT_NEAR(run.results[1], stabilityAt1 / 0.9, 1e-9 * stabilityAt1);
            EXPECT_NEAR(run.results[2], stabilityAt1 / 0.9, 1e-9 * stabilityAt1);
        }
    }
}

// 200×200×8 (A = 59.24 cm²), N = ±1000 kN: C590 (Ryn 590 > 440 MPa) by
// Ru/γu = 670/1.3 = 515.38 MPa: 1e6/(5924·515.38) = 0.32753; C245 by Ry:
// 1e6/(5924·240) = 0.70335.
TEST(AxialTube, StrengthOfHighStrengthSteelByRuOverGammaU) {
    struct Case {
        const char* grade;
        double expected;
    };
    for (const Case& c : {Case{"C590", 0.32753}, Case{"C245", 0.70335}}) {
        for (int kind : {kCentrallyTensioned, kCentrallyCompressed}) {
            SCOPED_TRACE(std::string(c.grade) + " kind " + std::to_string(kind));
            testing_support::ScriptedMessageBoxes boxes;
            TubeRun run(c.grade, kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "200*200", 8));
            run.Element(0, 1000);
            run.AddRow(0, kind, {kind == kCentrallyTensioned ? 1000.0 : -1000.0, 0, 0, 0, 0, 0});
            ASSERT_EQ(run.Execute(kind, kind == kCentrallyTensioned ? 3 : 15), 0);
            EXPECT_NEAR(run.results[0], c.expected, 5e-6);
        }
    }
}

// Tension 10 kN over two elements of 4000 and 6000 mm (100×100×4): the
// slenderness of table 33 over 400, the longer element governs:
// 6000/38.803/400 = 0.38657; the strength 1e4/(1495·240) = 0.02787 of both
// rows keeps the first element.
TEST(TensionTube, SlendernessByElementAndTheEarlierRowOnTies) {
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 4000);
    run.Element(1, 6000);
    run.AddRow(0, kCentrallyTensioned, {10, 0, 0, 0, 0, 0});
    run.AddRow(1, kCentrallyTensioned, {10, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(kCentrallyTensioned, 3), 0);
    EXPECT_NEAR(run.results[0], 1e4 / (1495 * 240.0), 1e-9);
    EXPECT_EQ(run.elements[0], 0);
    EXPECT_NEAR(run.results[1], 0.38657, 5e-5);
    EXPECT_NEAR(run.results[2], 0.38657, 5e-5);
    EXPECT_EQ(run.elements[1], 1);
    EXPECT_EQ(run.record->governing.TensionElement(), 1);
    EXPECT_NEAR(run.Slot(256), 1e4, 1e-9);
    EXPECT_NEAR(run.Slot(222), 400, 1e-12);
}

// A factor that every row gives alike names no row: 100×100×4 compressed
// over 7760 mm in both planes (λ = 7760/38.803 = 199.98 over λu = 150, α
// below 0.5 in both rows: 1.333 in each) under N = −10 and −25 kN: the
// governing row, whose N the report's heading prints, is the second, of the
// larger stability factor (25000/(φ·1495·240) with φ about 0.16 at λ̄ =
// 6.83); it was the first, where the slenderness was first met.
TEST(CompressionTube, AFactorEveryRowGivesAlikeNamesNoRow) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 7760);
    run.AddRow(0, kCentrallyCompressed, {-10, 0, 0, 0, 0, 0});
    run.AddRow(0, kCentrallyCompressed, {-25, 0, 0, 0, 0, 0});
    ASSERT_EQ(run.Execute(kCentrallyCompressed, 15), 0);
    EXPECT_NEAR(*std::max_element(run.results.begin(), run.results.begin() + 15), 199.98 / 150, 5e-4);
    EXPECT_EQ(run.Slot(132), -25);
}

TEST(AxialTube, WallOutsideTheSteelsRangesLeavesTheMarker) {
    // C590 begins at 8 mm: a 4 mm wall is below its ranges.
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C590", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 1000);
    run.AddRow(0, kCentrallyTensioned, {10, 0, 0, 0, 0, 0});
    EXPECT_EQ(run.Execute(kCentrallyTensioned, 3), checks::kStatusThicknessBelow);
    EXPECT_EQ(run.results[0], checks::kThicknessMarker);
    EXPECT_EQ(run.code, 0);
}

TEST(TensionTube, AnInfiniteFactorAbortsTheRunAndIsNeverStored) {
    // Without a limiting slenderness of tensioned members λ/(k·0) is infinite.
    testing_support::ScriptedMessageBoxes boxes;
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.input.lambda_u_tension = 0;
    run.Element(0, 1000);
    run.AddRow(0, kCentrallyTensioned, {10, 0, 0, 0, 0, 0});
    EXPECT_EQ(run.Execute(kCentrallyTensioned, 3), checks::kStatusAborted);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(run.results[k])) << k;
    EXPECT_EQ(run.results[1], -1);
}

TEST(CompressionTube, RestrainingElementsWithoutCapacityAreAnInputFault) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(
        "Для выполнения проверок 13 и 14 должны быть заданы предельные значения несущей способности "
        "закрепляющих элементов",
        "Центрально-сжатые элементы", platform::kMbOk | platform::kMbIconError);
    TubeRun run("C245", kSeriesSquareTube, CatalogueTube(kSeriesSquareTube, "100*100", 4));
    run.Element(0, 1000);
    run.AddRow(0, kCentrallyCompressed, {-10, 0, 0, 0, 0, 0});
    run.PerformOnly({0, 12});
    EXPECT_EQ(run.Execute(kCentrallyCompressed, 15), checks::kStatusInputFault);
    boxes.VerifyAllShown();
    EXPECT_GT(run.results[0], 0);  // the row's checks before the stop stay
}

}  // namespace
