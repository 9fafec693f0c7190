// The flange-to-web welds of a welded I-section belong to the section: their
// legs (п. 14.1.7) and their strength under the shear of every row
// (п. 14.1.16) are checked whatever the kinds of the member's rows, through
// Check_profil with the checks the window performs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "checks/check_applicability.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/numeric.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;

// A welded I-section of web hw x tw and flanges 200 x 10 in C245 (Ry 240
// MPa, E 206000), one element of 3 m, μ 1/1, class 1, γc = γn = 1, welds of
// leg kf (Rwf 180, Rwz 166.5 MPa, βf 0.7, βz 1.0), stiffeners every 1000 mm,
// the checks and weld checks the window performs for a welded I-beam.
struct WeldedMember : Project {
    WeldedMember(double hw, double tw, double kf, project::SelectProfData::Forces forces) {
        project::SelectProfData& d = *data;
        d.SectionKind = project::kSectionWeldedI;
        SetSteel("C245");
        materials.records[0].Ry = 240;
        d.ProfileMaterial.Ry = 240;
        SetWelds();
        d.kf = kf;
        d.QyPosition = 2;
        d.EdgeStepGiven = 1;
        d.EdgeStep = 1000;
        d.CheckCount = {3, 15, 22, 22, 10};
        driver_testing::WindowFlags(*this);
        driver_testing::WindowWeldFlags(*this);
        weldedSection = {tw, hw, 200, 10, 200, 10, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        const int e = AddElement(3000);
        data->l_c[e] = 1000;
        AddRow(e, forces);
    }
    int Check() {
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, 0, 0, flag);
    }
};

struct KindCase {
    const char* kind;
    project::SelectProfData::Forces forces;
};

// Legs outside п. 14.1.7 fail the member whatever the kind of its row:
//  - 400 x 4 + 2 x 200 x 10 with kf 8: at most 1.2·4 = 4.8 mm (п. 14.1.7а),
//    8 / 4.8 = 1.6667 (the weld of the web to flange 1, the first of the
//    largest-leg lines);
//  - 400 x 6 + 2 x 200 x 10 with kf 3: at least 4 mm for the thicker part of
//    10 mm (table 38, Ryn up to 285 MPa), 4 / 3 = 1.3333 (the first of the
//    smallest-leg lines).
// With a leg of 4 mm both sections pass every check (8 rows below: 4 / 4.8
// and 4 / 4 for the legs).
TEST(WeldLegs, EveryKindOfRowChecksTheLegsOfTheSection) {
    platform::SetDecimalSeparator('.');
    const KindCase thin[] = {
        {"tension", {300, 0, 0, 0, 0}},
        {"compression", {-300, 0, 0, 0, 0}},
        {"compressed-bent", {-100, 40, 80, 0, 0}},
        {"bending", {0, 40, 80, 0, 0}},
        {"tension-bent", {50, 40, 80, 0, 0}},
    };
    const KindCase shear[] = {
        {"tension", {100, 0, 0, 0, 0}},
        {"compression", {-300, 0, 0, 0, 0}},
        {"compressed-bent", {-100, 40, 300, 0, 0}},
        {"bending", {0, 40, 300, 0, 0}},
        {"tension-bent", {100, 40, 300, 0, 0}},
    };
    struct Section {
        double tw, kf, factor;
        // The box line of the governing leg (0-based). The box lists the 16
        // performed weld positions, 0-7 (the strength) and 16-23 (the legs):
        // line 8 is position 16, the largest leg of the web to flange 1;
        // line 12 is position 20, the smallest leg of the same weld.
        int line;
        const KindCase* cases;
    };
    const Section sections[] = {{4, 8, 8 / 4.8, 8, thin}, {6, 3, 4.0 / 3, 12, shear}};
    for (const Section& sec : sections)
        for (int i = 0; i < 5; ++i) {
            const KindCase& c = sec.cases[i];
            SCOPED_TRACE(std::string(c.kind) + ", tw " + std::to_string(sec.tw));
            testing_support::ScriptedMessageBoxes boxes;
            WeldedMember bad(400, sec.tw, sec.kf, c.forces);
            EXPECT_EQ(bad.Check(), checks::kStatusFailed);
            EXPECT_NEAR(bad.utilisation->weld_factor, sec.factor, 1e-9);
            EXPECT_EQ(bad.utilisation->weld_element, 0);
            ASSERT_EQ(bad.host.weldLines.size(), 16u);
            EXPECT_EQ(bad.host.weldLines[static_cast<std::size_t>(sec.line)],
                      (std::pair<std::string, bool>(sec.factor > 1.5 ? " 1.67" : " 1.33", true)));

            WeldedMember good(400, sec.tw, 4, c.forces);
            EXPECT_EQ(good.Check(), checks::kStatusPassed);
            EXPECT_LE(good.utilisation->weld_factor, 1.0);
            EXPECT_FALSE(good.host.weldLines.empty());
        }
}

// The weld strength under the shear of a row of every kind: 400 x 4 + 2 x
// 200 x 10, Qz 80 kN, kf 4. S1 = (210 - 5)·200·10 = 410000 mm³, Ix =
// 4·400³/12 + 2·(200·10³/12 + 2000·205²) = 189466667 mm⁴, T = 80000·410000 /
// Ix = 173.117 N/mm; the weld metal 2·0.7·4·180 = 1008 N/mm: 0.1717; the
// fusion boundary 2·1.0·4·166.5 = 1332 N/mm: 0.1300.
TEST(WeldLegs, TheWeldsCarryTheShearOfATensionBentRow) {
    testing_support::ScriptedMessageBoxes boxes;
    platform::SetDecimalSeparator('.');
    WeldedMember p(400, 4, 4, {50, 40, 80, 0, 0});
    EXPECT_EQ(p.Check(), checks::kStatusPassed);
    ASSERT_EQ(p.host.weldLines.size(), 16u);
    EXPECT_EQ(p.host.weldLines[0].first, " 0.17");
    EXPECT_EQ(p.host.weldLines[1].first, " 0.13");
    EXPECT_EQ(p.host.weldLines[4].first, " 0.17");  // flange 2, no local load
}

// A composed beam, 35Б2 of ГОСТ Р 57837 with a plate 370 x 5 under its lower flange (C255), kf
// = 8 mm: the welds of the plate to the flange take a leg of at most 1.2·5 = 6 mm (п. 14.1.7а),
// 8 / 6 = 1.3333, whether the member is tensioned or compressed (only its bent rows checked
// them). With kf = 5 mm (at most 6, at least 4 by table 38 for the thicker part, the flange of
// 11 mm) the legs pass.
TEST(WeldLegs, AComposedBeamChecksTheLegsOfItsPlateInTensionAndCompression) {
    for (const double N : {300.0, -300.0}) {
        SCOPED_TRACE(N);
        for (const double kf : {8.0, 5.0}) {
            testing_support::ScriptedMessageBoxes boxes;
            Project p;
            p.SetSteel("C255");
            p.SetWelds();
            p.data->SectionKind = project::kSectionComposed;
            p.data->ComposedKind = 2;
            p.data->Series = sectiondata::kSeriesB;
            p.data->PlateWidth = 370;
            p.data->PlateThickness = 5;
            p.data->kf = kf;
            p.data->CheckCount = {3, 15, 22, 22, 10};
            driver_testing::WindowFlags(p);
            driver_testing::WindowWeldFlags(p);
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
            const int e = p.AddElement(3000);
            p.AddRow(e, {N, 0, 0, 0, 0});
            std::uint8_t flag = 0;
            const int status =
                checks::Check_profil(p.ctx, driver_testing::RowOf(sectiondata::kSeriesB, "35Б2"), 0, flag);
            if (kf == 8) {
                EXPECT_EQ(status, checks::kStatusFailed);
                EXPECT_NEAR(p.utilisation->weld_factor, 8.0 / 6, 1e-9);
            } else {
                EXPECT_LE(common::RoundTo(p.utilisation->weld_factor, 2), 1.0);
            }
        }
    }
}

}  // namespace
