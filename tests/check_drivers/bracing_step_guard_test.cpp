// Check 8 (п. 8.4.1 of СП 16.13330.2017) of a cantilever whose compressed
// flange is braced at a step far below any the window takes (a damaged
// file): the check ends, and a flange braced that densely is held as at
// the least step the window takes (10 mm), as by a continuous restraint.
#include <gtest/gtest.h>

#include <cstdint>

#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

// 30Б1 of C245 (Ry 240 MPa, flanges under 20 mm), γc 1, a cantilever of 6 m
// («Консоль», a load at its end on the upper flange) with the row My −60
// kN·m, Qz 10 kN: the lower flange is compressed and braced. The load above
// the braced flange still twists the member about it, so check 8 is at
// least its strength M/(Wc·Ry) = 60e6·(H/2)/(Ix·240) (Wc of the catalogue's
// section) and the same for every step below 10 mm as at 10 mm. A step of
// 1e-321 mm put a brace at every step (a loop that never ended); 0.1 mm
// meshed the member into 60,000 elements whose bound lost its footing
// (0.59 against 0.98 at 1 mm).
TEST(BracingStepGuard, ACantileverBracedBelowTenMillimetresIsCheckedAsAtTen) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const int row = driver_testing::RowOf(sectiondata::kSeriesB, "30Б1");
    ASSERT_GE(row, 0);
    sectiondata::SectionRecord rec;
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    checks::GlobalCatalogue().SetSectionFromRow(rec, row);
    sectiondata::SectionProps props;
    sectiondata::Get_param_sect(rec, props);
    const double strength = 60e6 * (props.H / 2) / (props.Ix * 240);

    double atLeastStep = 0;
    for (const double lc : {10.0, 1e-321, 1e-4, 0.1, 1.0, 9.99}) {
        SCOPED_TRACE(testing::Message() << "l_c " << lc << " mm");
        driver_testing::Project p;
        p.data->Series = sectiondata::kSeriesB;
        p.SetSteel("C245");
        driver_testing::WindowFlags(p);
        p.data->SupportScheme = 1;
        p.data->G1_Count = 0;
        p.data->G1_Load = 0;
        p.data->QyPosition = 0;
        p.AddElement(6000);
        p.data->l_c[0] = lc;
        p.AddRow(0, {0, -60, 10, 0, 0});
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        checks::Check_profil(p.ctx, row, 0, flag);
        const double check8 = p.utilisation->factor[checks::kBending][8];
        EXPECT_GE(check8, (1 - 0.005) * strength);
        if (lc == 10.0) atLeastStep = check8;
        EXPECT_NEAR(check8, atLeastStep, 0.005 * atLeastStep);
    }
}

}  // namespace
