// The planes of a tube through Check_profil with the perform flags the
// window sets: a rectangular tube the user turned by 90° under Mz is the
// listed tube under My, position by position of the same plane; a round
// tube bent in both planes is bent by the resultant of its moments, and
// with lengths of their own in the two planes each plane is checked with
// the whole resultant (СП 16.13330.2017 п. 9.1.1, 9.2.2, 9.2.10, 9.4.7,
// table 32). Steel C245 (Ry 240 MPa), E 206000 MPa, class 1 or 2.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "checks/check_applicability.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;

using Factors = decltype(checks::UtilisationTable::factor);

// One row on one element of length L (μ of the planes XZ and XY) through
// the window's run, any box answered.
Factors RunTube(int series, const std::string& size, int orientation, int cls, double L,
                project::SelectProfData::Forces forces, int& status, double muXZ = 1, double muXY = 1) {
    return driver_testing::RunTube(series, size, orientation, forces,
                                   {.cls = cls, .L = L, .muXZ = muXZ, .muXY = muXY, .anyBox = true}, &status);
}

// Rectangular 250×150×6 at L 8 m under 60 kN·m and at L 4 m under 40 kN·m,
// N from -300 to -60 kN, classes 1 and 2: listed under My against turned by
// the user under Mz. Every kind the rows reach gives, at every position, the
// listed factor of the same plane: compressed-bent rows exchange the
// positions of the planes XZ and XY (shear 1/2, formulas (121)/(120) 6/7,
// the walls 9/10, table 32 11/12); strength 0 and formula (44) 4 stay.
// (The walls of the moment's plane of the turned tube failed at 1.0827 listed
// against 0.9209 turned at N -150 kN, L 8 m.)
TEST(TubePlanesThroughTheWindow, TurnedRectangularTubeIsTheListedOne) {
    const struct { double L, M; } members[] = {{8000, 60}, {4000, 40}};
    for (const int cls : {1, 2})
        for (const auto& m : members)
            for (double N = -300; N <= -60; N += 20) {
                SCOPED_TRACE("class " + std::to_string(cls) + " L " + std::to_string(m.L) + " N " +
                             std::to_string(N));
                int listedStatus = 0, turnedStatus = 0;
                const Factors listed = RunTube(sectiondata::kSeriesRectTube, "250*150", 0, cls, m.L,
                                               {N, m.M, 0, 0, 0}, listedStatus);
                const Factors turned = RunTube(sectiondata::kSeriesRectTube, "250*150", 1, cls, m.L,
                                               {N, 0, 0, m.M, 0}, turnedStatus);
                EXPECT_EQ(listedStatus, turnedStatus);
                ASSERT_GT(listed[checks::kCompressedBent][0], 0);
                for (int k = 0; k < 16; ++k) {
                    int mirrored = k;
                    for (const auto& [a, b] :
                         {std::pair{1, 2}, std::pair{6, 7}, std::pair{9, 10}, std::pair{11, 12}}) {
                        if (k == a) mirrored = b;
                        if (k == b) mirrored = a;
                    }
                    const double u = listed[checks::kCompressedBent][static_cast<std::size_t>(k)];
                    EXPECT_NEAR(turned[checks::kCompressedBent][static_cast<std::size_t>(mirrored)], u,
                                1e-9 + 1e-9 * std::fabs(u))
                        << k;
                }
            }
}

// Round 219×6, L 3 m, through the window: My = Mz = 20 kN·m with N -300 kN
// is the member under My = 28.284 kN·m alone (the resultant), in every kind
// and position the row reaches; by formula (106) (300000/4015 +
// 28.2843e6/208104.8)/240 = 0.87764 (the sum of the planes gave 1.11222).
// Bent (N 0), My 30, Mz 20 kN·m: 36.0555e6/208104.8/240 = 0.72191.
TEST(TubePlanesThroughTheWindow, RoundTubeTakesTheResultantMoment) {
    const double r = std::sqrt(2.0) * 20;
    int status = 0;
    const Factors both =
        RunTube(sectiondata::kSeriesRoundTube, "219", 0, 1, 3000, {-300, 20, 0, 20, 0}, status);
    ASSERT_EQ(status, checks::kStatusPassed);
    const Factors one = RunTube(sectiondata::kSeriesRoundTube, "219", 0, 1, 3000, {-300, r, 0, 0, 0}, status);
    EXPECT_NEAR(both[checks::kCompressedBent][0], 0.87764, 2e-4);
    for (int g = 0; g < checks::kElementKindCount; ++g)
        for (std::size_t k = 0; k < both[static_cast<std::size_t>(g)].size(); ++k)
            EXPECT_NEAR(both[static_cast<std::size_t>(g)][k], one[static_cast<std::size_t>(g)][k], 1e-9)
                << g << " " << k;
    const Factors bent = RunTube(sectiondata::kSeriesRoundTube, "219", 0, 1, 3000, {0, 30, 0, 20, 0}, status);
    EXPECT_NEAR(bent[checks::kBending][0], 0.72191, 2e-4);
}

// Positions of the tube list of compressed-bent elements.
constexpr std::size_t kStability121 = 6, kStability120 = 7, kSlendernessXZ = 11, kSlendernessXY = 12;

// Round 219×6 of ГОСТ Р 58064 (A = 4015 mm², I = 2278.7 cm⁴, W = 208.10 cm³,
// i = 75.34 mm), C245 (Ry 240, E 206000), class 1, lengths of their own in
// the planes XZ (l_x) and XY (l_y). The resultant bends the tube in its own
// plane, whose length lies between the two: each plane is checked with the
// whole resultant (φe, α of table 32), and formulas (121), (120) take the
// larger of the resultant wholly in the plane XZ and wholly in XY. The long
// plane kept its moment only while |My| ≥ |Mz|.
//   L 10 m, μ 1/0.5, N -160 kN, |M| 22 kN·m: λx = 132.73, λ̄x = 4.5307,
//   φx = 7.6/4.5307² = 0.370; λy = 66.37, λ̄y = 2.2653, φy = 0.842.
//   m = 22e6/160e3·4015/208104 = 2.653; plane XZ: η = 1.35 − 0.05·2.653 −
//   0.01·2.347·4.531 = 1.1110, m_ef = 2.9475, φe,x (table Д.3, λ̄ 4.5..5,
//   m_ef 2.5..3) = 0.1926; plane XY: η = 1.1642, m_ef = 3.0886, φe,y = 0.2954.
//   Table 32 XZ: α = 160000/(0.1926·4015·240) = 0.8621, λu = 180 − 60·0.8621
//   = 128.27, 132.73/128.27 = 1.0348 (turned past 45° it fell to the central
//   α = 0.5: 132.73/150 = 0.8849); XY: α = 0.5621, 66.37/146.27 = 0.4537.
//   (120): 0.8621 (φe,x); (121): δx = 1 − 0.1·160000·4.5307²/(4015·240) =
//   0.6592, 22e6/(1.26·0.6592·208104·240) + 160000/(0.842·4015·240) = 0.5304
//   + 0.1972 = 0.7276.
//   L 6 m, μ 1/0.5, N -300 kN, |M| 33 kN·m: λ̄x = 2.7184, φx = 0.763, λ̄y =
//   1.3592, φy = 0.941; m = 2.122, φe,x (m_ef 2.4736) = 0.3059, φe,y (m_ef
//   2.5566) = 0.3942. (120): 300000/(0.3059·4015·240) = 1.0179 (past 45° it
//   took 33e6/(1.26·0.9425·208104·240) + 300000/(0.763·4015·240) = 0.9644);
//   (121): δx = 0.7699, 0.6811 + 0.3308 = 1.0119; table 32 XZ: α = 1.018
//   held at 1, 79.64/120 = 0.6637; XY: α = 0.7897, 39.82/132.62 = 0.3003.
// With μ 0.5/1 the planes exchange their positions.
TEST(TubePlanesThroughTheWindow, RoundTubeOfUnequalLengthsKeepsTheMomentOfEachPlane) {
    struct Case {
        double L, N, M;
        std::array<double, 4> factors;  // (121), (120), table 32 XZ, XY
        int status;
    };
    const Case cases[] = {
        {10000, -160, 22, {0.7276, 0.8621, 1.0348, 0.4537}, checks::kStatusFailed},
        {6000, -300, 33, {1.0119, 1.0179, 0.6637, 0.3003}, checks::kStatusFailed},
    };
    const double degree = std::acos(-1.0) / 180;
    for (const Case& c : cases)
        for (const bool exchanged : {false, true})
            for (const double angle : {0.0, 44.9, 45.1, 90.0}) {
                SCOPED_TRACE("L " + std::to_string(c.L) + (exchanged ? " μ 0.5/1" : " μ 1/0.5") + " at " +
                             std::to_string(angle) + "°");
                int status = 0;
                const Factors f =
                    RunTube(sectiondata::kSeriesRoundTube, "219", 0, 1, c.L,
                            {c.N, c.M * std::cos(angle * degree), 0, c.M * std::sin(angle * degree), 0},
                            status, exchanged ? 0.5 : 1, exchanged ? 1 : 0.5);
                EXPECT_EQ(status, c.status);
                const auto& u = f[checks::kCompressedBent];
                const std::array<std::size_t, 4> at =
                    exchanged ? std::array<std::size_t, 4>{kStability120, kStability121, kSlendernessXY,
                                                           kSlendernessXZ}
                              : std::array<std::size_t, 4>{kStability121, kStability120, kSlendernessXZ,
                                                           kSlendernessXY};
                for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(u[at[k]], c.factors[k], 5e-4) << at[k];
            }
}

// The moment turned from 40° to 50° from My in steps of 1°, with μ 1/0.5 and
// 0.5/1 (the members above): no position jumps (a turn of 1° changes either
// component by at most |M|·sin 1° = 1.75 %), and none is below the member
// under either component alone. My = 15.53 kN·m alone, the component at
// 45.1° of the first member, gives table 32 of its plane: m = 1.873, φe,x =
// 0.2239, α = 0.7417, 132.73/(180 − 60·0.7417) = 0.9796.
TEST(TubePlanesThroughTheWindow, RoundTubeMomentTurnedByDegrees) {
    const struct { double L, N, M; } members[] = {{10000, -160, 22}, {6000, -300, 33}};
    const double degree = std::acos(-1.0) / 180;
    for (const auto& m : members)
        for (const bool exchanged : {false, true}) {
            const double muXZ = exchanged ? 0.5 : 1, muXY = exchanged ? 1 : 0.5;
            auto run = [&](double My, double Mz) {
                int status = 0;
                const Factors f = RunTube(sectiondata::kSeriesRoundTube, "219", 0, 1, m.L,
                                          {m.N, My, 0, Mz, 0}, status, muXZ, muXY);
                return f[checks::kCompressedBent];
            };
            std::array<double, checks::kMaxChecksPerKind> previous{};
            for (int angle = 40; angle <= 50; ++angle) {
                SCOPED_TRACE("L " + std::to_string(m.L) + (exchanged ? " μ 0.5/1" : " μ 1/0.5") + " at " +
                             std::to_string(angle) + "°");
                const double My = m.M * std::cos(angle * degree), Mz = m.M * std::sin(angle * degree);
                const auto u = run(My, Mz);
                const auto alongY = run(My, 0), alongZ = run(0, Mz);
                for (const std::size_t k :
                     {std::size_t{0}, kStability121, kStability120, kSlendernessXZ, kSlendernessXY}) {
                    ASSERT_GT(u[k], 0) << k;
                    EXPECT_GE(u[k], alongY[k] - 1e-9) << k;
                    EXPECT_GE(u[k], alongZ[k] - 1e-9) << k;
                    if (angle > 40) {
                        EXPECT_LE(std::fabs(u[k] - previous[k]), 0.0175 * u[k] + 1e-9) << k;
                    }
                }
                previous = u;
            }
        }
    int status = 0;
    const Factors alone = RunTube(sectiondata::kSeriesRoundTube, "219", 0, 1, 10000,
                                  {-160, 22 * std::cos(45.1 * degree), 0, 0, 0}, status, 1, 0.5);
    EXPECT_NEAR(alone[checks::kCompressedBent][kSlendernessXZ], 0.9796, 5e-4);
}

// A round tube's factors depend on the size of its moment alone, whatever
// its direction and the lengths of the planes: the kind of its rows too.
// N -10 kN with |M| 11.78 kN·m is bent beyond m_ef = 20 (m = 11.78e6/1e4·
// 4015/208104 = 22.73, η = 1.1, m_ef = 25.0): a bending row that keeps the
// compressed-bent checks out of the moment's plane. Turned by 45° each
// component alone gives m_ef = 17.7, and the row went to the full
// compressed-bent run. Tension-bent and bent rows alike.
TEST(TubePlanesThroughTheWindow, RoundTubeFactorsDoNotDependOnTheMomentsDirection) {
    const struct {
        double L, muXZ, muXY, N, M;
    } members[] = {
        {6000, 1, 1, -10, 11.78}, {6000, 1, 0.5, -10, 11.78}, {6000, 0.5, 1, -300, 33},
        {4000, 1, 0.7, 200, 30},  {4000, 1, 1, 0, 40},
    };
    const double degree = std::acos(-1.0) / 180;
    for (const auto& m : members) {
        int status0 = 0;
        const Factors at0 = RunTube(sectiondata::kSeriesRoundTube, "219", 0, 1, m.L, {m.N, m.M, 0, 0, 0},
                                    status0, m.muXZ, m.muXY);
        for (const double angle : {30.0, 45.0, 60.0, 90.0, 135.0}) {
            SCOPED_TRACE("N " + std::to_string(m.N) + " μ " + std::to_string(m.muXZ) + "/" +
                         std::to_string(m.muXY) + " at " + std::to_string(angle) + "°");
            int status = 0;
            const Factors f =
                RunTube(sectiondata::kSeriesRoundTube, "219", 0, 1, m.L,
                        {m.N, m.M * std::cos(angle * degree), 0, m.M * std::sin(angle * degree), 0}, status,
                        m.muXZ, m.muXY);
            EXPECT_EQ(status, status0);
            for (int g = 0; g < checks::kElementKindCount; ++g)
                for (std::size_t k = 0; k < f[static_cast<std::size_t>(g)].size(); ++k) {
                    const double expected = at0[static_cast<std::size_t>(g)][k];
                    EXPECT_NEAR(f[static_cast<std::size_t>(g)][k], expected,
                                1e-9 + 1e-9 * std::fabs(expected))
                        << g << " " << k;
                }
        }
    }
}

}  // namespace
