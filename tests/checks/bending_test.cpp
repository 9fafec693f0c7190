// Bent I-sections against hand calculations by СП 16.13330.2017 (п. 8.2,
// 8.4, 8.5, 9.1.1, table Е.1, appendix М) and СП 20.13330 (table Д.1).
//
// Most cases use the welded beam: web 1000 x 10, flanges 2 x 300 x 20, steel
// C245 (Ry = Ry_w = 240 MPa up to 20 mm, Ryn 245), E = 206000 MPa, γc = 1,
// a simple beam, Mz and Qy over both flanges (qy_index 2):
//   A = 22000 mm², y0 = 520 mm, Ix = 10*1000³/12 + 2*(300*20³/12 + 6000*510²)
//   = 3.954933e9 mm⁴, W = Ix/520 = 7.605641e6 mm³,
//   Iy = 1000*10³/12 + 2*20*300³/12 = 90083333 mm⁴,
//   S = 6000*510 + 10*500²/2 = 4.31e6 mm³, Rs = 0.58*240 = 139.2 MPa,
//   λ̄w = 1000/10 * sqrt(240/206000) = 3.41328.
#include "checks/executors/bending.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/condition_check.h"
#include "checks/executors/i_section_executor.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "sectiondata/section_record.h"
#include "sectiondata/standart_profil.h"
#include "tests/checks/i_section_run.h"
#include "tests/checks/welded_i_section.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::DesignRow;
using sectiondata::SectionRecord;

constexpr int kError = platform::kMbOk | platform::kMbIconError;
constexpr int kWarning = platform::kMbOk | platform::kMbIconWarning;
const char* const kStepWarning = "Шаг ребер не задан. Устойчивость стенки оценивается по п. 8.5.1";

using checks_testing::WeldedPlates;

SectionRecord Beam() {
    return WeldedPlates(10, 1000, 300, 20, 300, 20);
}

// A rolled beam of ГОСТ Р 57837 by its designation.
SectionRecord Rolled(const char* name) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    SectionRecord s;
    for (int i = 0; i < catalogue.Count; ++i)
        if (catalogue.Name(i) == name) catalogue.SetSectionFromRow(s, i);
    EXPECT_TRUE(s.IsFilled()) << name;
    return s;
}

struct BendingRun : checks_testing::ISectionRun {
    explicit BendingRun(const SectionRecord& s, const std::string& gradeUtf8 = "C245",
                        int type = checks::kTypeISection)
        : ISectionRun(gradeUtf8, s, type) {
        record->plate_steel = record->steel;
        input.simple_beam = 1;
        input.qy_index = 2;
        input.load_flange = 2;
        input.load_kind = 1;  // uniform load, no restraints in span
        input.web_welds = -1;
    }
    int Run() {
        const int status = Execute(checks::kBending, 22);
        EXPECT_EQ(kinds[checks::kBending], 1);
        return status;
    }
    const checks::GoverningCaseBlock& Slots() const { return record->governing; }
};

// Check 0 by formula (106) and (105):
//   class 1 (elastic): M/(W Ry) = 1500e6/(7.605641e6*240) = 0.82176;
//     1950 kN*m: 1.06829;
//   class 2, 1950 kN*m: α (table 19 at λ̄w = 3.413, τ = 0) = 0.235 -
//     0.8266*0.009 = 0.22756; u_pl = M/(Ry hef² tw (Af/Aw + α)) =
//     1.95e9/(2.4e9*0.82756) = 0.98180 <= 1, so the plastic state holds;
//     cx (table Е.1, Af/Aw = 0.6) = 1.12 - 0.2*0.05 = 1.11; u105 =
//     1.95e9/(1.11*7.605641e6*240) = 0.96242;
//   class 2, 2000 kN*m: u_pl = 1.00698 > 1: elastic, 2e9/(W Ry) = 1.09568.
TEST(BendingStrength, Formula106Or105ByTheClassAndThePlasticCriteria) {
    struct Case {
        int elementClass;
        double M;
        double factor;
        int formula105;
    };
    const Case cases[] = {
        {1, 1500, 0.821758, 0},
        {1, 1950, 1.068286, 0},
        {2, 1950, 0.962420, 1},
        {2, 2000, 1.095678, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.elementClass << ", M " << c.M);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();  // the warning of check 11 is the subject of another test
        BendingRun run(Beam());
        run.input.element_class = c.elementClass;
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, c.M, 0, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[0], c.factor, 5e-6);
        EXPECT_EQ(run.elements[0], 0);
        EXPECT_EQ(run.Slots().FormulaFlag(), c.formula105);
        EXPECT_EQ(run.Slots().RowOrRecordCount(), 3);
        if (c.formula105) {
            EXPECT_NEAR(run.Slots().Get(282), 1.11, 1e-12);  // cx at the rise of (105)
            EXPECT_NEAR(run.Slots().Get(249), 1.11, 1e-12);
        }
    }
}

// Every row is decided by its own conditions, whatever the order of the rows
// (a row once ended the plastic state of every later row, and [1500, 1950]
// failed at (106) = 1.06829 where [1950, 1500] passed): 1500 kN*m passes
// elastically (0.82176 <= 1, formula (106)), 1950 kN*m is decided by (105)
// = 0.96242 in both orders. The run's state, as the report shows it, is
// plastic only when every row was decided by (105).
TEST(BendingStrength, EveryRowIsDecidedByItsOwnConditions) {
    struct Case {
        double first, second;
        int formula105;
    };
    const Case cases[] = {{1500, 1950, 0}, {1950, 1500, 0}, {1950, 1950, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(Beam());
        run.input.element_class = 2;
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, c.first, 0, 0, 0});
        run.AddRow(0, {0, 0, c.second, 0, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[0], 0.962420, 5e-6);
        EXPECT_EQ(run.Slots().FormulaFlag(), c.formula105);
    }
}

// п. 8.5.9 asks for transverse stiffeners above λ̄w = 3.2 and, in the zone
// of plastic deformations, under every concentrated load: the row of 1950
// kN*m decided by (105) gives check 12 = 3.41328/3.2 = 1.066650 without a
// local load (it once gave 2.0 whatever the web) and 2.0 under a load F of
// 10 kN on the flange.
TEST(BendingStiffeners, PlasticZoneAsksForStiffenersUnderConcentratedLoads) {
    for (const double F : {0.0, 10.0}) {
        SCOPED_TRACE(F);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(Beam());
        run.input.element_class = 2;
        run.input.reserved_real_a = F;
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, 1950, 0, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        EXPECT_EQ(run.Slots().FormulaFlag(), 1);
        EXPECT_NEAR(run.results[12], F > 0 ? 2.0 : 1.066650, 5e-6);
    }
}

// M = 1500 kN*m with Qz = 1000 kN:
//   check 1, formula (42): τ = Qz S/(Ix tw) = 1e6*4.31e6/(3.954933e10) =
//     108.978 MPa, 108.978/139.2 = 0.78289;
//   check 3, formula (54): Qz/(hw tw Rs) = 1e6/(10000*139.2) = 0.71839;
//   check 6, formula (44) at the web edge: σx = M*500/Ix = 189.637,
//     τ1 = Qz*6000*510/(Ix tw) = 77.372, 0.87*sqrt(189.637² + 3*77.372²)/240
//     = 0.84176 (above τ/Rs).
TEST(BendingShear, WebShearAndEquivalentStresses) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(Beam());
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 1500, 1000, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.results[1], 0.782887, 5e-6);
    EXPECT_NEAR(run.Slots().Get(247), 108.9778, 1e-3);
    EXPECT_NEAR(run.Slots().Get(258), 1e6, 1e-6);
    EXPECT_NEAR(run.results[3], 0.718391, 5e-6);
    EXPECT_NEAR(run.results[6], 0.841759, 5e-6);
    // The two edges differ by N/A of -0.0001 N only: the edge of the slots is
    // either, its stress 190 MPa rounded.
    EXPECT_EQ(std::fabs(run.Slots().Get(268)), 190);
    EXPECT_EQ(run.Slots().Get(270), 77);
}

// Two rows, each check recording the row whose forces gave its factor, and
// the web's middle against its edges (the welded beam of Beam(): Ix =
// 3954.9e6 mm⁴, Sx = 4.31e6 mm³, the flange's 6000·510 = 3.06e6 mm³, Rs =
// 139.2, Ryw = 240):
//   row 0, My = 1500 kN*m, Qz = 100 kN: strength 1500e6/(7.6056e6·240) =
//     0.82; the web's edge σx = 1500e6·500/Ix = 189.6, τ1 = 1e5·3.06e6/
//     (Ix·10) = 7.7, 0.87·√(189.6² + 3·7.7²)/240 = 0.69;
//   row 1, My = 10 kN*m, Qz = 1000 kN: shear (42) 1e6·4.31e6/(Ix·10) =
//     109.0 MPa, 109.0/139.2 = 0.78; the web's middle τ0 = 109.0 gives 0.78
//     against its edge 0.87·√(1.26² + 3·77.4²)/240 = 0.49.
// The web's check takes row 1 at its middle: the slots hold σx = N/A = 0,
// σy = 0 and τ0 = 109.
TEST(BendingShear, EachCheckRecordsItsRowAndTheWebItsMiddle) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(Beam());
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 1500, 100, 0, 0});
    run.AddRow(0, {0, 0, 10, 1000, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.results[0], 0.8218, 1e-3);
    EXPECT_NEAR(run.results[1], 0.7829, 1e-3);
    EXPECT_NEAR(run.results[6], 0.7829, 1e-3);
    const auto& rows = run.record->check_rows;
    EXPECT_EQ(rows[0], 0);  // strength
    EXPECT_EQ(rows[1], 1);  // shear (42)
    EXPECT_EQ(rows[3], 1);  // shear (54)
    EXPECT_EQ(rows[6], 1);  // the web's equivalent stresses
    EXPECT_EQ(rows[8], 0);  // lateral-torsional
    EXPECT_EQ(run.Slots().HighInt(296), 1);
    EXPECT_EQ(run.Slots().Get(268), 0);
    EXPECT_EQ(run.Slots().Get(269), 0);
    EXPECT_EQ(run.Slots().Get(270), 109);
}

// The flanges in their own plane, Qy = 100 kN over flange 1 (300 x 20),
// flange 2 (200 x 20) or both, Rs = 139.2 MPa:
//   check 4, formula (55) over the area that carries Qy (the formula's 2·Af
//     is both flanges sharing it; a flange alone has its own area): flange 1
//     1e5/(6000*139.2) = 0.119732, flange 2 1e5/(4000*139.2) = 0.179598;
//     both 1e5/(10000*139.2) = 0.071839;
//   check 2 over flange 1: 1.5 Qy/(b t Rs) = 0.179598.
TEST(BendingShear, FlangeShearByTheFlangesThatCarryQy) {
    struct Case {
        int qyIndex;
        double check4;
    };
    const Case cases[] = {{0, 0.119732}, {1, 0.179598}, {2, 0.071839}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qyIndex);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(WeldedPlates(10, 1000, 300, 20, 200, 20));
        run.input.qy_index = c.qyIndex;
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, 100, 0, 0, 100});
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[4], c.check4, 5e-6);
        if (c.qyIndex == 0) {
            EXPECT_NEAR(run.results[2], 0.179598, 5e-6);
        }
    }
}

// A row with only Mz = 50 kN*m is bent about the minor axis: check 8 =
// Mz/(Wy Ry) with Wy = 2 Iy/b = 600555.3 mm³: 5e7/(600555.3*240) = 0.346901
// (the major-axis term of M = 100 N*mm adds less than 1e-6).
TEST(BendingStability, MinorAxisMomentAlone) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(Beam());
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 0, 0, 50, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.results[8], 0.346901, 5e-6);
    EXPECT_NEAR(run.results[9], run.results[8], 1e-12);
}

// δ of п. 8.4.6 (formula (77)) with cx = 1.11: c1 = 1.05 gives
// 1 - 0.6*0.05/0.11 = 0.72727; c1 above cx is held at cx (0.4), below 1 at
// 1 (1.0); cx = 1 gives 1.
TEST(BendingStability, PlasticReductionOfTheLateralTorsionalCheck) {
    struct Case {
        double c1, cx, k;
    };
    const Case cases[] = {{1.05, 1.11, 0.727273}, {1.3, 1.11, 0.4}, {0.9, 1.11, 1.0}, {1.05, 1.0, 1.0}};
    for (const Case& c : cases) EXPECT_NEAR(checks::PlasticStabilityReduction(c.c1, c.cx), c.k, 5e-7);
}

// A beam 10 km long between lateral supports: φ1 = ψ (Iy/Ix)(h/l)² E/Ry
// ~ 3e-4, so φb is 0 to three decimals: the beam has no lateral-torsional
// resistance and check 8 divides by 0.001: 1.5e9/(0.001*W*240) = 821.758.
TEST(BendingStability, ABeamWithoutLateralTorsionalResistanceFails) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(Beam());
    run.Element(0, 6000);
    run.input.lef_xy[0] = 1e7;
    run.AddRow(0, {0, 0, 1500, 0, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.results[8], 821.7585, 1e-3);
    EXPECT_EQ(run.Slots().Get(232), 0.0);
}

TEST(BendingStability, Check9OnlyWithCheck8) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(Beam());
    run.input.perform[8] = 0;
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 1500, 0, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.results[8], -1);
    EXPECT_EQ(run.results[9], -1);
}

// Table 32 for the flanges: λu = 180 - 60 α with α held between 0.5 and 2;
// γλ = 1.1 beyond structure group 3 or for responsibility items 2 and 3.
TEST(FlangeSlenderness, LimitAndFactor) {
    EXPECT_EQ(checks::CompressedFlangeSlendernessLimit(0.3), 150);
    EXPECT_EQ(checks::CompressedFlangeSlendernessLimit(1.0), 120);
    EXPECT_EQ(checks::CompressedFlangeSlendernessLimit(2.5), 60);
    checks::CheckInput in{};
    in.gamma_n_item = 1;
    in.structure_group = 3;
    EXPECT_EQ(checks::FlangeSlendernessFactor(in), 1.0);
    in.structure_group = 4;
    EXPECT_EQ(checks::FlangeSlendernessFactor(in), 1.1);
    in.structure_group = 2;
    in.gamma_n_item = 2;
    EXPECT_EQ(checks::FlangeSlendernessFactor(in), 1.1);
}

// Flanges restrained every 6 m: λf = 6000*3.4641/300 = 69.282. Under
// 1500 kN*m flange 2 is in tension (λu = 400): check 19 = 0.173205, with
// structure group 4 69.282/440 = 0.157459. Under 4000 kN*m flange 1 carries
// N_f = 6000*(-4e9*510/Ix) = -3.09e6 N, α = 3.09e6/(φ*6000*20*240) >= 2 for
// any φ <= 1: λu = 60, check 18 = 1.154700.
TEST(FlangeSlenderness, ChecksOfBothFlanges) {
    struct Case {
        double M;
        int group;
        int position;
        double factor;
    };
    const Case cases[] = {{1500, 2, 19, 0.173205}, {1500, 4, 19, 0.157459}, {4000, 2, 18, 1.154700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.M << " " << c.group);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(Beam());
        run.input.structure_group = c.group;
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, c.M, 0, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[c.position], c.factor, 5e-6);
    }
}

// The web (п. 8.5.3, 8.5.9) under 1500 kN*m: σ at the web edge 189.637 MPa.
//   check 10 (elastic): λ̄w/(6 sqrt(240/189.637)) = 0.505680;
//   check 11 without stiffeners: welded web 3.41328/3.2 = 1.066650, with the
//     warning once however many rows reach it;
//   check 12 without a step: 3.41328/3.2 whatever N (п. 8.5.9; at 10 N it
//     once took 2.3 of compressed members, 1.484035);
//   the step limit: λ̄w >= 3.2 gives 2 hw = 2000 mm; flange 2 compressed
//     between 6 m restraints: λ̄b = 0.034133*6000/300 = 0.682656 above
//     δ = 0.35 + 0.0032*15 + (0.76 - 0.3)*300/1020 = 0.533294, so the limit
//     stays 2000; a given step of 1000 mm: check 12 = check 13 = 0.5.
TEST(BendingWeb, SlendernessStabilityAndStiffenerStep) {
    {
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(kStepWarning, "Изгибаемые элементы", kWarning);
        BendingRun run(Beam());
        run.Element(0, 6000);
        for (int i = 0; i < 3; ++i) run.AddRow(0, {0, 0, 1500, 0, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[10], 0.505680, 5e-6);
        EXPECT_NEAR(run.results[11], 1.066650, 5e-6);
        EXPECT_NEAR(run.Slots().Get(297), 3.2, 1e-12);
        EXPECT_NEAR(run.results[12], 1.066650, 5e-6);
        EXPECT_EQ(run.results[13], -1);
        boxes.VerifyAllShown();
    }
    {
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(kStepWarning, "Изгибаемые элементы", kWarning);
        BendingRun run(Beam());
        run.Element(0, 6000);
        run.AddRow(0, {-0.01, 0, 1500, 0, 0, 0});  // |N| = 10 N
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[12], 1.066650, 5e-6);
        EXPECT_EQ(run.Slots().Get(309), 3.2);
    }
    {
        testing_support::ScriptedMessageBoxes boxes;
        BendingRun run(Beam());
        run.input.stiffener_step_given = 1;
        run.input.stiffener_step = 1000;
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, 1500, 0, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[12], 0.5, 1e-12);
        EXPECT_NEAR(run.results[13], 0.5, 1e-12);
        EXPECT_EQ(run.Slots().Get(312), 2000);
        EXPECT_NEAR(run.Slots().Get(313), 0.682656, 5e-6);
        EXPECT_NEAR(run.Slots().Get(314), 0.533294, 5e-6);
        EXPECT_EQ(run.Slots().Byte(311, 1), 1);
        EXPECT_EQ(run.Slots().LowInt(296), 1);  // the panel check with stiffeners
    }
}

// The proposal for h_ef = 1000 mm with check 12 at 1.07: step 2000 mm,
// paired h_ef/30 + 25 = 58.33 mm x 2*58.33*0.034133 = 3.98 mm, one-sided
// h_ef/24 + 40 = 81.67 mm x 5.58 mm.
TEST(BendingWeb, StiffenerProposal) {
    struct Case {
        int arrangement;
        double width, thickness;
    };
    const Case cases[] = {{1, 58.333333, 3.982161}, {0, 81.666667, 5.575025}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(Beam());
        run.input.stiffener_arrangement = c.arrangement;
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, 1500, 0, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        const checks::StiffenerGroup& g = run.record->stiffener_groups[1];
        EXPECT_EQ(g.step, 2000);
        EXPECT_NEAR(g.width, c.width, 5e-6);
        EXPECT_NEAR(g.thickness, c.thickness, 5e-6);
        EXPECT_EQ(run.Slots().Get(323), 2000);
        EXPECT_NEAR(run.Slots().Get(325), c.thickness, 5e-6);
    }
}

TEST(BendingWeb, AStepThatIsNoRealStepIsAFaultOfTheInput) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Для выполнения проверки шага поперечных ребер необходимо задать реальную величину шага",
                 "Изгибаемые элементы", kError);
    BendingRun run(Beam());
    run.input.stiffener_step_given = 1;
    run.input.stiffener_step = 0.5;
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 1500, 0, 0, 0});
    EXPECT_EQ(run.Run(), checks::kStatusInputFault);
}

// Deflection under q = 20 N/mm (СП 20.13330 table Д.1):
//   simple beam L = 6000: f = 5*20*6000⁴/(384*206000*Ix) = 0.414255 mm,
//     N = 200, f_u = 30 mm, 0.013808;
//   cantilever L = 3000: f = 20*3000⁴/(8*206000*Ix) = 0.248553 mm, the limit
//     of a span 2L = 6000: f_u = 30 mm, 0.008285;
//   beam model span 9000 with f = 20 mm: N(9000) = 225, f_u = 40, 0.5;
//   a camber of 1 mm above f leaves check 20 not computed;
//   beam model of two spans of 6000 (L = 12000) with f = 20 mm: the limit
//     of table Д.1 is by the span, N(6000) = 200, f_u = 6000/200 = 30 mm,
//     0.66667 (not N(12000) = 250 of the whole length, f_u = 24 mm).
TEST(BendingDeflection, SpanCantileverModelAndCamber) {
    struct Case {
        const char* what;
        double L;
        int cantilever;
        double modelSpan, modelDeflection, camber;
        double factor, fu, limitN;
    };
    const Case cases[] = {
        {"beam", 6000, 0, 0, 0, 0, 0.0138085, 30, 200},
        {"cantilever", 3000, 1, 0, 0, 0, 0.0082851, 30, 200},
        {"beam model", 9000, 0, 9000, 20, 0, 0.5, 40, 225},
        {"camber", 6000, 0, 0, 0, 1, -1, 0, 200},
        {"beam model of two spans", 12000, 0, 6000, 20, 0, 20.0 / 30, 30, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(Beam());
        run.input.support_scheme = static_cast<std::uint8_t>(c.cantilever);
        run.input.model_span = c.modelSpan;
        run.input.model_deflection = c.modelDeflection;
        run.input.camber = c.camber;
        run.Element(0, c.L);
        run.AddRow(0, {0, 0, 100, 0, 0, 0}, 20);
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[20], c.factor, 5e-7);
        if (c.factor > 0) {
            EXPECT_NEAR(run.Slots().Get(280), c.fu, 1e-9);
        }
        // The record keeps the limit the factor was found against.
        if (c.factor > 0) {
            EXPECT_NEAR(run.record->deflection_limit.n, c.limitN, 1e-9);
        }
    }
}

// Each element is held to the N of its own span: elements of 3 m and 12 m
// under q = 20 N/mm, typed in either order. The 12 m element: f = 16 ·
// 0.414255 = 6.62808 mm (the 6 m beam above scaled by L⁴), N(12000) = 250,
// f_u = 48 mm, 0.138085; the 3 m one is far below it. The first row once
// filled N in for every element: typed first, the 3 m element left the
// 12 m one at N(3000) = 150, f_u = 80 mm, 0.08285.
TEST(BendingDeflection, EveryElementByItsOwnSpan) {
    for (const bool shortFirst : {true, false}) {
        SCOPED_TRACE(shortFirst ? "3 m first" : "12 m first");
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(Beam());
        run.Element(0, shortFirst ? 3000 : 12000);
        run.Element(1, shortFirst ? 12000 : 3000);
        run.AddRow(0, {0, 0, 100, 0, 0, 0}, 20);
        run.AddRow(1, {0, 0, 100, 0, 0, 0}, 20);
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[20], 16 * 0.414255 / 48, 5e-6);
        EXPECT_NEAR(run.record->deflection_limit.n, 250, 1e-9);
        EXPECT_NEAR(run.record->deflection_limit.span, 12000, 1e-6);
    }
}

TEST(BendingDeflection, LimitTable) {
    EXPECT_EQ(checks::DeflectionLimitN(500), 120);
    EXPECT_EQ(checks::DeflectionLimitN(4500), 175);
    // Table Д.1: 12 m l/250, 24 m l/300 (36 m l/300 in the other column),
    // straight between; l/300 beyond.
    EXPECT_EQ(checks::DeflectionLimitN(18000), 275);
    EXPECT_EQ(checks::DeflectionLimitN(24000), 300);
    EXPECT_EQ(checks::DeflectionLimitN(36000), 300);
    EXPECT_EQ(checks::DeflectionLimitN(200000), 300);
}

// A perforated web made from the welded parent 400 x 6, flanges 200 x 12
// (A = 7200, Ix = 235750400, S = 614400), k = 1.5, 60°: c = 212 - 1 = 211,
// s = round(212/tan 60°) = 122, e = round(212/sin 60°) + 2 = 247. The tee
// (appendix М): d = 105.5, f = (614400 - 105.5²*3)/(3600 - 633) = 195.824,
// A_T = 2967, I_T = Ix/2 - d³tw/12 - d tw d²/4 - A_T f² = 1751271,
// h_p = 635, l = 212 - f = 16.176, I_p = 2(I_T + A_T (h_p - 2l)²/4) =
// 542286242, W_T1 = I_T/l = 108262.3 (flange face), W_T2 = I_T/(106.5 - l)
// = 19388.8 (cut edge), W = I_p/317.5 = 1707988 at the flange face, W_c =
// I_p/c = 2570077 at the cut edge. L = 3000, q0 = 20 N/mm, the straight edge
// of the first opening from e + s = 369 mm:
//   the cut edge (М.20) peaks at 1500 - W_c e/(4 W_T2) < 369, so at the
//   first opening: M = 1.02 q0 369 (3000 - 369)/2 = 9.90256e6, Q = 1.02 q0
//   (1500 - 369) = 23072.4; (Q e/(4 W_T2) + M/W_c)/240 = 0.322228;
//   the flange face (М.21) at x1 = 1500 - W e/(4 W_T1) = 525.808: M(x1) =
//   13.2697e6, Q(x1) = 19873.5; (Q e/(4 W_T1) + M/W)/(360/1.3) = 0.068989.
// A row with qz takes the forces of the simple beam alone (the row 50 kN*m,
// 100 kN gives the same; it once gave 1.448987 with its own forces, the
// support shear beside the moment of mid-span); (М.22) Qz 2(e + s)/(tw e
// h_ef)/Rs, h_ef = 611: 0.0585501 and 0.585501.
// 30Б1 (h 298, tw 5.5, A 4080, Ix 63182200, Sx 237530) in C255 (Ry 240,
// Ru 370 MPa at 8 mm), k 1.5, 60°, L 6 m, typed forces with qz = 0 (once 0
// and "passes" at any moment): c = 148, s = 86, e = 174; A_T = 1633, f =
// 136.2345, I_T = 539955.5, h_p = 446, l = 12.7655, I_p = 145432411, W_T1 =
// 42298.16, W_T2 = 8676.14, W = I_p/223 = 652163.3, W_c = I_p/148 =
// 982651.4; each opening takes the row's forces, at 100 kN:
//  - 150 kN*m: (1e5*174/(4 W_T2) + 150e6/W_c)/240 = 2.725097 (with the
//    flange face's W once 3.047412), (1e5*174/(4 W_T1) + 150e6/W)/284.615 =
//    1.169456; (М.22) 1e5*2*260/(5.5*174*404)/139.2 = 0.966208;
//  - 50 and 200 kN*m: check 14 2.301074 and 2.937109, check 15 0.630708
//    and 1.438830: the moment of the row counts.
TEST(BendingPerforated, ThreeChecksAtTheGoverningOpenings) {
    struct Case {
        SectionRecord s;
        const char* grade;
        double L, My, Qz, qz;
        double u14, u15, u16, M1, Q1;
    };
    const SectionRecord welded = WeldedPlates(6, 400, 200, 12, 200, 12);
    const SectionRecord rolled = Rolled("30Б1");
    const Case cases[] = {
        {welded, "C245", 3000, 5, 10, 20, 0.322228, 0.068989, 0.0585501, 9.90256e6, 23072.4},
        {welded, "C245", 3000, 50, 100, 20, 0.322228, 0.068989, 0.585501, 9.90256e6, 23072.4},
        {rolled, "C255", 6000, 150, 100, 0, 2.725097, 1.169456, 0.966208, 150e6, 1e5},
        {rolled, "C255", 6000, 50, 100, 0, 2.301074, 0.630708, 0.966208, 50e6, 1e5},
        {rolled, "C255", 6000, 200, 100, 0, 2.937109, 1.438830, 0.966208, 200e6, 1e5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << ", My " << c.My);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(c.s, c.grade);
        run.input.perforated = 1;
        run.input.perforation_k = 1.5;
        run.input.perforation_angle = 60;
        run.Element(0, c.L);
        run.AddRow(0, {0, 0, c.My, c.Qz, 0, 0}, c.qz);
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[14], c.u14, 5e-6);
        EXPECT_NEAR(run.results[15], c.u15, 5e-6);
        EXPECT_NEAR(run.results[16], c.u16, 5e-6);
        // The forces used at the opening of check 14, for the report.
        EXPECT_NEAR(run.Slots().Get(329), c.M1, 1e-5 * c.M1);
        EXPECT_NEAR(run.Slots().Get(331), c.Q1, 1e-5 * c.Q1);
    }
    // Without check 0 the three checks are not run.
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(welded);
    run.input.perforated = 1;
    run.input.perforation_k = 1.5;
    run.input.perforation_angle = 60;
    run.input.perform[0] = 0;
    run.Element(0, 3000);
    run.AddRow(0, {0, 0, 50, 100, 0, 0}, 20);
    ASSERT_EQ(run.Run(), 0);
    for (int k = 14; k <= 16; ++k) EXPECT_EQ(run.results[k], -1) << k;
}

// The step limit of п. 8.5.9 measures the web by h_ef: the rolled 30Б1
// (h 298, tf 8, tw 5.5, r 13) has h_w = 298 − 2·8 = 282 and h_ef = 282 −
// 2·13 = 256; λ̄w = 256/5.5·√(Ry/E) ≈ 1.6 < 3.2 gives a_max = 2.5·256 =
// 640 mm (not 2.5·282 = 705); the compressed flange over 6 m (λ̄b =
// √(Ry/E)·6000/149 ≈ 1.4 above δ ≈ 0.61) allows no 3·h_ef. a = 600:
// 600/640 = 0.9375.
TEST(BendingStiffeners, TheStepLimitOfARolledWebByItsEffectiveHeight) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(Rolled("30Б1"), "C255");
    run.input.stiffener_step_given = 1;
    run.input.stiffener_step = 600;
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 50, 20, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.results[12], 0.9375, 1e-9);
    EXPECT_NEAR(run.results[13], 0.9375, 1e-9);
    EXPECT_EQ(run.Slots().Get(312), 640);
}

// Unequal flanges whose plastic moment is no capacity: web 600 x 6,
// flange 1 500 x 40 (compressed), flange 2 150 x 8, C255 (Ry = 230 MPa at
// 40 mm, Ry_w = 240 at 6 mm), class 2, M = 1500 kN*m. y0 = 96.6 mm, Ix =
// 800877195 mm⁴: σa = 1.5e9*96.6/Ix = 180.9, σb = min(1033, 230) = 230,
// z = (1200*230 - 20000*180.9)/(2*6*240) + 300 = -861 mm and M_pl < 0: the
// plastic state is refused, formula (106): σ = 1.5e9*551.4/Ix = 1032.75,
// 1032.75/230 = 4.4902.
TEST(BendingStrength, APlasticMomentOfZeroOrLessIsNoCapacity) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(WeldedPlates(6, 600, 500, 40, 150, 8), "C255");
    run.input.element_class = 2;
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 1500, 0, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.Slots().FormulaFlag(), 0);
    EXPECT_NEAR(run.results[0], 1.5e9 * 551.4 / 800877195.0 / 230, 1e-4);
}

// A tee 300 x 20 with a stem 600 x 10 and a plate 300 x 20 at the end of
// its stem is the symmetric I-section 300 x 20 / 600 x 10: Ix = 1.3336e9,
// W = 4.1675e6 mm³, Af/Aw = 1: cx = 1.07 (table Е.1). Class 2 at
// 1050 kN*m: u_pl = 1.05e9/(240*600²*10*(1 + 0.24)) = 0.980 holds, (106)
// = 1.0498 > 1, so (105): 1.05e9/(1.07*4.1675e6*240) = 0.98112. No box
// for the tee's type.
TEST(BendingComposed, TeeWithPlateAsItsIsection) {
    testing_support::ScriptedMessageBoxes boxes;
    BendingRun run(WeldedPlates(10, 600, 300, 20, 0, 0, 7), "C245", checks::kTypeTeeComposed);
    run.input.composed = 1;
    run.input.composed_kind = 0;
    run.input.plate_width = 300;
    run.input.plate_thickness = 20;
    run.input.element_class = 2;
    run.Element(0, 6000, 1000);
    run.AddRow(0, {0, 0, 1050, 0, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.Slots().FormulaFlag(), 1);
    EXPECT_NEAR(run.Slots().Get(249), 1.07, 1e-12);
    EXPECT_NEAR(run.results[0], 1.05e9 / (1.07 * 1.3336e9 / 320 * 240), 5e-6);
}

// An I-beam with a plate under flange 2 (composed kind 2): web 600 x 10,
// flanges 300 x 20 and 300 x 8, plate 300 x 12, C245. Flange 2 and the plate
// make one flange of 2400 + 3600 = 6000 mm², as large as flange 1, centred
// (2400*624 + 3600*634)/6000 = 630 mm below the top: y0 = 320 of H = 640,
// Ix = 300*20³/12 + 6000*310² + 10*600³/12 + 300*8³/12 + 2400*304²
//    + 300*12³/12 + 3600*314² = 1.3336e9 mm⁴, W = 4.1675e6 mm³, as for the
// tee above. Table Е.1 with the flange it forms: equal flanges, Af/Aw = 1,
// c_x = 1.07; at 1050 kN*m (106) = 1.0498 and (105) = 0.981112. The bare
// I-beam's flanges (6000 and 2400 mm²) would read the unequal-flange column,
// c_x = 1.28 and 0.82015: a larger reserve than the section has.
TEST(BendingComposed, IBeamWithAPlateTakesTheFlangeItFormsForTableE1) {
    testing_support::ScriptedMessageBoxes boxes;
    BendingRun run(WeldedPlates(10, 600, 300, 20, 300, 8), "C245");
    run.input.composed = 1;
    run.input.composed_kind = 2;
    run.input.plate_width = 300;
    run.input.plate_thickness = 12;
    run.input.element_class = 2;
    run.Element(0, 6000, 1000);
    run.AddRow(0, {0, 0, 1050, 0, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.Slots().FormulaFlag(), 1);
    EXPECT_NEAR(run.Slots().Get(249), 1.07, 1e-12);
    EXPECT_NEAR(run.results[0], 1.05e9 / (1.07 * 1.3336e9 / 320 * 240), 5e-6);
}

// A tee turned over (composed kind 1) has its plate on top, where y0 is
// measured from: the plate is the flange at the compressed face. Tee
// 200 x 12 with a stem 600 x 8, plate 320 x 20, C245 (Ry = Ry_w = 240),
// class 2, M = 580 kN*m:
//   the tee: A = 7200, y0 = (2400*6 + 4800*312)/7200 = 210 from its flange,
//     Ix = 200*12³/12 + 2400*204² + 8*600³/12 + 4800*102² = 293846400;
//   with the plate (6400 mm²): centroid (622*6400 + 210*7200)/13600 = 403.882
//     from the tee's flange, H = 632, y0 = 228.118 from the plate's face,
//     Ix = 320*20³/12 + 293846400 + 7200*193.882² + 6400*218.118² = 869192345;
//   σ1 = -580e6*228.118/Ix = -152.22 (the plate), σ3 = 580e6*403.882/Ix =
//     269.51 MPa, (106) = 269.51/240 = 1.12294;
//   λ̄w = 75*sqrt(240/206000) = 2.55996, α (table 19, τ = 0) = 0.23852;
//   M_pl with the compressed plate, σa = 152.22, A_a = 6400, σb = 240,
//     A_b = 2400: z = (2400*240 - 6400*152.22)/(2*8*240) + 300 = 196.300,
//     M_pl = 0.5*240*(600 - 2z)*600*8 + 240*2400*(600 - z) + 152.22*6400*z
//     + 4z²*8*α*240 = 613.82e6 N*mm, u_pl = 0.94491: the plastic state holds
//     (the plate's overhang 0.034133*156/20 = 0.266 is below 0.17 + 0.06*2.2);
//   (105) with the I-section it forms (table Е.1: Af,max/Aw = 6400/4800,
//     Af,min/Af,max = 0.375 held at 0.5): c_x = 1.28 - 0.1/3 = 1.247, n = 2;
//     W_min = Ix/403.882 = 2152093 mm³: 580e6/(1.247*2152093*240) = 0.90051.
// The tee's own flange taken at the top face instead (A_a = 2400, A_b = 6400)
// gives z = 600, M_pl = 533.06e6 and u_pl = 1.0881: (106), 1.12294.
TEST(BendingComposed, ATeeTurnedOverHasItsPlateAsTheCompressedFlange) {
    testing_support::ScriptedMessageBoxes boxes;
    BendingRun run(WeldedPlates(8, 600, 200, 12, 0, 0, 7), "C245", checks::kTypeTeeComposed);
    run.input.composed = 1;
    run.input.composed_kind = 1;
    run.input.plate_width = 320;
    run.input.plate_thickness = 20;
    run.input.element_class = 2;
    run.Element(0, 6000, 1000);
    run.AddRow(0, {0, 0, 580, 0, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.Slots().FormulaFlag(), 1);
    EXPECT_NEAR(run.Slots().Get(282), 1.247, 1e-12);
    EXPECT_NEAR(run.results[0], 0.90051, 5e-6);
}

// The plate is tested against its own steel: C345K is rolled from 4 to
// 10 mm, so a 12 mm plate lies outside it while the member's C245 (2 to 20)
// would hold it.
TEST(BendingComposed, PlateThicknessAgainstThePlatesSteel) {
    testing_support::ScriptedMessageBoxes boxes;
    BendingRun run(Beam());
    run.record->plate_steel.SetGradeKeyBytes("C345K");
    run.input.composed = 1;
    run.input.composed_kind = 2;
    run.input.plate_width = 300;
    run.input.plate_thickness = 12;
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 1500, 0, 0, 0});
    EXPECT_EQ(run.Run(), checks::kStatusThicknessAbove);
    EXPECT_EQ(run.results[0], checks::kThicknessMarker);
}

TEST(BendingInput, BoxesThatStopTheRun) {
    struct Case {
        const char* what;
        void (*prepare)(BendingRun&);
        DesignRow row;
        const char* text;
        const char* caption;
        int status;
    };
    const Case cases[] = {
        {"no restraint setting for φb",
         [](BendingRun& r) { r.input.restraints_in_span = 3; },
         {0, 0, 100, 0, 0, 0},
         "Не определены необходимые данные для расчета fi_b",
         " ",
         checks::kStatusInputFault},
        {"Mz without its distribution over the flanges",
         [](BendingRun& r) { r.input.qy_index = -1; },
         {0, 0, 100, 0, 5, 0},
         "Изгибающий момент в плоскости поясов не равен нулю. Необходимо задать распределение усилий по "
         "поясам",
         "Изгибаемые элементы",
         checks::kStatusInputFault},
        {"a web lower than 1 mm",
         [](BendingRun& r) { r.record->sections[0].section.hw = 0.5; },
         {0, 0, 100, 0, 0, 0},
         "CheckExecute%Bending_CV:Программная ошибка. Высота стенки двутавра элемента 1 < 1.0",
         "",
         checks::kStatusAborted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, c.caption, kError);
        BendingRun run(Beam());
        c.prepare(run);
        run.Element(0, 6000);
        run.AddRow(0, c.row);
        EXPECT_EQ(run.Run(), c.status);
    }
}

// A factor that is no number never enters and ends the run as aborted. A
// project may carry γc = 0 (its reader only asks for a finite number): then
// check 0 under 100 kN*m divides σ by 240*0 (infinite), and check 1 of a row
// without Qz divides τ = 0 by 139.2*0 (NaN, which would otherwise pass).
TEST(BendingInput, AFactorThatIsNoNumberAbortsTheRun) {
    struct Case {
        const char* what;
        int position;
        DesignRow row;
    };
    const Case cases[] = {
        {"infinite strength factor", 0, {0, 0, 100, 0, 0, 0}},
        {"shear factor 0/0", 1, {0, 0, 100, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        BendingRun run(Beam());
        run.input.gamma_c = 0;
        run.input.perform.fill(0);
        run.input.perform[c.position] = 1;
        run.Element(0, 6000);
        run.AddRow(0, c.row);
        EXPECT_EQ(run.Run(), checks::kStatusAborted);
        EXPECT_EQ(run.results[c.position], -1);
    }
}

// Slot 241, the stress ratio of the outer faces, is 1.0 when the smaller
// face stress is 0. Web 600 x 12, flanges 2 x 300 x 20: A = 19200 mm², y0 =
// 320 mm, Ix = 12*600³/12 + 2*(300*20³/12 + 6000*310²) = 1.3696e9 mm⁴. With
// N within the zero band (100 kN) the row N = 96 kN, My = 21.4 kN*m is bent:
// σ1 = 96000/19200 - 21.4e6*320/1.3696e9 = 5 - 5 = 0, σ3 = 10 MPa, and
// (106) = 10/240 = 0.041667.
TEST(BendingReport, StressRatioOfAFaceWithoutStress) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(WeldedPlates(12, 600, 300, 20, 300, 20));
    run.input.n_zero = 100;
    run.Element(0, 6000);
    run.AddRow(0, {96, 0, 21.4, 0, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.Slots().Get(241), 1.0);
    EXPECT_NEAR(run.Slots().Get(246), 10.0, 1e-9);
    EXPECT_NEAR(run.results[0], 10.0 / 240, 1e-9);
}

// The governing row is the one that raised the largest factor; of equal
// factors the earlier row keeps it.
TEST(BendingReport, GoverningRowAndItsForces) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(Beam());
    // 15 m between lateral supports: φb = 0.46 or so, so check 8 of the
    // 1500 kN*m rows stands above every other factor.
    run.Element(0, 6000);
    run.Element(1, 6000);
    run.input.lef_xy[0] = run.input.lef_xy[1] = 15000;
    // The flanges as struts over 15 m would give every row the same factor.
    run.input.perform[18] = run.input.perform[19] = 0;
    run.AddRow(0, {0, 0, 1000, 0, 0, 0});
    run.AddRow(1, {0, 0, 1500, 0, 0, 0});
    run.AddRow(0, {0, 0, 1500, 0, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.elements[0], 1);
    EXPECT_EQ(run.Slots().HighInt(110), 1);
    EXPECT_EQ(run.Slots().Get(141), 1500);
    EXPECT_EQ(run.Slots().LowInt(112), 0);  // the last row of the strength pass
    EXPECT_EQ(run.Slots().GradeText(), "C245");
    EXPECT_EQ(run.Slots().Get(114), 1040);
}

// A factor that every row gives alike names no row: the web of the welded
// beam (λ̄w = 3.41328 above 3.2, check 11 at 3.41328/3.2 = 1.0667 in every
// row) stands above the strength of its rows, My = 300 kN·m (300e6/
// (7.605641e6·240) = 0.164) and 1200 kN·m (0.657): the governing row is the
// second. It was the first, where the web's factor was first met; and a
// strength factor of a later row was credited to the first row of the
// stability pass.
TEST(BendingReport, AFactorEveryRowGivesAlikeNamesNoRow) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BendingRun run(Beam());
    run.Element(0, 6000);
    run.AddRow(0, {0, 0, 300, 50, 0, 0});
    run.AddRow(0, {0, 0, 1200, 100, 0, 0});
    ASSERT_EQ(run.Run(), 0);
    EXPECT_NEAR(run.results[11], 3.41328 / 3.2, 5e-5);
    EXPECT_EQ(*std::max_element(run.results.begin(), run.results.begin() + 22), run.results[11]);
    EXPECT_NEAR(run.results[0], 1200e6 / (7.605641e6 * 240), 5e-6);
    EXPECT_EQ(run.Slots().Get(141), 1200);
    EXPECT_EQ(run.Slots().Get(142), 100);
}

// The reduced area A_d of п. 7.3.6 (report slot 124) never exceeds the gross
// area: a web within its limit λ̄uw keeps all of it, one beyond it loses
// (h_ef - h_d) tw of its one web, never more than the web. Each family at
// 100 kN*m, 50 kN over 6 m in C245; the stocky webs keep A:
//   30Б1 4080, its perforated beam (k 1.5) 3266, 35Б2 + plate 370 x 10
//   10014, the welded 1000 x 10 / 2 x 300 x 20 22000 mm², the tee 300 x 20 /
//   600 x 10 with a plate 300 x 20 18000 mm² (30Б1 once gave 148.6 cm²);
//   the welded web 1800 x 6 between flanges 400 x 20 (A = 26800 mm²,
//   Ix = 6*1800³/12 + 2*(400*20³/12 + 8000*910²) = 1.61663e10 mm⁴, ix =
//   776.66 mm, λ̄x = 6000/776.66*sqrt(240/206000) = 0.26369): λ̄w =
//   300*0.0341328 = 10.2398 beyond the bending limit 5.5, h_d =
//   sqrt(206000/240)*6*(5.5 - (5.5 - 1.2 - 0.15*0.26369)*(10.2398/5.5 - 1))
//   = 321.41 mm, A_d = 26800 - (1800 - 321.41)*6 = 17928.5 mm² (once
//   26800 - 2*1478.59*6 = 9057, two webs taken off).
// The slender webs of the other families (-1 below) are held to A - h_ef tw
// <= A_d < A.
TEST(BendingReport, ReducedAreaNeverAboveTheGrossArea) {
    struct Case {
        const char* what;
        SectionRecord s;
        int type;
        bool perforated;
        int composedKind;
        double bp, tp;
        double Ad;  // -1: a slender web, held by the bounds alone
    };
    const SectionRecord slender = WeldedPlates(6, 1800, 400, 20, 400, 20);
    const Case cases[] = {
        {"rolled 30Б1", Rolled("30Б1"), checks::kTypeISection, false, -1, 0, 0, 4080},
        {"welded, stocky", Beam(), checks::kTypeISection, false, -1, 0, 0, 22000},
        {"welded, slender", slender, checks::kTypeISection, false, -1, 0, 0, 17928.5},
        {"perforated 30Б1", Rolled("30Б1"), checks::kTypeISection, true, -1, 0, 0, 3266},
        {"perforated, slender", slender, checks::kTypeISection, true, -1, 0, 0, -1},
        {"35Б2 with a plate", Rolled("35Б2"), checks::kTypeISection, false, 2, 370, 10, 10014},
        {"slender I with a plate", slender, checks::kTypeISection, false, 2, 400, 10, -1},
        {"tee with a plate", WeldedPlates(10, 600, 300, 20, 0, 0, 7), checks::kTypeTeeComposed, false, 0, 300,
         20, 18000},
        {"slender tee with a plate", WeldedPlates(6, 1800, 400, 20, 0, 0, 7), checks::kTypeTeeComposed, false,
         0, 400, 20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();  // the warning of a web without stiffeners
        BendingRun run(c.s, "C245", c.type);
        if (c.perforated) {
            run.input.perforated = 1;
            run.input.perforation_k = 1.5;
            run.input.perforation_angle = 60;
        }
        if (c.composedKind >= 0) {
            run.input.composed = 1;
            run.input.composed_kind = c.composedKind;
            run.input.plate_width = c.bp;
            run.input.plate_thickness = c.tp;
        }
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, 100, 50, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        const double A = run.Slots().Get(289);
        const double Ad = run.Slots().Get(124);
        EXPECT_LE(Ad, A);
        EXPECT_GE(Ad, A - run.Slots().Get(120) * c.s.tw);
        if (c.Ad > 0) {
            EXPECT_NEAR(Ad, c.Ad, 0.2);
        } else {
            EXPECT_LT(Ad, A);
        }
    }
}

}  // namespace

namespace {

// The openings of the perforated 30Б1 (C255, L 6 m, qz 0) under the row
// My = 150 kN*m, Qz = 100 kN of the table above: the doubly symmetric beam
// gives the same 2.725097, 1.169456, 0.966208 under the opposite forces, and
// with a lighter row (50 kN*m, 100 kN) before or after it.
TEST(BendingPerforated, SignAndOrderOfTheRowsChangeNothing) {
    using Rows = std::vector<checks::DesignRow>;
    const checks::DesignRow heavy{0, 0, 150, 100, 0, 0}, negative{0, 0, -150, -100, 0, 0},
        light{0, 0, 50, 100, 0, 0};
    for (const Rows& rows : {Rows{heavy}, Rows{negative}, Rows{light, heavy}, Rows{heavy, light}}) {
        SCOPED_TRACE(rows.size() == 1 ? rows[0].My : rows[0].My * 1000 + rows[1].My);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(Rolled("30Б1"), "C255");
        run.input.perforated = 1;
        run.input.perforation_k = 1.5;
        run.input.perforation_angle = 60;
        run.Element(0, 6000);
        for (const checks::DesignRow& r : rows) run.AddRow(0, r, 0);
        ASSERT_EQ(run.Run(), 0);
        EXPECT_NEAR(run.results[14], 2.725097, 5e-6);
        EXPECT_NEAR(run.results[15], 1.169456, 5e-6);
        EXPECT_NEAR(run.results[16], 0.966208, 5e-6);
    }
}

// A thicker web never has a smaller reduced area (п. 7.3.6): the welded web
// 1800 x tw between flanges 400 x 20, C245, 6 m, 100 kN*m (the limit of the
// bending web 5.5), h_d = sqrt(E/Ry) tw (5.5 - (5.5 - 1.2 - 0.15 λ̄x)
// (λ̄w/5.5 - 1)), A_d = A - (1800 - h_d) tw:
//   tw 6: the hand value above, 17928.4;
//   tw 8: A = 30400, Ix = 1.713813e10, λ̄x = 0.272759, λ̄w = 7.67988,
//     h_d = 29.2973*8*(5.5 - 4.25909*0.396342) = 893.44, A_d = 23147.5;
//   tw 10: A = 34000, λ̄x = 0.280609, λ̄w = 6.14391, h_d = 1465.31,
//     A_d = 30653.1;
//   tw 12: λ̄w = 5.11992 within 5.5, A_d = A = 37600.
TEST(BendingReport, AThickerWebNeverHasASmallerReducedArea) {
    struct Case {
        double tw, Ad;
    };
    double previous = 0;
    for (const Case& c : {Case{6, 17928.4}, Case{8, 23147.5}, Case{10, 30653.1}, Case{12, 37600}}) {
        SCOPED_TRACE(c.tw);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(WeldedPlates(c.tw, 1800, 400, 20, 400, 20), "C245");
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, 100, 50, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        const double Ad = run.Slots().Get(124);
        EXPECT_NEAR(Ad, c.Ad, 0.1);
        EXPECT_GE(Ad, previous);
        previous = Ad;
    }
}

// τcr of a web panel (п. 8.5.3, formula (76)) takes the steel of the web:
// λ̄d = (d/tw)·√(Ry/E) and Rs = 0.58·Ry both at the web's thickness. Welded
// girder, web 1060 × 8, flanges 2 × 260 × tf of C345 (sheet: Ry = 340 MPa up
// to 10 mm, 320 over 10 to 20 mm, 300 over 20 to 40 mm), panel a = 1500 mm,
// M = 300 kN·m, Q = 200 kN (pure bending of the web: h_ef = hw, d = 1060):
//   μ = 1500/1060 = 1.41509, λ̄d² = 132.5²·340/206000 = 28.97665,
//   τcr = 10.3·(1 + 0.76/μ²)·0.58·340/λ̄d² = 96.701 MPa,
// whatever the flanges: tf = 8, 16 and 25 mm. (With the flanges' Ry in λ̄d
// and the web's Rs it was 102.745 MPa at tf 16 and 109.594 at tf 25, on the
// unsafe side.)
TEST(BendingWebPanel, TauCrTakesTheSteelOfTheWeb) {
    for (const double tf : {8.0, 16.0, 25.0}) {
        SCOPED_TRACE(tf);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BendingRun run(WeldedPlates(8, 1060, 260, tf, 260, tf), "C345");
        run.input.stiffener_step_given = 1;
        run.input.stiffener_step = 1500;
        run.Element(0, 6000);
        run.AddRow(0, {0, 0, 300, 200, 0, 0});
        ASSERT_EQ(run.Run(), 0);
        EXPECT_EQ(run.Slots().LowInt(296), 1);  // the panel between stiffeners
        EXPECT_NEAR(run.Slots().Get(304), 96.701, 0.002);
    }
}

}  // namespace
