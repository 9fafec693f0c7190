// A beam model built through the window's own handlers at the edges of what
// its fields take is saved with «Сохранить как» and opened again as it was:
// no value the window takes is refused by the project reader.
#include <QTemporaryDir>
#include <vector>

#include "loads/comb_load_form.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"

namespace {

using run_test::kAsk;

constexpr const char* kNewBeamLength =
    "При изменении длины балки все загружения и опоры будут удалены. Продолжить выолнение?";

class ModelEdgesTest : public run_test::RunWindowTest {
  protected:
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    loads_test::LoadDialogs dialogs;
    QTemporaryDir temp;
};

// The least and the greatest length (0.1 and 100 m) and two whose tenth
// the binary fractions blur (20/3 m shown with 15 digits, 4.03 m: 4.03/10
// reads 0.40299999999999997); on each, a case of γf 1e6 and reduction
// 2e-6 (any positive factor), q = -1e6 kN/m over the length typed as the
// length was, Q = 1e6 kN and My = -1e6 kN·m at its end, five spans by
// «Количество пролетов балки» (after a new length dropped the five spans of
// the beam before), ψ 10 and 20/3, and the bracing step L/10 typed as an
// expression. Each beam is saved, opened in a new window and holds the same
// model there.
TEST_F(ModelEdgesTest, BeamModelsAtTheEdgesOfTheirFieldsAreSavedAndOpened) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    const QString lengths[] = {"0,1", "100", "20/3", "4,03"};
    bool first = true;
    for (const QString& L : lengths) {
        SCOPED_TRACE(L.toStdString());
        if (!first) boxes.Expect(kNewBeamLength, "", kAsk, platform::kIdYes);
        first = false;
        beam.Edit_Length->SetText(L);
        beam.SpeedButton_Apply->Click();
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1000000", "0,000002");
        beam.SpeedButton_Add->Click();
        loads_test::ShowEntryPage(beam, LoadFrameCore::kQLoads);
        beam.Edit_x0->SetText("0");
        beam.Edit_Len->SetText(L);
        beam.Edit_p1->SetText("-1000000");
        beam.Edit_p1Change();
        beam.BitBtn_Add->Click();
        loads_test::ShowEntryPage(beam, LoadFrameCore::kPointLoads);
        beam.Edit_X0Load->SetText(L);
        beam.Edit_Fz->SetText("1000000");
        beam.Edit_Fx->SetText("0");
        beam.Edit_My->SetText("-1000000");
        beam.BitBtn_Add->Click();
        beam.RadioGroup_SupCount->Button(5)->click();
        loads_test::AnswerCombinationDialog(dialogs.combinations, {{"10", "20/3"}});
        beam.SpeedButton_CallCombin->Click();
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        beam.Edit_muXY->SetText(L + "/10");
        beam.SpeedButtonAppStep->Click();
        boxes.VerifyAllShown();
        const loads::LoadModel& m = beam.Model;
        ASSERT_EQ(m.Supports.size(), 6u) << "five spans";
        ASSERT_TRUE(m.BracingApplied()) << "the step L/10 is taken";
        ASSERT_EQ(m.CaseCount, 2);

        const QString path = temp.filePath("beam.pwkS");
        testing_support::ScriptedFileDialogs files;
        files.ExpectSave(path);
        w.NSaveAsClick();
        TSelectProfilSectForm fresh;
        fresh.FormShow();
        files.ExpectOpen(path);
        fresh.NOpenClick();
        boxes.VerifyAllShown();
        const loads::LoadModel& read = fresh.BalkaLoadFrame1->Model;
        EXPECT_EQ(read.L, m.L);
        EXPECT_EQ(read.BracingStepXY, m.BracingStepXY);
        EXPECT_EQ(read.CaseCount, m.CaseCount);
        ASSERT_EQ(read.Supports.size(), m.Supports.size());
        for (std::size_t i = 0; i < m.Supports.size(); ++i) EXPECT_EQ(read.Supports[i].X, m.Supports[i].X);
        EXPECT_EQ(read.Combinations.Psi, m.Combinations.Psi);
        EXPECT_EQ(fresh.BalkaLoadFrame1->RadioGroup_SupCount->ItemIndex(), 5);
    }
}

}  // namespace
