// The restraint steps and the load places of the load models on the user's
// road, through the window's own handlers: a step belongs to the length it
// was typed for (a new length of the beam or the rack drops it), a rack
// clamped at its foot is checked as the cantilever it is with its own length
// as its step, a rack's step is refused only where it was typed, and the
// flange of the model's loads reaches «Поперечная нагрузка приложена…»; a
// new length declined, or a length or a step refused, leaves the one the
// model keeps in its field; a beam's step below L/10 is refused where it is
// typed, and one a project holds is named there by the element table.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "checks/check_records.h"
#include "loads/comb_load_form.h"
#include "loads/zagr_plus_form.h"
#include "project/model_takeover.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using run_test::kAsk;
using run_test::kErrorBox;

constexpr const char* kNoBracing = "Не заданы раскрепления, РСУ не создаются";

class ModelStepsTest : public run_test::RunWindowTest {
  protected:
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    TRackLoadFrame& rack = *w.RackLoadFrame1;

    // «Принять» beside the length (the beam's, or the rack's height).
    static void ApplyLength(LoadFrameCore& frame, const QString& length) {
        frame.Edit_Length->SetText(length);
        frame.SpeedButton_Apply->Click();
    }
    // «Принять» on the beam's page «Раскрепления» with the step typed.
    void ApplyBracing(const QString& step) {
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        beam.Edit_muXY->SetText(step);
        beam.SpeedButtonAppStep->Click();
    }
    // Case 2 of the beam (long-term, γf 1.2) with q over the whole length at
    // the place of item `place` of the place list (0 the whole section, 1
    // the upper flange, 2 the lower one), one span, one combination ψ = 1, 1.
    void BeamLoads(const QString& length, const QString& q, int place = 0) {
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        beam.PageControl_Load->SetActivePage(beam.TabSheet_q);
        w.BalkaLoadFrame1PageControl_LoadChange();
        beam.ComboBox_place->SetItemIndex(place);
        beam.Edit_x0->SetText("0");
        beam.Edit_Len->SetText(length);
        beam.Edit_p1->SetText(q);
        beam.Edit_p1Change();
        beam.BitBtn_Add->Click();
        beam.RadioGroup_SupCount->Button(1)->click();
        loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
        beam.SpeedButton_CallCombin->Click();
    }
    // Case 2 of the rack (long-term, γf 1) with a point load Q, N at `at` m,
    // one combination ψ = 1, 1.
    void RackLoads(const QString& at, const QString& q, const QString& n) {
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1", "1");
        rack.SpeedButton_Add->Click();
        loads_test::AddPoint(rack, at, q, n);
        loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
        rack.SpeedButton_CallCombin->Click();
    }
    // One region of the rack's height with the factors its schemes set (or
    // the model holds) and l_c typed, «Принять».
    void ApplyRegion(const QString& height, const QString& lc) {
        loads_test::ShowSupportsPage(rack);
        ASSERT_EQ(rack.TableRegions(), 1);
        rack.StringGrid_koeff->SetCell(1, 1, height);
        rack.Edit_step_down->SetText(lc);
        rack.SpeedButtonApp_Constr->Click();
    }
    double Check8() {
        w.BitBtnCheck->Click();
        EXPECT_EQ(w.State.ReportAllowed, 1) << "the check ran";
        return w.Utilisation.factor[checks::kBending][8];
    }

    loads_test::LoadDialogs dialogs;
};

// --- A new length drops the steps of the old one -------------------------------------------

// The beam of the user who applied «Ends only» (step 0) to a beam of 3 m and
// then made it 6 m: the step of 3 m that stood for the ends of the first beam
// braced the middle of the second, and a beam the user never restrained was
// checked with one restraint in the middle (check 8 of 0.69, 0.85 under q
// 25, both passing). Now the ends only stay 0 in the model, a new length
// drops every step, the design forces wait for «Принять» of the new beam,
// and the beam is checked unbraced over 6 m.
// 35Б1 of С255, one span of 6 m, q × γf 1.2 and its own weight 41.4 kg/m ·
// 9.81e-3 = 0.406 kN/m × 1.05, the load on the whole section:
//   M = (20·1.2 + 0.406·1.05)·6²/8 = 109.918 kN·m (q 25: 136.918 kN·m).
//   It = 0.43·(2·174·9³ + 328·6³) = 139 552 mm4, Iy = 791.54 cm4: α =
//   (It/Iy)(l/h)² = 0.01763·(6000/346)² = 5.30; ψ = 1.13·√(0.95α + 5.78) =
//   3.716 (formula (Ж.1), no restraints, a uniform load at the centre).
//   φ1 = ψ·(Iy/Ix)(h/l)²(E/Ry) = 3.716·0.071345·0.0033254·206000/250 =
//   0.726 ≤ 0.85 = φb; check 8 = M/(φb·Wx·Ry) = 109.918e6/(0.726·641300·250)
//   = 0.944 (q 25: 1.176, which fails). With φ1 ≤ 0.85 it does not depend
//   on Ry.
//   The rule's φ1 is held to the beam's own elastic critical moment, which
//   table Ж.1 (by the overall height h) overrates by a little: Mcr =
//   1.132·π²·E·Iz/l²·√(Iw/Iz + l²·G·It/(π²·E·Iz)), Iw = Iz,f·hs²/2 =
//   9·174³/12·337²/2 = 2.2436e11 mm⁶, G = 78000 MPa: 116.2 kN·m, φ1 ≤
//   116.2e6/(641300·250) = 0.725: check 8 = 0.946 (q 25: 1.178).
TEST_F(ModelStepsTest, ABeamOfANewLengthIsCheckedWithItsOwnBracing) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    const struct {
        QString q;
        double factor;
    } loads[] = {{"20", 0.946}, {"25", 1.178}};
    for (const auto& l : loads) {
        SCOPED_TRACE(l.q.toStdString());
        beam.InitBalka();
        ApplyLength(beam, "3");
        ApplyBracing("0");
        EXPECT_EQ(beam.Model.BracingStepXY, 0) << "the ends only stay 0 (the model held 3)";
        EXPECT_TRUE(beam.Model.BracingAtEndsOnly);
        EXPECT_EQ(beam.Edit_step_up->Text(), "3");
        EXPECT_EQ(beam.Edit_step_down->Text(), "3");
        EXPECT_EQ(LoadFrameCore::GlyphOf(beam.SpeedButtonAppStep), LoadFrameCore::kGlyphApplied);

        // «выполнение»: the question read «выолнение», a typo.
        boxes.Expect("При изменении длины балки все загружения и опоры будут удалены. Продолжить выполнение?",
                     "", kAsk, platform::kIdYes);
        ApplyLength(beam, "6");
        boxes.VerifyAllShown();
        EXPECT_FALSE(beam.Model.BracingApplied());
        for (gui::LabeledEdit* e : {beam.Edit_muXY, beam.Edit_step_up, beam.Edit_step_down})
            EXPECT_EQ(e->Text(), "0") << e->EditLabel->text().toStdString();
        EXPECT_EQ(LoadFrameCore::GlyphOf(beam.SpeedButtonAppStep), LoadFrameCore::kGlyphToDo);

        BeamLoads("6", l.q);
        boxes.Expect(kNoBracing, " ", kErrorBox);
        beam.BitBtn_CreateRSU->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(beam.PageControl_BoundCond->ActivePage(), beam.TabSheet_Raskrep);

        ApplyBracing("0");
        beam.BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        EXPECT_EQ(d().lef_XY[0], 6000);
        EXPECT_EQ(d().ModelRestraintStep1, 6000);
        EXPECT_EQ(d().ModelRestraintStep2, 6000);
        EXPECT_EQ(w.ComboBox_G1_Count->Text(), "Без закреплений");
        EXPECT_EQ(w.ComboBox_G1_Load->Text(), "Равномерно распределенная");
        EXPECT_EQ(w.ComboBox_index_Qy->ItemIndex(), project::kLoadOnWholeSection);
        if (l.factor > 1) boxes.Expect(run_test::kNotAll, " ", kErrorBox);
        EXPECT_NEAR(Check8(), l.factor, 0.002);
        boxes.VerifyAllShown();
    }
}

// The rack likewise: a step typed for the height before is dropped with it,
// whether it stood for the ends of a rack of 3 m (3 m, then 6 m: it braced
// the middle of the new one) or lay beyond the new height (8 m, then 4 m).
// The regions wait for «Принять», which takes l_c as its field reads, 0:
// the element's step is its own length, 6 and 4 m, and the check takes it.
// 25К1 of С255 on a pin and a roller, 8 kN across at mid-height.
TEST_F(ModelStepsTest, ARackOfANewHeightIsCheckedWithItsOwnStep) {
    ChooseSteel(0, "С255");
    ChooseSeries(2);
    ChooseSection("25К1");
    w.RadioGroup_Loads->Button(2)->click();
    const struct {
        QString height, step, newHeight, middle;
    } cases[] = {{"3", "3", "6", "3"}, {"8", "8", "4", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height.toStdString() + " m, then " + c.newHeight.toStdString() + " m");
        rack.InitRack();
        ApplyLength(rack, c.height);
        rack.SpeedButtonPin_Pin->Click();
        rack.SpeedButton_XY_pin_pin->Click();
        ApplyRegion(c.height, c.step);
        ASSERT_EQ(rack.Model.Lc, c.step.toDouble());

        // «выполнение»: the question read «выолнение», a typo.
        boxes.Expect(
            "При изменении длины стойки все загружения и опоры будут удалены. Продолжить выполнение?", "",
            kAsk, platform::kIdYes);
        ApplyLength(rack, c.newHeight);
        boxes.VerifyAllShown();
        EXPECT_EQ(rack.Model.Lc, 0);
        EXPECT_EQ(rack.Edit_step_down->Text(), "0");
        EXPECT_EQ(rack.Model.RegionsApplied, 0);

        RackLoads(c.middle, "8", "-50");
        rack.SpeedButtonPin_Pin->Click();  // the supports of the new rack
        boxes.Expect(kNoBracing, " ", kErrorBox);
        rack.BitBtn_CreateRSU->Click();
        boxes.VerifyAllShown();

        ApplyRegion(c.newHeight, rack.Edit_step_down->Text());
        ASSERT_EQ(rack.Model.RegionsApplied, 1);
        rack.BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        const double length = c.newHeight.toDouble() * 1000;
        EXPECT_EQ(d().l_c[0], length);
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        const checks::CheckInput& in = checks::GlobalConditionRecord().input;
        EXPECT_EQ(in.restraint_step_1[0], length);
        EXPECT_EQ(in.restraint_step_2[0], length);
    }
}

// --- A rack clamped at its foot ----------------------------------------------------------

// A rack clamped at its foot and free at its top (Fix-Free in both planes,
// μ 2 and 2) is a cantilever column. Without a step typed in the model its
// flange is restrained at the foot only: the step is its own length, 4 m (it
// was lef_XY = 2·4 = 8 m, which the check refused as longer than the
// element, naming a field the user never typed: the commonest rack could not
// be checked). It is checked as «Консоль» with the load at its tip. A rack
// on a pin and a roller is a beam, its step its length as well. A step typed
// (2 m) is taken as typed.
// 25К1 of С255, 4 m, N -200 kN and H 8 kN at the top (the pinned rack: at
// mid-height), both with γf 1, and its own weight. Its rows are compressed
// and bent; the slenderness out of the plane of bending (check 17, table
// 32 with the window's λu = 120 - 0·α) is λy/λu = (lef_XY/iy)/120:
//   clamped: 8000/62.26 = 128.49, 1.071 (the cantilever column is too
//   slender, which the check now says); pinned: 4000/62.26 = 64.25, 0.535.
// The pinned rack's rows without axial force above the load are bent, with
// φb of formula (Ж.1) over its step (no restraints, a uniform load at the
// centre): It = 0.43·(2·249·12³ + 222·8³) = 418 909 mm4, Iy = 3090.06 cm4,
// h = 246 mm; l = 4 m: α = (It/Iy)(l/h)² = 0.013557·264.39 = 3.58, ψ =
// 1.13·√(0.95α + 5.78) = 3.42, φ1 = ψ·(Iy/Ix)(h/l)²(E/Ry) = 3.42·0.33694·
// 0.0037823·206000/240 = 3.75: φb = min(0.68 + 0.21·3.75, 1) = 1.
TEST_F(ModelStepsTest, ARackClampedAtItsFootIsCheckedAsACantilever) {
    ChooseSteel(0, "С255");
    ChooseSeries(2);
    ChooseSection("25К1");
    w.RadioGroup_Loads->Button(2)->click();
    const struct {
        const char* what;
        bool clamped;
        QString step;
        double lc, lef, slenderness;
    } cases[] = {
        {"clamped, no step", true, "0", 4000, 8000, 8000 / 62.26 / 120},
        {"clamped, step 2 m", true, "2", 2000, 8000, 8000 / 62.26 / 120},
        {"pinned, no step", false, "0", 4000, 4000, 4000 / 62.26 / 120},
        {"pinned, step 2 m", false, "2", 2000, 4000, 4000 / 62.26 / 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rack.InitRack();
        ApplyLength(rack, "4");
        RackLoads(c.clamped ? "4" : "2", "8", "-200");
        if (c.clamped) {
            rack.SpeedButtonFix_Free->Click();
            rack.SpeedButton_XY_fix->Click();
        } else {
            rack.SpeedButtonPin_Pin->Click();
            rack.SpeedButton_XY_pin_pin->Click();
        }
        ApplyRegion("4", c.step);
        ASSERT_EQ(rack.Model.RegionsApplied, 1);
        rack.BitBtn_CreateRSU->Click();
        boxes.VerifyAllShown();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        EXPECT_EQ(d().lef_XZ[0], c.lef);
        EXPECT_EQ(d().lef_XY[0], c.lef);
        EXPECT_EQ(d().l_c[0], c.lc);
        EXPECT_EQ(w.RadioGroup_Schema_constr->ItemIndex(), c.clamped ? 1 : 0);
        EXPECT_EQ(d().SupportScheme, c.clamped ? 1 : 0);
        if (c.clamped) {
            EXPECT_EQ(w.ComboBox_G1_Load->Text(), "Сосредоточенная на конце консоли");
            EXPECT_EQ(w.State.CantileverPointLoads, 1);
            EXPECT_EQ(w.State.CantileverBothLoads, 0) << "a rack's own weight acts along it";
        }

        if (c.slenderness > 1) boxes.Expect(run_test::kNotAll, " ", kErrorBox);
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.ReportAllowed, 1) << "the check ran";
        EXPECT_NEAR(w.Utilisation.factor[checks::kCompressedBent][17], c.slenderness, 5e-4);
        const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
        EXPECT_EQ(cr.input.restraint_step_1[0], c.lc);
        EXPECT_EQ(cr.input.restraint_step_2[0], c.lc);
        EXPECT_EQ(cr.input.support_scheme, c.clamped ? 1 : 0);
        EXPECT_EQ(cr.input.load_kind, c.clamped ? 0 : 1);
        EXPECT_EQ(cr.input.cantilever_point_loads, c.clamped ? 1 : 0);
        if (c.clamped) continue;
        const checks::PhiBResult& r = cr.lateral_torsional;
        EXPECT_EQ(r.Length, c.lc);
        if (c.lc == 4000) {
            EXPECT_NEAR(r.Alpha, 3.58, 0.006);
        }
        EXPECT_NEAR(r.PhiB, 1, 1e-9);
    }
}

// A rack's step longer than its region reaches the check only from a model
// that a project of an earlier build holds (the model's «Принять» refuses
// one, and a new height drops it): the check refuses it naming the field of
// the rack model where it was typed, not the element table's, which on a
// model's road takes no entry.
TEST_F(ModelStepsTest, ARacksStaleStepIsRefusedWhereItWasTyped) {
    ChooseSteel(0, "С255");
    ChooseSeries(2);
    ChooseSection("25К1");
    w.RadioGroup_Loads->Button(2)->click();
    ApplyLength(rack, "4");
    RackLoads("4", "8", "-200");
    rack.SpeedButtonFix_Free->Click();
    rack.SpeedButton_XY_fix->Click();
    ApplyRegion("4", "0");
    project::RackModelHeader h;
    project::ModelArrayRefs refs;
    w.GetDataRack(h, refs);
    h.Lc = 6;
    w.Fill_field_rack(h, refs);
    ASSERT_EQ(rack.Model.Lc, 6);
    rack.BitBtn_CreateRSU->Click();
    ASSERT_EQ(d().l_c[0], 6000);
    boxes.Expect(
        "Проверки не выполняются: элемент №1 - шаг раскрепления сжатого пояса в расчетной модели стойки "
        "(поле \"Шаг раскрепления сжатого пояса l_с*, м\", 6 м) больше длины участка стойки L = 4 м.",
        "", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
}

// --- The flange of the model's loads --------------------------------------------------------

// «Поперечная нагрузка приложена…» after a take-over is the model's: the most
// destabilising place a load of its combinations takes (the load of case 2
// at the place chosen in the model, beside the own weight of case 1 on the
// whole section). A downward load on the upper flange («К верхнему поясу»,
// U in the load table) gives «к верхнему поясу» whatever the item was (it
// stayed «ко всему сечению», the less severe item, and the user had to set
// it twice); a downward load on the lower flange gives the whole section of
// the own weight; an upward one on the lower flange «к нижнему поясу». The
// check takes the item shown, and judges the load on the upper flange of
// the sagging beam as destabilising: 35Б1 of С255, 6 m, M = 109.918 kN·m
// (the first test above); on the upper flange ψ = 1.13·(√(0.95α + 6.09·
// 0.46² + 5.78) − 2.47·0.46) = 2.647 for α = 5.30 (formula (Ж.1)), check 8 =
// 0.944·3.716/2.647 = 1.33, which fails (at the centre 0.944 passes, as the
// uplift of 6 - 0.43 kN/m does: 25.1 kN·m, 0.30 with the same ψ).
TEST_F(ModelStepsTest, TheModelsLoadFlangeIsShownAfterTheTakeOver) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    const struct {
        const char* what;
        int place;  // of the model's place list
        QString q;
        int shown, item;
        bool fails;
    } cases[] = {
        {"down on the upper flange", 1, "20", project::kLoadOnWholeSection, project::kLoadOnUpperFlange,
         true},
        {"down on the lower flange", 2, "20", project::kLoadOnUpperFlange, project::kLoadOnWholeSection,
         false},
        {"up on the lower flange", 2, "-5", project::kLoadOnUpperFlange, project::kLoadOnLowerFlange, false},
        {"on the whole section", 0, "20", project::kLoadOnLowerFlange, project::kLoadOnWholeSection, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.ComboBox_index_Qy->SetItemIndex(c.shown);
        w.ComboBox_index_QyChange();
        beam.InitBalka();
        ApplyLength(beam, "6");
        BeamLoads("6", c.q, c.place);
        ApplyBracing("0");
        beam.BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        EXPECT_EQ(w.ComboBox_index_Qy->ItemIndex(), c.item);
        EXPECT_EQ(d().QyPosition, c.item);
        if (c.fails) boxes.Expect(run_test::kNotAll, " ", kErrorBox);
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
        EXPECT_EQ(cr.input.load_flange, c.item);
        if (c.item == project::kLoadOnUpperFlange) {
            EXPECT_EQ(cr.lateral_torsional.Side, checks::PhiBResult::kLoadOnItsSide);
        }
    }
}

// --- A declined length --------------------------------------------------------------------

// «выполнение»: the question read «выолнение», a typo.
constexpr const char* kNewBeamLength =
    "При изменении длины балки все загружения и опоры будут удалены. Продолжить выполнение?";
// «выполнение»: the question read «выолнение», a typo.
constexpr const char* kNewRackHeight =
    "При изменении длины стойки все загружения и опоры будут удалены. Продолжить выполнение?";

// «Нет» to the question of a new length keeps the model, and the field
// shows the length it keeps: 9 typed over the beam of 6 m stayed in the
// field while the model, its run, its rows and the check used 6 m. «Да»
// takes the new length. The rack's height likewise.
// The beam is the first test's, q 20: check 8 = 0.946 over 6 m.
TEST_F(ModelStepsTest, ADeclinedLengthShowsTheLengthTheModelKeeps) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    ApplyLength(beam, "6");
    BeamLoads("6", "20");
    ApplyBracing("0");
    beam.BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());

    boxes.Expect(kNewBeamLength, "", kAsk, platform::kIdNo);
    ApplyLength(beam, "9");
    boxes.VerifyAllShown();
    EXPECT_EQ(beam.Edit_Length->Text().toStdString(), "6");
    EXPECT_EQ(beam.Model.L, 6);
    EXPECT_EQ(beam.Model.CaseCount, 2);
    ASSERT_TRUE(w.TabSheet_Part->TabVisible()) << "the model's rows are still its own";
    EXPECT_EQ(d().L[0], 6000);
    EXPECT_NEAR(Check8(), 0.946, 0.002);
    boxes.VerifyAllShown();

    boxes.Expect(kNewBeamLength, "", kAsk, platform::kIdYes);
    ApplyLength(beam, "9");
    boxes.VerifyAllShown();
    EXPECT_EQ(beam.Edit_Length->Text().toStdString(), "9");
    EXPECT_EQ(beam.Model.L, 9);
    EXPECT_EQ(beam.Model.CaseCount, 1) << "the own weight's case alone";

    w.RadioGroup_Loads->Button(2)->click();
    ApplyLength(rack, "6");
    RackLoads("3", "8", "-50");
    for (const auto& [answer, shown] : {std::pair{platform::kIdNo, "6"}, std::pair{platform::kIdYes, "9"}}) {
        boxes.Expect(kNewRackHeight, "", kAsk, answer);
        ApplyLength(rack, "9");
        boxes.VerifyAllShown();
        EXPECT_EQ(rack.Edit_Length->Text().toStdString(), shown);
        EXPECT_EQ(rack.Model.L, QString(shown).toDouble());
    }
}

// --- A refused step or length -----------------------------------------------------------------

// On the user's road (the window routes «Принять» of both models and
// redraws the scheme after it) a step or a length refused by its range box
// leaves on screen the one the model keeps: the beam's step 3 m, the rack's
// l_c 2 m, the length and the height 6 m (the refused text stayed in the
// step's field while the model kept the step before). An empty step field
// is read as 0 and shows 0. A length refused is one box, no question.
TEST_F(ModelStepsTest, ARefusedStepOrLengthLeavesTheKeptOneOnScreen) {
    using loads_test::FieldCaption;
    using loads_test::NotANumberCaption;
    using loads_test::NotANumberText;
    using loads_test::OutOfRangeText;
    ChooseSteel(0, "С255");
    ChooseSeries(2);
    ChooseSection("25К1");
    struct Model {
        LoadFrameCore& frame;
        int source;
        gui::Edit* step;
        std::string stepLabel, lengthLabel;
        std::function<void(const QString&)> applyStep;
    };
    const Model models[] = {
        {beam, 1, beam.Edit_muXY, "Шаг раскрепления в пл XY Lef_XY*, м", "Длина балки, м",
         [this](const QString& step) { ApplyBracing(step); }},
        {rack, 2, rack.Edit_step_down, "Шаг раскрепления сжатого пояса l_с*, м", "Высота стойки, м",
         [this](const QString& step) { ApplyRegion("6", step); }},
    };
    for (const Model& m : models) {
        SCOPED_TRACE(m.stepLabel);
        w.RadioGroup_Loads->Button(m.source)->click();
        ApplyLength(m.frame, "6");
        if (&m.frame == &rack) {
            rack.SpeedButtonPin_Pin->Click();
            rack.SpeedButton_XY_pin_pin->Click();
        }
        const QString kept = m.source == 1 ? "3" : "2";
        m.applyStep(kept);
        ASSERT_EQ(m.step->Text(), kept);
        // The value typed, and as the range box repeats it: in the user's
        // separator, the range's (it stood as typed, "0,005", beside "0.01").
        const std::pair<const char*, const char*> refused[] = {
            {"0,005", "0.005"}, {"1e-5", "1e-5"}, {"1001", "1001"}, {"abc", "abc"}};
        for (const auto& [typed, shown] : refused) {
            SCOPED_TRACE(typed);
            if (typed == std::string("abc"))
                boxes.Expect(NotANumberText(typed), NotANumberCaption(m.stepLabel), kErrorBox);
            else
                boxes.Expect(OutOfRangeText(shown, loads_test::kBracingStepBounds), FieldCaption(m.stepLabel),
                             kErrorBox);
            m.applyStep(typed);
            boxes.VerifyAllShown();
            EXPECT_EQ(m.step->Text(), kept);
        }
        // A length refused asks nothing: it is judged before the question
        // of a deletion it would not make (both boxes were shown).
        for (const auto& [typed, shown] :
             {refused[0], refused[1], refused[2], refused[3], std::pair<const char*, const char*>{"", ""}}) {
            SCOPED_TRACE(std::string("length ") + typed);
            if (typed == std::string("abc"))
                boxes.Expect(NotANumberText(typed), NotANumberCaption(m.lengthLabel), kErrorBox);
            else
                boxes.Expect(OutOfRangeText(shown, loads_test::kMemberLengthBounds),
                             FieldCaption(m.lengthLabel), kErrorBox);
            ApplyLength(m.frame, typed);
            boxes.VerifyAllShown();
            EXPECT_EQ(m.frame.Edit_Length->Text(), "6");
            EXPECT_EQ(m.frame.Model.L, 6);
        }
        m.applyStep("");
        boxes.VerifyAllShown();
        EXPECT_EQ(m.step->Text(), "0") << "an empty field is read as 0";
    }
    EXPECT_TRUE(beam.Model.BracingAtEndsOnly);
    EXPECT_EQ(rack.Model.Lc, 0);
}

// --- A step below L/10 -----------------------------------------------------------------------

// The beam model's step in the plane XY is the beam's lef_XY, which the
// element table takes no shorter than L/10. A newcomer on a beam of 6 m who
// typed 0.5 m in «Раскрепления» had it taken, and the run and the check
// then refused with «Элемент №1 - значение расчетной длины lef_XY задано
// менее L/10», naming a table that takes no entry on the model's road. Now
// «Принять» refuses it where it is typed, naming the field and the least
// step 6/10 = 0.6 m, and the field shows the step the model keeps (none:
// the run asks for the bracing and shows its page). 0.6 m is taken, the
// table takes it (lef_XY = 600 mm, μ_XY = 600/6000 = 0.1) and the check runs.
// With a restraint every 0.6 m φb is 1: α = 1.54·(It/Iy)(lef/h)² =
// 1.54·0.01763·(600/346)² = 0.082, ψ = 2.25 + 0.07α = 2.256 (two restraints
// or more in the span, table Ж.1), φ1 = ψ·(Iy/Ix)(h/lef)²(E/Ry) =
// 2.256·0.071345·(346/600)²·206000/250 = 44.1, φb = 1: check 8 =
// M/(Wx·Ry) = 109.918e6/(641300·250) = 0.686 (0.946 unbraced, the first
// test). A new length of 8 m drops the step of the beam of 6 m, and the
// same 0.6 m typed again is refused naming the least step of the new beam,
// 0.8 m.
TEST_F(ModelStepsTest, AStepBelowATenthOfTheBeamIsRefusedWhereItIsTyped) {
    const auto refusal = [](const std::string& typed, const std::string& length, const std::string& least) {
        return "Значение поля \"Шаг раскрепления в пл XY Lef_XY*, м\" (" + typed +
               ") меньше L/10 балки длиной " + length +
               " м: расчетная длина lef_XY не может быть менее L/10. Наименьший шаг раскрепления " + least +
               " м. Шаг раскрепления не принят.";
    };
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    ApplyLength(beam, "6");
    BeamLoads("6", "20");
    boxes.Expect(refusal("0.5", "6", "0.6"), " ", kErrorBox);
    ApplyBracing("0,5");
    boxes.VerifyAllShown();
    EXPECT_FALSE(beam.Model.BracingApplied());
    EXPECT_EQ(beam.Edit_muXY->Text(), "0") << "the step the model keeps: none";
    EXPECT_EQ(LoadFrameCore::GlyphOf(beam.SpeedButtonAppStep), LoadFrameCore::kGlyphToDo);
    beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Loads);
    boxes.Expect(kNoBracing, " ", kErrorBox);
    beam.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(beam.PageControl_BoundCond->ActivePage(), beam.TabSheet_Raskrep);
    EXPECT_FALSE(w.TabSheet_Part->TabVisible()) << "no design forces";

    ApplyBracing("0,6");
    EXPECT_EQ(beam.Model.BracingStepXY, 0.6);
    EXPECT_EQ(beam.Edit_muXY->Text(), "0.6");
    beam.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.State.LengthsApplied, 1) << "the element table takes the step";
    EXPECT_DOUBLE_EQ(d().lef_XY[0], 600);
    EXPECT_DOUBLE_EQ(d().mu_XY[0], 0.1);
    EXPECT_NEAR(Check8(), 0.686, 0.002);
    boxes.VerifyAllShown();

    boxes.Expect(kNewBeamLength, "", kAsk, platform::kIdYes);
    ApplyLength(beam, "8");
    boxes.VerifyAllShown();
    EXPECT_FALSE(beam.Model.BracingApplied()) << "no step of the beam of 6 m stays";
    boxes.Expect(refusal("0.6", "8", "0.8"), " ", kErrorBox);
    ApplyBracing("0,6");
    boxes.VerifyAllShown();
    EXPECT_FALSE(beam.Model.BracingApplied());
    EXPECT_EQ(beam.Edit_muXY->Text(), "0");
}

// A step below L/10 that a project of an earlier build holds (0.5 m on the
// beam of 6 m) still reaches the element table, which refuses it in the run
// and the check: its message names the model's field, the step and the
// least step, 0.6 m, where the user changes it. The typed table keeps its
// own message (its tests). The rack's l_c is no effective length: 0.5 m on
// the rack of 6 m goes to the table as l_c = 500 mm and is checked.
TEST_F(ModelStepsTest, AStoredStepBelowATenthIsNamedWhereItIsTyped) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    ApplyLength(beam, "6");
    BeamLoads("6", "20");
    ApplyBracing("3");
    project::BeamModelHeader h;
    project::ModelArrayRefs refs;
    w.GetDataBeam(h, refs);
    h.BracingStepXY = h.BracingStepUpper = h.BracingStepLower = 0.5;
    w.Fill_field_balka(h, refs);
    ASSERT_EQ(beam.Model.BracingStepXY, 0.5);
    const std::string named =
        "Элемент №1 - значение расчетной длины lef_XY задано менее L/10: шаг раскрепления в расчетной модели "
        "балки (поле \"Шаг раскрепления в пл XY Lef_XY*, м\", 0.5 м) меньше L/10 балки длиной 6 м, "
        "наименьший "
        "шаг 0.6 м";
    boxes.Expect(named, "", kErrorBox);
    beam.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.State.LengthsApplied, 0);
    boxes.Expect(named, "", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.State.ReportAllowed, 0) << "no check ran";

    ChooseSeries(2);
    ChooseSection("25К1");
    w.RadioGroup_Loads->Button(2)->click();
    ApplyLength(rack, "6");
    RackLoads("3", "8", "-50");
    rack.SpeedButtonPin_Pin->Click();
    rack.SpeedButton_XY_pin_pin->Click();
    ApplyRegion("6", "0,5");
    ASSERT_EQ(rack.Model.Lc, 0.5);
    rack.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(d().l_c[0], 500);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.State.ReportAllowed, 1) << "the check ran";
    EXPECT_EQ(checks::GlobalConditionRecord().input.restraint_step_1[0], 500);
}

}  // namespace
