// The rack model's boxes and controls on a newcomer's road, through the
// window's own handlers: «Принять» of the regions and l_c judges what is
// typed before it changes or asks anything, and asks only of a support the
// user placed at a boundary; the combination dialog shows the combinations
// the model holds, and «Выполнить расчет и создать РСУ» does what it showed;
// the self-weight case is locked after «Открыть» as on the new model,
// «Заменить» included.
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "loads/comb_load_form.h"
#include "loads/rack_load_frame.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"

namespace {

using run_test::kAsk;
using run_test::kErrorBox;

constexpr double kRestrained = 1e30;
const std::string kStepLabel = "Шаг раскрепления сжатого пояса l_с*, м";

class RackBoxesTest : public run_test::RunWindowTest {
  protected:
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    loads_test::LoadDialogs dialogs;
    QTemporaryDir temp;

    // 25К1 of С255 as a rack of 6 m: the height applied (case 1 the self
    // weight), case 2 (long-term, γf 1) with Q 8 kN, N -50 kN at the top,
    // pinned at both ends («Шарнир – шарнир» in both planes).
    void BuildRack() {
        ChooseSteel(0, "С255");
        ChooseSeries(2);
        ChooseSection("25К1");
        w.RadioGroup_Loads->Button(project::kRsuRackModel)->click();
        rack.Edit_Length->SetText("6");
        rack.SpeedButton_Apply->Click();
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1", "1");
        rack.SpeedButton_Add->Click();
        loads_test::AddPoint(rack, "6", "8", "-50");
        rack.SpeedButtonPin_Pin->Click();
        rack.SpeedButton_XY_pin_pin->Click();
        boxes.VerifyAllShown();
    }
    // The regions as typed and l_c, «Принять».
    void ApplyRegions(const std::vector<QStringList>& rows, const QString& lc) {
        loads_test::ShowSupportsPage(rack);
        loads_test::Regions(rack, rows);
        rack.Edit_step_down->SetText(lc);
        rack.SpeedButtonApp_Constr->Click();
    }
    std::vector<double> SupportPositions() const {
        std::vector<double> x;
        for (const loads::SupportRecord& s : rack.Model.Supports) x.push_back(s.X);
        return x;
    }
    // «Сохранить как», «Новый», «Открыть» the file saved; «Новый» asks
    // before it closes the results of a run.
    void SaveNewOpen(bool results) {
        const QString path = temp.filePath("rack.pwkS");
        testing_support::ScriptedFileDialogs files;
        files.ExpectSave(path);
        w.NSaveAsClick();
        if (results) boxes.Expect(run_test::kClose, " ", kAsk, platform::kIdYes);
        w.NNewClick();
        files.ExpectOpen(path);
        w.NOpenClick();
        boxes.VerifyAllShown();
    }
};

// A rack of 6 m pinned at its ends, regions of 1 cm and 5.99 m: «Принять»
// places the boundary support (TZ) at 0.01 m itself. Pressed again, for a
// new l_c, it asked «В модели уже есть опора в позиции 0.01. Заместить?»
// about that support every time, and a refused l_c cost that question and
// its own box, the regions applied between them. Now: a new l_c is taken
// without a word; l_c = 2 m, longer than region 1 (0.01 m), is refused by
// its one box before anything changes; after the user pins the rack at
// 0.01 m (TX, TZ; the support editor asks as ever), a refused l_c is still
// its one box, and a step taken asks about the user's pin, «Нет» keeping it.
TEST_F(RackBoxesTest, ApplyJudgesTheStepFirstAndAsksOnlyOfASupportTheUserPlaced) {
    BuildRack();
    ApplyRegions({{"0.01", "1", "1"}, {"6", "1", "1"}}, "0");
    boxes.VerifyAllShown();
    ASSERT_EQ(rack.Model.RegionCount, 2);
    EXPECT_EQ(SupportPositions(), std::vector<double>({0, 6, 0.01}));
    EXPECT_EQ(rack.Model.RegionsApplied, 1);

    ApplyRegions({{"0.01", "1", "1"}, {"6", "1", "1"}}, "0.01");
    boxes.VerifyAllShown();
    EXPECT_EQ(rack.Model.Lc, 0.01);
    EXPECT_EQ(SupportPositions(), std::vector<double>({0, 6, 0.01}));

    const std::string tooLong = "Значение поля \"" + kStepLabel +
                                "\" (2) больше длины участка 1 стойки (0.01 м). Шаг раскрепления не принят.";
    boxes.Expect(tooLong, " ", kErrorBox);
    ApplyRegions({{"0.01", "1", "1"}, {"6", "1", "1"}}, "2");
    boxes.VerifyAllShown();
    EXPECT_EQ(rack.Model.Lc, 0.01);
    EXPECT_EQ(rack.Edit_step_down->Text(), "0.01");

    // The user's pin at the boundary.
    loads_test::ShowSupportsPage(rack);
    rack.Edit_X0Constr->SetText("0.01");
    rack.CheckBox_Tx->SetChecked(true);
    rack.CheckBox_Tz->SetChecked(true);
    rack.CheckBox_Ry->SetChecked(false);
    boxes.Expect("В модели уже есть опора в позиции 0.01. Заместить?", " ", kAsk, platform::kIdYes);
    rack.BitBtn_Add->Click();
    boxes.VerifyAllShown();
    ASSERT_EQ(rack.Model.Supports.size(), 3u);
    ASSERT_EQ(rack.Model.Supports[2].TX, kRestrained);

    // A step refused with the user's pin standing: its one box, no
    // question, nothing changed.
    boxes.Expect(tooLong, " ", kErrorBox);
    ApplyRegions({{"0.01", "1", "1"}, {"6", "1", "1"}}, "2");
    boxes.VerifyAllShown();
    EXPECT_EQ(rack.Model.Supports[2].TX, kRestrained);

    boxes.Expect("В модели уже есть опора в позиции 0.01. Заместить?", " ", kAsk, platform::kIdNo);
    ApplyRegions({{"0.01", "1", "1"}, {"6", "1", "1"}}, "0");
    boxes.VerifyAllShown();
    EXPECT_EQ(rack.Model.Lc, 0);
    EXPECT_EQ(rack.Model.RegionsApplied, 1);
    ASSERT_EQ(rack.Model.Supports.size(), 3u);
    EXPECT_EQ(rack.Model.Supports[2].X, 0.01);
    EXPECT_EQ(rack.Model.Supports[2].TX, kRestrained) << "the user's pin kept";
}

// The combination dialog of a model without combinations shows none (it
// showed the row (1, 1) by the kinds, which the model did not hold: the run
// then said «Не заданы сочетания загружений, РСУ не создаются»). Left with
// «Выйти без изменений», the run does what the empty table said: no design
// forces, the cases analysed. The row its «Добавить строку» offers, (1, 1),
// accepted, is the model's: the dialog shows it when opened again, and the
// run after leaving it unchanged creates the design forces.
TEST_F(RackBoxesTest, TheCombinationDialogShowsWhatTheModelHolds) {
    BuildRack();
    ApplyRegions({{"6", "1", "1"}}, "0");
    boxes.VerifyAllShown();
    TCombLoadForm& dialog = dialogs.combinations;

    loads_test::WhenShown([&dialog] {
        EXPECT_EQ(dialog.StringGrid_Combin->RowCount(), 1) << "no combination shown";
        EXPECT_TRUE(dialog.Label_none->isVisible());
        dialog.BitBtn1->Click();
    });
    rack.SpeedButton_CallCombin->Click();
    EXPECT_EQ(rack.Model.Combinations.Set, 0);
    boxes.Expect("Не заданы сочетания загружений, РСУ не создаются", " ",
                 platform::kMbOk | platform::kMbIconWarning);
    rack.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_Part->TabVisible()) << "no design forces";

    loads_test::WhenShown([&dialog] {
        dialog.SpeedButton_Add->Click();
        EXPECT_EQ(loads_test::RowTexts(*dialog.StringGrid_Combin, 1), QStringList({"1", "1", "1"}));
        dialog.BitBtn_Apply->Click();
    });
    rack.SpeedButton_CallCombin->Click();
    ASSERT_EQ(rack.Model.Combinations.Set, 1);
    EXPECT_EQ(rack.Model.Combinations.Psi, std::vector<double>({1, 1}));

    loads_test::WhenShown([&dialog] {
        EXPECT_EQ(loads_test::DataRows(*dialog.StringGrid_Combin, 0),
                  std::vector<QStringList>({{"1", "1", "1"}}));
        EXPECT_FALSE(dialog.Label_none->isVisible());
        dialog.BitBtn1->Click();
    });
    rack.SpeedButton_CallCombin->Click();
    rack.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible()) << "the design forces of (1, 1)";
    EXPECT_GT(d().RsuCount[0], 0);
}

// The rack's self-weight case is locked as the beam's: «Заменить» as well as
// «Добавить» and «Удалить », on the new model, after the run and after the
// project is saved and opened again (it stayed enabled there). Case 2, an
// ordinary one, has them all.
TEST_F(RackBoxesTest, TheSelfWeightCaseIsLockedAfterOpenAsTheBeams) {
    BuildRack();
    ApplyRegions({{"6", "1", "1"}}, "0");
    loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
    rack.SpeedButton_CallCombin->Click();
    const auto locked = [this](const std::string& when) {
        ASSERT_EQ(rack.ComboBox_num_zagr->ItemIndex(), 0) << when;
        ASSERT_TRUE(rack.WeightShown()) << when;
        EXPECT_FALSE(rack.BitBtn_Replace->isEnabled()) << when;
        EXPECT_FALSE(rack.BitBtn_Add->isEnabled()) << when;
        EXPECT_FALSE(rack.BitBtnDelete->isEnabled()) << when;
    };
    rack.ComboBox_num_zagr->SetItemIndex(0);
    rack.ComboBox_num_zagr->OnChange();
    locked("chosen on the new model");
    rack.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    locked("after the run");
    SaveNewOpen(true);
    locked("after open");
    rack.ComboBox_num_zagr->SetItemIndex(1);
    rack.ComboBox_num_zagr->OnChange();
    EXPECT_TRUE(rack.BitBtn_Replace->isEnabled());
    EXPECT_TRUE(rack.BitBtn_Add->isEnabled());
}

}  // namespace
