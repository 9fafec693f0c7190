// The composed beam in the main window: choosing the kind, the plate-width
// rules with their questions, "Применить", the section shown and the
// properties of the composed section against parallel-axis sums by hand.
#include <string>
#include <vector>

#include "drawings/draw_rsu_form.h"
#include "mainwindow/input_text.h"
#include "mainwindow/window_report_pictures.h"
#include "platform/qt/text.h"
#include "sectiondata/standart_profil.h"
#include "tests/checks/welded_i_section.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/mainwindow/scheme_redraws.h"

namespace {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdYes;
using run_test::kErrorBox;
using run_test::RunWindowTest;

constexpr int kQuestion = platform::kMbYesNo | platform::kMbIconQuestion;
const char* const kNarrowTee =
    "Ширина полки тавра недостаточна для того, чтобы ширина верхней пластины была больше 50 мм";

class ComposedBeamTest : public RunWindowTest {
  protected:
    ComposedBeamTest() {
        w.Hooks.RadioGroup_Loads_Fill = [this](int variant) { loadsVariants.push_back(variant); };
    }

    // The composed kind chosen on "Общие данные", then its item.
    void ChooseComposed(int item) {
        w.ComboBox_ComposedBeam->SetItemIndex(item);
        w.RadioButton_ComposedBeam->SetChecked(true);
    }
    // A tee of ГОСТ Р 57837 (series item, row) picked in the second frame.
    void PickGostTee(int seriesItem, int row) {
        TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame2;
        f.PageControl_Tavr->SetActivePage(f.TabSheet_Tavr_GOST);
        w.SectSelectCom_ParamFrame2PageControl_TavrChange();
        f.RadioGroup_Tavr_GOST->SetItemIndex(seriesItem);
        f.ComboBox_Tavr->SetItemIndex(row);
        w.SectSelectCom_ParamFrame2ComboBox_TavrChange();
    }
    QStringList GridValues() {
        QStringList values;
        for (int row = 0; row < 4; ++row) values << w.StringGrid_Comp->Cell(1, row);
        return values;
    }

    std::vector<int> loadsVariants;
};

TEST_F(ComposedBeamTest, ChoosingTheKindShowsItsPagesListsAndFlags) {
    w.State.ReportAllowed = 1;
    w.State.ProjectModified = 0;
    w.TabSheet_KI->SetTabVisible(true);
    ChooseComposed(0);
    boxes.VerifyAllShown();

    EXPECT_EQ(d().SectionKind, 4);
    EXPECT_EQ(w.State.ProjectModified, 1);
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_TRUE(w.TabSheet_sect_comp->TabVisible());
    EXPECT_FALSE(w.TabSheet_Weld->TabVisible());
    EXPECT_FALSE(w.TabSheetPerfor->TabVisible());
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_Common);
    EXPECT_FALSE(w.ComboBox_ComposedBeam->isHidden());
    EXPECT_TRUE(w.PageControl_Dvutavr->isHidden());
    EXPECT_TRUE(w.ComboBox_Tube->isHidden());
    EXPECT_FALSE(w.SpeedButton_WeldParam->isHidden());
    EXPECT_TRUE(w.CheckBoxAddLimit->isEnabled());
    EXPECT_EQ(loadsVariants, std::vector<int>{1}) << "the source list of user and beam, disabled";
    // The beam frame offers q loads on the plate; a point load acts on the
    // section or a flange (the list of the point loads' page, where it
    // opens, has no plate since the point loads have a place of their own).
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    EXPECT_EQ(beam.ComboBox_place->Count(), 3);
    beam.PageControl_Load->SetActivePage(beam.TabSheet_q);
    w.BalkaLoadFrame1PageControl_LoadChange();
    EXPECT_EQ(beam.ComboBox_place->Count(), 4) << "the beam frame offers loads on the plate";

    // A tee with the plate below: the tee page of the frame, the series of
    // the tee family, the properties with the typed plate.
    const TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame2;
    EXPECT_EQ(d().ComposedKind, 0);
    EXPECT_EQ(w.FrameLink.SectionType, 7);
    EXPECT_TRUE(f.TabSheet_TavrStandart->TabVisible());
    EXPECT_FALSE(f.TabSheet_Standart->TabVisible());
    // A new project leaves no tee family: the catalogue lists no ТУ beams,
    // so the frame opens on the tees of ГОСТ Р 57837, series item 0, whose
    // group has no item at start.
    EXPECT_EQ(d().TavrBase, 35);
    EXPECT_EQ(d().Series, 35);
    EXPECT_EQ(f.RadioGroup_Tavr_GOST->ItemIndex(), 0);
    EXPECT_EQ(w.State.ShownItem, 0);
    EXPECT_EQ(w.CurrentSection.group, 35);
    EXPECT_EQ(d().PlateWidth, 200) << "the scheme took the plate of the edits";
    EXPECT_EQ(d().PlateThickness, 10);
    EXPECT_EQ(d().kf, 8);
    EXPECT_FALSE(GridValues().contains(QString())) << GridValues().join("|").toStdString();

    // The I-beam with a plate below (the tee the frame held is no I-beam
    // to search near: no box).
    w.ComboBox_ComposedBeam->SetItemIndex(2);
    w.ComboBox_ComposedBeamChange();
    boxes.VerifyAllShown();
    EXPECT_EQ(d().ComposedKind, 2);
    EXPECT_EQ(w.FrameLink.SectionType, 1);
    EXPECT_FALSE(f.TabSheet_TavrStandart->TabVisible());
    EXPECT_TRUE(f.TabSheet_Standart->TabVisible());
    EXPECT_EQ(d().Series, 11);
    EXPECT_EQ(w.CurrentSection.group, 11);

    // The hidden series list of I-beams, which no control shows.
    w.State.ProjectModified = 0;
    w.ComboBox_Dvutavr_comp->SetItemIndex(2);
    w.ComboBox_Dvutavr_compChange();
    EXPECT_EQ(d().Series, 13);
    EXPECT_EQ(w.State.ProjectModified, 1);
}

// Unlike the other kinds, the composed beam keeps the separate plate steel
// stored with the project.
TEST_F(ComposedBeamTest, KeepsTheSeparatePlateSteel) {
    d().SeparatePlateMaterial = 1;
    ChooseComposed(2);
    EXPECT_EQ(d().SeparatePlateMaterial, 1);
    EXPECT_TRUE(w.CheckBox_same_material->Checked());
    EXPECT_TRUE(w.CheckBox_same_material->isHidden());
    EXPECT_EQ(w.CheckBox_same_material->text(), "Материал профиля и пластины различный");
    EXPECT_TRUE(w.TabSheet_plate->TabVisible());

    w.RadioButton_Dvutavr->SetChecked(true);
    EXPECT_EQ(d().SeparatePlateMaterial, 0);
    EXPECT_FALSE(w.TabSheet_plate->TabVisible());
}

// The plate-width rules: a plate below wants b + 200 (rounded down to 10 mm)
// and at least b + 160 (rounded up); a plate above a tee wants b - 204
// (rounded up), at least 50 mm, and at most b - 160, rounded down so that
// it keeps the limit. One question names both widths (before, a No to the
// recommendation brought a second question, its number glued to the text):
// Yes/No where the width keeps the limit, Yes (recommended) / No (the
// limit) / Cancel (as typed) where it breaks it.
constexpr int kThreeWay = platform::kMbYesNoCancel | platform::kMbIconQuestion;

struct RuleCase {
    const char* name;
    bool upper;
    double b, w;
    const char* question;  // nullptr: none
    int buttons, answer;
    double finalWidth;    // with the questions on
    bool narrow = false;  // the error box, the handler ends
};

const RuleCase kRuleCases[] = {
    // b + 200 = 500; b + 160 = 460 > 200.
    {"BelowTooNarrowTakesTheLeast", false, 300, 200,
     "Ширина пластины 200 мм меньше наименьшей 460 мм. Принять рекомендуемую 500 мм (Да) или наименьшую 460 "
     "мм "
     "(Нет)?",
     kThreeWay, kIdNo, 460},
    {"BelowTooNarrowTakesTheRecommended", false, 300, 200,
     "Ширина пластины 200 мм меньше наименьшей 460 мм. Принять рекомендуемую 500 мм (Да) или наименьшую 460 "
     "мм "
     "(Нет)?",
     kThreeWay, kIdYes, 500},
    {"BelowTooNarrowKeptAsTyped", false, 300, 200,
     "Ширина пластины 200 мм меньше наименьшей 460 мм. Принять рекомендуемую 500 мм (Да) или наименьшую 460 "
     "мм "
     "(Нет)?",
     kThreeWay, kIdCancel, 200},
    // 470 keeps the least 460 but lies 30 from 500.
    {"BelowWideEnoughButFar", false, 300, 470,
     "Рекомендуемая ширина пластины 500 мм (наименьшая 460 мм). Изменить?", kQuestion, kIdNo, 470},
    {"BelowCloseToTheRecommendation", false, 300, 495, nullptr, 0, 0, 495},
    // b - 204 = 96, rounded up to 100; b - 160 = 140 < 200.
    {"AboveTooWideTakesTheGreatest", true, 300, 200,
     "Ширина пластины 200 мм больше наибольшей 140 мм. Принять рекомендуемую 100 мм (Да) или наибольшую 140 "
     "мм "
     "(Нет)?",
     kThreeWay, kIdNo, 140},
    // 130 keeps 140 but lies 34 from 96.
    {"AboveNarrowEnoughButFar", true, 300, 130,
     "Рекомендуемая ширина пластины 100 мм (наибольшая 140 мм). Изменить?", kQuestion, kIdYes, 100},
    // b - 204 = 40 < 50.
    {"AboveTooNarrow", true, 244, 200, nullptr, 0, 0, 200, true},
    // |30 - 26| <= 10: no recommendation, so no error although 26 < 50.
    {"AboveCloseToASmallRecommendation", true, 230, 30, nullptr, 0, 0, 30},
    // b - 204 = 51 -> 60; b - 160 = 95 -> 90, which keeps the limit.
    {"AboveGreatestRoundedDown", true, 255, 150,
     "Ширина пластины 150 мм больше наибольшей 90 мм. Принять рекомендуемую 60 мм (Да) или наибольшую 90 мм "
     "(Нет)?",
     kThreeWay, kIdNo, 90},
};

class PlateRules : public ComposedBeamTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(PlateRules, AskOnlyWithPromptsAndGiveTheWidth) {
    const RuleCase& c = GetParam();
    for (int prompts : {1, 0}) {
        SCOPED_TRACE(prompts);
        w.State.PlateWidthPrompts = prompts;
        const QString typed = gui::ToQ(mainwindow::FloatToText(c.w));
        w.Edit_width_comp->SetText(typed);
        if (c.narrow) boxes.Expect(kNarrowTee, "", kErrorBox);
        if (prompts == 1 && c.question != nullptr) boxes.Expect(c.question, "", c.buttons, c.answer);
        double width = c.w;
        EXPECT_EQ(w.PlateWidthRules(c.upper, c.b, width), !c.narrow);
        boxes.VerifyAllShown();
        const double expected = prompts == 1 ? c.finalWidth : c.w;
        EXPECT_EQ(width, expected);
        EXPECT_EQ(w.Edit_width_comp->Text(), gui::ToQ(mainwindow::FloatToText(expected)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlateRules, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

// A tee cut from 30Б2 (b = 150 mm) with the typed plate 200 mm below it: a
// pick computes silently; "Применить" asks once, naming b + 200 = 350 and
// the least b + 160 = 310; No takes the least.
TEST_F(ComposedBeamTest, ApplyAsksWhatAPickDoesNot) {
    ChooseComposed(0);
    PickGostTee(0, 17);
    boxes.VerifyAllShown();
    ASSERT_EQ(w.CurrentSection.b1, 150);
    EXPECT_EQ(w.Edit_width_comp->Text(), "200");
    EXPECT_EQ(d().Series, 35);
    EXPECT_EQ(w.State.ShownItem, 17);
    // The section shown is the one a save stores with its kind.
    EXPECT_EQ(w.State.ShownSectionKind, 7);
    EXPECT_EQ(w.State.ShownSection.group, 35);
    EXPECT_EQ(w.State.ShownSection.index, 17);
    EXPECT_EQ(w.State.ReportAllowed, 0);

    w.State.ReportAllowed = 1;
    boxes.Expect(
        "Ширина пластины 200 мм меньше наименьшей 310 мм. Принять рекомендуемую 350 мм (Да) или "
        "наименьшую 310 мм (Нет)?",
        "", kThreeWay, kIdNo);
    w.BitBtn_CompApply->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.Edit_width_comp->Text(), "310");
    EXPECT_EQ(d().PlateWidth, 310) << "the redraw took the new width";
    EXPECT_EQ(w.State.PlateWidthPrompts, 0);
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_EQ(w.State.ShownItem, 17) << "the section stays";
}

// «Отмена» in the plate question leaves the section as it was before
// «Применить»: 10БТ1 (b = 55 mm, A = 5.2 cm²) under the plate of 200 × 10
// mm shows A = 5.2 + 200 · 10 / 100 = 25.2 cm². 100 mm typed and applied
// breaks the least width, 55 + 160 = 215 rounded up to 220 mm, and the
// question recommends 55 + 200 = 255 rounded down to 250 mm. Cancel keeps
// the 200 mm plate in the project, its field and the grid, and the last
// results (before, the typed 100 mm was applied: A = 5.2 + 10 = 15.2). No
// then takes the least: A = 5.2 + 22 = 27.2.
TEST_F(ComposedBeamTest, CancelInThePlateQuestionLeavesTheSection) {
    ChooseComposed(0);
    PickGostTee(0, 0);
    boxes.VerifyAllShown();
    ASSERT_EQ(w.SectSelectCom_ParamFrame2->ComboBox_Tavr->Text(), "10БТ1");
    ASSERT_EQ(w.CurrentSection.b1, 55);
    ASSERT_EQ(d().PlateWidth, 200);
    ASSERT_EQ(w.StringGrid_Comp->Cell(1, 0), "25.2");
    const QStringList grid = GridValues();
    w.State.ReportAllowed = 1;
    w.TabSheet_KI->SetTabVisible(true);
    w.Label_mass_c->setText("Масса");

    const std::string question =
        "Ширина пластины 100 мм меньше наименьшей 220 мм. Принять рекомендуемую 250 мм (Да) или наименьшую "
        "220 мм (Нет)?";
    w.Edit_width_comp->SetText("100");
    boxes.Expect(question, "", kThreeWay, kIdCancel);
    w.BitBtn_CompApply->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(d().PlateWidth, 200);
    EXPECT_EQ(w.Edit_width_comp->Text(), "200") << "the field shows the plate the section has";
    EXPECT_EQ(GridValues(), grid);
    EXPECT_EQ(w.State.ReportAllowed, 1) << "the results stay those of the section";
    EXPECT_TRUE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.Label_mass_c->text(), "Масса");
    EXPECT_EQ(w.State.PlateWidthPrompts, 0);
    // The next redraw reads the fields: the plate stays 200 mm.
    w.Draw_prof_ax(w.State.ShownItem);
    EXPECT_EQ(d().PlateWidth, 200);

    w.Edit_width_comp->SetText("100");
    boxes.Expect(question, "", kThreeWay, kIdNo);
    w.BitBtn_CompApply->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.Edit_width_comp->Text(), "220");
    EXPECT_EQ(d().PlateWidth, 220);
    EXPECT_EQ(w.StringGrid_Comp->Cell(1, 0), "27.2");
    EXPECT_EQ(w.State.ReportAllowed, 0);
}

// A change of the composed kind keeps the tee chosen: with 40КТ1 picked
// under a plate below, «сверху» shows, draws and checks 40КТ1 + plate (before,
// the list kept 40КТ1 while the section shown and checked went to the first
// row, 15КТ1). The properties grid, the list and the section the check runs
// on are one section.
TEST_F(ComposedBeamTest, AChangeOfKindKeepsTheChosenTee) {
    TypeMember("6", {{"0", "100", "50", "0", "0", "0"}});
    ChooseSteel(0, "С345");
    ChooseComposed(0);
    TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame2;
    PickGostTee(2, 0);
    const int row = f.ComboBox_Tavr->Items().indexOf("40КТ1");
    ASSERT_GE(row, 0);
    PickGostTee(2, row);
    boxes.VerifyAllShown();
    ASSERT_EQ(f.ComboBox_Tavr->Text(), "40КТ1");
    const double flange = w.CurrentSection.b1;
    ASSERT_GT(flange, 254) << "wide enough for an upper plate of 50 mm";

    boxes.AllowAny();  // the plate-width question of the new kind, if any
    w.ComboBox_ComposedBeam->SetItemIndex(1);
    w.ComboBox_ComposedBeamChange();
    EXPECT_EQ(d().ComposedKind, 1);
    EXPECT_EQ(f.ComboBox_Tavr->Text(), "40КТ1");
    EXPECT_EQ(w.State.ShownItem, row);
    EXPECT_EQ(w.CurrentSection.index, row);
    EXPECT_EQ(w.CurrentSection.b1, flange);
    for (const testing_support::ShownBox& b : boxes.Shown()) EXPECT_NE(b.text, kNarrowTee);

    w.BitBtnCheck->Click();
    EXPECT_EQ(f.ComboBox_Tavr->Text(), "40КТ1");
    EXPECT_EQ(w.State.ShownItem, row);
    EXPECT_EQ(w.CurrentSection.index, row) << "the section checked is the one shown";
}

// A tee too narrow for an upper plate is refused before any result: the
// check shows the box and leaves no result page.
TEST_F(ComposedBeamTest, ANarrowTeeUnderAnUpperPlateIsRefusedBeforeAnyResult) {
    TypeMember("6", {{"0", "100", "50", "0", "0", "0"}});
    ChooseSteel(0, "С345");
    ChooseComposed(0);
    PickGostTee(2, 0);  // 15КТ1: b = 150 mm, b - 204 < 50
    ASSERT_LT(w.CurrentSection.b1, 250);
    d().ComposedKind = 1;  // as a project stored with the upper plate brings it
    w.State.ReportAllowed = 1;
    w.TabSheet_KI->SetTabVisible(true);
    boxes.Expect(kNarrowTee, "", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_EQ(w.Label_mass_c->text(), "");
}

// An upper plate chosen on a tee too narrow for it: the kind is taken and
// the tee moves to the nearest row of its series whose flange takes an upper
// plate, the plate is brought within the new tee's greatest width, and one
// log line names the rule and both (before, the box refused the kind and
// the plate below came back, so a user could not reach the upper plate from
// a narrow tee; then the line claimed the flange was too narrow "for an
// upper plate 200 mm wide" and kept a plate wider than the new tee allows).
// A flange takes an upper plate when the recommended width b - 204, rounded
// up to 10 mm, is at least 50 mm, i.e. b > 244 mm, whatever the plate: 10БТ1
// (b = 55 mm, row 0) and 30БТ2 (b = 150 mm, row 17) move to the same tee for
// a 200 and a 100 mm plate. The Б tees of ГОСТ Р 57837 up to 60БТ4 have
// b <= 222 mm (55Б: 220..222); the first wider row is 70БТ1 (70Б1: b = 260
// mm, 260 - 204 = 56 -> 60 mm), row 45. Its greatest plate is b - 160 = 100
// mm: the 200 mm plate becomes 100 mm, and the composed area is that of the
// tee, 82.4 cm² (70Б1: 164.7 / 2), plus 100 · 10 mm = 10 cm²: 92.4 cm²; the
// 100 mm plate stays. The list, the section shown and checked and the grid
// are then 70БТ1 + the upper plate.
TEST_F(ComposedBeamTest, AnUpperPlateMovesANarrowTeeToTheNearestThatFits) {
    const std::string rule =
        " недостаточна для того, чтобы ширина верхней пластины была больше 50 мм (нужна "
        "полка шире 244 мм): выбран ближайший подходящий тавр 70БТ1 (ширина полки 260 мм)";
    struct Case {
        int row;
        const char* tee;
        double b;
        const char* typed;
        const char* plate;  // the width after the move
        const char* area;   // A of the composed section, cm²
        std::string line;
    };
    const Case cases[] = {
        {0, "10БТ1", 55, "200", "100", "92.4",
         "Ширина полки тавра 10БТ1 (55 мм)" + rule +
             "; ширина пластины 200 мм больше наибольшей для него 100 мм и уменьшена до 100 мм"},
        {0, "10БТ1", 55, "100", "100", "92.4", "Ширина полки тавра 10БТ1 (55 мм)" + rule},
        {17, "30БТ2", 150, "200", "100", "92.4",
         "Ширина полки тавра 30БТ2 (150 мм)" + rule +
             "; ширина пластины 200 мм больше наибольшей для него 100 мм и уменьшена до 100 мм"},
    };
    TypeMember("6", {{"0", "100", "50", "0", "0", "0"}});
    ChooseSteel(0, "С345");
    const TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tee) + ", plate " + c.typed);
        ChooseComposed(0);
        w.ComboBox_ComposedBeam->SetItemIndex(0);
        w.ComboBox_ComposedBeamChange();
        w.Edit_width_comp->SetText(c.typed);
        PickGostTee(0, c.row);
        boxes.VerifyAllShown();
        ASSERT_EQ(f.ComboBox_Tavr->Text(), c.tee);
        ASSERT_EQ(w.CurrentSection.b1, c.b);
        w.RichEditOut->Clear();

        w.ComboBox_ComposedBeam->SetItemIndex(1);
        w.ComboBox_ComposedBeamChange();
        boxes.VerifyAllShown();  // no refusal box
        EXPECT_EQ(d().ComposedKind, 1);
        EXPECT_EQ(w.ComboBox_ComposedBeam->ItemIndex(), 1);
        EXPECT_EQ(f.ComposedKind, 1);
        EXPECT_EQ(w.Draw_RSU_Frame1->ComposedKind, 1) << "the scheme draws the plate above";
        EXPECT_EQ(f.ComboBox_Tavr->Text(), "70БТ1");
        EXPECT_EQ(w.State.ShownItem, 45);
        EXPECT_EQ(w.CurrentSection.index, 45);
        EXPECT_EQ(w.CurrentSection.b1, 260);
        EXPECT_EQ(w.State.ShownSection.index, 45) << "the section a save stores";
        EXPECT_EQ(w.Edit_width_comp->Text(), c.plate);
        EXPECT_EQ(d().PlateWidth, QString(c.plate).toDouble()) << "the redraw took the width";
        EXPECT_EQ(w.StringGrid_Comp->Cell(1, 0), c.area);
        EXPECT_FALSE(GridValues().contains(QString())) << GridValues().join("|").toStdString();
        QStringList log;
        for (const gui::RichText::Line& l : w.RichEditOut->Lines()) log << l.text;
        EXPECT_EQ(log, QStringList{QString::fromStdString(c.line)});

        // «Применить» finds the plate within the greatest width: it only
        // recommends 60 mm (56 rounded up), which No declines.
        boxes.Expect("Рекомендуемая ширина пластины 60 мм (наибольшая 100 мм). Изменить?", "", kQuestion,
                     kIdNo);
        w.BitBtn_CompApply->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.Edit_width_comp->Text(), c.plate);
    }

    // The check runs on the section shown, without the refusal.
    boxes.AllowAny();
    w.BitBtnCheck->Click();
    for (const testing_support::ShownBox& b : boxes.Shown()) EXPECT_NE(b.text, kNarrowTee);
    EXPECT_EQ(f.ComboBox_Tavr->Text(), "70БТ1");
    EXPECT_EQ(w.CurrentSection.index, 45) << "the section checked is the one shown";
    EXPECT_TRUE(w.TabSheet_KI->TabVisible()) << "the check gave its results";

    // A tee that fits stays: back to the plate below and up again, no move.
    w.RichEditOut->Clear();
    w.ComboBox_ComposedBeam->SetItemIndex(0);
    w.ComboBox_ComposedBeamChange();
    w.ComboBox_ComposedBeam->SetItemIndex(1);
    w.ComboBox_ComposedBeamChange();
    EXPECT_EQ(f.ComboBox_Tavr->Text(), "70БТ1");
    EXPECT_EQ(w.RichEditOut->LineCount(), 0);
}

// A plate width that is no number: the parser's box, and the grid is not
// refreshed.
TEST_F(ComposedBeamTest, ABadWidthEndsThePick) {
    ChooseComposed(0);
    PickGostTee(0, 17);
    const QStringList before = GridValues();
    ASSERT_FALSE(before.contains(QString()));
    w.Edit_width_comp->SetText("abc");
    boxes.Expect("Строка (abc) не может быть преобразована в число",
                 "Недопустимое числовое значение в поле \"Ширина пластины, мм\"", kErrorBox);
    w.SectSelectCom_ParamFrame2->ComboBox_Tavr->SetItemIndex(18);
    w.SectSelectCom_ParamFrame2ComboBox_TavrChange();
    boxes.VerifyAllShown();
    EXPECT_EQ(GridValues(), before);
}

// The scheme redraw reads the plate one value at a time and stores each at
// once: a refused width keeps the thickness read before it and the old
// width and weld leg, and ends the redraw before the frame hears of them.
TEST_F(ComposedBeamTest, SchemeTakesThePlateValueByValue) {
    ChooseComposed(2);
    const TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame2;
    scheme_test_support::SchemeRedraws redraws(w);
    w.Edit_thick_comp->SetText("14");
    w.Edit_width_comp->SetText("x");
    w.Edit_kf_comp->SetText("6");
    boxes.Expect("Строка (x) не может быть преобразована в число",
                 "Недопустимое числовое значение в поле \"Ширина пластины, мм\"", kErrorBox);
    w.Draw_prof_ax(w.State.ShownItem);
    boxes.VerifyAllShown();
    EXPECT_EQ(d().PlateThickness, 14);
    EXPECT_EQ(d().PlateWidth, 200);
    EXPECT_EQ(d().kf, 8);
    EXPECT_EQ(f.PlateThickness, 10) << "the frame keeps the plate of the last full reading";
    EXPECT_EQ(redraws.Count(), 0);

    w.Edit_width_comp->SetText("250");
    w.Draw_prof_ax(w.State.ShownItem);
    EXPECT_EQ(d().PlateWidth, 250);
    EXPECT_EQ(d().kf, 6);
    EXPECT_EQ(f.PlateThickness, 14);
    EXPECT_EQ(f.PlateWidth, 250);
    EXPECT_EQ(f.kf, 6);
    EXPECT_EQ(redraws.Count(), 1);
}

// The report's member picture of a composed beam draws the plate as stored:
// a width typed over since is not read (no box half-way through a report)
// and the stored plate stays.
TEST_F(ComposedBeamTest, ReportPictureTakesThePlateAsStored) {
    ChooseComposed(2);
    w.Edit_width_comp->SetText("250");
    w.Draw_prof_ax(w.State.ShownItem);
    ASSERT_EQ(d().PlateWidth, 250);
    w.Edit_width_comp->SetText("abc");
    TDrawRSUForm form;
    report::ReportSnapshot s;
    s.data = std::make_shared<project::SelectProfData>(*w.ProfData);
    s.state = w.State;
    {
        const std::unique_ptr<report::ReportPictures> pictures = mainwindow::MakeReportPictures(w, form, s);
        EXPECT_TRUE(pictures->Member());
    }
    boxes.VerifyAllShown();
    EXPECT_EQ(d().PlateWidth, 250);
    EXPECT_EQ(w.SectSelectCom_ParamFrame2->PlateWidth, 250);
    EXPECT_EQ(w.Edit_width_comp->Text(), "abc");
}

// A composed beam checked and then selected through the window, with its
// weld parameters set: the run needs no box but its verdict, and the mass
// is that of the rolled part and the plate. The moment compresses the side
// of the plate (flange 2): the tee's own flange of 55 x 5.7 compressed over
// 6 m would leave the member too slender out of its plane (φb ≤ 0.01),
// which ends the run with a box of its own. 10Б1 of ГОСТ Р 57837 has
// A = 10.32 cm², its tee half of it; the plate 200 x 10 adds 20 cm²:
//   I-beam: (1032 + 2000) mm² · 7850 kg/m³ · 6 m = 142.8 kg;
//   tee:    (516 + 2000) mm² · 7850 kg/m³ · 6 m = 118.5 kg.
TEST_F(ComposedBeamTest, CheckAndSelectionRunForTheComposedKinds) {
    struct Case {
        int composedKind;
        QString mass;
    };
    for (const Case& c : {Case{2, "Масса профиля 142.8"}, Case{0, "Масса профиля 118.5"}}) {
        SCOPED_TRACE(c.composedKind);
        // The second pass changes the kind of a composed beam already chosen,
        // with the plate typed again (the selection sized it).
        w.Edit_width_comp->SetText("200");
        w.Edit_thick_comp->SetText("10");
        ChooseComposed(c.composedKind);
        w.ComboBox_ComposedBeamChange();
        if (c.composedKind == 2) {
            TypeMember("6", {{"-200", "-50", "0", "0", "0", "0"}});
            ChooseSteel(2, "С255Б");
            // Fillet welds: Rwf 180, Rwz = 0.45·370 = 166.5 MPa, βf 0.9, βz 1.05.
            d().WeldParamsSet = 1;
            d().Rwf = 180;
            w.WeldParam = {1, 180, 166.5, 0, 0, 0.9, 1.05, 1, 1};
        }
        boxes.Expect(run_test::kNotAll, " ", kErrorBox);
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.Label_mass_c->text(), c.mass);
        EXPECT_TRUE(w.TabSheet_KI->TabVisible());
        EXPECT_EQ(w.State.ReportAllowed, 1);

        w.BitBtnExec->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.Label_conditions_c->text(), run_test::kSatisfied);
        EXPECT_EQ(w.State.ReportAllowed, 1);
    }
}

// Welded parts given by their plates, so that the sums are plain:
//
// I-section: web 400 x 8, flanges 200 x 12 (A = 8000 mm², y0 = 212 mm,
// Ix = 8·400³/12 + 2(200·12³/12 + 2400·206²) = 246 417 067 mm⁴); a plate
// 300 x 12 below it, its middle 430 mm from the top face:
//   A = 8000 + 3600 = 11600 mm² -> 116 cm²;
//   yc = (8000·212 + 3600·430)/11600 = 279.655 mm -> 279.7;
//   I = 246 417 067 + 8000·67.655² + 300·12³/12 + 3600·150.345²
//     = 364 450 888 mm⁴ -> 36445 cm⁴; i = √(I/A) = 177.25 -> 177.3 mm.
//
// Tee: flange 200 x 10, stem 8 x 190 (A = 3520, centroid 48.182 mm from the
// flange face, Ix = 200·10³/12 + 2000·43.182² + 8·190³/12 + 1520·56.818²
// = 13 225 697 mm⁴); a plate 100 x 10 on the end of the stem, the beam
// turned so that the plate is on top:
//   A = 4520 mm² -> 45.2 cm²;
//   centroid from the flange face (3520·48.182 + 1000·205)/4520 = 82.876,
//   from the plate's face 210 - 82.876 = 127.124 -> 127.1 mm;
//   I = 13 225 697 + 3520·34.694² + 100·10³/12 + 1000·122.124²
//     = 32 385 277 mm⁴ -> 3238.5 -> 3239 cm⁴; i = 84.646 -> 84.6 mm.
TEST_F(ComposedBeamTest, PropertyGridAgainstHandSums) {
    sectiondata::SectionRecord beam = checks_testing::WeldedI();
    sectiondata::SectionRecord tee = checks_testing::WeldedPlates(8, 190, 200, 10, 0, 0, 7);

    struct Case {
        sectiondata::SectionRecord* section;
        int composedKind;
        double width, thickness;
        QStringList values;
    };
    const Case cases[] = {
        {&beam, 2, 300, 12, {"116", "36445", "177.3", "279.7"}},
        {&tee, 1, 100, 10, {"45.2", "3239", "84.6", "127.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composedKind);
        w.FrameLink.Section = c.section;
        d().ComposedKind = c.composedKind;
        d().PlateWidth = c.width;
        d().PlateThickness = c.thickness;
        w.Fill_param_comp();
        EXPECT_EQ(w.StringGrid_Comp->Cell(0, 0), "A, см2");
        EXPECT_EQ(w.StringGrid_Comp->Cell(0, 1), "Iy, см4");
        EXPECT_EQ(w.StringGrid_Comp->Cell(0, 2), "iy, мм");
        EXPECT_EQ(w.StringGrid_Comp->Cell(0, 3), "z0, мм");
        EXPECT_EQ(GridValues(), c.values);
    }

    // A section the properties refuse leaves no values of another one.
    d().PlateWidth = -1;
    boxes.ExpectContaining("Недопустимые размеры пластины");
    w.Fill_param_comp();
    boxes.VerifyAllShown();
    EXPECT_EQ(GridValues(), QStringList({"", "", "", ""}));
    w.FrameLink.Section = &w.CurrentSection;
}

// The tees of ТУ 24107-016-00186269-2021 are not in the catalogue: their tab
// says so once (the pane's own notice) and offers nothing to pick; no
// program error comes up, and a selection there checks nothing.
TEST_F(ComposedBeamTest, AnEmptyFamilySaysSoAndOffersNothing) {
    w.Edit_width_comp->SetText("200");
    w.Edit_thick_comp->SetText("10");
    ChooseComposed(0);
    w.ComboBox_ComposedBeamChange();
    TypeMember("6", {{"0", "50", "0", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    boxes.VerifyAllShown();
    // A run on a ГОСТ tee leaves results behind.
    PickGostTee(0, 20);
    boxes.Expect(run_test::kNotAll, " ", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    ASSERT_TRUE(w.TabSheet_KI->TabVisible());

    TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame2;
    f.PageControl_Tavr->SetActivePage(f.TabSheet_Tavr_TU);
    w.SectSelectCom_ParamFrame2PageControl_TavrChange();
    boxes.VerifyAllShown();
    EXPECT_EQ(f.ComboBox_Tavr->Count(), 0);
    EXPECT_TRUE(f.Label_Tavr_missing->isVisibleTo(&f));

    // Neither a check nor a selection finds a section there, and the
    // earlier run's results are gone.
    boxes.Expect("Сортамент ТУ 24107-016-00186269-2021 в программу не включен", " ", kErrorBox);
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_EQ(w.Label_mass_c->text(), "");
}

}  // namespace
