// A transverse load on one flange («Поперечная нагрузка приложена к
// верхнему поясу», QyPosition 0, or to the lower one, 1) puts Mz and Qy on
// that flange alone, which bends about its own axis with its modulus
// b² t/6; on the whole section (2) each flange bends with the section. The
// compressed-bent and tension-bent I-section kinds read it as the bending
// kind does, in the strength by formula (106) (СП 16.13330.2017 п. 9.1.1),
// the tips of the flanges in their local stability (п. 8.5.18, 9.4.7) and
// the stability in two planes, formula (116). Through Check_profil with the
// window's flags.
//
// 30Б1 of ГОСТ Р 57837 (h 298, b 149, tw 5.5, tf 8, r 13, A 40.8 cm²,
// Ix 6318.22 cm⁴, Iy 442 cm⁴) of C245 (Ry 240 MPa), L 1.5 m, My 30, Mz 5 kN·m:
//   My/Wx = 30e6·149/63 182 200 = 70.748 MPa;
//   Mz on one flange: Wf = 149²·8/6 = 29 601 mm³, 5e6/29 601 = 168.911 MPa;
//   Mz on the whole section: Wy = 2·4 420 000/149 = 59 329 mm³, 84.276 MPa;
//   (106) |σ| at each fibre with the stresses that act there: Mz of a
//   load on one flange at that flange's fibre alone (the other flange
//   carries none of it), of a load on the whole section at both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Factors;
using driver_testing::Project;
using driver_testing::RowOf;

constexpr double kA = 4080, kRy = 240;
constexpr double kMyStress = 70.748, kFlangeMz = 168.911, kSectionMz = 84.276;

struct RowRun {
    int status = 0;
    Factors factors{};
    // The strength of the row, position 0 of whichever kinds it reached.
    double Strength() const {
        double u = -1;
        for (int g = checks::kCompressedBent; g <= checks::kTensionBent; ++g) u = std::max(u, factors[g][0]);
        return u;
    }
};

// One row N, My, 0, Mz, 0 on 30Б1 with the load at `position`.
RowRun Run30B1(int position, double N, double My, double Mz = 5) {
    testing_support::ScriptedMessageBoxes boxes;
    Project p;
    p.SetSteel("C245");
    p.data->QyPosition = position;
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    driver_testing::WindowFlags(p);
    p.AddRow(p.AddElement(1500), {N, My, 0, Mz, 0});
    std::uint8_t flag = 0;
    RowRun r;
    r.status = checks::Check_profil(p.ctx, RowOf(sectiondata::kSeriesB, "30Б1"), 0, flag);
    r.factors = p.utilisation->factor;
    return r;
}

// The strength of every kind a row reaches, N swept through zero from both
// sides (bending within 50 N, compressed-bent or tension-bent beyond). A load
// on a flange (My compressing the loaded flange: the upper under +My, the
// lower under -My): the loaded flange's fibre |N/A − 70.748 − 168.911|, the
// other's |N/A + 70.748| (no Mz there), the larger over 240; a load on the
// whole section: (|N|/A + 70.748 + 84.276)/240, where the three add up. A
// member that failed in bending (N = 0: 0.9986) passed with 30 kN of either
// sign (0.677): the bent kinds took Mz over the whole section.
//   N 0: (70.748 + 168.911)/240 = 0.9986; N -30: (7.353 + 239.659)/240 =
//   1.0292, N +30: (239.659 − 7.353)/240 = 0.9679 (tension relieves the
//   compressed loaded flange, and the tensioned one carries no Mz: 78.1/240);
//   N -100: (24.510 + 239.659)/240 = 1.1007; on the whole section N ∓30:
//   (7.353 + 155.024)/240 = 0.6766, N -100: 0.7481.
TEST(FlangeLoadKinds, TheStrengthTakesMzOnTheLoadedFlangeInEveryKind) {
    struct Case {
        int position;
        double sign;  // of My
        double W;
    };
    const Case cases[] = {{0, 1, kFlangeMz}, {1, -1, kFlangeMz}, {2, 1, kSectionMz}};
    for (const Case& c : cases)
        for (const double N : {0.0, -0.04, 0.04, -0.06, 0.06, -1.0, 1.0, -30.0, 30.0, -100.0}) {
            SCOPED_TRACE("load position " + std::to_string(c.position) + ", N " + std::to_string(N));
            const RowRun r = Run30B1(c.position, N, 30 * c.sign);
            const double n = N * 1000 / kA;  // tension positive
            // (The loaded flange's Mz was added at the other flange's fibre
            // too: (|N|/A + 70.748 + 168.911)/240 = 1.0292 at N +30 kN.)
            const double hand =
                c.position == 2 ? (std::fabs(n) + kMyStress + c.W) / kRy
                                : std::max(std::fabs(n - kMyStress - c.W), std::fabs(n + kMyStress)) / kRy;
            EXPECT_NEAR(r.Strength(), hand, 2e-4)
                << "Mz of a load on one flange acts at that flange's fibre alone";
            if (c.position != 2 && N <= -30) {
                EXPECT_EQ(r.status, checks::kStatusFailed);
            }
        }
}

// The local stability of a tensioned flange's overhang (tension-bent check
// 7, п. 8.5.18) at its more compressed tip: N +30 kN, My 30, Mz 5 kN·m.
//   λ̄f = ((149 - 5.5)/2 - 13)/8·√(240/206 000) = 0.25066;
//   load on flange 1: σ = 7.353 - 70.748 - 168.911 = -232.306 MPa, limit
//   0.5·√(240/232.306) = 0.50821: 0.4932;
//   on the whole section: σ = 7.353 - 70.748 - 84.276 = -147.671 MPa, limit
//   0.5·√(240/147.671) = 0.63742: 0.3932.
// In compression (116) rises the same way, the flange's modulus being the
// smaller, and check 15 never falls; the load on the lower flange under -My
// gives what the load on the upper one under +My gives.
TEST(FlangeLoadKinds, TheFlangeTipsTakeMzOnTheLoadedFlange) {
    constexpr int kTensionFlange = 7, kCompressedFlange = 15, kBiaxial = 7;
    EXPECT_NEAR(Run30B1(0, 30, 30).factors[checks::kTensionBent][kTensionFlange], 0.4932, 2e-4);
    EXPECT_NEAR(Run30B1(1, 30, -30).factors[checks::kTensionBent][kTensionFlange], 0.4932, 2e-4);
    EXPECT_NEAR(Run30B1(2, 30, 30).factors[checks::kTensionBent][kTensionFlange], 0.3932, 2e-4);
    for (const double N : {-30.0, -100.0}) {
        SCOPED_TRACE(N);
        const RowRun flange = Run30B1(0, N, 30), mirrored = Run30B1(1, N, -30), section = Run30B1(2, N, 30);
        EXPECT_GT(flange.factors[checks::kCompressedBent][kBiaxial],
                  1.2 * section.factors[checks::kCompressedBent][kBiaxial]);
        for (const int k : {kBiaxial, kCompressedFlange}) {
            EXPECT_GE(flange.factors[checks::kCompressedBent][k], section.factors[checks::kCompressedBent][k])
                << k;
            EXPECT_NEAR(mirrored.factors[checks::kCompressedBent][k],
                        flange.factors[checks::kCompressedBent][k], 1e-9)
                << k;
        }
    }
}

}  // namespace
