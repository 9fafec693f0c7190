// Stability coefficients against the printed tables of СП 16.13330.2017
// (table Д.1 for φ, table Д.3 for φe) and hand calculations by п. 9.2.
#include "checks/coefficients/stability_coefficients.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/core/message_box.h"
#include "tests/checks/welded_i_section.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::Fun_c;
using checks::Fun_eta_box;
using checks::Fun_phi;
using checks::Fun_phi_e;
using checks::Fun_phi_e_tab;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;
using namespace checks_testing;

struct PhiCase {
    double lambdaBar;
    double a, b, c;  // table Д.1, curves a, b, c
};

TEST(BucklingCoefficient, MatchesTableD1ForTheThreeCurves) {
    const PhiCase cases[] = {
        {0.4, 1.000, 1.000, 0.984}, {1, 0.968, 0.948, 0.901}, {2, 0.877, 0.826, 0.744},
        {3, 0.704, 0.643, 0.562},   {5, 0.304, 0.304, 0.289}, {6, 0.211, 0.211, 0.211},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lambdaBar);
        EXPECT_NEAR(Fun_phi(2, c.lambdaBar, 0), c.a, 0.0015);  // tubes: curve a
        EXPECT_NEAR(Fun_phi(1, c.lambdaBar, 0), c.b, 0.0015);  // I-section in the plane of the web: b
        EXPECT_NEAR(Fun_phi(5, c.lambdaBar, 0), c.b, 0.0015);  // solid rectangle: b
        EXPECT_NEAR(Fun_phi(1, c.lambdaBar, 1), c.c, 0.0015);  // I-section in the plane of the flanges: c
        EXPECT_NEAR(Fun_phi(7, c.lambdaBar, 0), c.c, 0.0015);  // composed tee: c
    }
}

TEST(BucklingCoefficient, NeverExceedsOneAndKeepsTheFormulaBelowTheBound) {
    EXPECT_EQ(Fun_phi(1, 0.39, 0), 1.0);
    // Formula (8) gives 1.0061 for curve a at λ̄ = 0.4; the coefficient is capped.
    EXPECT_EQ(Fun_phi(2, 0.4, 0), 1.0);
    EXPECT_EQ(Fun_phi(1, 0.4, 0), 1.0);
    EXPECT_NEAR(Fun_phi(1, 0.4, 1), 0.9840, 5e-5);
    // Curve c below λ̄ = 5.8: the formula's 0.2302, not 7.6/λ̄² = 0.2299.
    EXPECT_NEAR(Fun_phi(1, 5.75, 1), 0.2302, 5e-5);
    EXPECT_NEAR(Fun_phi(7, 5.75, 0), 0.2302, 5e-5);
}

TEST(PhiETable, ReadsCellsOfTableD3WithTheCorrectedColumns) {
    struct Cell {
        double lambdaBar, mEf, phiE;
    };
    const Cell cells[] = {
        {0.5, 0.1, 0.967},
        {1, 6.5, 0.209},  // m_ef = 6.5 column
        {1, 7, 0.196},    // m_ef = 7.0 column
        {3, 8, 0.135},    // m_ef = 8.0 column
        {14, 8, 0.037},
        {20, 30, 0.026},  // beyond the table: the corner
        // λ̄ = 1.25, m_ef = 7.5: rows 1 and 1.5, columns 7 and 8:
        // (0.196 + 0.175 + 0.182 + 0.163) / 4 = 0.179
        {1.25, 7.5, 0.179},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.lambdaBar << " / " << c.mEf);
        EXPECT_NEAR(Fun_phi_e_tab(c.lambdaBar, c.mEf, 1.0), c.phiE, 1e-9);
    }
    EXPECT_EQ(Fun_phi_e_tab(1, 1, 0.5), 0.5);  // never above φ
}

// Below the first column of table Д.3 (m_ef = 0.1) φe runs linearly to φ at
// m_ef = 0, so that a vanishing moment gives the centrally compressed member:
// λ̄ = 3, φ = 0.6 (below the table's 0.667): φe(0) = 0.6, φe(0.05) = 0.6 +
// (0.6 - 0.6)/2 = 0.6; with φ = 0.8 above it: φe(0) = 0.8, φe(0.05) =
// (0.8 + 0.667)/2 = 0.7335, φe(0.1) = 0.667 (it was 0.667 for every m_ef
// below 0.1).
TEST(PhiETable, BelowTheFirstColumnRunsToPhi) {
    EXPECT_NEAR(Fun_phi_e_tab(3, 0, 0.6), 0.6, 1e-12);
    EXPECT_NEAR(Fun_phi_e_tab(3, 0.05, 0.6), 0.6, 1e-12);
    EXPECT_NEAR(Fun_phi_e_tab(3, 0, 0.8), 0.8, 1e-12);
    EXPECT_NEAR(Fun_phi_e_tab(3, 0.05, 0.8), 0.7335, 1e-12);
    EXPECT_NEAR(Fun_phi_e_tab(3, 0.1, 0.8), 0.667, 1e-12);
}

TEST(ShapeCoefficient, BoxRatioIsHeldAtTheTableEnds) {
    // λ̄ = 2, m = 1 (table Д.2): at r = 1: 1.9 - 0.1 - 0.02*5*2 = 1.6; at r = 0.25: 1.45 - 0.05 - 0.08 = 1.32.
    EXPECT_NEAR(Fun_eta_box(2, 1, 2, 1), 1.6, 1e-12);
    EXPECT_NEAR(Fun_eta_box(0.1, 1, 2, 1), 1.32, 1e-12);
    SectionRecord square;
    square.hw = 200;
    square.tw = 8;
    EXPECT_DOUBLE_EQ(checks::Fun_eta(2, square, 2, 1, 0), checks::Fun_eta(2, square, 2, 1, 1));
}

TEST(PhiE, HandCalculationForAWeldedIBeam) {
    // N = -500 kN, M = 50 kN*m, lef = 6 m in the plane of the web.
    // m = (5e7/5e5) * 8000 / (Ix/212) = 0.688; ix = 175.5 mm, λ̄ = 34.19 * sqrt(240/206000) = 1.167;
    // η (r = 2400/3200 = 0.75, between the values at 0.5 and 1) = (1.58056 + 1.70722)/2 = 1.64389;
    // m_ef = 1.1310; φe by table Д.3 between λ̄ 1 .. 1.5 and m_ef 1 .. 1.25 = 0.6066.
    std::array<double, 2> out{};
    EXPECT_EQ(Fun_phi_e(1, WeldedI(), 5e7, -5e5, 0, 6000, WeldedIProps(), kRy, kE, out), 0);
    EXPECT_NEAR(out[0], 1.1310, 5e-4);
    EXPECT_NEAR(out[1], 0.6066, 5e-4);
}

TEST(PhiE, SectionWithoutSecondMomentIsReportedAndCannotPass) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Программная ошибка. Izz = 0 или Ar = 0", " ", platform::kMbOk | platform::kMbIconError);
    SectionProps p = WeldedIProps();
    p.Ix = 0;
    std::array<double, 2> out{1, 1};
    EXPECT_NE(Fun_phi_e(1, WeldedI(), 5e7, -5e5, 0, 6000, p, kRy, kE, out), 0);
    EXPECT_EQ(out[1], 0.0);
}

TEST(OutOfPlaneCoefficient, HandCalculations) {
    const SectionRecord s = WeldedI();
    const SectionProps p = WeldedIProps();
    std::array<double, 3> out{};
    // c is no longer rounded to 3 decimals nor held at 0.001 at least (a
    // rounded c moved (111) by a factor of up to 5 near N = 0).
    // mx = 100 * 8000 / 1162345 = 0.68827 <= 1: α = 0.7; λ̄y = 3000/44.745 *
    // 0.034133 = 2.288 <= 3.14: β = 1; c = 1/(1 + 0.7*0.68827) = 0.674860.
    // φy = curve c at 2.288 = 0.693.
    Fun_c(1, s, 5e7, -5e5, 3000, 0, 0, p, kRy, kE, out, 0.8);
    EXPECT_EQ(out[0], 0.8);
    EXPECT_NEAR(out[1], 0.693, 1e-9);
    EXPECT_NEAR(out[2], 0.674860, 5e-6);
    // N = -50 kN, M = 200 kN*m: mx = 4000 * 8000 / 1162345 = 27.531 >= 10:
    // c = 1/(1 + 27.531 * 0.693 / 0.8) = 1/24.849 = 0.040243.
    Fun_c(1, s, 2e8, -5e4, 3000, 0, 0, p, kRy, kE, out, 0.8);
    EXPECT_NEAR(out[2], 0.040243, 5e-6);
    // N/c = N (1 + mx φy/φb) = N + |M| A φy/(W φb) does not depend on the
    // rounding: the same (111) at N = -0.06 kN, where mx = 27531.
    Fun_c(1, s, 2e8, -60, 3000, 0, 0, p, kRy, kE, out, 0.8);
    EXPECT_NEAR(60 / out[2], 60 + 2e8 * 8000 / 1162345.0 * 0.693 / 0.8, 1e-3 * 60 / out[2]);
    // φb = 0: no lateral-torsional resistance, c = 0 (the runs stop on φb
    // at 0.01 or below before they divide by it).
    out = {7, 7, 7};
    Fun_c(1, s, 2e8, -5e4, 3000, 0, 0, p, kRy, kE, out, 0.0);
    EXPECT_EQ(out[2], 0.0);
    // Types other than the I-section.
    Fun_c(3, s, 2e8, -5e4, 3000, 0, 0, p, kRy, kE, out, 0.5);
    EXPECT_EQ(out, (std::array<double, 3>{1, 1, 1}));
}

// c never exceeds 1 as the moment vanishes, where β of table 21 exceeds 1:
// then (111) would ask less of the member than (7) of its central
// compression. The welded I above over lef = 6000 mm, its compressed flange
// restrained every 2000 mm: λ̄y = 6000/44.745·0.0341328 = 4.577 > 3.14,
// φy (curve c) = 0.331, φc = φ(π) = 0.53675, β = √(φc/φy) = 1.27343; the
// restrained flange's λ̄ = 2000/44.745·0.0341328 = 1.526 <= 3.14. c_max of
// (114): ρ = (Ix + Iy)/(A·h²) = 262434134/(8000·412²) = 0.193257, It =
// 0.43·(2·200·12³ + 400·8³) = 385280, λy = 44.698, μ = 2 + 0.156·It·λy²/
// (A·h²) = 2.08843, δ = 4ρ/μ = 0.370149.
//   M = 1 N·mm, N = -500 kN: c of (112) = β = 1.27343, c_max = 1: c = 1
//   (it was β, and (111) of a vanishing moment 0.785 of (7));
//   M = 50 kN·m: mx = 0.68826, c = 1.27343/(1 + 0.7·0.68826) = 0.859387,
//   c_max = 2/(1 + δ + √((1 − δ)² + 16/μ·(100/412)²)) = 0.872963: (112).
TEST(OutOfPlaneCoefficient, NeverAboveOneAsTheMomentVanishes) {
    const SectionRecord s = WeldedI();
    const SectionProps p = WeldedIProps();
    std::array<double, 3> out{};
    checks::CTerms t;
    Fun_c(1, s, 1.0, -5e5, 6000, 2000, 2000, p, kRy, kE, out, 0.8, &t);
    EXPECT_NEAR(out[1], 0.331, 1e-9);
    EXPECT_NEAR(t.beta, 1.27343, 5e-6);
    EXPECT_NEAR(out[2], 1.0, 1e-9);
    EXPECT_TRUE(t.capped);
    EXPECT_TRUE(t.betaAboveOne);
    Fun_c(1, s, 5e7, -5e5, 6000, 2000, 2000, p, kRy, kE, out, 0.8, &t);
    EXPECT_NEAR(out[2], 0.859387, 5e-6);
    EXPECT_NEAR(t.cMax, 0.872963, 5e-6);
    EXPECT_FALSE(t.capped);
}

TEST(ConditionalShearForce, Formula) {
    // Q_fic = 7.15e-6 * (2330 - 206000/240) * 1e6 / 0.5 = 7.15e-6 * 1471.667 * 2e6 = 21044.8 N.
    EXPECT_NEAR(checks::Fun_Q_fic(kE, kRy, -1e6, 0.5), 21044.83, 0.01);
}

}  // namespace
