// Editing the beam model: the number of spans, the support presets, the
// bracing step, the linear-load boxes, the combination command, the chart
// picture, the ordering of records and the events the main window takes over.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <utility>

#include "drawings/geometry/types.h"
#include "tests/gui/loads/balka_frame_fixture.h"

namespace {

using namespace loads_test;

// «выполнение»: the question read «выолнение», a typo.
constexpr const char* kLengthQuestion =
    "При изменении длины балки все загружения и опоры будут удалены. Продолжить выполнение?";

struct SpanCase {
    const char* name;
    QString length;
    int spans;
    std::vector<double> positions;  // the first with TX and TZ, the others TZ
};

// Inner supports at RoundTo(i·L/n, 3): 6/3 = 2 and 4; 1/5 = 0.2 ... 0.8;
// 7/3 = 2.333 and 14/3 = 4.667.
const SpanCase kSpanCases[] = {
    {"ThreeOnSixMetres", "6", 3, {0, 2, 4, 6}},
    {"FiveOnOneMetre", "1", 5, {0, 0.2, 0.4, 0.6, 0.8, 1}},
    {"ThreeOnSevenMetres", "7", 3, {0, 2.333, 4.667, 7}},
};

class Spans : public BalkaFrameTest, public testing::WithParamInterface<SpanCase> {};

TEST_P(Spans, PutSupportsAtTheEndsAndBetweenTheSpans) {
    const SpanCase& c = GetParam();
    ApplyLength(c.length);
    Entry(LoadFrameCore::kQLoads);  // the spans go to the supports whatever table is shown
    frame.RadioGroup_SupCount->SetItemIndex(c.spans);
    const std::vector<loads::SupportRecord>& s = frame.Model.Supports;
    ASSERT_EQ(s.size(), c.positions.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_DOUBLE_EQ(s[i].X, c.positions[i]) << i;
        EXPECT_EQ(s[i].TX, i == 0 ? 1e30 : 0) << i;
        EXPECT_EQ(s[i].TZ, 1e30) << i;
        EXPECT_EQ(s[i].RY, 0) << i;
    }
    EXPECT_TRUE(frame.Model.Working.QLoads.size() == 1) << "only the self-weight load";
    EXPECT_EQ(frame.type_region, LoadFrameCore::kSupports);
    EXPECT_EQ(frame.StringGrid_Constr->RowCount(), static_cast<int>(c.positions.size()) + 1);
    EXPECT_FALSE(frame.CheckBox_Tx->Checked() || frame.CheckBox_Tz->Checked() ||
                 frame.CheckBox_Ry->Checked());
}

INSTANTIATE_TEST_SUITE_P(Cases, Spans, testing::ValuesIn(kSpanCases),
                         [](const testing::TestParamInfo<SpanCase>& i) { return std::string(i.param.name); });

// «Нет» keeps the supports, and the group shows the spans they make. Changed
// when the group came to show the model's spans: it kept the item refused
// (2 over the supports of one span), and a second click on 2 ran nothing.
TEST_F(BalkaFrameTest, SpansReplaceTheSupportsOnlyWhenAsked) {
    ApplyLength("6");
    frame.RadioGroup_SupCount->SetItemIndex(0);  // "Не задано" without supports: nothing asked
    frame.RadioGroup_SupCount->SetItemIndex(1);
    ASSERT_EQ(frame.Model.Supports.size(), 2u);
    // «выполнение»: the question read «выолнение», a typo.
    boxes.Expect(
        "При задании опор многопролетной балки все закрепления будут удалены. Продолжить выполнение?", "",
        kQuestionBox, platform::kIdNo);
    frame.RadioGroup_SupCount->SetItemIndex(2);
    EXPECT_EQ(frame.Model.Supports.size(), 2u);
    EXPECT_EQ(frame.RadioGroup_SupCount->ItemIndex(), 1) << "the spans of the supports kept";
    // «выполнение»: the question read «выолнение», a typo.
    boxes.Expect("Все закрепления будут удалены. Продолжить выполнение?", "", kQuestionBox, platform::kIdNo);
    frame.RadioGroup_SupCount->SetItemIndex(0);
    EXPECT_EQ(frame.Model.Supports.size(), 2u);
    EXPECT_EQ(frame.RadioGroup_SupCount->ItemIndex(), 1);
    // «выполнение»: the question read «выолнение», a typo.
    boxes.Expect("Все закрепления будут удалены. Продолжить выполнение?", "", kQuestionBox, platform::kIdYes);
    frame.RadioGroup_SupCount->SetItemIndex(0);
    EXPECT_TRUE(frame.Model.Supports.empty());
}

// The group shows the spans of the supports the model holds. A new length
// drops every support: the group showed 3 still, and the user's click on
// 3 for the new beam ran nothing, leaving it without supports. A support
// deleted or added by hand leaves supports of no such beam ("Не задано").
TEST_F(BalkaFrameTest, TheSpanCountFollowsTheSupports) {
    ApplyLength("6");
    frame.RadioGroup_SupCount->Button(3)->click();
    ASSERT_EQ(frame.Model.Supports.size(), 4u);
    boxes.Expect(kLengthQuestion, "", kQuestionBox, platform::kIdYes);
    ApplyLength("9");
    boxes.VerifyAllShown();
    ASSERT_TRUE(frame.Model.Supports.empty());
    EXPECT_EQ(frame.RadioGroup_SupCount->ItemIndex(), 0) << "no supports, no spans";
    frame.RadioGroup_SupCount->Button(3)->click();
    ASSERT_EQ(frame.Model.Supports.size(), 4u) << "the click on 3 makes the spans of the new beam";
    EXPECT_DOUBLE_EQ(frame.Model.Supports.back().X, 9);
    EXPECT_EQ(frame.RadioGroup_SupCount->ItemIndex(), 3);

    AddSupport("1", false, true, false);
    ASSERT_EQ(frame.Model.Supports.size(), 5u);
    EXPECT_EQ(frame.RadioGroup_SupCount->ItemIndex(), 0) << "a support inside a span";
    int row = 1;
    while (row < frame.StringGrid_Constr->RowCount() && frame.StringGrid_Constr->Cell(1, row) != "1") ++row;
    frame.StringGrid_LoadsSelectCell(1, row);
    frame.BitBtnDeleteClick();
    ASSERT_EQ(frame.Model.Supports.size(), 4u);
    EXPECT_EQ(frame.RadioGroup_SupCount->ItemIndex(), 3) << "the three spans again";
}

TEST_F(BalkaFrameTest, APresetSetsTheBoxesAndAClickOnABoxRaisesThePresets) {
    auto boxesOf = [this] {
        return std::vector<bool>{frame.CheckBox_Tx->Checked(), frame.CheckBox_Tz->Checked(),
                                 frame.CheckBox_Ry->Checked()};
    };
    EXPECT_EQ(frame.SpeedButtonConstrFix->toolTip(), "Защемление");
    EXPECT_EQ(frame.SpeedButtonConstrPin->toolTip(), "Закрепление по осям Y и Z");
    EXPECT_EQ(frame.SpeedButtonConstrZ->toolTip(), "Закрепление по оси Y ");
    EXPECT_EQ(frame.SpeedButtonFree->toolTip(), "Нет закреплений");
    frame.SpeedButtonConstrFix->click();
    EXPECT_EQ(boxesOf(), std::vector<bool>({true, true, true}));
    EXPECT_TRUE(frame.SpeedButtonConstrFix->isChecked());
    frame.SpeedButtonConstrPin->click();
    EXPECT_EQ(boxesOf(), std::vector<bool>({true, true, false}));
    EXPECT_FALSE(frame.SpeedButtonConstrFix->isChecked());
    EXPECT_TRUE(frame.SpeedButtonConstrPin->isChecked());
    frame.SpeedButtonConstrPin->click();
    EXPECT_FALSE(frame.SpeedButtonConstrPin->isChecked()) << "a second click raises the button";
    frame.SpeedButtonConstrZ->click();
    EXPECT_EQ(boxesOf(), std::vector<bool>({false, true, false}));
    EXPECT_TRUE(frame.SpeedButtonConstrZ->isChecked());
    frame.CheckBox_Ry->click();
    EXPECT_FALSE(frame.SpeedButtonConstrZ->isChecked()) << "the user's own choice raises every preset";
    frame.SpeedButtonFree->click();
    EXPECT_EQ(boxesOf(), std::vector<bool>({false, false, false}));
}

// A step of 0 on a beam of 7.5 m braces its ends only: the model keeps 0
// (the length stands for it where it is used), the flanges' fields show the
// length, the mark is set. Changed when the ends only came to stay 0: the
// model held 7.5, which a later length kept as a step inside the new beam.
// A refused step keeps the bracing; a typed one replaces the ends only.
TEST_F(BalkaFrameTest, TheBracingStepZeroIsTheEndsOnly) {
    ApplyLength("7.5");
    frame.Edit_muXY->SetText("0");
    frame.SpeedButtonAppStepClick();
    EXPECT_EQ(frame.Model.BracingStepXY, 0);
    EXPECT_EQ(frame.Model.BracingStepUpper, 0);
    EXPECT_EQ(frame.Model.BracingStepLower, 0);
    EXPECT_TRUE(frame.Model.BracingAtEndsOnly);
    EXPECT_TRUE(frame.Model.BracingApplied());
    EXPECT_EQ(frame.Edit_step_up->Text(), "7.5");
    EXPECT_EQ(frame.Edit_step_down->Text(), "7.5");
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButtonAppStep), LoadFrameCore::kGlyphApplied);
    frame.Edit_muXY->SetText("-1");
    boxes.Expect(NegativeText("-1"), FieldCaption("Шаг раскрепления в пл XY Lef_XY*, м"), kErrorBox);
    frame.SpeedButtonAppStepClick();
    EXPECT_TRUE(frame.Model.BracingAtEndsOnly);
    frame.Edit_muXY->SetText("2,5");
    frame.SpeedButtonAppStepClick();
    EXPECT_EQ(frame.Model.BracingStepLower, 2.5);
    EXPECT_FALSE(frame.Model.BracingAtEndsOnly);
}

// A step given is at least 10 mm: a shorter one (1e-321 is one flipped byte
// of a stored 0) would put a brace at every step. The parser's range box
// names the field and the value; the step applied before stays. 10 mm
// itself is taken on the shortest beam, 0.1 m, whose L/10 it is (changed:
// it was taken on the beam of 6 m, where it gives lef_XY = L/60, which the
// element table refuses; the step below L/10 has its own test).
TEST_F(BalkaFrameTest, ABracingStepBelowTenMillimetresIsRefused) {
    ApplyLength("6");
    frame.Edit_muXY->SetText("3");
    frame.SpeedButtonAppStepClick();
    ASSERT_EQ(frame.Model.BracingStepXY, 3);
    // The value typed with a comma is repeated with the range's point, the
    // user's separator (it stood as typed, "0,0001", beside "0.01").
    for (const auto& [typed, shown] :
         {std::pair{"1e-321", "1e-321"}, std::pair{"0,0001", "0.0001"}, std::pair{"0,00999", "0.00999"}}) {
        SCOPED_TRACE(typed);
        frame.Edit_muXY->SetText(typed);
        boxes.Expect(std::string("Заданное значение (") + shown +
                         ") выходит за рамки допустимого диапазона (0.01 : 1000.00)",
                     FieldCaption("Шаг раскрепления в пл XY Lef_XY*, м"), kErrorBox);
        frame.SpeedButtonAppStepClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(frame.Model.BracingStepXY, 3);
        EXPECT_EQ(frame.Model.BracingStepUpper, 3);
        EXPECT_EQ(frame.Model.BracingStepLower, 3);
    }
    boxes.Expect(kLengthQuestion, "", kQuestionBox, platform::kIdYes);
    ApplyLength("0,1");
    boxes.VerifyAllShown();
    frame.Edit_muXY->SetText("0,01");
    frame.SpeedButtonAppStepClick();
    EXPECT_EQ(frame.Model.BracingStepXY, 0.01);
    EXPECT_EQ(frame.Model.BracingStepLower, 0.01);
}

// After «Принять» the step's field shows the step the model keeps: a text
// the range box refuses (below 10 mm, above 1000 m, no number) and a step
// longer than the beam leave the step applied before, 2.5 m or the ends
// only (0), where the refused text stayed in the field beside the model's
// step. An empty field is read as 0, the ends only, and shows 0. The
// length likewise: a length refused (the range 0.1–100 m) leaves the beam
// of 6 m in its field, its cases and bracing as they were.
TEST_F(BalkaFrameTest, ARefusedStepLeavesTheKeptStepInItsField) {
    const std::string step = "Шаг раскрепления в пл XY Lef_XY*, м";
    const struct {
        const char* typed;
        std::string text, caption;
    } refusals[] = {
        // Repeated in the user's separator, the range's (it stood as typed).
        {"0,005", OutOfRangeText("0.005", kBracingStepBounds), FieldCaption(step)},
        {"1e-5", OutOfRangeText("1e-5", kBracingStepBounds), FieldCaption(step)},
        {"1001", OutOfRangeText("1001", kBracingStepBounds), FieldCaption(step)},
        {"abc", NotANumberText("abc"), NotANumberCaption(step)},
        {"8", "Значение поля \"" + step + "\" (8) больше длины балки (6 м). Шаг раскрепления не принят.",
         " "},
    };
    ApplyLength("6");
    for (const char* kept : {"2,5", "0"}) {
        SCOPED_TRACE(kept);
        frame.Edit_muXY->SetText(kept);
        frame.SpeedButtonAppStepClick();
        const QString shown = kept == std::string("0") ? "0" : "2.5";
        ASSERT_EQ(frame.Edit_muXY->Text(), shown);
        const QString flanges = kept == std::string("0") ? "6" : "2.5";
        for (const auto& r : refusals) {
            SCOPED_TRACE(r.typed);
            frame.Edit_muXY->SetText(r.typed);
            boxes.Expect(r.text, r.caption, kErrorBox);
            frame.SpeedButtonAppStepClick();
            boxes.VerifyAllShown();
            EXPECT_EQ(frame.Edit_muXY->Text(), shown);
            EXPECT_EQ(frame.Edit_step_up->Text(), flanges);
            EXPECT_EQ(frame.Edit_step_down->Text(), flanges);
            EXPECT_EQ(frame.Model.BracingStepXY, shown.toDouble());
            EXPECT_EQ(frame.Model.BracingAtEndsOnly, shown == "0");
            EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButtonAppStep), LoadFrameCore::kGlyphApplied);
        }
    }
    frame.Edit_muXY->SetText("2,5");
    frame.SpeedButtonAppStepClick();
    frame.Edit_muXY->SetText("");
    frame.SpeedButtonAppStepClick();
    EXPECT_EQ(frame.Edit_muXY->Text(), "0") << "an empty field is the ends only";
    EXPECT_TRUE(frame.Model.BracingAtEndsOnly);
    EXPECT_EQ(frame.Edit_step_up->Text(), "6");

    // A length refused is refused before the question of the deletion,
    // which it would not make, is asked (both were shown), and is repeated
    // in the user's separator.
    const std::string length = "Длина балки, м";
    for (const auto& [typed, shown] :
         {std::pair{"0,005", "0.005"}, std::pair{"1e-5", "1e-5"}, std::pair{"1001", "1001"},
          std::pair{"abc", "abc"}, std::pair{"", ""}}) {
        SCOPED_TRACE(typed);
        frame.Edit_Length->SetText(typed);
        if (typed == std::string("abc"))
            boxes.Expect(NotANumberText(typed), NotANumberCaption(length), kErrorBox);
        else
            boxes.Expect(OutOfRangeText(shown, kMemberLengthBounds), FieldCaption(length), kErrorBox);
        frame.SpeedButton_ApplyClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(frame.Edit_Length->Text(), "6");
        EXPECT_EQ(frame.Model.L, 6);
        EXPECT_EQ(frame.Model.CaseCount, 1) << "the self-weight case stays";
        EXPECT_TRUE(frame.Model.BracingAtEndsOnly) << "the bracing of the beam kept stays";
    }
}

// The step in the plane XY is the beam's lef_XY, which the element table
// takes no shorter than L/10 («Элемент №1 - значение расчетной длины lef_XY
// задано менее L/10», from the run and the check, naming a table that takes
// no entry on the model's road): «Принять» refuses it, naming the field and
// the least step, and keeps the step before. The least step is L/10 to the
// mm above: 6 m: 0.6 m, taken (the table takes lef 0.6 on 6 m); 4.03 m:
// 0.403 m, taken although 4.03·1000/10 reads 403.00000000000006 mm in
// binary; 20/3 m: 666.67 mm, 0.667 m. A new length drops the bracing of the
// old one (its own test), and the step typed again for the new length is
// judged by it: 0.7 m, taken on 6 m, is refused on 8 m (least 0.8 m).
TEST_F(BalkaFrameTest, AStepBelowATenthOfTheBeamIsRefused) {
    const auto refusal = [](const std::string& typed, const std::string& length, const std::string& least) {
        return "Значение поля \"Шаг раскрепления в пл XY Lef_XY*, м\" (" + typed +
               ") меньше L/10 балки длиной " + length +
               " м: расчетная длина lef_XY не может быть менее L/10. Наименьший шаг раскрепления " + least +
               " м. Шаг раскрепления не принят.";
    };
    const struct {
        QString length;
        const char* shownLength;
        const char* refused;  // typed as the number it shows
        const char* least;
    } cases[] = {
        {"6", "6", "0.5", "0.6"},
        {"6", "6", "0.599", "0.6"},
        {"4.03", "4.03", "0.4029", "0.403"},
        {"20/3", "6.66666666666667", "0.666", "0.667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        frame.InitBalka();
        ApplyLength(c.length);
        frame.Edit_muXY->SetText("2");
        frame.SpeedButtonAppStepClick();
        ASSERT_EQ(frame.Model.BracingStepXY, 2);
        frame.Edit_muXY->SetText(c.refused);
        boxes.Expect(refusal(c.refused, c.shownLength, c.least), " ", kErrorBox);
        frame.SpeedButtonAppStepClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(frame.Model.BracingStepXY, 2);
        EXPECT_EQ(frame.Model.BracingStepLower, 2);
        EXPECT_EQ(frame.Edit_muXY->Text(), "2") << "the step the model keeps";
        frame.Edit_muXY->SetText(c.least);
        frame.SpeedButtonAppStepClick();
        EXPECT_EQ(frame.Model.BracingStepXY, QString(c.least).toDouble()) << "the least step is taken";
        EXPECT_EQ(frame.Edit_muXY->Text(), c.least);
    }

    frame.InitBalka();
    ApplyLength("6");
    frame.Edit_muXY->SetText("0.7");
    frame.SpeedButtonAppStepClick();
    ASSERT_EQ(frame.Model.BracingStepXY, 0.7);
    boxes.Expect(kLengthQuestion, "", kQuestionBox, platform::kIdYes);
    ApplyLength("8");
    boxes.VerifyAllShown();
    EXPECT_FALSE(frame.Model.BracingApplied()) << "no step of the beam of 6 m stays";
    EXPECT_EQ(frame.Edit_muXY->Text(), "0");
    frame.Edit_muXY->SetText("0.7");
    boxes.Expect(refusal("0.7", "8", "0.8"), " ", kErrorBox);
    frame.SpeedButtonAppStepClick();
    boxes.VerifyAllShown();
    EXPECT_FALSE(frame.Model.BracingApplied());
    EXPECT_EQ(frame.Edit_muXY->Text(), "0");
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButtonAppStep), LoadFrameCore::kGlyphToDo);
}

// A step is a part of the length it was typed for: after a new length
// (confirmed) no step of the old one stays, whether it braced the ends only
// (0), a point inside the new beam (3 m on 3 m, then 6 m) or lay beyond it
// (8 m on 8 m, then 5 m). The model has no bracing, the fields read 0, the
// mark is to do, and the design forces are refused until «Принять» of the
// new beam. The same length applied again keeps the bracing, and asks
// nothing (changed: it asked whether every case and support might be
// deleted, and deleted nothing).
TEST_F(BalkaFrameTest, ANewLengthDropsTheBracingOfTheOldOne) {
    const struct {
        const char* what;
        QString length, step, newLength;
        bool kept;
    } cases[] = {
        {"the ends only, longer beam", "3", "0", "6", false},
        {"the ends only, shorter beam", "6", "0", "3", false},
        {"the old length as the step, longer beam", "3", "3", "6", false},
        {"a step longer than the new length", "8", "8", "5", false},
        {"a step inside both", "8", "2", "6", false},
        {"the same length again", "6", "2", "6", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame.InitBalka();
        ApplyLength(c.length);
        frame.Edit_muXY->SetText(c.step);
        frame.SpeedButtonAppStepClick();
        ASSERT_TRUE(frame.Model.BracingApplied());
        if (!c.kept) boxes.Expect(kLengthQuestion, "", kQuestionBox, platform::kIdYes);
        ApplyLength(c.newLength);
        boxes.VerifyAllShown();
        ASSERT_EQ(frame.Model.L, c.newLength.toDouble());
        EXPECT_EQ(frame.Model.BracingApplied(), c.kept);
        if (c.kept) {
            EXPECT_EQ(frame.Model.BracingStepXY, c.step.toDouble());
            continue;
        }
        EXPECT_EQ(frame.Model.BracingStepXY, 0);
        EXPECT_EQ(frame.Model.BracingStepUpper, 0);
        EXPECT_EQ(frame.Model.BracingStepLower, 0);
        for (gui::LabeledEdit* e : {frame.Edit_muXY, frame.Edit_step_up, frame.Edit_step_down})
            EXPECT_EQ(e->Text(), "0") << e->EditLabel->text().toStdString();
        EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButtonAppStep), LoadFrameCore::kGlyphToDo);

        // A support and a combination: the design forces wait for the bracing.
        AddSupport("0", true, true, true);
        frame.Model.Combinations = {1, 1, {1}};
        boxes.Expect("Не заданы раскрепления, РСУ не создаются", " ", kErrorBox);
        EXPECT_FALSE(frame.BitBtn_CreateRSUClick());
        boxes.VerifyAllShown();
        EXPECT_EQ(frame.PageControl_BoundCond->ActivePage(), frame.TabSheet_Raskrep);
    }
}

// Without "Линейное изменение нагрузки" the end value is hidden and follows
// the start value; checked, it is shown and kept.
TEST_F(BalkaFrameTest, TheLinearBoxesShowTheEndValue) {
    struct Pair {
        gui::CheckBox* linear;
        gui::LabeledEdit* start;
        gui::LabeledEdit* end;
        std::function<void()> changed;
    };
    const Pair pairs[] = {
        {frame.CheckBox_Linear, frame.Edit_p1, frame.Edit_p2, [this] { frame.Edit_p1Change(); }},
        {frame.CheckBox_Linear_n, frame.Edit_n1, frame.Edit_n2, [this] { frame.Edit_n1Change(); }}};
    for (const Pair& p : pairs) {
        EXPECT_TRUE(p.end->isHidden());
        EXPECT_TRUE(p.end->EditLabel->isHidden());
        p.start->SetText("3");
        p.changed();
        EXPECT_EQ(p.end->Text(), "3");
        p.linear->SetChecked(true);
        EXPECT_FALSE(p.end->isHidden());
        p.start->SetText("5");
        p.changed();
        EXPECT_EQ(p.end->Text(), "3");
        p.linear->SetChecked(false);
        EXPECT_EQ(p.end->Text(), "5") << "unchecking copies the start value at once";
        EXPECT_TRUE(p.end->isHidden());
    }
}

// Cases 1 (self-weight, C) and 2 (L): the dialog shows no combination, its
// first row offers (1, 1); a second row (1, 0.9) is added. Leaving without
// changes keeps them; accepting no row drops them.
// Changed when the dialog stopped showing the offered row as held: (1, 1)
// stood in row 1 on opening.
TEST_F(BalkaFrameTest, TheCombinationCommandTakesOnlyAnAcceptedTable) {
    ApplyLength("6");
    AddCase(1);
    WhenShown([this] {
        EXPECT_EQ(combinations.StringGrid_Combin->RowCount(), 1);
        combinations.SpeedButton_AddClick();
        EXPECT_EQ(RowTexts(*combinations.StringGrid_Combin, 1), QStringList({"1", "1", "1"}));
        combinations.SpeedButton_AddClick();
        combinations.StringGrid_Combin->SetCell(2, 2, "0.9");
        combinations.BitBtn_Apply->Click();
    });
    frame.SpeedButton_CallCombinClick();
    const loads::CombinationTable& t = frame.Model.Combinations;
    EXPECT_EQ(frame.Model.CaseCount, 2) << "the case shown is stored first";
    EXPECT_EQ(t.Set, 1);
    EXPECT_EQ(t.Count, 2);
    EXPECT_EQ(t.Psi, std::vector<double>({1, 1, 1, 0.9}));
    EXPECT_TRUE(frame.TabSheet_Combin->TabVisible());
    EXPECT_EQ(frame.PageControl_BoundCond->ActivePage(), frame.TabSheet_Combin);
    EXPECT_EQ(DataRows(*frame.StringGrid_Combin, 0),
              std::vector<QStringList>({{"1", "1", "1"}, {"2", "1", "0.9"}}));
    EXPECT_EQ(RowTexts(*frame.StringGrid_Combin, 0), QStringList({"№ комб.", "1 C", "2 L"}));
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButton_CallCombin), LoadFrameCore::kGlyphApplied);

    WhenShown([this] { combinations.BitBtn1->Click(); });
    frame.SpeedButton_CallCombinClick();
    EXPECT_EQ(t.Count, 2);

    WhenShown([this] {
        for (int i = 0; i < 2; ++i) {
            combinations.StringGrid_CombinSelectCell(1, 1);
            combinations.SpeedButtonDeleteClick();
        }
        combinations.BitBtn_Apply->Click();
    });
    frame.SpeedButton_CallCombinClick();
    EXPECT_EQ(t.Set, 0) << "no row accepted is no combination";
    EXPECT_EQ(t.Count, 0);
    EXPECT_FALSE(frame.TabSheet_Combin->TabVisible());
}

TEST_F(BalkaFrameTest, TheChartIsSavedUnderTheFirstFreeNumber) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(frame.BitBtnOutEMFClick(), "00.svg");
    EXPECT_EQ(frame.BitBtnOutEMFClick(), "01.svg");
    for (const char* name : {"00.svg", "01.svg"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray svg = f.readAll();
        EXPECT_TRUE(svg.contains("<svg")) << name;
    }
    frame.ResultPage->TData3.Path = dir.filePath("chart.emf");
    EXPECT_EQ(frame.BitBtnOutEMFClick(), dir.filePath("chart00.svg"));
    QDir::setCurrent(previous);
}

TEST(BalkaOrdering, RecordsAreOrderedByTheirPosition) {
    struct Case {
        double a, b;
        int expected;
    };
    for (const Case& c : {Case{1, 2, -1}, Case{2, 1, 1}, Case{2, 2, 0}}) {
        EXPECT_EQ(LoadFrameCore::ComparePointLoads({c.a, 5, 0, 0}, {c.b, 0, 0, 0}), c.expected);
        EXPECT_EQ(LoadFrameCore::CompareSupports({c.a, 0, 0, 0}, {c.b, 1e30, 0, 0}), c.expected);
    }
}

// Load values of the model reach 1e6 kN, kN/m or kN*m in size: 1e150 kN/m
// was accepted and gave results that were no numbers. A value beyond gets
// the range box and adds nothing; 1e6 itself is taken.
TEST_F(BalkaFrameTest, LoadValuesBeyondAMillionAreRefused) {
    ApplyLength("6");
    AddCase(1);
    const std::string range = ") выходит за рамки допустимого диапазона (-1000000.00 : 1000000.00)";
    boxes.Expect("Заданное значение (1e150" + range,
                 FieldCaption(frame.Edit_p1->EditLabel->text().toStdString()), kErrorBox);
    AddQ("0", "6", "1e150");
    boxes.VerifyAllShown();
    EXPECT_TRUE(frame.Model.Working.QLoads.empty());
    boxes.Expect("Заданное значение (-2000000" + range,
                 FieldCaption(frame.Edit_Fz->EditLabel->text().toStdString()), kErrorBox);
    AddPoint("3", "-2000000");
    boxes.VerifyAllShown();
    EXPECT_TRUE(frame.Model.Working.PointLoads.empty());
    AddPoint("3", "1000000");
    ASSERT_EQ(frame.Model.Working.PointLoads.size(), 1u);
    EXPECT_EQ(frame.Model.Working.PointLoads[0].Q, 1e6);
}

// The main window takes over the events that change the scheme or the
// model (the place list: on the page of the point loads it places every
// point load of the model, and the rows made of the model follow it); the
// others stay with the frame.
TEST_F(BalkaFrameTest, RoutedEventsGoThroughTheMainWindow) {
    ApplyLength("6");
    AddCase(1);
    std::vector<std::string> routed;
    frame.RouteEvent = [&routed](const std::string& event, const gui::Handler& handler) {
        routed.push_back(event);
        handler();
    };
    Entry(LoadFrameCore::kPointLoads);
    frame.Edit_X0Load->SetText("1");
    frame.Edit_Fz->SetText("3");
    frame.BitBtn_Add->Click();
    frame.PageControl_Load->OnChange();
    frame.BitBtn_DeleteZ->Click();
    frame.ComboBox_place->OnChange();
    frame.CheckBox_Linear->OnClick();
    EXPECT_EQ(routed, std::vector<std::string>({"BitBtn_AddClick", "PageControl_LoadChange",
                                                "BitBtn_DeleteZClick", "ComboBox_placeChange"}));
    EXPECT_EQ(frame.Model.Working.PointLoads.size(), 1u) << "the frame's handler ran";
}

}  // namespace

namespace {

// The picture of a case on its 70 × 56 image: 6 m at s = (70 - 60)/6 =
// 5/3 px/m from x0 = 30 on the axis y0 = 28. Q = 10 kN at 3 m, at x = 35:
// (56 - 30)/(2·10) = 1.3 px/kN, its tip at 28 - 13 = 15. q = 5 kN/m:
// 26/(4·5) = 1.3 px per kN/m, the line at 28 - 6.5 → 21. n = 2 kN/m on
// [0, 3]: 26/(7·2) px, its top at 28 - 3.71 → 24. Hinges at x = 30 and 40.
TEST_F(BalkaFrameTest, TheCasePictureDrawsTheMemberSupportsAndLoads) {
    gui::CanvasRecorder picture;
    frame.Image1->Canvas().AttachRecorder(&picture);
    frame.Draw_beam();
    EXPECT_TRUE(picture.records.empty()) << "no member, no picture";

    ApplyLength("6");
    AddCase(1);
    frame.RadioGroup_SupCount->SetItemIndex(1);
    AddPoint("3", "10");
    AddQ("0", "6", "5");
    AddN("0", "3", "2");
    frame.Draw_beam();
    EXPECT_FALSE(frame.Image1->isVisible());
    EXPECT_EQ(picture.Texts(), QStringList({"N=2", "Py=10", "q=5"}));
    ASSERT_FALSE(picture.records.empty());
    EXPECT_EQ(picture.records.front().op, gui::CanvasOp::FillRect);
    EXPECT_EQ(picture.records.front().state.brushColour, drawings::clGray);

    const auto polygons = picture.Of(gui::CanvasOp::Polygon);
    ASSERT_EQ(polygons.size(), 3u) << "the region and two hinges";
    EXPECT_EQ(polygons[0].state.brushColour, drawings::clGreen);
    EXPECT_EQ(polygons[1].points.front(), QPoint(30, 28));
    EXPECT_EQ(polygons[2].points.front(), QPoint(40, 28));
    const auto circles = picture.Of(gui::CanvasOp::Ellipse);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].points, std::vector<QPoint>({QPoint(27, 25), QPoint(33, 31)}));

    const auto rectangles = picture.Of(gui::CanvasOp::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].points, std::vector<QPoint>({QPoint(30, 24), QPoint(35, 28)}));
    EXPECT_EQ(rectangles[0].state.brushColour, drawings::clSkyBlue);

    bool pointArrow = false, qLine = false;
    for (const gui::CanvasRecord& r : picture.Of(gui::CanvasOp::Polyline)) {
        if (r.points.size() >= 2 && r.points[0] == QPoint(35, 28) && r.points[1] == QPoint(35, 15))
            pointArrow = r.state.penColour == drawings::clMaroon;
        if (r.points == std::vector<QPoint>({QPoint(30, 21), QPoint(40, 21)}))
            qLine = r.state.penColour == drawings::clRed;
    }
    EXPECT_TRUE(pointArrow);
    EXPECT_TRUE(qLine);
}

}  // namespace
