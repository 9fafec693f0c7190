// The beam model's rows at a support, through the take-over and the check:
// the moment over a support acts with the shear of both sides, and the web's
// equivalent stress (п. 8.2.1, (44)) of an overhang's support is judged with
// the overhang's shear, whichever way round the beam lies.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "loads/model/beam_envelope.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;

// Welded web 600 x 8, flanges 2 x 300 x 20, C255Б, beam 7.5 m on a pin and a
// roller 6 m apart with a 1.5 m overhang, P1 = 814.32 kN 0.05 m from the
// pinned end and P2 = 634.48 kN at the overhang's tip (γf 1, ψ 1, no self
// weight), braced every 0.5 m.
//   Over the roller: M = -634.48·1.5 = -951.72 kN*m. The span side carries
//   R_A - P1 with R_A = (814.32·5.95 - 951.72)/6 = 648.91 kN: -165.41 kN; the
//   overhang side 634.48 kN.
//   I = 8·600³/12 + 2·(300·20³/12 + 300·20·310²) = 1297.6e6 mm4; at the web's
//   edge σ = 951.72e6·300/1297.6e6 = 220.03 MPa; S of a flange 300·20·310 =
//   1.86e6 mm3, τ = 634 480·1.86e6/(1297.6e6·8) = 113.68 MPa.
//   (44) with Ry = 250 MPa of the 8 mm web (С255Б up to 10 mm), γc 1:
//   0.87·√(220.03² + 3·113.68²)/250 = 0.87·295.27/250 = 1.0275: the beam fails.
//   With the span side's shear (the row before a support judged both sides),
//   τ = 29.64 MPa and (44) = 0.87·√(220.03² + 3·29.64²)/250 = 0.7866.
// The mirrored beam (overhang at the left: pin at 1.5 m, roller at 7.5 m, P2
// at 0 and P1 at 7.45 m) gives the same factor.
TEST(BeamModelSupportRows, AnOverhangsShearReachesTheWebCheckWhicheverWayTheBeamLies) {
    struct Case {
        const char* what;
        std::vector<loads::SupportRecord> supports;
        std::vector<loads::PointLoad> loads;
    };
    const Case cases[] = {
        {"overhang at the right",
         {solver_test::Pin(0), solver_test::Roller(6)},
         {{0.05, 0, 814.32, 0}, {7.5, 0, 634.48, 0}}},
        {"overhang at the left",
         {solver_test::Pin(1.5), solver_test::Roller(7.5)},
         {{0, 0, 634.48, 0}, {7.45, 0, 814.32, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        Project p;
        project::SelectProfData& d = *p.data;
        d.SectionKind = project::kSectionWeldedI;
        p.SetSteel("C255Б");
        p.SetWelds();
        p.weldedSection = {8, 600, 300, 20, 300, 20, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        driver_testing::WindowFlags(p);

        // The model of the section checked, so that no own weight is corrected.
        sectiondata::SectionProps props;
        ASSERT_EQ(sectiondata::Get_param_sect(p.weldedSection, props), sectiondata::kPropsOk);
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 7.5);
        m.PutParamSect(props);
        m.Supports = c.supports;
        loads::CaseLoads points;
        points.PointLoads = c.loads;
        model_test::AddCases(m, {{points, model_test::Fields(0, "1", "1")}});
        m.Combinations = {1, 1, {1}};
        m.BracingStepXY = 0.5;
        loads::RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        ASSERT_TRUE(project::TakeOverBeamRsu(m, e, d));
        d.RsuSource = project::kRsuBeamModel;
        d.SimpleBeam = project::BeamIsSimplySupported(m) ? 1 : 0;
        d.G1_Count = project::BeamRestraintCountItem(d.L[0], d.ModelRestraintStep1);

        std::uint8_t flag = 0;
        EXPECT_EQ(checks::Check_profil(p.ctx, 0, 0, flag), checks::kStatusFailed);
        EXPECT_NEAR(p.utilisation->factor[checks::kBending][6], 1.0275, 5e-4);
    }
}

}  // namespace
