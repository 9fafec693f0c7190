// Web panel stability against hand calculations by СП 16.13330.2017
// п. 8.5.2 to 8.5.5.
#include "checks/coefficients/web_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/scripted_message_boxes.h"

namespace {

using namespace checks;
using sectiondata::SectionRecord;

constexpr double kE = 206000;
constexpr double kRy = 240;
constexpr double kRs = 139.2;  // 0.58 Ry
// (1000/10)² * 240/206000: λ̄² of a 1000 x 10 web
constexpr double kLambdaSq = 11.650485436893204;

TEST(CriticalStresses, ShearOfASquarePanel) {
    // μ = 1: τcr = 10.3 * 1.76 * 139.2 / 11.6505 = 216.59 MPa.
    EXPECT_NEAR(Fun_tau_cr(kRy, kRs, kE, 1000, 10, 1000), 216.593, 1e-3);
    // a = 2000: d = 1000, μ = 2: 10.3 * 1.19 * 139.2 / 11.6505 = 146.45.
    EXPECT_NEAR(Fun_tau_cr(kRy, kRs, kE, 1000, 10, 2000), 10.3 * 1.19 * kRs / kLambdaSq, 1e-9);
    EXPECT_EQ(Fun_tau_cr(kRy, kRs, kE, 1000, 10, 0), 1e6);
}

TEST(CriticalStresses, NormalStressCoefficientTable12) {
    // δ = 0.8 (bf/h)(tf/tw)³ with tf/tw = 2: δ = 6.4 bf/h.
    float delta = -1;
    EXPECT_EQ(Fun_c_cr(1000, 78.125, 20, 10, &delta), 30.0);  // δ = 0.5
    EXPECT_EQ(delta, -1.0f);
    EXPECT_EQ(Fun_c_cr(1000, 7812.5, 20, 10, &delta), 35.5);            // δ = 50
    EXPECT_NEAR(Fun_c_cr(1000, 468.75, 20, 10, &delta), 33.95, 1e-12);  // δ = 3
    EXPECT_NEAR(delta, 3.0f, 1e-6);
    // σcr = 33.95 * 240 / 11.6505 = 699.37
    EXPECT_NEAR(Fun_sigma_cr(kRy, kE, 1000, 468.75, 20, 10), 33.95 * kRy / kLambdaSq, 1e-9);
}

TEST(CriticalStresses, LocalStressTables13And14) {
    // σloc,cr = c1 c2 Ry / λ̄w² (п. 8.5.4); a 1000 x 10 web, β = 0.8.
    // ρ = 1.04 l_ef / h_ef = 0.2; δ = 0.8 (bf/h_ef)(tf/tw)³ = 0.8 * 0.3125 * 8 = 2.
    const double lEf = 0.2 * 1000 / 1.04;
    struct Case {
        double a;
        double c1, c2;
    };
    const Case cases[] = {
        {1000, 15.4, 1.76},                           // a/h_ef = 1: both read at a node
        {900, (19.2 + 15.4) / 2, (1.67 + 1.76) / 2},  // a/h_ef = 0.9: halfway between 0.8 and 1
        {3000, 10.2, 1.85},                           // a/h_ef = 3: the last columns hold
        {400, 33.9, 1.64},                            // a/h_ef = 0.4: the first columns hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_NEAR(Fun_sigma_loc_cr(kRy, kE, 1000, lEf, 0.8, 312.5, 20, 10, c.a),
                    c.c1 * c.c2 * kRy / kLambdaSq, 1e-9);
    }
    // a = 1000: 15.4 * 1.76 * 206000 * 10² / 1000² = 558.34 MPa.
    EXPECT_NEAR(Fun_sigma_loc_cr(kRy, kE, 1000, lEf, 0.8, 312.5, 20, 10, 1000), 558.342, 1e-3);
}

SectionRecord Welded() {
    SectionRecord s;
    s.tw = 10;
    s.hw = 1000;
    s.b1 = s.b2 = 300;
    s.t1 = s.t2 = 20;
    s.group = s.index = -1;
    s.kind = 1;
    s.filled = 1;
    return s;
}

TEST(WebPanel, BendingOfASymmetricPanel) {
    // Ix = 10*1000³/12 + 2*(300*20³/12 + 6000*510²) = 3954933333 mm⁴; a moment
    // giving 100 MPa at the web edges (500 mm from the axis): M = 100*Ix/500.
    // α = 2, h_ef = 2*1000/2 = 1000; δ = 0.8*0.3*8 = 1.92, c_cr = 31.5 + 0.92*1.8 = 33.156;
    // σcr = 33.156*240/11.6505 = 683.02; no shear, no local stress: 100/683.02 = 0.14641.
    const double M = 100.0 * 3954933333.0 / 500.0;
    WebPanelResult out;
    const double ratio = Fun_web_panel(Welded(), Welded(), 0, 0, M, M, 0, 0, kRy, kRs, kE, 3000, 0, 1.0, out);
    EXPECT_NEAR(ratio, 100.0 / (33.156 * kRy / kLambdaSq), 1e-4);
    EXPECT_NEAR(out.Sigma, 100.0, 1e-3);
    EXPECT_EQ(out.Ratio, ratio);
    EXPECT_EQ(out.M1, M);
    // A tapered panel of constant height and moment gives the same ratio.
    EXPECT_NEAR(Fun_web_panel_tapered(Welded(), Welded(), 0, 0, M, M, 0, kRy, kRs, kE, 3000, 0, 1.0), ratio,
                1e-9);
}

TEST(WebPanel, LocalStressAddsToTheNormalStressOnlyOnTheCompressedFlange) {
    // The panel of BendingOfASymmetricPanel (flange 1 compressed, σ = 100,
    // σcr = 683.02) with σloc = 50 MPa, ρ = 0.2 and a/h_ef = 3:
    // c1 = 10.2 (last column), δ = 0.8*0.3*8 = 1.92: c2 = 1.56 + 0.92*(1.85 - 1.56) = 1.8268,
    // σloc,cr = 10.2*1.8268*240/11.6505 = 383.85.
    const double M = 100.0 * 3954933333.0 / 500.0;
    const double lEf = 0.2 * 1000 / 1.04;
    const double rSigma = 100.0 / (33.156 * kRy / kLambdaSq);
    const double rLoc = 50.0 / (10.2 * 1.8268 * kRy / kLambdaSq);
    WebPanelResult out;
    // Load on flange 1, the compressed one: the two ratios add up.
    EXPECT_NEAR(Fun_web_panel(Welded(), Welded(), 50, lEf, M, M, 0, 0, kRy, kRs, kE, 3000, 0, 1.0, out),
                rSigma + rLoc, 1e-4);
    EXPECT_NEAR(out.SigmaLocCr, 383.85, 0.01);
    // Load on flange 2, in tension: the larger of the two terms.
    EXPECT_NEAR(Fun_web_panel(Welded(), Welded(), 50, lEf, M, M, 0, 0, kRy, kRs, kE, 3000, 1, 1.0, out),
                std::max(rSigma, rLoc), 1e-4);
    // The moment reversed compresses flange 2: now load flange 1 is the one in tension.
    EXPECT_NEAR(Fun_web_panel(Welded(), Welded(), 50, lEf, -M, -M, 0, 0, kRy, kRs, kE, 3000, 0, 1.0, out),
                std::max(rSigma, rLoc), 1e-4);
    EXPECT_NEAR(Fun_web_panel(Welded(), Welded(), 50, lEf, -M, -M, 0, 0, kRy, kRs, kE, 3000, 1, 1.0, out),
                rSigma + rLoc, 1e-4);
}

TEST(WebPanel, PanelWithoutCompressedEdgeStillChecksShear) {
    // Tension 1000 kN, no moment, Q = 500 kN: τ = 500000/(10*1000) = 50 MPa,
    // h_ef = hw, τcr = 216.59: ratio 50/216.59 = 0.2309 (γc = 1).
    WebPanelResult out;
    const double ratio =
        Fun_web_panel(Welded(), Welded(), 0, 0, 0, 0, 5e5, 1e6, kRy, kRs, kE, 1000, 0, 1.0, out);
    EXPECT_NEAR(ratio, 50.0 / 216.593, 1e-4);
    EXPECT_EQ(out.Sigma, 0.0);
    EXPECT_NEAR(out.TauCr, 216.593, 1e-3);
    EXPECT_NEAR(Fun_web_panel_tapered(Welded(), Welded(), 0, 0, 0, 0, 5e5, kRy, kRs, kE, 1000, 0, 1.0),
                50.0 / 216.593, 1e-4);
}

// τcr belongs to the panel, 1000 x 2000 mm: d = 1000, μ = 2, τcr = 10.3 ·
// 1.19 · 139.2 / 11.6505 = 146.45 MPa, whatever axial force the member
// carries with its moment. With M giving ±100 MPa at the web's edges and a
// tension that adds up to 50 MPa, α = (σ − σ')/σ runs from 2 up to
// (50 + 150)/50 = 4 and hef of σcr falls from 1000 mm to 2·1000/α = 500 mm;
// τcr stayed with hef before and doubled as the tension grew, so the shear
// of a tension-bent web came out safer than that of the same web bent
// alone.
TEST(WebPanel, ShearBucklingOfAPanelDoesNotDependOnTheAxialForce) {
    const double M = 100.0 * 3954933333.0 / 500.0;
    const double A = 1000 * 10 + 2 * 300 * 20;
    double ratioBefore = 0;
    for (double sigmaN : {0.0, 10.0, 20.0, 30.0, 40.0, 50.0}) {
        SCOPED_TRACE(sigmaN);
        WebPanelResult out;
        const double ratio =
            Fun_web_panel(Welded(), Welded(), 0, 0, M, M, 3e5, sigmaN * A, kRy, kRs, kE, 2000, 0, 1.0, out);
        EXPECT_NEAR(out.TauCr, 10.3 * 1.19 * kRs / kLambdaSq, 1e-6);
        EXPECT_NEAR(out.D, 1000, 1e-9);
        EXPECT_NEAR(out.Mu, 2, 1e-12);
        // τ = 300000/(10·1000) = 30 MPa: the shear term alone is 30/146.45;
        // added tension never raises the panel's factor above the bent one.
        EXPECT_GE(ratio, 30.0 / out.TauCr - 1e-9);
        if (sigmaN > 0) {
            EXPECT_LE(ratio, ratioBefore + 1e-9);
        }
        ratioBefore = ratio;
    }
}

// The effective height of σcr by the stress ratio of the web's edges: the
// symmetric panel with M giving ±100 MPa at its edges and a compression σN
// over the section, σ = 100 + σN, σ' = σN - 100 (compression positive), α =
// 200/(100 + σN) (to 4 decimals): h_ef = 2 hw/α for 1.4 <= α <= 4 and never
// less than twice the compressed part h_c = hw/α, all of the web (2 hw) when
// both edges are compressed.
//   σN 0: α 2, h_ef 1000; σN 20: α 1.6667, 1199.98; σN 60: α 1.25, 2·800 =
//   1600 (hw = 1000 by the rule alone); σN 100: α 1, 2000; σN 150: α 0.8,
//   2000.
TEST(WebPanel, EffectiveHeightIsNeverLessThanTwiceTheCompressedPart) {
    const double M = 100.0 * 3954933333.0 / 500.0;
    const double A = 1000 * 10 + 2 * 300 * 20;
    struct Case {
        double sigmaN, hEf;
    };
    const Case cases[] = {{0, 1000}, {20, 2000 / 1.6667}, {60, 1600}, {100, 2000}, {150, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigmaN);
        WebPanelResult out;
        Fun_web_panel(Welded(), Welded(), 0, 0, M, M, 0, -c.sigmaN * A, kRy, kRs, kE, 3000, 0, 1.0, out);
        EXPECT_NEAR(out.HEf, c.hEf, 1e-6);
        EXPECT_NEAR(out.Sigma, 100 + c.sigmaN, 1e-3);
    }
}

TEST(WebPanel, SectionWithoutPropertiesCannotPass) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();  // the property routine may name the refusal
    SectionRecord broken = Welded();
    broken.tw = -1;
    WebPanelResult out;
    EXPECT_TRUE(
        std::isnan(Fun_web_panel(broken, broken, 0, 0, 1e8, 1e8, 0, 0, kRy, kRs, kE, 1000, 0, 1.0, out)));
}

}  // namespace
