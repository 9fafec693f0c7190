// Flange-to-web welds against hand calculations by СП 16.13330.2017
// п. 7.1.6 (formulas (193), (194)) and п. 14.1.7 (table 38).
//
// The welded beam: web 1000 x 10, flanges 2 x 300 x 20, C245 (Ryn 245 MPa),
// Ix = 3954933333 mm⁴, y0 = 520 mm; fillet welds on both sides (nw = 2),
// kf = 6 mm, βf = 0.7, βz = 1.0, Rwf = 180 MPa, Rwz = 166.5 MPa, γc = 1:
//   S1 = (520 - 10)*300*20 = 3.06e6 mm³, under Qz = 1000 kN the shear flow
//   T1 = 1e6*3.06e6/Ix = 773.717 N/mm;
//   weld metal T1/(2*0.7*6*180) = 773.717/1512 = 0.511718,
//   fusion boundary T1/(2*1.0*6*166.5) = 773.717/1998 = 0.387246;
//   largest leg kf/(1.2 tw) = 0.5, kf/(1.2*20) = 0.25;
//   smallest leg (table 38, both sides, Ryn <= 285, 16 < 20 <= 22 mm): 5 mm,
//   5/6 = 0.833333.
#include "checks/executors/weld_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checks/check_status.h"
#include "checks/engine_host.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/section_record.h"
#include "tests/checks/welded_i_section.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::CheckWeld_CV;
using checks::WeldCheckResult;
using checks_testing::WeldedPlates;
using sectiondata::SectionRecord;

constexpr int kError = platform::kMbOk | platform::kMbIconError;

class WeldLog : public checks::EngineHost {
  public:
    void SetWeldCheckPageVisible(bool) override {}
    void ClearWeldResults() override {
        ++clears;
        lines.clear();
    }
    void AddWeldResultLine(const std::string& line, bool red) override { lines.emplace_back(line, red); }
    std::string ExpansionRatioText() const override { return ""; }
    void ActivateDataPage(DataPage) override {}

    int clears = 0;
    std::vector<std::pair<std::string, bool>> lines;
};

struct WeldRun {
    std::unique_ptr<checks::ConditionRecord> record = std::make_unique<checks::ConditionRecord>();
    checks::CheckInput input{};
    WeldLog log;

    explicit WeldRun(const SectionRecord& s, int type = checks::kTypeISection) {
        record->steel.SetGradeKeyBytes("C245");
        record->steel.E = 206000;
        record->sections[0].section_type = type;
        record->sections[0].section = s;
        record->weld_log = &log;
        record->weld_check_count = 24;
        for (int k = 0; k < checks::kWeldPositions; ++k) record->weld_perform[k] = (k < 8 || k >= 16) ? 1 : 0;
        input.gamma_c = 1;
        input.web_welds = 1;
        input.plate_welds = 0;
        input.weld_leg = 6;
        for (sectiondata::WeldParamRecord* w : {&input.weld_params, &input.weld_params_2}) {
            w->set = 1;
            w->Rwf = 180;
            w->Rwz = 166.5;
            w->beta_f = 0.7;
            w->beta_z = 1.0;
        }
    }
    void AddRow(int element, double Qz) {
        const int i = record->row_count++;
        record->rows[i].Qz = Qz;
        record->rows[i].My = 100;
        record->row_element[i] = element;
    }
    WeldCheckResult Run() { return CheckWeld_CV(*record, input, 0, record->row_count - 1); }
    double Factor(int k) const { return record->welds.Get(22 + k); }
};

SectionRecord Beam() {
    return WeldedPlates(10, 1000, 300, 20, 300, 20);
}

TEST(Welds, WeldedBeamAllPositions) {
    // A negative shear force gives the same factors; the equal factors of
    // the later row keep the first row's element.
    testing_support::ScriptedMessageBoxes boxes;
    WeldRun run(Beam());
    run.AddRow(3, -1000);
    run.AddRow(5, 1000);
    const WeldCheckResult r = run.Run();
    ASSERT_EQ(r.status, checks::kStatusPassed);
    const double expected[24] = {0.511718, 0.387246, 0.511718, 0.387246, 0.511718, 0.387246,
                                 0.511718, 0.387246, -1,       -1,       -1,       -1,
                                 -1,       -1,       -1,       -1,       0.5,      0.25,
                                 0.5,      0.25,     5.0 / 6,  5.0 / 6,  5.0 / 6,  5.0 / 6};
    for (int k = 0; k < 24; ++k) EXPECT_NEAR(run.Factor(k), expected[k], 5e-7) << k;
    EXPECT_NEAR(r.factor, 5.0 / 6, 1e-12);
    EXPECT_EQ(r.element, 3);
    EXPECT_NEAR(run.record->welds.Get(4), 773.717, 1e-3);  // T1
    EXPECT_EQ(run.record->welds.Get(8), 2);                // nw
    EXPECT_EQ(run.record->welds.Get(18), 5);               // smallest legs
    EXPECT_EQ(run.record->welds.Get(19), 5);
    EXPECT_EQ(run.record->welds.Get(20), 5);
    EXPECT_EQ(run.record->welds.Get(21), 0);
}

// Without shear the welds of flange 2 still carry the local load F = 100 N/mm
// of the beam model: 100/1512 = 0.066138 and 100/1998 = 0.050050.
TEST(Welds, NoShearButALocalLoad) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldRun run(Beam());
    run.input.model_local_max[0] = 100;
    run.AddRow(0, 0);
    ASSERT_EQ(run.Run().status, checks::kStatusPassed);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(run.Factor(k), 0) << k;
    EXPECT_NEAR(run.Factor(4), 0.066138, 5e-7);
    EXPECT_NEAR(run.Factor(5), 0.050050, 5e-7);
}

// The beam with a plate 400 x 10 under flange 2 (composed kind 2): the
// rolled-beam joint of flange 1 has no welds of its own (nw = 1); A = 26000,
// y0 = (22000*520 + 4000*1045)/26000 = 600.769 mm, Ix = 3954933333 +
// 22000*80.769² + 400*10³/12 + 4000*444.231² = 4.887851e9 mm⁴; T1 =
// 1e6*(600.769 - 10)*6000/Ix = 725.189 N/mm: 725.189/(0.7*6*180) = 0.959245,
// 725.189/(6*166.5) = 0.725915. The plate is welded along both its edges
// (two welds) and carries its own shear flow: S2 = 400*10*(1050 - 600.769 -
// 5) = 1.776923e6 mm³, T2 = 1e6*S2/Ix = 363.539 N/mm; without a local load
// 363.539/(2*0.7*6*180) = 0.240436 (weld metal) and 363.539/(2*6*166.5) =
// 0.181951 (fusion boundary); with the local load of 100 N/mm V2 =
// sqrt(363.539² + 100²) = 377.042: 0.249366 and 0.188710. (These welds
// once carried no shear flow, S2 = 0: 0 at any shear.) Largest legs:
// kf/(1.2 t2) = 0.25, kf/(1.2 tp) = 0.5; smallest (lap joint, the thicker
// 20 mm): 5 mm.
TEST(Welds, IBeamWithAPlate) {
    struct Case {
        double localLoad;
        double metal, fusion;
    };
    const Case cases[] = {{0, 0.240436, 0.181951}, {100, 0.249366, 0.188710}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localLoad);
        testing_support::ScriptedMessageBoxes boxes;
        WeldRun run(Beam());
        run.input.composed = 1;
        run.input.composed_kind = 2;
        run.input.plate_width = 400;
        run.input.plate_thickness = 10;
        run.input.web_welds = 0;
        run.input.plate_welds = 1;
        run.input.model_local_max[0] = c.localLoad;
        run.AddRow(0, 1000);
        ASSERT_EQ(run.Run().status, checks::kStatusPassed);
        EXPECT_NEAR(run.Factor(0), 0.959245, 5e-6);
        EXPECT_NEAR(run.Factor(1), 0.725915, 5e-6);
        for (int k : {4, 6}) EXPECT_NEAR(run.Factor(k), c.metal, 5e-6) << k;
        for (int k : {5, 7}) EXPECT_NEAR(run.Factor(k), c.fusion, 5e-6) << k;
        EXPECT_NEAR(run.record->welds.Get(2), 1.776923e6, 1);  // S2
        EXPECT_NEAR(run.record->welds.Get(5), 363.539, 1e-3);  // T2
        EXPECT_EQ(run.record->welds.Get(8), 2);                // the plate's two welds
        EXPECT_NEAR(run.Factor(18), 0.25, 1e-12);
        EXPECT_NEAR(run.Factor(19), 0.5, 1e-12);
        EXPECT_NEAR(run.Factor(22), 5.0 / 6, 1e-12);
        EXPECT_EQ(run.record->welds.Get(20), 5);
        EXPECT_EQ(run.record->welds.Get(21), 5);
    }
}

// Another plate under the same beam, 300 x 16, and a shear of either sign,
// 600 kN: A = 26800, y0 = (22000*520 + 4800*1048)/26800 = 614.567 mm, Ix =
// 3954933333 + 22000*94.567² + 300*16³/12 + 4800*433.433² = 5.053528e9
// mm⁴; S2 = 4800*(1056 - 614.567 - 8) = 2.080478e6 mm³, T2 = 6e5*S2/Ix =
// 247.013 N/mm over the plate's two welds: 247.013/1512 = 0.163368 (weld
// metal), 247.013/1998 = 0.123630 (fusion boundary).
TEST(Welds, PlateWeldsUnderEitherSignOfShear) {
    for (double Qz : {600.0, -600.0}) {
        SCOPED_TRACE(Qz);
        testing_support::ScriptedMessageBoxes boxes;
        WeldRun run(Beam());
        run.input.composed = 1;
        run.input.composed_kind = 2;
        run.input.plate_width = 300;
        run.input.plate_thickness = 16;
        run.input.web_welds = 0;
        run.input.plate_welds = 1;
        run.AddRow(0, Qz);
        ASSERT_EQ(run.Run().status, checks::kStatusPassed);
        for (int k : {4, 6}) EXPECT_NEAR(run.Factor(k), 0.163368, 5e-6) << k;
        for (int k : {5, 7}) EXPECT_NEAR(run.Factor(k), 0.123630, 5e-6) << k;
        EXPECT_NEAR(run.record->welds.Get(5), 247.013, 1e-3);  // T2
    }
}

// A tee 300 x 20 with a stem 600 x 10 (A = 12000 mm², its centroid 165 mm
// below the flange's face, I = 468.5e6 mm⁴) and a plate 400 x 10 at the end
// of its stem: y0 = (12000*165 + 4000*625)/16000 = 280 mm, Ix = 468.5e6 +
// 12000*115² + 400*10³/12 + 4000*345² = 1.103333e9 mm⁴; the plate's first
// moment 345*4000 = 1.38e6 mm³, T2 = 1250.755 N/mm under 1000 kN:
// 1250.755/1512 = 0.827219, /1998 = 0.626004. Turned over with its plate on
// top (composed kind 1, y0 then 350 mm from the plate's face) the welds
// carry the same shear flow.
TEST(Welds, TeeWithAPlateEitherWayUp) {
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        testing_support::ScriptedMessageBoxes boxes;
        WeldRun run(WeldedPlates(10, 600, 300, 20, 0, 0, 7), checks::kTypeTeeComposed);
        run.input.composed = 1;
        run.input.composed_kind = kind;
        run.input.plate_width = 400;
        run.input.plate_thickness = 10;
        run.AddRow(0, 1000);
        ASSERT_EQ(run.Run().status, checks::kStatusPassed);
        EXPECT_NEAR(run.record->welds.Get(2), 1.38e6, 1e-6);  // S2
        EXPECT_NEAR(run.Factor(4), 0.827219, 5e-6);
        EXPECT_NEAR(run.Factor(5), 0.626004, 5e-6);
    }
}

// Each position keeps the design row of its own factor, for the report to
// print that row's forces. Qz = 100 kN then 2000 kN: the shear flow grows
// with |Qz|, so the second row (index 1) gives positions 0-7, 1e6*2*3.06e6/
// Ix = 1547.43 N/mm, 1547.43/1512 = 1.023435 the largest of the run; the
// legs do not depend on the row and stay with the first (index 0); the
// blank positions have none. A new run clears them.
TEST(Welds, EachPositionKeepsTheRowOfItsFactor) {
    testing_support::ScriptedMessageBoxes boxes;
    WeldRun run(Beam());
    run.AddRow(0, 100);
    run.AddRow(0, 2000);
    const WeldCheckResult r = run.Run();
    ASSERT_EQ(r.status, checks::kStatusPassed);
    for (int k = 0; k < 24; ++k) {
        const int expected = k < 8 ? 1 : k < 16 ? -1 : 0;
        EXPECT_EQ(run.record->welds.Row(k), expected) << k;
    }
    EXPECT_NEAR(r.factor, 1.023435, 5e-6);
    EXPECT_EQ(r.row, 1);
    checks::ClearReportSlots(*run.record);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(run.record->welds.Row(k), -1) << k;
}

// One line per listed position with its perform flag set, in position
// order; red above 1.00. Qz = 2000 kN: 1.023435 and 0.774492.
TEST(Welds, ResultLines) {
    testing_support::ScriptedMessageBoxes boxes;
    platform::SetDecimalSeparator('.');
    WeldRun run(Beam());
    run.record->weld_perform[8] = 1;  // a blank position shows -1
    run.AddRow(0, 2000);
    ASSERT_EQ(run.Run().status, checks::kStatusPassed);
    const std::vector<std::pair<std::string, bool>> expected = {
        {" 1.02", true},  {" 0.77", false}, {" 1.02", true},  {" 0.77", false}, {" 1.02", true},
        {" 0.77", false}, {" 1.02", true},  {" 0.77", false}, {" -1", false},   {" 0.5", false},
        {" 0.25", false}, {" 0.5", false},  {" 0.25", false}, {" 0.83", false}, {" 0.83", false},
        {" 0.83", false}, {" 0.83", false},
    };
    EXPECT_EQ(run.log.clears, 1);
    EXPECT_EQ(run.log.lines, expected);
}

TEST(Welds, WeldParametersOfZeroAreAFaultOfTheInput) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(
        "Проверка поясных сварных швов не выполняется: расчетные сопротивления Rwf, Rwz, коэффициенты βf, βz "
        "и катет шва kf должны быть больше нуля. Задайте параметры сварных швов.",
        "Проверка сварных швов", kError);
    WeldRun run(Beam());
    run.input.weld_params_2.Rwz = 0;
    run.AddRow(0, 1000);
    const WeldCheckResult r = run.Run();
    EXPECT_EQ(r.status, checks::kStatusInputFault);
    EXPECT_EQ(run.log.clears, 0);
}

// A section that is not of the I-family ends the run at its first row, with
// one box, the weld block and the result box untouched.
TEST(Welds, ASectionOfAnotherFamilyAbortsTheRun) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Неверный тип сечения элемента 2: 4", "Программная ошибка в CheckWeld_CV", kError);
    WeldRun run(WeldedPlates(6, 200, 0, 0, 0, 0), checks::kTypeRoundTube);
    run.AddRow(2, 1000);
    run.AddRow(3, 1000);
    const WeldCheckResult r = run.Run();
    EXPECT_EQ(r.status, checks::kStatusAborted);
    EXPECT_EQ(run.Factor(0), 0);
    EXPECT_EQ(run.log.clears, 0);
}

}  // namespace
