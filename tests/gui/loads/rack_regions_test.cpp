// The rack's regions and support schemes: the region table and its layout,
// "Принять" with its refusals in order, the boundary supports with their
// question and their limit, l_c, the support schemes of the planes XZ and XY
// as groups of buttons, and the auxiliary page's "Принять".
#include <utility>

#include "tests/gui/loads/rack_frame_fixture.h"

namespace {

using namespace loads_test;

constexpr double kFixed = 1e30;

std::string RangeText(const std::string& typed) {
    return "Заданное значение (" + typed + ") выходит за рамки допустимого диапазона (больше 0)";
}

class RackRegionsTest : public RackFrameTest {
  protected:
    RackRegionsTest() { ApplyHeight("6"); }

    std::vector<double> SupportPositions() const {
        std::vector<double> x;
        for (const loads::SupportRecord& s : frame.Model.Supports) x.push_back(s.X);
        return x;
    }
};

// One region, top equal to the height (the table's default), factors 1 and 1:
// one region of 6 m, no boundary support, applied; the scheme steps take the
// height (the second the first).
TEST_F(RackRegionsTest, OneRegionApplied) {
    SupportsPage();
    EXPECT_EQ(frame.TableRegions(), 1);
    EXPECT_EQ(frame.StringGrid_koeff->Cell(1, 0), "Высота, м");
    EXPECT_EQ(RowTexts(*frame.StringGrid_koeff, 1), QStringList({"1", "6", "", ""}));
    EXPECT_EQ(frame.Model.RegionsApplied, 0);
    frame.StringGrid_koeff->SetCell(2, 1, "1");
    frame.StringGrid_koeff->SetCell(3, 1, "1");
    frame.Edit_step_down->SetText("1.5");
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_EQ(frame.Model.RegionCount, 1);
    EXPECT_EQ(frame.Model.RegionLengths[0], 6);
    EXPECT_EQ(frame.Model.MuXZ[0], 1);
    EXPECT_EQ(frame.Model.MuXY[0], 1);
    EXPECT_TRUE(frame.Model.Supports.empty());
    EXPECT_EQ(frame.Model.Lc, 1.5);
    EXPECT_EQ(frame.Model.SchemeRestraintSteps[0], 6);
    EXPECT_EQ(frame.Model.SchemeRestraintSteps[1], 6);
    EXPECT_EQ(frame.Model.RegionsApplied, 1);
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButtonApp_Constr), LoadFrameCore::kGlyphApplied);
}

// Every refusal of "Принять", in the order of the checks, leaves the model's regions as
// they were (the previous application: one region, factors 1).
TEST_F(RackRegionsTest, RefusalsOfTheRegionTable) {
    Regions({{"6", "1", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    struct Row {
        const char* what;
        std::vector<QStringList> rows;
        std::string text;
        std::string caption;
    };
    const std::vector<Row> rows = {
        {"empty top", {{"", "1", "1"}, {"6", "1", "1"}}, "Не задана отметка участка 1", " "},
        {"top 0", {{"0", "1", "1"}, {"6", "1", "1"}}, RangeText("0"), FieldCaption("Отметка верха, м")},
        {"first rise below 0.01",
         {{"0.005", "1", "1"}, {"6", "1", "1"}},
         "Отметка участка стойки 1 должна быть больше предыдущей отметки",
         " "},
        {"3.0 then 3.009",
         {{"3.0", "1", "1"}, {"3.009", "1", "1"}, {"6", "1", "1"}},
         "Отметка участка стойки 2 должна быть больше предыдущей отметки",
         " "},
        {"last top below H",
         {{"3", "1", "1"}, {"5.9", "1", "1"}},
         "Отметка последнего участка стойки должна быть равна длине стойки",
         " "},
        {"last top above H",
         {{"3", "1", "1"}, {"6.1", "1", "1"}},
         "Отметка последнего участка стойки должна быть равна длине стойки",
         " "},
        {"empty μ_XZ",
         {{"3", "", "1"}, {"6", "1", "1"}},
         "Не задан коэффициент расчетной длины XZ участка стойки 1",
         " "},
        {"μ_XZ 0", {{"3", "0", "1"}, {"6", "1", "1"}}, RangeText("0"), FieldCaption("μ_XZ")},
        {"empty μ_XY",
         {{"3", "1", "1"}, {"6", "1", ""}},
         "Не задан коэффициент расчетной длины XY участка стойки 2",
         " "},
        {"μ_XY no number",
         {{"3", "1", "x"}, {"6", "1", "1"}},
         "Строка (x) не может быть преобразована в число",
         NotANumberCaption("μ_XY")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Regions(row.rows);
        boxes.Expect(row.text, row.caption, kErrorBox);
        EXPECT_FALSE(frame.SpeedButtonApp_ConstrClick());
        EXPECT_EQ(frame.Model.RegionCount, 1);
        EXPECT_EQ(frame.Model.RegionLengths[0], 6);
        EXPECT_TRUE(frame.Model.Supports.empty());
        EXPECT_EQ(frame.Model.RegionsApplied, 1);
    }
}

// Tops 3.0 and 3.01 pass (a rise of exactly 0.01 m, 0.00999... in binary); three regions
// add TZ supports at both boundaries. "Принять" again asks nothing about the boundary
// supports an earlier "Принять" placed (TZ alone, within 1 mm of a boundary: replacing
// one with itself is no question; one 0.5 mm off moves to the boundary): only a support
// of other restraints, which the user placed there, is asked for, Yes replacing it by
// the boundary support, No keeping it.
// Changed when μ came to be held to the element table: μ_XZ 0.7 of the region of 1 cm
// gave lef 7 mm, below the table's 0.01 m; 1.5 gives 15 mm.
// Changed when the program stopped asking about its own boundary supports: every
// "Принять" asked "В модели уже есть опора в позиции 2. Заместить?" (and 4) about the
// supports the one before had placed, also when only l_c was to change.
TEST_F(RackRegionsTest, BoundarySupportsAndTheirQuestion) {
    Regions({{"3.0", "1", "1"}, {"3.01", "1.5", "1"}, {"6", "1", "2"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_EQ(frame.Model.RegionCount, 3);
    EXPECT_NEAR(frame.Model.RegionLengths[1], 0.01, 1e-12);
    EXPECT_EQ(frame.Model.MuXZ[1], 1.5);
    EXPECT_EQ(frame.Model.MuXY[2], 2);
    ASSERT_EQ(SupportPositions(), std::vector<double>({3.0, 3.01}));
    for (const loads::SupportRecord& s : frame.Model.Supports) {
        EXPECT_EQ(s.TX, 0);
        EXPECT_EQ(s.TZ, kFixed);
        EXPECT_EQ(s.RY, 0);
    }
    // The same regions with another l_c (the region of 1 cm takes no longer one):
    // nothing asked.
    Regions({{"3.0", "1", "1"}, {"3.01", "1.5", "1"}, {"6", "1", "2"}});
    frame.Edit_step_down->SetText("0.01");
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_EQ(frame.Model.Lc, 0.01);
    EXPECT_EQ(SupportPositions(), std::vector<double>({3.0, 3.01}));

    Regions({{"2", "1", "1"}, {"4", "1", "1"}, {"6", "1", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_EQ(SupportPositions(), std::vector<double>({3.0, 3.01, 2, 4}));
    // The same tops again, the lower one 0.5 mm higher: both boundary supports stand
    // already, the lower one follows its boundary.
    Regions({{"2.0005", "1", "1"}, {"4", "1", "1"}, {"6", "1", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_EQ(SupportPositions(), std::vector<double>({3.0, 3.01, 2.0005, 4}));
    EXPECT_EQ(frame.Model.Supports[2].TZ, kFixed);

    // The user pins the rack at 2.0005 and fixes it at 4 (the support editor asks as
    // ever); "Принять" asks about each of them.
    for (const char* x : {"2.0005", "4"}) {
        frame.Edit_X0Constr->SetText(x);
        frame.CheckBox_Tx->SetChecked(true);
        frame.CheckBox_Tz->SetChecked(true);
        frame.CheckBox_Ry->SetChecked(std::string(x) == "4");
        boxes.Expect("В модели уже есть опора в позиции " + std::string(x) + ". Заместить?", " ",
                     kQuestionBox, platform::kIdYes);
        frame.BitBtn_AddClick();
    }
    ASSERT_EQ(frame.Model.Supports.size(), 4u);
    EXPECT_EQ(frame.Model.Supports[2].TX, kFixed);
    Regions({{"2.0005", "1", "1"}, {"4", "1", "1"}, {"6", "1", "1"}});
    boxes.Expect("В модели уже есть опора в позиции 2.0005. Заместить?", " ", kQuestionBox, platform::kIdYes);
    boxes.Expect("В модели уже есть опора в позиции 4. Заместить?", " ", kQuestionBox, platform::kIdNo);
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    ASSERT_EQ(frame.Model.Supports.size(), 4u);
    const loads::SupportRecord& yes = frame.Model.Supports[2];
    EXPECT_EQ(yes.X, 2.0005);
    EXPECT_EQ(yes.TX, 0) << "replaced by the boundary support";
    EXPECT_EQ(yes.TZ, kFixed);
    EXPECT_EQ(yes.RY, 0);
    const loads::SupportRecord& no = frame.Model.Supports[3];
    EXPECT_EQ(no.X, 4);
    EXPECT_EQ(no.TX, kFixed) << "the user's support kept";
    EXPECT_EQ(no.RY, kFixed);
}

// Each region becomes an element of the project whose lef = μ·l the element table takes
// from 0.01 to 1000 m and not below l/10: «Принять» refuses a μ beyond that at its cell,
// naming the cell, the region and the range of μ for its length, the model keeping the
// regions applied before. On a region of 3 m μ runs from 0.1 (lef 0.3 m = l/10) to 1000/3
// (lef 1000 m), shown inwards as 0.10 : 333.33; on a region of 1 cm (tops 3 and 3.01) from
// 1 (lef 0.01 m) to 1000, the table's greatest μ. After the run the table refused μ_XZ 400
// of a region of 3 m («Элемент №1: lef_XZ, м», 1200 m), μ 2e-6 (lef 6e-6 m) and μ below
// 0.1 (lef < L/10), in a table the model's road never lets the user type in, and every
// save after it.
TEST_F(RackRegionsTest, AFactorWhoseEffectiveLengthTheElementTableRefusesIsRefusedAtItsCell) {
    Regions({{"6", "1", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    const std::string rule3m =
        "): расчетная длина μ·l участка длиной 3 м должна быть от 0.01 до 1000 м и не менее l/10";
    const std::string rule1cm =
        "): расчетная длина μ·l участка длиной 0.01 м должна быть от 0.01 до 1000 м и не менее l/10";
    const struct {
        const char* what;
        std::vector<QStringList> rows;
        std::string text;  // empty: taken
    } cases[] = {
        {"μ_XZ 400 of region 1 of 3 m (lef 1200 m)",
         {{"3", "400", "1"}, {"6", "1", "1"}},
         "Значение поля \"μ_XZ\" участка стойки 1 (400) выходит за рамки допустимого диапазона (0.10 : "
         "333.33" +
             rule3m},
        {"μ_XY 1001 of region 2",
         {{"3", "1", "1"}, {"6", "1", "1001"}},
         "Значение поля \"μ_XY\" участка стойки 2 (1001) выходит за рамки допустимого диапазона (0.10 : "
         "333.33" +
             rule3m},
        {"μ_XZ 1e300 of region 2",
         {{"3", "1", "1"}, {"6", "1e300", "1"}},
         "Значение поля \"μ_XZ\" участка стойки 2 (1E300) выходит за рамки допустимого диапазона (0.10 : "
         "333.33" +
             rule3m},
        {"μ_XZ 333.34 of region 1",
         {{"3", "333,34", "1"}, {"6", "1", "1"}},
         "Значение поля \"μ_XZ\" участка стойки 1 (333.34) выходит за рамки допустимого диапазона (0.10 : "
         "333.33" +
             rule3m},
        {"μ_XY 2e-6 of region 1 (lef 6e-6 m)",
         {{"3", "1", "0,000002"}, {"6", "1", "1"}},
         "Значение поля \"μ_XY\" участка стойки 1 (2E-6) выходит за рамки допустимого диапазона (0.10 : "
         "333.33" +
             rule3m},
        {"μ_XY 0.099 of region 2 (lef below l/10)",
         {{"3", "1", "1"}, {"6", "1", "0,099"}},
         "Значение поля \"μ_XY\" участка стойки 2 (0.099) выходит за рамки допустимого диапазона (0.10 : "
         "333.33" +
             rule3m},
        {"μ_XY 0.7 of the region of 1 cm (lef 7 mm)",
         {{"3", "1", "1"}, {"3,01", "1", "0,7"}, {"6", "1", "1"}},
         "Значение поля \"μ_XY\" участка стойки 2 (0.7) выходит за рамки допустимого диапазона (1.00 : "
         "1000.00" +
             rule1cm},
        {"μ_XZ 1000.5 of the region of 1 cm",
         {{"3", "1", "1"}, {"3,01", "1000,5", "1"}, {"6", "1", "1"}},
         "Значение поля \"μ_XZ\" участка стойки 2 (1000.5) выходит за рамки допустимого диапазона (1.00 : "
         "1000.00" +
             rule1cm},
        // The edges inside.
        {"μ 0.1 and 1000/3 of regions of 3 m", {{"3", "0,1", "1000/3"}, {"6", "333,33", "0,1"}}, ""},
        {"μ 1 and 1000 of the region of 1 cm", {{"3", "1", "1"}, {"3,01", "1", "1000"}, {"6", "1", "1"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Regions(c.rows);
        if (c.text.empty()) {
            ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
            EXPECT_EQ(frame.Model.RegionCount, static_cast<int>(c.rows.size()));
            // Back to the one region for the next case.
            Regions({{"6", "1", "1"}});
            ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
            frame.Model.Supports.clear();
            continue;
        }
        boxes.Expect(c.text, " ", kErrorBox);
        EXPECT_FALSE(frame.SpeedButtonApp_ConstrClick());
        boxes.VerifyAllShown();
        EXPECT_EQ(frame.Model.RegionCount, 1) << "the regions applied before";
        EXPECT_EQ(frame.Model.RegionLengths[0], 6);
        EXPECT_EQ(frame.Model.MuXZ[0], 1);
        EXPECT_TRUE(frame.Model.Supports.empty());
    }
}

// The page shows the model's regions: cumulative tops, factors; what was typed and not
// applied is gone when the page is shown again.
TEST_F(RackRegionsTest, ThePageShowsTheAppliedRegions) {
    Regions({{"2.5", "1", "0.7"}, {"6", "2", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    frame.BitBtn_AddElemClick();
    frame.StringGrid_koeff->SetCell(1, 1, "1");
    SupportsPage();
    EXPECT_EQ(frame.TableRegions(), 2);
    EXPECT_EQ(frame.StringGrid_koeff->Cell(1, 0), "Отметка верха, м");
    EXPECT_EQ(DataRows(*frame.StringGrid_koeff, 0),
              std::vector<QStringList>({{"1", "2.5", "1", "0.7"}, {"2", "6", "2", "1"}}));
    EXPECT_EQ(DataRows(*frame.StringGrid_Constr, 0),
              std::vector<QStringList>({{"1", "2.5", " ", "\a", " "}}));
}

// The table's number of regions stays within 1 to 100; the layout of two or more regions
// clears the rows and puts the height into the last top.
TEST_F(RackRegionsTest, AddingAndDeletingRegionsOfTheTable) {
    SupportsPage();
    frame.BitBtn_DelElemClick();
    EXPECT_EQ(frame.TableRegions(), 1);
    frame.BitBtn_AddElemClick();
    EXPECT_EQ(frame.StringGrid_koeff->RowCount(), 3);
    EXPECT_EQ(DataRows(*frame.StringGrid_koeff, 0),
              std::vector<QStringList>({{"1", "", "", ""}, {"2", "6", "", ""}}));
    while (frame.TableRegions() < 100) frame.BitBtn_AddElemClick();
    frame.BitBtn_AddElemClick();
    EXPECT_EQ(frame.TableRegions(), 100);
    EXPECT_EQ(frame.StringGrid_koeff->RowCount(), 101);
    EXPECT_EQ(frame.Model.RegionCount, 0) << "the model changes only at \"Принять\"";
}

// A height typed as an expression is shown with 15 digits; the last top shown is taken
// as the height within 1e-6 m.
TEST_F(RackRegionsTest, ATopShownWithFifteenDigitsIsTheHeight) {
    boxes.Expect(kHeightQuestion, "", kQuestionBox, platform::kIdYes);
    ApplyHeight("20/3");
    ASSERT_EQ(Stored(0).NLoads.size(), 1u) << "the self-weight load ends at the top";
    EXPECT_NEAR(Stored(0).NLoads[0].Length, 20.0 / 3, 1e-12);
    SupportsPage();
    EXPECT_EQ(frame.StringGrid_koeff->Cell(1, 1), "6.66666666666667");
    frame.StringGrid_koeff->SetCell(2, 1, "1");
    frame.StringGrid_koeff->SetCell(3, 1, "1");
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_DOUBLE_EQ(frame.Model.RegionLengths[0], 6.66666666666667);
}

// Boundary supports that would take the list past 100 are refused, nothing changed.
TEST_F(RackRegionsTest, BoundarySupportsBeyondTheLimit) {
    for (int i = 0; i < 99; ++i) frame.Model.Supports.push_back({0.01 * i, 0, kFixed, 0});
    Regions({{"2", "1", "1"}, {"4", "1", "1"}, {"6", "1", "1"}});
    boxes.Expect(
        "Нарушение программного ограничения. Количество опор превысило 100. Участки стойки не приняты", " ",
        kErrorBox);
    EXPECT_FALSE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_EQ(frame.Model.RegionCount, 0);
    EXPECT_EQ(frame.Model.Supports.size(), 99u);
}

// l_c is judged with the table, before anything changes or is asked: a refused l_c shows
// its one box, and the regions, their supports and the flag stay as they were, also with
// a support the user placed at a boundary (no question before the refusal).
// Changed from the partial outcome: the regions and their supports were applied first
// (the support's question asked), then l_c was refused, two boxes for one refusal.
TEST_F(RackRegionsTest, ARefusedBracingStepChangesNothing) {
    Regions({{"6", "1", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    SupportsPage();
    frame.Edit_X0Constr->SetText("3");
    frame.CheckBox_Tx->SetChecked(true);
    frame.CheckBox_Tz->SetChecked(true);
    frame.BitBtn_AddClick();
    ASSERT_EQ(SupportPositions(), std::vector<double>({3}));
    const struct {
        const char* typed;
        std::string text, caption;
    } refusals[] = {
        {"-1", NegativeText("-1"), FieldCaption("Шаг раскрепления сжатого пояса l_с*, м")},
        {"3.5",
         "Значение поля \"Шаг раскрепления сжатого пояса l_с*, м\" (3.5) больше длины участка 1 "
         "стойки (3 м). Шаг раскрепления не принят.",
         " "},
    };
    for (const auto& r : refusals) {
        Regions({{"3", "1", "1"}, {"6", "1", "1"}});
        frame.Edit_step_down->SetText(r.typed);
        boxes.Expect(r.text, r.caption, kErrorBox);
        EXPECT_FALSE(frame.SpeedButtonApp_ConstrClick()) << r.typed;
        boxes.VerifyAllShown();
        EXPECT_EQ(frame.Model.RegionCount, 1) << r.typed;
        EXPECT_EQ(frame.Model.RegionLengths[0], 6) << r.typed;
        ASSERT_EQ(frame.Model.Supports.size(), 1u) << r.typed;
        EXPECT_EQ(frame.Model.Supports[0].TX, kFixed) << r.typed << ": the user's pin stays";
        EXPECT_EQ(frame.Model.RegionsApplied, 1) << r.typed;
        EXPECT_EQ(frame.Model.Lc, 0) << r.typed;
        EXPECT_EQ(frame.Edit_step_down->Text(), "0") << r.typed;
    }
}

// An l_c given is at least 10 mm (a shorter one would brace the flange at
// every step; 1e-321 is one flipped byte of a stored 0): the range box names
// the field and the value, and the step stays as it was.
TEST_F(RackRegionsTest, ABracingStepBelowTenMillimetresIsRefused) {
    Regions({{"3", "1", "1"}, {"6", "1", "1"}});
    frame.Edit_step_down->SetText("1e-321");
    boxes.Expect("Заданное значение (1e-321) выходит за рамки допустимого диапазона (0.01 : 1000.00)",
                 FieldCaption("Шаг раскрепления сжатого пояса l_с*, м"), kErrorBox);
    EXPECT_FALSE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_EQ(frame.Model.Lc, 0);
}

// After «Принять» l_c's field shows the step the model keeps: a text the
// range box refuses (below 10 mm, above 1000 m, no number) and a step
// longer than the rack leave 2 m, or 0 (each region's own length), where
// the refused text stayed in the field beside the model's step. An empty
// field is read as 0 and shows 0. l_c is the restraint step of the
// compressed flange, not an effective length: the element table has no
// L/10 rule for it, and 0.5 m on the rack of 6 m is taken. The height
// likewise: a height refused (the range 0.1–100 m) leaves 6 m in its field.
TEST_F(RackRegionsTest, ARefusedStepLeavesTheKeptStepInItsField) {
    const std::string step = "Шаг раскрепления сжатого пояса l_с*, м";
    const struct {
        const char* typed;
        std::string text, caption;
    } refusals[] = {
        // Repeated in the user's separator, the range's (it stood as typed).
        {"0,005", OutOfRangeText("0.005", kBracingStepBounds), FieldCaption(step)},
        {"1e-5", OutOfRangeText("1e-5", kBracingStepBounds), FieldCaption(step)},
        {"1001", OutOfRangeText("1001", kBracingStepBounds), FieldCaption(step)},
        {"abc", NotANumberText("abc"), NotANumberCaption(step)},
        {"7", "Значение поля \"" + step + "\" (7) больше высоты стойки (6 м). Шаг раскрепления не принят.",
         " "},
    };
    Regions({{"6", "1", "1"}});
    for (const char* kept : {"2", "0"}) {
        SCOPED_TRACE(kept);
        frame.Edit_step_down->SetText(kept);
        ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
        ASSERT_EQ(frame.Edit_step_down->Text(), kept);
        for (const auto& r : refusals) {
            SCOPED_TRACE(r.typed);
            frame.Edit_step_down->SetText(r.typed);
            boxes.Expect(r.text, r.caption, kErrorBox);
            EXPECT_FALSE(frame.SpeedButtonApp_ConstrClick());
            boxes.VerifyAllShown();
            EXPECT_EQ(frame.Edit_step_down->Text(), kept);
            EXPECT_EQ(frame.Model.Lc, QString(kept).toDouble());
        }
    }
    frame.Edit_step_down->SetText("2");
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    frame.Edit_step_down->SetText("");
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_EQ(frame.Edit_step_down->Text(), "0") << "an empty field is each region's own length";
    EXPECT_EQ(frame.Model.Lc, 0);
    frame.Edit_step_down->SetText("0,5");
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick()) << "no L/10 rule for l_c";
    EXPECT_EQ(frame.Model.Lc, 0.5);
    EXPECT_EQ(frame.Edit_step_down->Text(), "0.5");

    // A height refused is refused before the question of the deletion, which
    // it would not make, is asked (both were shown), and is repeated in the
    // user's separator.
    const std::string height = "Высота стойки, м";
    for (const auto& [typed, shown] :
         {std::pair{"0,005", "0.005"}, std::pair{"1e-5", "1e-5"}, std::pair{"1001", "1001"},
          std::pair{"abc", "abc"}, std::pair{"", ""}}) {
        SCOPED_TRACE(typed);
        frame.Edit_Length->SetText(typed);
        if (typed == std::string("abc"))
            boxes.Expect(NotANumberText(typed), NotANumberCaption(height), kErrorBox);
        else
            boxes.Expect(OutOfRangeText(shown, kMemberLengthBounds), FieldCaption(height), kErrorBox);
        frame.SpeedButton_ApplyClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(frame.Edit_Length->Text(), "6");
        EXPECT_EQ(frame.Model.L, 6);
        EXPECT_EQ(frame.Model.Lc, 0.5) << "the step of the rack kept stays";
    }
}

// l_c is a part of the height it was typed for: after a new height
// (confirmed) the rack's l_c is 0 again (its region's own length), its field
// reads 0 and the regions wait for «Принять»; the scheme steps are taken from
// the new height. Whether the step braced the ends of the old rack, a point
// inside the new one or lay beyond it (6 m on 6 m, then 4 m), nothing of it
// stays; «Принять» of the new rack then takes the field as it reads.
TEST_F(RackRegionsTest, ANewHeightDropsTheStepOfTheOldOne) {
    const struct {
        const char* what;
        QString step, height;
    } cases[] = {
        {"the old height as the step, taller rack", "6", "12"},
        {"a step longer than the new height", "6", "4"},
        {"a step inside both", "2", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame.InitRack();
        ApplyHeight("6");
        Regions({{"6", "1", "1"}});
        frame.Edit_step_down->SetText(c.step);
        ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
        ASSERT_EQ(frame.Model.Lc, c.step.toDouble());
        ASSERT_EQ(frame.Model.SchemeRestraintSteps[0], 6);
        boxes.Expect(kHeightQuestion, "", kQuestionBox, platform::kIdYes);
        ApplyHeight(c.height);
        boxes.VerifyAllShown();
        EXPECT_EQ(frame.Model.Lc, 0);
        EXPECT_EQ(frame.Edit_step_down->Text(), "0");
        EXPECT_EQ(frame.Model.RegionsApplied, 0);
        EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButtonApp_Constr), LoadFrameCore::kGlyphToDo);
        EXPECT_EQ(frame.Model.SchemeRestraintSteps, (std::array<double, 2>{0, 0}));
        Regions({{c.height, "1", "1"}});
        ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
        EXPECT_EQ(frame.Model.Lc, 0);
        EXPECT_EQ(frame.Model.SchemeRestraintSteps[0], c.height.toDouble());
    }
}

// The auxiliary page's "Принять": its own empty-top text; regions and boundary supports
// only.
TEST_F(RackRegionsTest, TheAuxiliaryApply) {
    EXPECT_FALSE(frame.TabSheet_dummy->TabVisible());
    Regions({{"", "1", "1"}, {"6", "1", "1"}});
    boxes.Expect("Не задана отметка стойки 1", " ", kErrorBox);
    frame.BitBtn_ApplyConstrClick();
    frame.StringGrid_koeff->SetCell(1, 1, "4");
    frame.Edit_step_down->SetText("-1");  // not read
    frame.BitBtn_ApplyConstrClick();
    EXPECT_EQ(frame.Model.RegionCount, 2);
    EXPECT_EQ(SupportPositions(), std::vector<double>({4}));
    EXPECT_EQ(frame.Model.RegionsApplied, 0);
    EXPECT_EQ(frame.Model.Lc, 0);
}

// XZ schemes: all supports replaced by the scheme's; on one region μ_XZ is the scheme's.
// On three applied regions the factors stay, the boundary supports go and the regions are
// no longer applied. A click on the button that is down raises it and changes nothing.
TEST_F(RackRegionsTest, SchemesInThePlaneXZ) {
    SupportsPage();
    frame.SpeedButtonFix_Pin->click();
    ASSERT_EQ(frame.Model.Supports.size(), 2u);
    const loads::SupportRecord& bottom = frame.Model.Supports[0];
    const loads::SupportRecord& top = frame.Model.Supports[1];
    EXPECT_EQ(std::vector<double>({bottom.X, bottom.TX, bottom.TZ, bottom.RY}),
              std::vector<double>({0, kFixed, kFixed, kFixed}));
    EXPECT_EQ(std::vector<double>({top.X, top.TX, top.TZ, top.RY}), std::vector<double>({6, 0, kFixed, 0}));
    EXPECT_EQ(frame.Model.MuXZ[0], 0.7);
    EXPECT_EQ(frame.StringGrid_koeff->Cell(2, 1), "0.7");
    EXPECT_TRUE(frame.SpeedButtonFix_Pin->isChecked());

    // Pin-Fix: the pin at the foot, TZ and RY at the top; the other button rises.
    frame.SpeedButtonPin_Fix->click();
    EXPECT_FALSE(frame.SpeedButtonFix_Pin->isChecked());
    ASSERT_EQ(frame.Model.Supports.size(), 2u);
    EXPECT_EQ(frame.Model.Supports[0].RY, 0);
    EXPECT_EQ(frame.Model.Supports[1].RY, kFixed);
    // Fix-Free: the foot only; μ 2.
    frame.SpeedButtonFix_Free->click();
    EXPECT_EQ(SupportPositions(), std::vector<double>({0}));
    EXPECT_EQ(frame.Model.MuXZ[0], 2);
    // The button that is down, clicked again: raised, nothing else.
    frame.SpeedButtonFix_Free->click();
    EXPECT_FALSE(frame.SpeedButtonFix_Free->isChecked());
    EXPECT_EQ(SupportPositions(), std::vector<double>({0}));

    Regions({{"2", "1", "1"}, {"4", "1", "1"}, {"6", "1", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    ASSERT_EQ(SupportPositions(), std::vector<double>({0, 2, 4}));
    frame.SpeedButtonPin_Pin->click();
    EXPECT_EQ(SupportPositions(), std::vector<double>({0, 6}));
    EXPECT_EQ(frame.Model.MuXZ[0], 1) << "three regions keep their factors";
    EXPECT_EQ(frame.Model.RegionsApplied, 0);
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButtonApp_Constr), LoadFrameCore::kGlyphToDo);
}

// A support scheme shows pressed while the supports stand: the last support
// deleted from the table, or all of them with a new height, raises it.
TEST_F(RackRegionsTest, NoSchemeIsPressedWithoutSupports) {
    SupportsPage();
    frame.SpeedButtonPin_Pin->click();
    ASSERT_EQ(SupportPositions(), std::vector<double>({0, 6}));
    frame.StringGrid_LoadsSelectCell(1, 2);
    frame.BitBtnDeleteClick();
    EXPECT_TRUE(frame.SpeedButtonPin_Pin->isChecked()) << "a support stands";
    frame.StringGrid_LoadsSelectCell(1, 1);
    frame.BitBtnDeleteClick();
    ASSERT_TRUE(frame.Model.Supports.empty());
    EXPECT_FALSE(frame.SpeedButtonPin_Pin->isChecked());

    frame.SpeedButtonFix_Pin->click();
    ASSERT_EQ(frame.Model.Supports.size(), 2u);
    boxes.Expect(kHeightQuestion, "", kQuestionBox, platform::kIdYes);
    ApplyHeight("8");
    boxes.VerifyAllShown();
    ASSERT_TRUE(frame.Model.Supports.empty());
    EXPECT_FALSE(frame.SpeedButtonFix_Pin->isChecked());
}

// XY schemes add or remove no support; on one region μ_XY is the scheme's, on three the
// factors stay; the top restraint follows every click, a raising click included.
TEST_F(RackRegionsTest, SchemesInThePlaneXY) {
    SupportsPage();
    frame.SpeedButton_XY_fix_fix->click();
    EXPECT_EQ(frame.Model.MuXY[0], 0.5);
    EXPECT_EQ(frame.StringGrid_koeff->Cell(3, 1), "0.5");
    EXPECT_EQ(frame.Model.XYTopRestraint, 1);
    EXPECT_TRUE(frame.Model.Supports.empty());

    Regions({{"2", "1", "1"}, {"4", "1", "1"}, {"6", "1", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    frame.SpeedButton_XY_fix->click();
    EXPECT_EQ(frame.Model.XYTopRestraint, 0);
    EXPECT_EQ(frame.Model.MuXY[0], 1);
    EXPECT_EQ(frame.Model.RegionsApplied, 1);
    frame.SpeedButton_XY_pin_pin->click();
    EXPECT_EQ(frame.Model.XYTopRestraint, 1);
    frame.SpeedButton_XY_fix->click();
    frame.SpeedButton_XY_fix->click();  // raised again
    EXPECT_FALSE(frame.SpeedButton_XY_fix->isChecked());
    EXPECT_EQ(frame.Model.XYTopRestraint, 0);
    EXPECT_EQ(SupportPositions(), std::vector<double>({2, 4}));
}

}  // namespace

namespace {
// A height of no finite decimal (20/3 m) is shown with 15 digits,
// 6.66666666666667, a rounding above the height itself
// (6.666666666666667): the scheme's top support and a load typed at the top
// as shown are the top, not «outside the rack» (both were refused).
TEST_F(RackRegionsTest, AHeightOfNoFiniteDecimalTakesItsTop) {
    boxes.Expect(kHeightQuestion, "", kQuestionBox, platform::kIdYes);
    ApplyHeight("20/3");
    boxes.VerifyAllShown();
    ASSERT_EQ(frame.Model.L, 20.0 / 3);
    const double L = frame.Model.L;
    AddCase(0);
    AddPoint(frame.Edit_Length->Text(), "10", "-100");
    ASSERT_EQ(frame.StringGrid_Loads->RowCount(), 2) << "the load at the top taken";
    SupportsPage();
    frame.SpeedButtonFix_Pin->click();
    ASSERT_EQ(frame.Model.Supports.size(), 2u) << "the top support taken";
    EXPECT_NEAR(frame.Model.Supports[1].X, L, 1e-9 * L) << "at the top";
}
}  // namespace
