// Limits of web and flange slenderness against hand calculations by
// СП 16.13330.2017 п. 7.3, 8.5.18 and 9.4.
#include "checks/coefficients/limiting_slenderness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using namespace checks;

TEST(CentralCompressionLimits, TablesNineAndTen) {
    struct Case {
        int type;
        double lambdaBar, web;
    };
    const Case web[] = {{1, 2, 1.9}, {1, 3, 2.25}, {1, 4, 2.3}, {2, 1, 1.2}, {3, 4, 1.6}, {6, 0.8, 1.0}};
    for (const auto& c : web) EXPECT_NEAR(Fun_lambda_uw_cent(c.type, c.lambdaBar), c.web, 1e-12) << c.type;
    EXPECT_NEAR(Fun_lambda_uf_cent(1, 0.5), 0.44, 1e-12);  // λ̄ held at 0.8
    EXPECT_NEAR(Fun_lambda_uf_cent(1, 6), 0.76, 1e-12);    // λ̄ held at 4
    EXPECT_NEAR(Fun_lambda_uf_cent(7, 2), 0.59, 1e-12);
}

TEST(CentralCompressionLimits, UnknownTypeIsReportedAndAnswered) {
    platform::SetDecimalSeparator('.');
    testing_support::ScriptedMessageBoxes boxes;
    // (0.4 + 0.07*1) * 1.25 = 0.5875
    boxes.Expect("Fun_lambda_uw_cent:Сечение типа 9 не обрабатывается, принимается lambda_uw=0.5875", " ",
                 platform::kMbOk | platform::kMbIconWarning);
    EXPECT_NEAR(Fun_lambda_uw_cent(9, 1), 0.5875, 1e-12);
}

// Web of a compressed-bent I-section, stress ratio α = (σ - σ1)/σ, with
// λ̄ = 2, m = 3, τ = 20 MPa, P = Ry = 240, Q = γc = 1, σ = 400 MPa.
// Below α = 0.5: min(1.9 (п. 7.3.2), λm = 1.2 + 0.35*2 = 1.9) = 1.9.
// At α = 1: k = 10.2, β = 0.15*10.2*20/400 = 0.0765,
// 1.42 * sqrt(10.2*240 / ((1 + sqrt(1 + 4β²)) * 400)) = 2.4768 (below 2.4 + 0.7 = 3.1).
// Between: linear from 1.9 at α = 0.5 to 2.4768 at α = 1.
double WebLimit(double alpha) {
    return Fun_lambda_uw_ecc(1, 2, 3, 400, 400 * (1 - alpha), 20, -1, 240, 1, 5);
}

TEST(CompressedBentWebLimit, RunsFromTheLowRatioValueToTheValueAtOne) {
    struct Case {
        double alpha, limit;
    };
    const Case cases[] = {{0.3, 1.9}, {0.5, 1.9}, {0.6, 2.01536}, {0.75, 2.18840}, {1.0, 2.47679}};
    for (const auto& c : cases) EXPECT_NEAR(WebLimit(c.alpha), c.limit, 2e-5) << c.alpha;
}

TEST(CompressedBentWebLimit, IsContinuousAtBothEndsOfTheInterpolation) {
    EXPECT_NEAR(WebLimit(0.5 - 1e-9), WebLimit(0.5), 1e-6);
    EXPECT_NEAR(WebLimit(1.0 - 1e-9), WebLimit(1.0), 1e-6);
}

TEST(CompressedBentWebLimit, ZeroStressGivesAFiniteLimit) {
    // No compressive stress: α = 1 and the limit takes its bound 2.4 + 0.7.
    const double limit = Fun_lambda_uw_ecc(1, 2, 3, 0, 0, 20, -1, 240, 1, 5);
    EXPECT_TRUE(std::isfinite(limit));
    EXPECT_NEAR(limit, 3.1, 1e-12);
    EXPECT_TRUE(std::isfinite(Fun_lambda_uf_bend(0, 240, 0, 3)));
    EXPECT_TRUE(std::isfinite(Fun_lambda_uw_bend_box(0, 240, 0, 3)));
}

TEST(CompressedBentWebLimit, TubesGoFromCompressionToBending) {
    // Square tube, λ̄ = 2: central limit min(1 + 0.4, 1.6) = 1.4; λm = 1.9; λ̄uw,bend = 3.
    EXPECT_NEAR(Fun_lambda_uw_ecc(2, 2, 0, 100, 50, 0, 1, 240, 1, 3), 1.4, 1e-12);
    EXPECT_NEAR(Fun_lambda_uw_ecc(2, 2, 15, 100, 50, 0, 1, 240, 1, 3), (1.9 + 3) / 2, 1e-12);
    EXPECT_NEAR(Fun_lambda_uw_ecc(2, 2, 25, 100, 50, 0, 1, 240, 1, 3), 3, 1e-12);
}

TEST(CompressedBentFlangeLimit, EndsAtTheBendingLimit) {
    // I-section, λ̄ = λ̄2 = 2: u0 = 0.36 + 0.2 = 0.56; u = 0.56 - (0.7*2 + 1.5)*0.01*5 = 0.415.
    EXPECT_NEAR(Fun_lambda_uf_ecc(1, 2, 2, 0.6, 5), 0.415, 1e-12);
    EXPECT_NEAR(Fun_lambda_uf_ecc(1, 2, 2, 0.6, 12.5), 0.415 + 7.5 * (0.6 - 0.415) / 15, 1e-12);
    EXPECT_NEAR(Fun_lambda_uf_ecc(1, 2, 2, 0.6, 20), 0.6, 1e-12);
}

TEST(BentFlangeLimits, PlasticAndElasticFormulas) {
    EXPECT_NEAR(Fun_lambda_uf_bend(1, 240, 100, 3), 0.17 + 0.18, 1e-12);
    EXPECT_NEAR(Fun_lambda_uf_bend(0, 240, -60, 3), 0.5 * 2, 1e-12);  // 0.5*sqrt(240/60)
    EXPECT_NEAR(Fun_lambda_uw_bend_box(1, 240, 100, 3), 0.675 + 0.45, 1e-12);
    EXPECT_NEAR(Fun_lambda_uw_bend_box(0, 240, 60, 3), 1.5 * 2, 1e-12);
}

TEST(BentWebLimit, WithoutMomentIsTheActualSlenderness) {
    // (1000/10) * sqrt(240/206000) = 3.41328
    EXPECT_NEAR(Fun_lambda_uw_bend(0.05, 0, 240, 240, 206000, 139.2, 1000, 10, 4000, 1), 3.41328, 1e-5);
    EXPECT_EQ(Fun_lambda_uw_bend(0, 0, 240, 240, 206000, 139.2, 1000, 1, 4000, 1), 5.5);
}

TEST(BentWebLimit, FindsTheWebWhoseResistanceEqualsTheMoment) {
    // A web 1000 x 8 with Af = 4000 mm², no shear: λ̄w = 125*0.0341328 = 4.2666,
    // α (table, between 4 and 4.5) = 0.213 - 0.5332*0.018 = 0.20340,
    // resistance 240 * 1000² * 8 * (4000/8000 + 0.20340) = 1.35053e9 N*mm.
    // Starting from a 12 mm web the steps close in on that slenderness.
    EXPECT_NEAR(Fun_lambda_uw_bend(1.35053e9, 0, 240, 240, 206000, 139.2, 1000, 12, 4000, 1), 4.2666, 5e-3);
}

}  // namespace
