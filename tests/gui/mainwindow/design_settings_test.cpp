// The design settings of the main window that act at once, and the pickers
// of γc (table 1 of СП 16.13330.2017) and γn (table 2 of ГОСТ 27751-2014).
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <tuple>

#include "mainwindow/advanced_gamma_forms.h"
#include "mainwindow/help_class_form.h"
#include "mainwindow/help_flex_comp_form.h"
#include "mainwindow/help_flex_tens_form.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using platform::kIdNo;
using platform::kIdYes;
using run_test::kErrorBox;
using run_test::RunWindowTest;
using run_test::WhenShown;

constexpr int kQuestion = platform::kMbYesNo | platform::kMbIconQuestion;
const char* const kNoGammaC = "Коэффициент условий работы не выбран. Продолжить/Выйти (Да/Нет)";

// The grid row whose number column reads `number`.
int RowOf(gui::StringGrid& grid, const QString& number) {
    for (int row = 0; row < grid.RowCount(); ++row)
        if (grid.Cell(0, row) == number) return row;
    return -1;
}

class DesignSettingsTest : public RunWindowTest {
  protected:
    DesignSettingsTest() {
        Advanced_gamma_cForm = &gammaC;
        Advanced_gamma_nForm = &gammaN;
        HelpClassForm = &classForm;
        Help_FlexCompForm = &flexComp;
        Help_FlexTensForm = &flexTens;
        // The remembered rows live for the whole run; each test starts as
        // the program does.
        TAdvanced_gamma_cForm::PickerRow = -1;
        TAdvanced_gamma_nForm::PickerRow = -1;
        THelpClassForm::ChosenRow = -1;
        THelp_FlexCompForm::ChosenRow = -1;
        THelp_FlexTensForm::ChosenRow = -1;
        THelp_FlexTensForm::ChosenCol = -1;
    }

    // A row of a picker chosen and taken ("Принять").
    void TakeGammaC(int row) {
        WhenShown([this, row] {
            bool ok = true;
            if (row >= 0) gammaC.StringGrid_gamma_cSelectCell(1, row, ok);
            gammaC.BitBtn1->Click();
        });
        w.BitBtn_Advance_gamma_c->Click();
    }

    TAdvanced_gamma_cForm gammaC;
    TAdvanced_gamma_nForm gammaN;
    THelpClassForm classForm;
    THelp_FlexCompForm flexComp;
    THelp_FlexTensForm flexTens;
};

// Each setting acts at once on its controls and fields and leaves the
// modified flag alone; the steps run in order on one window.
TEST_F(DesignSettingsTest, HandlersActAtOnce) {
    struct Step {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    };
    const Step steps[] = {
        {"class 3", [&] { w.RadioGroup_class->SetItemIndex(2); }, [&] { EXPECT_EQ(d().ElementClass, 3); }},
        {"stiffener step given", [&] { w.RadioGroup_CheckEdge->SetItemIndex(1); },
         [&] {
             EXPECT_FALSE(w.LabeledEdit_a->isHidden());
             EXPECT_FALSE(w.CheckBox_edge_choose->isHidden());
         }},
        {"stiffeners designed", [&] { w.CheckBox_edge_choose->SetChecked(true); },
         [&] { EXPECT_FALSE(w.RadioGroup_1_or_2->isHidden()); }},
        {"stiffener step not given", [&] { w.RadioGroup_CheckEdge->SetItemIndex(0); },
         [&] {
             EXPECT_TRUE(w.LabeledEdit_a->isHidden());
             EXPECT_TRUE(w.CheckBox_edge_choose->isHidden());
             EXPECT_FALSE(w.CheckBox_edge_choose->Checked());
             EXPECT_TRUE(w.RadioGroup_1_or_2->isHidden()) << "unchecking ran its handler";
         }},
        {"flexible web", [&] { w.CheckBox_gib->SetChecked(true); },
         [&] {
             EXPECT_EQ(w.Edit_d_lambda->Text(), "1.25");
             EXPECT_EQ(w.Edit_d_w->Text(), "0.75");
             EXPECT_EQ(w.Edit_d_f->Text(), "1.15");
         }},
        {"rigid web", [&] { w.CheckBox_gib->SetChecked(false); },
         [&] {
             for (gui::Edit* e : {w.Edit_d_lambda, w.Edit_d_w, w.Edit_d_f}) EXPECT_EQ(e->Text(), "1.0");
         }},
        {"monosymmetric", [&] { w.RadioGroup_SimmSect->SetItemIndex(1); },
         [&] { EXPECT_TRUE(w.CheckBox_equWidth->isEnabled()); }},
        {"algorithm 2",
         [&] {
             w.CheckBox_equWidth->SetChecked(false);
             w.ComboBox_Alg->SetItemIndex(2);
             w.ComboBox_AlgChange();
         },
         [&] {
             EXPECT_FALSE(w.GroupBox_Set_1->isEnabled());
             EXPECT_EQ(w.RadioGroup_SimmSect->ItemIndex(), 0) << "symmetric sections only";
             EXPECT_TRUE(w.CheckBox_equWidth->Checked());
             EXPECT_FALSE(w.CheckBox_equWidth->isEnabled());
         }},
        {"empty algorithm item",
         [&] {
             w.ComboBox_Alg->SetItemIndex(3);
             w.ComboBox_AlgChange();
         },
         [&] { EXPECT_TRUE(w.GroupBox_Set_1->isEnabled()); }},
        {"gamma_c picked",
         [&] {
             w.ComboBox_gamma_c->SetItemIndex(3);  // "1.05 "
             w.ComboBox_gamma_cChange();
         },
         [&] { EXPECT_EQ(d().gamma_c, 1.05); }},
        {"gamma_c refused",
         [&] {
             boxes.Expect("Строка (abc) не может быть преобразована в число",
                          "Недопустимое числовое значение в поле \"Коэффициент условий работы   γc\"",
                          kErrorBox);
             w.ComboBox_gamma_c->SetText("abc");
             w.ComboBox_gamma_cChange();
         },
         [&] { EXPECT_EQ(d().gamma_c, 1.05) << "a refused text keeps the coefficient"; }},
        // γc = 10 would divide every factor by ten: the box gives the range.
        {"gamma_c of 10 refused",
         [&] {
             boxes.Expect("Заданное значение (10) выходит за рамки допустимого диапазона (0.50 : 1.20)",
                          "Поле \"Коэффициент условий работы   γc\"", kErrorBox);
             w.ComboBox_gamma_c->SetText("10");
             w.ComboBox_gamma_cChange();
         },
         [&] { EXPECT_EQ(d().gamma_c, 1.05) << "a refused value keeps the coefficient"; }},
    };
    w.State.ProjectModified = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        boxes.VerifyAllShown();
        s.check();
        EXPECT_EQ(w.State.ProjectModified, 0);
    }

    // New keeps the options of the welded I-section design, which no
    // project saves: they are the user's for as long as the program runs
    // (a project opened after them keeps them too); the factors of a
    // flexible web are those the kept option gives.
    w.CheckBox_gib->SetChecked(true);
    w.ComboBox_Alg->SetItemIndex(2);
    w.ComboBox_AlgChange();
    w.NNewClick();
    EXPECT_TRUE(w.CheckBox_gib->Checked());
    EXPECT_EQ(w.Edit_d_lambda->Text(), "1.25");
    EXPECT_EQ(w.ComboBox_Alg->ItemIndex(), 2);
    EXPECT_FALSE(w.GroupBox_Set_1->isEnabled());
}

// γc typed with the decimal comma is read when the typing ends, not at its
// first key ("0," alone would be refused).
TEST_F(DesignSettingsTest, TypedGammaCIsReadWhenTheTypingEnds) {
    QLineEdit* edit = w.ComboBox_gamma_c->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, "0,95");
    EXPECT_EQ(d().gamma_c, 0) << "nothing read while typing";
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(d().gamma_c, 0.95);
}

// The buttons of the reference tables mark the project modified whether or
// not a value is taken, and show what was taken.
TEST_F(DesignSettingsTest, TableButtonsTakeTheirValues) {
    // Table 32, position 3: λu = 220 without the α term, then position 4:
    // 180 − 60α.
    for (const auto& [number, a, b] : {std::tuple("  3.", "220", "0"), std::tuple("  4.", "180", "60")}) {
        w.State.ProjectModified = 0;
        WhenShown([&, number = number] {
            bool ok = true;
            flexComp.StringGrid_FlexCompSelectCell(1, RowOf(*flexComp.StringGrid_FlexComp, number), ok);
            flexComp.ButtonApp->Click();
        });
        w.BitBtn_flex_tens->Click();
        EXPECT_EQ(w.Edit1->Text(), a);
        EXPECT_EQ(w.Edit2->Text(), b);
        for (QWidget* shown : std::initializer_list<QWidget*>{w.Edit2, w.Label4, w.Label5})
            EXPECT_EQ(shown->isHidden(), QString(b) == "0") << number;
        EXPECT_EQ(w.State.ProjectModified, 1);
    }

    // Table 33, position 3 (lower chords of crane girders) under cranes:
    // λu = 150; then cancelled, which keeps it but still marks the project
    // modified.
    w.Edit_Tens->SetText("400");
    w.State.ProjectModified = 0;
    WhenShown([&] {
        bool ok = true;
        flexTens.StringGrid_FlexTensSelectCell(4, RowOf(*flexTens.StringGrid_FlexTens, "  3."), ok);
        flexTens.BitBtn_Apply->Click();
    });
    w.BitBtn_flex_comp->Click();
    EXPECT_EQ(w.Edit_Tens->Text(), "150");
    EXPECT_EQ(w.State.ProjectModified, 1);
    w.State.ProjectModified = 0;
    WhenShown([&] { flexTens.BitBtnCancel->Click(); });
    w.BitBtn_flex_comp->Click();
    EXPECT_EQ(w.Edit_Tens->Text(), "150");
    EXPECT_EQ(w.State.ProjectModified, 1);

    // The class table: class 2 taken; then cancelled, which keeps it but
    // still marks the project modified.
    WhenShown([&] {
        bool ok = true;
        classForm.StringGrid_classSelectCell(0, 1, ok);
        classForm.BitBtnApply->Click();
    });
    w.BitBtn4->Click();
    EXPECT_EQ(w.RadioGroup_class->ItemIndex(), 1);
    EXPECT_EQ(d().ElementClass, 2);
    w.State.ProjectModified = 0;
    WhenShown([&] { classForm.BitBtnCancel->Click(); });
    w.BitBtn4->Click();
    EXPECT_EQ(d().ElementClass, 2);
    EXPECT_EQ(w.State.ProjectModified, 1);
}

// The γc picker from the main window: nothing taken at the first "Принять"
// (No), then row 5 (0.87), then row 6 taken and kept for the next showing
// (1.05 without a click), then "Отменить" (0, ignored).
TEST_F(DesignSettingsTest, GammaCPickerHandsItsRowOver) {
    w.State.ProjectModified = 0;
    const double stored = d().gamma_c;
    boxes.Expect(kNoGammaC, " ", kQuestion, kIdNo);
    TakeGammaC(-1);
    boxes.VerifyAllShown();
    EXPECT_EQ(gammaC.Picked, -1.0);
    EXPECT_EQ(w.ComboBox_gamma_c->Text(), "1.0");
    EXPECT_EQ(w.State.ProjectModified, 1) << "also when nothing is taken";

    // Yes keeps the dialog open to choose on.
    boxes.Expect(kNoGammaC, " ", kQuestion, kIdYes);
    WhenShown([this] {
        gammaC.BitBtn1->Click();
        EXPECT_TRUE(gammaC.isVisible());
        bool ok = true;
        gammaC.StringGrid_gamma_cSelectCell(0, 5, ok);
        gammaC.BitBtn1->Click();
    });
    w.BitBtn_Advance_gamma_c->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(gammaC.Picked, 0.87);
    EXPECT_EQ(w.ComboBox_gamma_c->Text(), "0.87");
    EXPECT_EQ(d().gamma_c, stored) << "the coefficient is read with the input";

    TakeGammaC(6);
    TakeGammaC(-1);
    EXPECT_EQ(gammaC.Picked, 1.05);
    EXPECT_EQ(w.ComboBox_gamma_c->Text(), "1.05");

    WhenShown([this] { gammaC.BitBtnCancel->Click(); });
    w.BitBtn_Advance_gamma_c->Click();
    EXPECT_EQ(gammaC.Picked, 0.0);
    EXPECT_EQ(w.ComboBox_gamma_c->Text(), "1.05");

    // Closed by its title bar: nothing taken.
    WhenShown([this] { gammaC.close(); });
    w.BitBtn_Advance_gamma_c->Click();
    EXPECT_EQ(gammaC.Picked, -1.0);
    EXPECT_EQ(w.ComboBox_gamma_c->Text(), "1.05");
}

TEST_F(DesignSettingsTest, GammaNPickerTakesTheClassOfStructures) {
    WhenShown([this] {
        EXPECT_EQ(gammaN.Label1->text(),
                  "Таблица 2. Коэффициенты надежности по ответственности γn ( ГОСТ 27751-2014))");
        gui::StringGrid& g = *gammaN.StringGrid_gamma_n;
        EXPECT_EQ(g.RowCount(), 4);
        bool ok = true;
        gammaN.StringGrid_gamma_nSelectCell(0, RowOf(g, "  КС-2"), ok);
        gammaN.BitBtn1->Click();
    });
    w.State.ProjectModified = 0;
    w.BitBtn_Advance_gamma_n->Click();
    EXPECT_EQ(gammaN.Picked, 1.0);
    EXPECT_EQ(w.ComboBox_gamma_n->Text(), "1");
    EXPECT_EQ(w.State.ProjectModified, 1);
    EXPECT_EQ(gammaN.ListBox1->Count(), 6);
    EXPECT_EQ(gammaN.ListBox1->Item(0), "П р и м е ч а н и я");
}

// A row is 24 px for every started 120 characters of its elements: rows 1,
// 7 and 9 (225, 204 and 198 characters) take two lines.
TEST_F(DesignSettingsTest, GammaCRowHeightsFollowTheirTexts) {
    gammaC.FormShow();
    gui::StringGrid& g = *gammaC.StringGrid_gamma_c;
    ASSERT_EQ(g.RowCount(), 10);
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(g.rowHeight(row), row == 1 || row == 7 || row == 9 ? 48 : 24) << row;
    EXPECT_EQ(g.Cell(2, 5), "0.87");
    EXPECT_EQ(g.Cell(0, 4), "   ") << "rows 3 to 5 continue item 2";
    gammaN.FormShow();
    EXPECT_EQ(gammaN.StringGrid_gamma_n->rowHeight(0), 49);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(gammaN.StringGrid_gamma_n->rowHeight(row), 24);
}

}  // namespace
