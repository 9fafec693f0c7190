// The elastic bound of φb on the window's road: the beam model's own
// diagrams belong to the section checked, whenever the model was run.
#include <QString>

#include "checks/check_records.h"
#include "loads/comb_load_form.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

class LateralTorsionalWindowTest : public run_test::RunWindowTest {
  protected:
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;

    // The beam of 6 m on two supports, its flanges braced every `step` m,
    // q (kN/m, γf 1.2) over its length on the upper flange, one
    // combination; «Выполнить расчет и создать РСУ».
    void RunBeamModel(const QString& step, const QString& q) {
        w.RadioGroup_Loads->Button(1)->click();
        beam.InitBalka();
        beam.Edit_Length->SetText("6");
        beam.SpeedButton_Apply->Click();
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        beam.Edit_muXY->SetText(step);
        beam.SpeedButtonAppStep->Click();
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        beam.PageControl_Load->SetActivePage(beam.TabSheet_q);
        w.BalkaLoadFrame1PageControl_LoadChange();
        beam.ComboBox_place->SetItemIndex(1);
        beam.Edit_x0->SetText("0");
        beam.Edit_Len->SetText("6");
        beam.Edit_p1->SetText(q);
        beam.Edit_p1Change();
        beam.BitBtn_Add->Click();
        beam.RadioGroup_SupCount->Button(1)->click();
        loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
        beam.SpeedButton_CallCombin->Click();
        beam.BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    }
    double Check8() {
        w.BitBtnCheck->Click();
        EXPECT_EQ(w.State.ReportAllowed, 1) << "the check ran";
        return w.Utilisation.factor[checks::kBending][8];
    }

    loads_test::LoadDialogs dialogs;
};

// A newcomer's order: the beam model (6 m on two supports, braced at 3 m,
// q 20 kN/m × γf 1.2 on the upper flange) run before any steel or section
// is chosen, then 35Б1 in С255 and «Проверить». The rows of the model's
// supports carry a moment of 1e-6 N·mm: its sign chose a peak of that
// size, and the critical moment of that peak (about 6e-6 N·mm) bounded
// every row of the diagram: «Mcr,упр = 0 … принято φb = 0», check 8 685.49,
// and «Выполнить подбор сечения» found nothing in series Б. By hand: M =
// (20·1.2 + 0.406·1.05)·6²/8 = 109.918 kN·m (the section's own weight 41.4
// kg/m), one restraint in mid-span: φb = 1; check 8 = 109.918e6/(1·641300·
// 250) = 0.6856.
TEST_F(LateralTorsionalWindowTest, AModelRunBeforeAnySectionBoundsTheSectionChecked) {
    RunBeamModel("3", "20");
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    EXPECT_NEAR(Check8(), 0.6856, 2e-4);
    const checks::PhiBResult& r = checks::GlobalConditionRecord().lateral_torsional;
    EXPECT_NEAR(r.PhiB, 1, 1e-12);
    EXPECT_EQ(r.ElasticBound, 0);

    w.BitBtnExec->Click();
    EXPECT_EQ(w.Label_conditions->text(), run_test::kSatisfied) << "a section of series Б is found";
    EXPECT_LE(w.Utilisation.factor[checks::kBending][8], 1);
}

}  // namespace
