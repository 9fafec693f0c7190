// A beam model built through the window's own handlers at the edges of what
// its fields take is saved with «Сохранить как» and opened again as it was:
// no value the window takes is refused by the project reader. A rack with a
// region of 1 cm, the least its table takes, is run and saved likewise.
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
using run_test::kErrorBox;

// «выполнение»: the question read «выолнение», a typo.
constexpr const char* kNewBeamLength =
    "При изменении длины балки все загружения и опоры будут удалены. Продолжить выполнение?";

class ModelEdgesTest : public run_test::RunWindowTest {
  protected:
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    TRackLoadFrame& rack = *w.RackLoadFrame1;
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

// A rack of three regions whose middle one rises 1 cm, the least rise the
// rack takes (tops 3 and 3,01 of 6 m; «20/3-0,01» and «20/3» of 20/3 m: in
// binary 0.00999999999999979 m, taken within the rack's margin), with μ 1
// (lef 0.01 m, the table's least) and 1000 (its greatest), is run with
// «Выполнить расчет и создать РСУ» without a box, its element 2 is 0.01 m
// long, and the project is saved and opened as it was. Before, the element
// table refused «Поле "Элемент №2: Длина L, м": Заданное значение
// (0.00999999999999979) выходит за рамки допустимого диапазона (0.01 :
// 1000.00)» after the run, and every save after it «Проект не сохраняется».
// A rise of 0,0099 m is still refused where it is typed.
// 25К1 of С255 on a pin and a roller, TZ at the region boundaries, H 8 kN
// and N -50 kN at the top.
TEST_F(ModelEdgesTest, ARackWithARegionOfOneCentimetreIsRunAndSaved) {
    ChooseSteel(0, "С255");
    ChooseSeries(2);
    ChooseSection("25К1");
    w.RadioGroup_Loads->Button(2)->click();
    const struct {
        QString height, below, above;
    } racks[] = {{"6", "3", "3,01"}, {"20/3", "20/3-0,01", "20/3"}};
    for (const auto& c : racks) {
        SCOPED_TRACE(c.height.toStdString());
        rack.InitRack();
        rack.Edit_Length->SetText(c.height);
        rack.SpeedButton_Apply->Click();
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1", "1");
        rack.SpeedButton_Add->Click();
        loads_test::AddPoint(rack, rack.Edit_Length->Text(), "8", "-50");
        loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
        rack.SpeedButton_CallCombin->Click();
        loads_test::ShowSupportsPage(rack);
        rack.SpeedButtonPin_Pin->Click();
        rack.SpeedButton_XY_pin_pin->Click();
        const bool atTheTop = c.above == c.height;
        // A rise below 1 cm is refused.
        loads_test::Regions(rack,
                            {{c.below, "1", "1"}, {c.below + "+0,0099", "1", "1"}, {c.height, "1", "1"}});
        boxes.Expect("Отметка участка стойки 2 должна быть больше предыдущей отметки", " ", kErrorBox);
        rack.SpeedButtonApp_Constr->Click();
        boxes.VerifyAllShown();
        ASSERT_EQ(rack.Model.RegionsApplied, 0);
        if (atTheTop)
            loads_test::Regions(rack, {{c.below, "1", "1"}, {c.above, "1", "1000"}});
        else
            loads_test::Regions(rack, {{c.below, "1", "1"}, {c.above, "1000", "1"}, {c.height, "1", "0,7"}});
        rack.SpeedButtonApp_Constr->Click();
        boxes.VerifyAllShown();
        ASSERT_EQ(rack.Model.RegionsApplied, 1);
        constexpr int shortRegion = 1;
        ASSERT_LT(rack.Model.RegionLengths[shortRegion], 0.01) << "the rise in binary";

        rack.BitBtn_CreateRSU->Click();
        boxes.VerifyAllShown();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        EXPECT_EQ(w.State.LengthsApplied, 1) << "the element table took the elements";
        EXPECT_EQ(d().L[shortRegion], 10);
        EXPECT_EQ(w.StringGrid_Length->Cell(1, shortRegion + 1).trimmed(), "0.01");

        const QString path = temp.filePath("rack.pwkS");
        testing_support::ScriptedFileDialogs files;
        files.ExpectSave(path);
        w.NSaveAsClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.ProjectModified, 0) << "saved";
        TSelectProfilSectForm fresh;
        fresh.FormShow();
        files.ExpectOpen(path);
        fresh.NOpenClick();
        boxes.VerifyAllShown();
        const loads::LoadModel& m = rack.Model;
        const loads::LoadModel& read = fresh.RackLoadFrame1->Model;
        EXPECT_EQ(read.L, m.L);
        EXPECT_EQ(read.RegionCount, m.RegionCount);
        EXPECT_EQ(read.RegionLengths, m.RegionLengths);
        EXPECT_EQ(read.MuXZ, m.MuXZ);
        EXPECT_EQ(read.MuXY, m.MuXY);
        EXPECT_EQ(read.RegionsApplied, 1);
        EXPECT_EQ(fresh.ProfData->L[shortRegion], 10);
    }
}

}  // namespace
