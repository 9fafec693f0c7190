// The planes of a tube through Check_profil with the perform flags the
// window sets: a rectangular tube the user turned by 90° under Mz is the
// listed tube under My, position by position of the same plane; a round
// tube bent in both planes is bent by the resultant of its moments
// (СП 16.13330.2017 п. 9.1.1, 9.2.10, 9.4.7, table 32). Steel C245
// (Ry 240 MPa), E 206000 MPa, μ 1/1, class 1 or 2.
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

struct TubeProject : Project {
    int row = 0, step = 0;
    TubeProject(int series, const std::string& size, double wall, int orientation, int cls) {
        UseTubes(series);
        SetSteel("C245");
        data->ElementClass = cls;
        state.TubeOrientation = orientation;
        checks::GlobalCatalogue().SetProfil_Tube(series);
        std::tie(row, step) = TubeOf(size, wall);
        EXPECT_GE(row, 0) << size;
        driver_testing::WindowFlags(*this);
    }
    int Check() {
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, row, step, flag);
    }
};

using Factors = decltype(checks::UtilisationTable::factor);

// One row on one element of length L through the window's run.
Factors RunTube(int series, const std::string& size, int orientation, int cls, double L,
                project::SelectProfData::Forces forces, int& status) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    TubeProject p(series, size, 6, orientation, cls);
    p.AddRow(p.AddElement(L), forces);
    status = p.Check();
    return p.utilisation->factor;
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

}  // namespace
