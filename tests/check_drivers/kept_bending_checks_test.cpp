// A composed tee with a given step of its stiffeners checks the panel of its
// web between its flange and its plate in every kind. Through Check_profil
// with the window's flags, Krn 0.725 of a new project, γc = γn = 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using driver_testing::RowOf;
using project::SelectProfData;

// A tee 35БТ1 (tw 6, web 164 up to the flange 174 x 9, root radius 14) with
// a plate 200 x 10 at the end of its stem (composed kind 0) or turned over
// with the plate on top (kind 1), C245, 3 m, stiffeners given 1000 mm
// apart: every kind of row is checked (no box, no factor that is no
// number). The panel of the web lies between the tee's flange and the
// plate, in the section with the plate (A 4634 mm², Ix 29391700 mm⁴, y0
// 97.887 mm from the tee's flange, H 183 mm).
//  - My = 30, Qz = 50: web edges -30e6·(97.887 - 9)/Ix = -90.726 and
//    30e6·(183 - 97.887 - 10)/Ix = 76.668 MPa, α = 1.8451, h_ef of σcr =
//    2·164/1.8451 = 177.77, λ̄w = 177.77/6·√(240/206000) = 1.01131; δ =
//    0.8·(174/177.77)·1.5³ = 2.6427, c_cr = 33.718 (table 12), σcr =
//    33.718·240/1.01131² = 7912 MPa; τ = 50000/(6·164) = 50.813, λ̄d =
//    164/6·0.0341328 = 0.93296, μ = 1000/164, τcr = 10.3·(1 + 0.76/μ²)·
//    139.2/λ̄d² = 1680.9 MPa: √((90.726/7912)² + (50.813/1680.9)²) =
//    0.03233 (check 11). The step against its limit (п. 8.5.9): λ̄w of
//    the web (150/6·0.0341328 = 0.853) is below 3.2, and the flange that
//    My compresses is stable between its ends (λ̄b = 0.0341328·3000/174 =
//    0.5885 <= δ = 0.35 + 0.0032·19.33 + (0.76 - 0.02·19.33)·174/173.5 =
//    0.786): 1000/(3·150) = 2.2222 (check 12); a row of shear alone has
//    no compressed flange: 1000/(2.5·150) = 2.6667.
//  - Tension-bent, N = +100 kN beside them: σN = 100000/4634 = 21.580,
//    edges -69.146 and 98.248, α = 2.42087, h_ef = 135.49, λ̄w = 0.77077,
//    δ = 3.4675, c_cr = 34.254, σcr = 13838 MPa: √((69.146/13838)² +
//    0.030230²) = 0.03064 (position 6 of its list, which was no number).
// The tee turned over under the opposite forces is the same member seen
// from the other side: its panel gives the same factor.
TEST(KeptBendingChecks, AComposedTeeWithItsStiffenerStepIsCheckedInEveryKind) {
    struct RowCase {
        const char* name;
        SelectProfData::Forces forces;
    };
    const RowCase rows[] = {{"bending", {0, 30, 50, 0, 0}},        {"shear", {0, 0, 50, 0, 0}},
                            {"tension-bent", {100, 30, 50, 0, 0}}, {"compressed-bent", {-100, 30, 50, 0, 0}},
                            {"compressed", {-100, 0, 0, 0, 0}},    {"tensioned", {100, 0, 0, 0, 0}}};
    double panelOf[2] = {0, 0};
    for (const int kind : {0, 1}) {
        for (const RowCase& rc : rows) {
            SCOPED_TRACE(std::string(rc.name) + ", composed kind " + std::to_string(kind));
            testing_support::ScriptedMessageBoxes boxes;  // any box fails the test
            Project p;
            p.SetSteel("C245");
            p.SetWelds();
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesTeeB);
            p.data->SectionKind = project::kSectionComposed;
            p.data->Series = sectiondata::kSeriesTeeB;
            p.data->ComposedKind = kind;
            p.data->PlateWidth = 200;
            p.data->PlateThickness = 10;
            p.data->QyPosition = 2;
            p.data->Krn = 0.725;
            driver_testing::WindowFlags(p);
            driver_testing::WindowWeldFlags(p);
            p.data->EdgeStepGiven = 1;
            p.data->EdgeStep = 1000;
            SelectProfData::Forces f = rc.forces;
            // The turned tee under the opposite moment and shear.
            if (kind == 1) f[1] = -f[1], f[2] = -f[2];
            p.AddRow(p.AddElement(3000), f);
            std::uint8_t flag = 0;
            const int status = checks::Check_profil(p.ctx, RowOf(sectiondata::kSeriesTeeB, "35БТ1"), 0, flag);
            EXPECT_TRUE(status == checks::kStatusPassed || status == checks::kStatusFailed) << status;
            for (int g = 0; g < checks::kElementKindCount; ++g)
                for (int k = 0; k < checks::kMaxChecksPerKind; ++k)
                    EXPECT_TRUE(std::isfinite(
                        p.utilisation->factor[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)]))
                        << g << "/" << k;
            const auto& bending = p.utilisation->factor[checks::kBending];
            if (std::string(rc.name) == "bending") {
                EXPECT_NEAR(bending[11], 0.03233, 5e-5);
                EXPECT_NEAR(bending[12], 1000.0 / 450, 1e-9);
                panelOf[kind] = bending[11];
            }
            if (std::string(rc.name) == "shear") {
                EXPECT_NEAR(bending[12], 1000.0 / 375, 1e-9);
            }
            if (std::string(rc.name) == "tension-bent") {
                EXPECT_NEAR(p.utilisation->factor[checks::kTensionBent][6], 0.03064, 5e-5);
            }
        }
    }
    EXPECT_DOUBLE_EQ(panelOf[0], panelOf[1]);
}

}  // namespace
