// The web panel between transverse stiffeners (СП 16.13330.2017 п. 8.5.3,
// formula (80) σcr = c_cr Ry/λ̄w² with λ̄w of the height h_ef) takes for the
// stress ratio α = (σ - σ')/σ of its edges h_ef = 2 hw/α where 1.4 <= α <= 4,
// and never less than twice the compressed part h_c = hw/α: below α = 1.4
// the web is compressed over more than 71 % of its height, and σcr of a web
// in pure bending (h_ef = hw, about twice the value just above 1.4) passed
// it. Widening the tension flange compresses more of the web, and the factor
// rises on through α = 1.4. Through Check_profil with the window's flags:
// bending check 11 and tension-bent position 6, the stiffeners' step given.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

constexpr int kBendingWeb = 11, kTensionBentWeb = 6;

// A welded member of one element, L 6 m, a restraint of the compressed
// flange every 3 m, stiffeners every 1000 mm, one row: the factor of the
// web panel of `kind` at `position`.
double WebFactor(const char* steel, const sectiondata::SectionRecord& s, project::SelectProfData::Forces f,
                 int kind, int position) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();  // the warnings of the lateral-torsional stability
    driver_testing::Project p;
    p.data->SectionKind = project::kSectionWeldedI;
    p.data->Series = sectiondata::kSeriesNone;
    p.SetSteel(steel);
    p.SetWelds();
    p.weldedSection = s;
    p.data->QyPosition = 2;
    p.data->EdgeStep = 1000;
    p.data->EdgeStepGiven = 1;
    driver_testing::WindowFlags(p);
    driver_testing::WindowWeldFlags(p);
    const int e = p.AddElement(6000);
    p.data->l_c[static_cast<std::size_t>(e)] = 3000;
    p.AddRow(e, f);
    std::uint8_t flag = 0;
    checks::Check_profil(p.ctx, 0, 0, flag);
    return p.utilisation->factor[kind][position];
}

sectiondata::SectionRecord Plates(double tw, double hw, double b1, double t1, double b2, double t2) {
    return {tw, hw, b1, t1, b2, t2, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
}

// Web 1000 x 8, compressed flange 200 x 12, tension flange b2 x 20, C245
// (Ry 240, Rs 139.2 MPa), My 925 kN·m, Qz 100 kN, a = 1000 mm; σ at the web's
// edges -M(y0 - t1)/Ix and M(H - y0 - t2)/Ix, y0 to 0.1 mm as the section's
// properties give it; c_cr = 30 (δ = 0.8 (200/h_ef)(12/8)³ < 0.8); τ = 100 000/
// 8000 = 12.5 MPa, τcr = 10.3·1.76·139.2/(1000/8·√(240/206 000))² = 138.62.
//   b2 582: y0 726.2, Ix 3 297 460 412 mm⁴: σ = 200.347, σ' = -80.172,
//   α = 1.4002, h_ef = 2·1000/1.4002 = 1428.37, λ̄w = 6.0943, σcr = 193.86:
//   √((200.347/193.86)² + (12.5/138.62)²) = 1.0374;
//   b2 600: y0 731.0, Ix 3 328 455 467 mm⁴: σ = 199.815, σ' = -78.092,
//   α = 1.3908, h_c = 719.0, h_ef = 2 h_c = 1438.02, λ̄w = 6.1355, σcr =
//   191.27: 1.0486 (with h_ef = hw: 0.513, where 582 failed and 600 passed).
// From b2 560 to 640 by 2 mm the factor never falls.
TEST(WebCompressedHeight, TheBentWebBelowAlpha14TakesTwiceItsCompressedPart) {
    EXPECT_NEAR(WebFactor("C245", Plates(8, 1000, 200, 12, 582, 20), {0, 925, 100, 0, 0}, checks::kBending,
                          kBendingWeb),
                1.0374, 2e-4);
    EXPECT_NEAR(WebFactor("C245", Plates(8, 1000, 200, 12, 600, 20), {0, 925, 100, 0, 0}, checks::kBending,
                          kBendingWeb),
                1.0486, 2e-4);
    double previous = 0;
    for (double b2 = 560; b2 <= 640; b2 += 2) {
        SCOPED_TRACE(b2);
        const double u = WebFactor("C245", Plates(8, 1000, 200, 12, b2, 20), {0, 925, 100, 0, 0},
                                   checks::kBending, kBendingWeb);
        EXPECT_GE(u, previous - 1e-9);
        previous = u;
    }
}

// The tension-bent web: 600 x 6 of C345 (Ry 340 at 6 mm), flanges 150 x 10
// and 800 x 40, N +500 kN, My 300 kN·m, Qz 50 kN: A = 37 100 mm², y0 573.7,
// Ix 949 174 466 mm⁴; σ = -(13.477 - 300e6·563.7/Ix) = 164.688, σ' =
// -(13.477 + 300e6·36.3/Ix) = -24.950, α = 1.1515, h_ef = 2·600/1.1515 =
// 1042.12, λ̄w = 1042.12/6·√(340/206 000) = 7.0562, σcr = 30·340/7.0562² =
// 204.86; τ = 13.889, λ̄d = 600/6·0.040626 = 4.0626, τcr = 10.3·(1 +
// 0.76/(1000/600)²)·197.2/4.0626² = 156.73: √(0.80391² + 0.08861²) = 0.8088.
// More tension leaves less of the web compressed: N from 1000 to 2400 kN by
// 50 (through α = 1.4 near 1590 kN) the factor never rises.
TEST(WebCompressedHeight, TheTensionBentWebBelowAlpha14TakesTwiceItsCompressedPart) {
    const sectiondata::SectionRecord s = Plates(6, 600, 150, 10, 800, 40);
    EXPECT_NEAR(WebFactor("C345", s, {500, 300, 50, 0, 0}, checks::kTensionBent, kTensionBentWeb), 0.8088,
                2e-4);
    double previous = 1e9;
    for (double N = 1000; N <= 2400; N += 50) {
        SCOPED_TRACE(N);
        const double u = WebFactor("C345", s, {N, 300, 50, 0, 0}, checks::kTensionBent, kTensionBentWeb);
        EXPECT_GT(u, 0);
        EXPECT_LE(u, previous + 1e-9);
        previous = u;
    }
}

}  // namespace
