// The design of a welded I-section from the window: the design options read
// from their controls, the winner shown in the weld frame with its mass, and
// the progress dialog that a long design shows.
//
// The member: one element of 6 m with restraints every 1 m, stiffeners given
// every 1000 mm, one row My = 300 kN·m, Qz = 200 kN; steel C255 of ГОСТ
// 27772-2015 table 4 (Ry 240 MPa at 20 mm), welds of kf = 6 mm. Algorithm 1
// (data/welded_design_reference.py of the driver tests): from
// hw0 = (3·100·3·10⁸/(2·240))^(1/3) = 572.36 mm the web 640 x 5 mm and both
// flanges 175 x 10 mm; mass (2·175·10 + 640·5)·7.85e-6·6000 = 315.6 kg.
#include <QProgressDialog>
#include <QWidget>

#include "mainwindow/design_progress.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using run_test::RunWindowTest;

class WeldedDesignWindow : public RunWindowTest {
  protected:
    void SetUp() override {
        SetElements({{"6", "6", "6", "1"}});
        w.BitBtn_ApplyLenClick();
        w.BitBtn_Add_RSUClick();
        const QString row[6] = {"0", "300", "200", "0", "0", "0"};
        for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, 1, row[c]);
        w.BitBtn_ApplyRSUClick();
        w.RadioButton_Weld->SetChecked(true);
        ChooseSteel(0, "C255");
        w.RadioGroup_CheckEdge->SetItemIndex(1);
        w.LabeledEdit_a->SetText("1000");
        frame().Edit_kf_dvut->SetText("6");
        w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
        d().WeldParamsSet = 1;
        d().Rwf = 180;
        w.WeldParam = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
        w.ComboBox_Alg->SetItemIndex(1);
    }
    TSect_Param_WeldFrame& frame() { return *w.Sect_Param_WeldFrame1; }
};

TEST_F(WeldedDesignWindow, TheWinnerAndItsMassAreShown) {
    w.BitBtnExec->Click();
    EXPECT_EQ(frame().Edit_h_1->Text(), "640");
    EXPECT_EQ(frame().Edit_b->Text(), "5");
    EXPECT_EQ(frame().Edit_b1->Text(), "175");
    EXPECT_EQ(frame().Edit_h1->Text(), "10");
    EXPECT_EQ(frame().Edit_b2->Text(), "175");
    EXPECT_EQ(frame().Edit_h2->Text(), "10");
    EXPECT_EQ(w.WeldedSection.hw, 640);
    EXPECT_EQ(w.Label_mass_weld->text(), "Масса профиля 315.6");
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_Weld);
    EXPECT_TRUE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.Label_conditions->text(), run_test::kSatisfied);
    // The progress dialog of the command is gone with it.
    EXPECT_EQ(w.DesignProgressBox, nullptr);
}

// The box beside the web height ("Не менять значение при подборе") holds the typed 700 mm.
TEST_F(WeldedDesignWindow, ATickedBoxHoldsItsDimension) {
    frame().Edit_h_1->SetText("700");
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    frame().CheckBox_h->SetChecked(true);
    w.BitBtnExec->Click();
    EXPECT_EQ(frame().Edit_h_1->Text(), "700");
    EXPECT_EQ(w.WeldedSection.hw, 700);
}

// The options of a new project's controls are the engine's defaults.
TEST_F(WeldedDesignWindow, ANewProjectsControlsAreTheDefaultOptions) {
    w.ComboBox_Alg->SetItemIndex(0);
    w.ReadWeldedDesignOptions();
    const checks::WeldedDesignOptions read = w.WeldedOptions();
    const checks::WeldedDesignOptions defaults{};
    EXPECT_EQ(read.algorithm, defaults.algorithm);
    EXPECT_EQ(read.draft, defaults.draft);
    EXPECT_EQ(read.sectionForm, defaults.sectionForm);
    EXPECT_EQ(read.equalWidths, defaults.equalWidths);
    EXPECT_EQ(read.keep, defaults.keep);
}

TEST(DesignProgress, AModalDialogAfterASecondThatCancelStops) {
    QWidget parent;
    DesignProgressDialog progress(&parent);
    EXPECT_EQ(progress.Dialog(), nullptr);
    EXPECT_TRUE(progress.Report(1, 10));
    QProgressDialog* dialog = progress.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->minimumDuration(), 1000);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->maximum(), 10);
    EXPECT_EQ(dialog->value(), 1);
    EXPECT_TRUE(progress.Report(2, 10));
    dialog->cancel();
    EXPECT_FALSE(progress.Report(3, 10));
}

}  // namespace
