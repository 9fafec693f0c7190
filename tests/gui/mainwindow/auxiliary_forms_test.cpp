// The three windows that no command of the program shows: the deflection
// limit dialog, the empty settings window and the list picker.
#include <gtest/gtest.h>

#include <QTimer>

#include "mainwindow/add_limit_form.h"
#include "mainwindow/preferences_form.h"
#include "mainwindow/select_mod_param_form.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

// Combines the OK button with the error icon; the camber parse failure below must show a box with
// exactly these flags.
constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

TEST(AddLimitForm, ShowsAndTakesTheCamberAndTheLimit) {
    testing_support::ScriptedMessageBoxes boxes;
    TAdd_LimitForm f;
    EXPECT_EQ(f.Caption(), "Задание ограничений на прогиб");
    EXPECT_EQ(f.ComboBox_Delta_lim->Items(), (QStringList{"По СП 20.13330, Д.2.1", "l/120", "l/150", "l/200",
                                                          "l/250", "l/300", "l/350"}));
    // Before any apply, FormShow shows item 0 and a camber of "0". After an apply it shows the
    // stored values: "12,5" entered with a comma comes back as "12.5".
    f.FormShow();
    EXPECT_EQ(f.ComboBox_Delta_lim->ItemIndex(), 0);
    EXPECT_EQ(f.Edit_strela->Text(), "0");

    // l/300 with a camber of 12,5 mm.
    f.ComboBox_Delta_lim->SetItemIndex(5);
    f.Edit_strela->SetText("12,5");
    f.BitBtn_Apply->Click();
    EXPECT_EQ(f.ModalResult(), gui::kMrOk);
    EXPECT_EQ(f.DeltaLimitN, 300);
    EXPECT_EQ(f.Strela, 12.5);
    f.FormShow();
    EXPECT_EQ(f.ComboBox_Delta_lim->Text(), "l/300");
    EXPECT_EQ(f.Edit_strela->Text(), "12.5");

    // A camber that is no number: the parser's box, the window stays, the
    // limit is taken already and the camber kept.
    f.SetModalResult(gui::kMrNone);
    f.ComboBox_Delta_lim->SetText("l/400");
    f.Edit_strela->SetText("5 мм");
    boxes.Expect("Строка (5мм) не может быть преобразована в число",
                 "Недопустимое числовое значение в поле \"Строительный подъем, мм\"", kErrorBox);
    f.BitBtn_Apply->Click();
    // Fails unless the scripted box with this text, caption and flags was actually shown.
    boxes.VerifyAllShown();
    EXPECT_EQ(f.ModalResult(), gui::kMrNone);
    // The limit, typed as "l/400", is stored before the camber fails to parse. The camber keeps
    // its last good value, 12.5.
    EXPECT_EQ(f.DeltaLimitN, 400);
    EXPECT_EQ(f.Strela, 12.5);

    // Item 0: the limit of the code.
    f.ComboBox_Delta_lim->SetItemIndex(0);
    f.Edit_strela->SetText("0");
    f.BitBtn_Apply->Click();
    EXPECT_EQ(f.DeltaLimitN, 0);
    EXPECT_EQ(f.Strela, 0);
    f.BitBtn_Close->Click();
    EXPECT_EQ(f.ModalResult(), gui::kMrCancel);
}

TEST(PreferencesForm, IsAnEmptyWindow) {
    TPreferencesForm f;
    EXPECT_EQ(f.Caption(), "Установка файлов XML");
    // The window has no child widgets at all.
    EXPECT_TRUE(f.findChildren<QWidget*>().isEmpty());
}

class SelectModTest : public testing::Test {
  protected:
    SelectModTest() {
        // SelectMod is shared global state, so each test starts from a fresh value. The kinds 0,
        // 0, 1, 0, 1 give the counts 3 and 2 checked later.
        SelectMod = SelectModData{};
        // Five items: kinds 0, 0, 1, 0, 1 and values 10 .. 50.
        for (int i = 0; i < 5; ++i) {
            f.ListBox1->Add(QString("Сечение %1").arg(i + 1));
            SelectMod.Kind[static_cast<std::size_t>(i)] = (i == 2 || i == 4) ? 1 : 0;
            SelectMod.Value[static_cast<std::size_t>(i)] = 10 * (i + 1);
        }
    }
    // Copies the results up to and including the -1 terminator, so each expectation also checks
    // that the list is closed.
    std::vector<int> Result() const {
        std::vector<int> out;
        for (std::int32_t v : SelectMod.Result) {
            out.push_back(v);
            if (v == -1) break;
        }
        return out;
    }
    void Select(std::initializer_list<int> items) {
        // Clears every row first, so only the given rows end up selected, whatever was chosen
        // before.
        for (int i = 0; i < f.ListBox1->Count(); ++i) f.ListBox1->SetSelected(i, false);
        for (int i : items) f.ListBox1->SetSelected(i, true);
    }
    TSelectMod_ParamForm f;
};

TEST_F(SelectModTest, OneChoiceOrSeveralWithItsCounts) {
    EXPECT_EQ(f.Caption(), "Выбрать сечение");
    f.FormShow();
    EXPECT_FALSE(f.Button_Select_All->isEnabled());
    EXPECT_EQ(SelectMod.CountKind0, 3);
    EXPECT_EQ(SelectMod.CountKind1, 2);

    f.MultiChoice = 1;
    f.FormShow();
    EXPECT_TRUE(f.Button_Select_All->isEnabled());
    EXPECT_EQ(f.ListBox1->selectionMode(), QAbstractItemView::ExtendedSelection);
    // A second FormShow still gives 3 and not 6, so the counts are recomputed each time the form
    // is shown.
    EXPECT_EQ(SelectMod.CountKind0, 3) << "counted anew, not added";

    // A click gives the values, "Выбрать" the indexes, in list order.
    Select({3, 1});
    // Rows 3 and 1 give the values 20 and 40 in list order. OK then replaces them with the indexes
    // 1 and 3 and sets Status to -2.
    f.ListBox1Click();
    EXPECT_EQ(Result(), (std::vector<int>{20, 40, -1}));
    f.Button_OKClick();
    EXPECT_EQ(Result(), (std::vector<int>{1, 3, -1}));
    EXPECT_EQ(SelectMod.Status, -2);
    EXPECT_EQ(f.ModalResult(), gui::kMrOk);

    f.Button_Select_AllClick();
    EXPECT_EQ(Result(), (std::vector<int>{0, 1, 2, 3, 4, -1}));
}

TEST_F(SelectModTest, CancelEmptiesTheChoicesAndKeepsTheStatus) {
    f.MultiChoice = 1;
    f.FormShow();
    Select({0, 2});
    f.ListBox1Click();
    SelectMod.Status = 5;
    // Cancel only writes the terminator into Result[0] and leaves Status at 5.
    f.Button_CancelClick();
    EXPECT_EQ(SelectMod.Result[0], -1);
    EXPECT_EQ(SelectMod.Status, 5);
    EXPECT_EQ(f.ModalResult(), gui::kMrCancel);
}

// Closing, by any button, brings back one choice and clears the request.
TEST_F(SelectModTest, ClosingGoesBackToOneChoice) {
    f.MultiChoice = 1;
    // A zero timer fires once the modal loop is running, so the click happens inside ShowModal.
    // Select All closes the window with kMrOk.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(f.Button_Select_All->isEnabled());
        f.Button_Select_All->Click();
    });
    EXPECT_EQ(f.ShowModal(), gui::kMrOk);
    EXPECT_EQ(f.MultiChoice, 0);
    EXPECT_EQ(f.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    // After closing, MultiChoice is 0 again, so Select All is disabled in the next modal run.
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(f.Button_Select_All->isEnabled());
        f.Button_Cancel->Click();
    });
    EXPECT_EQ(f.ShowModal(), gui::kMrCancel);
}

// The tables hold 999 choices and the closing -1; a longer list is cut
// there instead of writing past them.
TEST_F(SelectModTest, ALongListStopsAtTheCapacity) {
    // Adds rows up to 1200 in all. Only indexes 0 to 998 fit, and slot 999 holds the -1.
    for (int i = 5; i < 1200; ++i) f.ListBox1->Add(QString::number(i));
    f.MultiChoice = 1;
    f.FormShow();
    f.Button_Select_AllClick();
    EXPECT_EQ(SelectMod.Result[998], 998);
    EXPECT_EQ(SelectMod.Result[999], -1);
    for (int i = 0; i < f.ListBox1->Count(); ++i) f.ListBox1->SetSelected(i, true);
    // Even with every row selected, the value path also stops at slot 999.
    f.ListBox1Click();
    EXPECT_EQ(SelectMod.Result[999], -1);
    f.Button_OKClick();
    EXPECT_EQ(SelectMod.Result[998], 998);
    EXPECT_EQ(SelectMod.Result[999], -1);
}

TEST(SelectModForm, IsCreatedWhenMissing) {
    QWidget owner;
    // The global form pointer starts null. The first call creates the form and stores it, and
    // later calls return that same form.
    ASSERT_EQ(SelectMod_ParamForm, nullptr);
    TSelectMod_ParamForm& made = SelectMod_ParamFormOrNew(&owner);
    EXPECT_EQ(SelectMod_ParamForm, &made);
    EXPECT_EQ(&SelectMod_ParamFormOrNew(&owner), &made) << "made once";
}

}  // namespace
