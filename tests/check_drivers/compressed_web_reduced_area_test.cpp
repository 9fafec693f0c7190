// The reduced area of a slender web in a centrally compressed welded I
// (СП 16.13330.2017 п. 7.3.6, formula (34)): of the web's height h_ef only
// h_d = tw·√(E/Ry)·(λ̄uw − (λ̄uw − 1.2 − 0.15·λ̄)(λ̄w/λ̄uw − 1)) counts in the
// stability checks. The formula falls with λ̄w and passes zero: a web past
// that keeps no part of its height, never less. Taken as it came, h_d < 0
// gave an area A_d below that of the flanges, then below zero, and the
// stability checks 1 and 2 vanished (a negative factor never rises above
// the −1 a result starts from), and with them the status of the web's local
// stability that takes theirs: such a web passed. Through Check_profil with
// the window's flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "tests/check_drivers/welded_design_fixture.h"
#include "tests/check_drivers/welded_design_judge.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

constexpr int kStabilityYZ = 1, kStabilityXZ = 2, kWebLocal = 3;

struct Factors {
    int status = 0;
    double yz = 0, xz = 0;
    double webStatus = 0;  // the factor of the check whose status the web's local stability takes
};

// С345, a column of 6 m, μ 1 in the web's plane and 0.5 out of it, N −1200
// kN; a web hw x 4 mm between flanges 240 x 5 mm.
Factors Column(double hw) {
    testing_support::ScriptedMessageBoxes boxes;
    welded_testing::WeldedProject p("C345", 320);
    const int e = p.AddElement(6000, 1, 0.5);
    p.AddRow(e, {-1200, 0, 0, 0, 0});
    p.weldedSection = {4, hw, 240, 5, 240, 5, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    Factors f;
    f.status = welded_testing::WholeCheck(p);
    const checks::UtilisationTable& u = *p.utilisation;
    f.yz = u.factor[checks::kCentrallyCompressed][kStabilityYZ];
    f.xz = u.factor[checks::kCentrallyCompressed][kStabilityXZ];
    f.webStatus = u.StatusFactor(checks::kCentrallyCompressed, kWebLocal);
    return f;
}

// Web 3600 x 4: λ̄w = 3600/4·√(340/206000) = 900·0.040626 = 36.56 (Ry 340
// MPa of a 5 mm plate, table В.3); λ̄uw = 2.3 (table 9 at λ̄ above 3.1), and
// h_d = 4·24.615·(2.3 − (2.3 − 1.2 − 0.15·3.5)(36.56/2.3 − 1)) = 98.46·(2.3 −
// 0.575·14.90) = −617 mm: none of the web counts, A_d = 2·240·5 = 2400 mm².
// Out of the web's plane: Iy = 2·5·240³/12 + 3600·4³/12 = 11.539e6 mm⁴, A =
// 2400 + 14400 = 16800 mm², iy = 26.21 mm, λy = 3000/26.21 = 114.5, λ̄ =
// 4.650; curve c of a welded I (table 7): δ = 9.87·(1 − 0.04 + 0.14·4.650) +
// 4.650² = 37.53, φy = 0.5·(37.53 − √(37.53² − 39.48·4.650²))/4.650² =
// 0.323; check 1 = 1.2e6/(0.323·2400·340) = 4.553. In the web's plane φx =
// 1 (λ̄x = 0.27): check 2 = 1.2e6/(2400·340) = 1.471. The web fails with
// check 1, and so does the section (before: 1 and 2 not computed, the
// section failed only its flanges by 1.7 %, the design took the web).
TEST(CompressedWebReducedArea, AWebPastZeroKeepsNoneOfItsHeightAndNoLess) {
    const Factors f = Column(3600);
    EXPECT_NEAR(f.yz, 4.553, 0.001);
    EXPECT_NEAR(f.xz, 1.471, 0.001);
    EXPECT_NEAR(f.webStatus, f.yz, 1e-12);
    EXPECT_EQ(f.status, checks::kStatusFailed);
}

// The web from 400 to 4000 mm (λ̄w 4.1 to 40.6, h_d reaching 0 near 1030
// mm): the stability out of the web's plane rises with the web's slenderness
// (φy falls, and A_d with h_d, then stays that of the flanges), in steps no
// larger than the φ of three decimals and the 20 mm of the sweep give (under
// 2 %), and neither stability check ever vanishes. At 3500 mm check 1 was
// 332 (h_d → 0⁻, A_d just above 0), from 3550 mm on it was not computed.
TEST(CompressedWebReducedArea, StabilityRisesWithTheWebsSlendernessAndNeverVanishes) {
    std::vector<Factors> sweep;
    for (double hw = 400; hw <= 4000; hw += 20) {
        SCOPED_TRACE(hw);
        const Factors f = Column(hw);
        ASSERT_TRUE(checks::UtilisationTable::IsComputed(f.yz));
        ASSERT_TRUE(checks::UtilisationTable::IsComputed(f.xz));
        EXPECT_GT(f.yz, 0);
        EXPECT_GT(f.xz, 0);
        EXPECT_LT(f.yz, 5);  // at most N/(φy·A_f·Ry) of the most slender: 4.9
        if (!sweep.empty()) {
            const Factors& g = sweep.back();
            EXPECT_GE(f.yz, g.yz * (1 - 1e-12));
            EXPECT_LT(f.yz, g.yz * 1.02);
            EXPECT_LT(std::abs(f.xz / g.xz - 1), 0.02);
        }
        sweep.push_back(f);
    }
    EXPECT_EQ(sweep.size(), std::size_t{181});
}

}  // namespace
