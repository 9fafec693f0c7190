// The beam model's case controls show what the model holds, the same on a
// new model, after its run and after its project is opened again: the
// self-weight case's locked fields its one load over the whole length, no
// place list beside «<Собственный вес>» (its load acts on the whole
// section), the number of spans its supports make, and the step of the ends
// only as it was typed.
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <tuple>

#include "loads/balka_load_frame.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"

namespace {

class ModelCaseViewTest : public run_test::RunWindowTest {
  protected:
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    loads_test::LoadDialogs dialogs;
    QTemporaryDir temp;

    // What the frame shows of the case it shows.
    struct View {
        bool weightShown = false;  // «<Собственный вес>»
        bool placeShown = false;   // «Нагрузки приложены» and its list
        QString x1, x2, q1, q2;    // the q load's fields
        QString tableX2;           // X2 of the q table's first row
    };
    View Shown() const {
        View v;
        v.weightShown = !beam.Label_Weight->isHidden();
        v.placeShown = !beam.Label_place->isHidden() || !beam.ComboBox_place->isHidden();
        v.x1 = beam.Edit_x0->Text();
        v.x2 = beam.Edit_Len->Text();
        v.q1 = beam.Edit_p1->Text();
        v.q2 = beam.Edit_p2->Text();
        v.tableX2 = beam.StringGrid_q->RowCount() > 1 ? beam.StringGrid_q->Cell(2, 1) : QString();
        return v;
    }
    static std::string Text(const View& v) {
        return std::string("weight ") + (v.weightShown ? "shown" : "hidden") + ", place " +
               (v.placeShown ? "shown" : "hidden") + ", X1 " + v.x1.toStdString() + ", X2 " +
               v.x2.toStdString() + ", q1 " + v.q1.toStdString() + ", q2 " + v.q2.toStdString() +
               ", table X2 " + v.tableX2.toStdString();
    }

    // 35Б1 of С255 as the beam model of 6 m, as a newcomer builds it: the
    // length applied (case 1 becomes the self weight), case 2 (long-term,
    // γf 1.2) with q 20 kN/m over the length, the supports of the spans'
    // item `spans` (none for 0), ψ 1, 1, braced at its ends.
    void BuildBeam(int spans) {
        ChooseSteel(0, "С255");
        ChooseSeries(0);
        ChooseSection("35Б1");
        w.RadioGroup_Loads->Button(1)->click();
        beam.Edit_Length->SetText("6");
        beam.SpeedButton_Apply->Click();
        onNewModel = Shown();
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        beam.PageControl_Load->SetActivePage(beam.TabSheet_q);
        beam.PageControl_Load->OnChange();
        beam.Edit_x0->SetText("0");
        beam.Edit_Len->SetText("6");
        beam.Edit_p1->SetText("20");
        beam.Edit_p1Change();
        beam.BitBtn_Add->Click();
        if (spans > 0) beam.RadioGroup_SupCount->Button(spans)->click();
        loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
        beam.SpeedButton_CallCombin->Click();
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        beam.Edit_muXY->SetText("0");
        beam.SpeedButtonAppStep->Click();
    }
    // «Сохранить как», «Новый», «Открыть» the file saved; «Новый» asks
    // before it closes the results of a run.
    void SaveNewOpen(bool results) {
        const QString path = temp.filePath("beam.pwkS");
        testing_support::ScriptedFileDialogs files;
        files.ExpectSave(path);
        w.NSaveAsClick();
        if (results) boxes.Expect(run_test::kClose, " ", run_test::kAsk, platform::kIdYes);
        w.NNewClick();
        files.ExpectOpen(path);
        w.NOpenClick();
        boxes.VerifyAllShown();
    }

    View onNewModel;
};

// The self weight of 35Б1 (41.4 kg/m): 41.4·9.81/1000 = 0.406 kN/m over the
// whole 6 m. After «Выполнить расчет и создать РСУ», which shows case 1, its
// locked X2 showed 0 beside the table's 6; after the project was opened
// again it showed 0 as well, and the place list «Ко всему сечению, A» beside
// «<Собственный вес>». Each time the case shows what it showed on the new
// model.
TEST_F(ModelCaseViewTest, TheSelfWeightCaseShowsItsLoadAfterARunAndAfterOpen) {
    BuildBeam(1);
    const View expected{true, false, "0", "6", "0.406", "0.406", "6"};
    EXPECT_EQ(Text(onNewModel), Text(expected));
    beam.BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible()) << "the run made its rows";
    ASSERT_EQ(beam.ComboBox_num_zagr->ItemIndex(), 0);
    EXPECT_EQ(Text(Shown()), Text(expected)) << "after the run";
    SaveNewOpen(true);
    ASSERT_EQ(beam.ComboBox_num_zagr->ItemIndex(), 0);
    EXPECT_EQ(Text(Shown()), Text(expected)) << "after open";
    // Case 2, an ordinary case, has its place list again.
    beam.ComboBox_num_zagr->SetItemIndex(1);
    beam.ComboBox_num_zagr->OnChange();
    EXPECT_TRUE(beam.Label_Weight->isHidden());
    EXPECT_FALSE(beam.ComboBox_place->isHidden());
}

// «Количество пролетов балки» after the project is opened: the spans its
// supports make (it showed «Не задано» for every model), and «Не задано»
// where the supports are none of the group's (a cantilever clamped at 0).
TEST_F(ModelCaseViewTest, TheNumberOfSpansComesBackWithTheModel) {
    for (const int spans : {1, 2, 0}) {
        SCOPED_TRACE(spans);
        BuildBeam(spans);
        if (spans == 0) {
            beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Constr);
            beam.PageControl_BoundCondChange();
            beam.Edit_X0Constr->SetText("0");
            beam.SpeedButtonConstrFix->Click();
            beam.BitBtn_AddZ->Click();
        }
        ASSERT_EQ(beam.RadioGroup_SupCount->ItemIndex(), spans);
        SaveNewOpen(false);
        EXPECT_EQ(beam.RadioGroup_SupCount->ItemIndex(), spans);
        EXPECT_EQ(beam.Model.Supports.size(), spans == 0 ? 1u : static_cast<std::size_t>(spans) + 1);
        w.NNewClick();
        boxes.VerifyAllShown();
    }
}

// The beam braced at its ends only (the step typed as 0; the file keeps the
// length it stands for) shows 0 in its step's field after «Открыть», as
// typed and as an empty step shows; it showed the length, 6. The flanges'
// fields show the length, as before saving, and the run takes lef_XY = L
// on both roads. A step of 3 m reads back as 3.
TEST_F(ModelCaseViewTest, TheStepOfTheEndsOnlyReadsBackAsTyped) {
    BuildBeam(1);
    for (const auto& [typed, shown, flanges] :
         {std::tuple{"0", "0", "6"}, std::tuple{"", "0", "6"}, std::tuple{"3", "3", "3"}}) {
        SCOPED_TRACE(std::string("step [") + typed + "]");
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        beam.Edit_muXY->SetText(typed);
        beam.SpeedButtonAppStep->Click();
        ASSERT_EQ(beam.Edit_muXY->Text(), shown);
        beam.BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        const double lefXY = d().lef_XY[0];
        EXPECT_EQ(lefXY, QString(flanges).toDouble() * 1000);
        SaveNewOpen(true);
        EXPECT_EQ(beam.Edit_muXY->Text(), shown);
        EXPECT_EQ(beam.Edit_step_up->Text(), flanges);
        EXPECT_EQ(beam.Edit_step_down->Text(), flanges);
        EXPECT_EQ(beam.Model.BracingAtEndsOnly, std::string(shown) == "0");
        beam.BitBtn_CreateRSU->Click();
        boxes.VerifyAllShown();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        EXPECT_EQ(d().lef_XY[0], lefXY) << "the same lef_XY on both roads";
    }
}

}  // namespace
