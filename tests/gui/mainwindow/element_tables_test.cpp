// The tables of element lengths and of design forces: adding, deleting,
// switching element and mode, committing and pasting.
#include <QItemSelectionModel>
#include <map>

#include "platform/core/number_text.h"
#include "tests/gui/mainwindow/input_window_fixture.h"

namespace {

using input_test::kErrorBox;
using input_test::kWarningBox;
using testing_support::ShownBox;

class LengthTableTest : public input_test::InputWindowTest {};

// --- Committing the lengths ------------------------------------------------

struct LengthCase {
    const char* name;
    bool mu;                         // effective lengths given as factors
    std::array<QString, 4> cells;    // L, lef_XZ (mu_XZ), lef_XY (mu_XY), l_c
    std::vector<ShownBox> expected;  // boxes, in order
    // Committed values (only when no box is expected): mm and factors.
    double L = 0, lefXZ = 0, lefXY = 0, muXZ = 0, muXY = 0, lc = 0;
};

// A refused cell names its element and column.
const std::string kNumberCaptionL = "Недопустимое числовое значение в поле \"Элемент №1: Длина L, м\"";

const LengthCase kLengthCases[] = {
    {"NewElementHasNoLength",
     false,
     {"0.0", "0.0", "0.0", "0.0"},
     {{"Элемент №1 - значение длины L задано равным нулю", "", kErrorBox}}},
    {"LefBelowATenthOfL",
     false,
     {"6", "0.5", "6", "0"},
     {{"Элемент №1 - значение расчетной длины lef_XZ задано менее L/10", "", kErrorBox}}},
    // 0.6 m is exactly L/10 and passes: mu_XZ = 0.6 / 6.
    {"LefOfATenthOfL", false, {"6", "0.6", "6", "0"}, {}, 6000, 600, 6000, 0.1, 1, 0},
    // Typed as L/10 of a length whose tenth binary fractions do not keep:
    // 4.03 m / 10 reads 403.00000000000006 mm, 0.403 m 403 mm. Both passed
    // only where the fractions happened to agree (refused before).
    {"LefOfATenthOfAnUnroundL", false, {"4.03", "0.403", "0.403", "0"}, {}, 4030, 403, 403, 0.1, 0.1, 0},
    {"LefXZZero",
     false,
     {"6", "0", "3", "0"},
     {{"Элемент №1 - значение расчетной длины lef_XZ задано равным нулю", "", kErrorBox}}},
    {"LefXYZero",
     false,
     {"6", "3", "0", "0"},
     {{"Элемент №1 - значение расчетной длины lef_XY задано равным нулю", "", kErrorBox}}},
    {"LefXYBelowATenth",
     false,
     {"6", "3", "0.5", "0"},
     {{"Элемент №1 - значение расчетной длины lef_XY задано менее L/10", "", kErrorBox}}},
    // In the mu mode there is no L/10 rule: lef_XZ = 0.05 * 6000 mm.
    {"SmallMuPasses", true, {"6", "0.05", "1", "0"}, {}, 6000, 300, 6000, 0.05, 1, 0},
    {"MuXZZero",
     true,
     {"6", "0", "1", "0"},
     {{"Элемент №1 - значение коэффициента расчетной длины μ_XZ задано равным нулю", "", kErrorBox}}},
    {"MuXYZero",
     true,
     {"6", "1", "0", "0"},
     {{"Элемент №1 - значение коэффициента расчетной длины μ_XY задано равным нулю", "", kErrorBox}}},
    // A comma, blanks and expressions are read; an empty cell is 0.
    {"CommaBlanksExpressionsEmpty", false, {" 2,5 ", "2*1,25", "2.5", ""}, {}, 2500, 2500, 2500, 1, 1, 0},
    {"RestraintStepInMetres", false, {"6", "6", "6", "1.5"}, {}, 6000, 6000, 6000, 1, 1, 1500},
    // A refused cell: the parser's box only; nothing is stored, so no
    // validation follows.
    {"TextIsNoNumber",
     false,
     {"abc", "6", "6", "0"},
     {{"Строка (abc) не может быть преобразована в число", kNumberCaptionL, kErrorBox}}},
    {"NegativeLength",
     false,
     {"-1", "6", "6", "0"},
     {{"Заданное значение (-1) выходит за рамки допустимого диапазона (не меньше 0)",
       "Поле \"Элемент №1: Длина L, м\"", kErrorBox}}},
    // Lengths reach from 0.01 m to 1000 m and factors μ to 1000: 1e308 m was
    // accepted and written back as 309 digits that the table then refused.
    // The range is printed as every other field's range box prints it, with
    // two decimals (it read "(0,01 : 1000)" and "(0 : 1000)" beside the
    // frames' "(0.01 : 1000.00)").
    {"LengthBeyondAKilometre",
     false,
     {"1e308", "6", "6", "0"},
     {{"Заданное значение (1e308) выходит за рамки допустимого диапазона (0.01 : 1000.00)",
       "Поле \"Элемент №1: Длина L, м\"", kErrorBox}}},
    {"LengthBelowACentimetre",
     false,
     {"0.001", "6", "6", "0"},
     {{"Заданное значение (0.001) выходит за рамки допустимого диапазона (0.01 : 1000.00)",
       "Поле \"Элемент №1: Длина L, м\"", kErrorBox}}},
    {"RestraintStepBeyondAKilometre",
     false,
     {"6", "6", "6", "1001"},
     {{"Заданное значение (1001) выходит за рамки допустимого диапазона (0.01 : 1000.00)",
       "Поле \"Элемент №1: l_с*, м\"", kErrorBox}}},
    // A restraint step given is at least 10 mm, as a length.
    {"RestraintStepBelowACentimetre",
     false,
     {"6", "6", "6", "0.001"},
     {{"Заданное значение (0.001) выходит за рамки допустимого диапазона (0.01 : 1000.00)",
       "Поле \"Элемент №1: l_с*, м\"", kErrorBox}}},
    {"MuBeyondAThousand",
     true,
     {"6", "1e4", "1", "0"},
     {{"Заданное значение (1e4) выходит за рамки допустимого диапазона (0.00 : 1000.00)",
       "Поле \"Элемент №1: μ_XZ\"", kErrorBox}}},
    {"AKilometreIsAccepted", false, {"1000", "1000", "1000", "1000"}, {}, 1e6, 1e6, 1e6, 1, 1, 1e6},
};

class LengthCommit : public LengthTableTest, public testing::WithParamInterface<LengthCase> {};

TEST_P(LengthCommit, ValidatesAndStoresInMillimetres) {
    const LengthCase& c = GetParam();
    if (c.mu) w.RadioGroup_mu->SetItemIndex(1);
    SetElements({{c.cells[0], c.cells[1], c.cells[2], c.cells[3]}});
    for (const ShownBox& b : c.expected) boxes.Expect(b.text, b.caption, b.flags);
    w.BitBtn_ApplyLen->Click();
    boxes.VerifyAllShown();
    const std::size_t e = 0;
    if (!c.expected.empty()) {
        EXPECT_EQ(w.State.LengthsApplied, 0);
        EXPECT_TRUE(w.GroupBox_RSU->isHidden());
        EXPECT_EQ(w.Label_plane->text(), "Количество элементов ");
        return;
    }
    EXPECT_EQ(w.State.LengthsApplied, 1);
    EXPECT_FALSE(w.GroupBox_RSU->isHidden());
    EXPECT_EQ(w.Label_plane->text(), "Количество элементов 1");
    EXPECT_DOUBLE_EQ(d().L[e], c.L);
    EXPECT_DOUBLE_EQ(d().lef_XZ[e], c.lefXZ);
    EXPECT_DOUBLE_EQ(d().lef_XY[e], c.lefXY);
    EXPECT_DOUBLE_EQ(d().mu_XZ[e], c.muXZ);
    EXPECT_DOUBLE_EQ(d().mu_XY[e], c.muXY);
    EXPECT_DOUBLE_EQ(d().l_c[e], c.lc);
}

INSTANTIATE_TEST_SUITE_P(Cases, LengthCommit, testing::ValuesIn(kLengthCases),
                         [](const testing::TestParamInfo<LengthCase>& i) {
                             return std::string(i.param.name);
                         });

// One range box for every field: a length beyond the table's range and
// the beam model's length beyond its own print their ranges alike, with two
// decimals and the user's decimal separator, whichever it is.
TEST_F(LengthTableTest, TheRangeBoxIsTheOneOfTheOtherFields) {
    struct Separator {
        char point;
        const char* length;  // the table's range of L
        const char* beam;    // the beam model's range of its length
    };
    struct PointAgain {
        ~PointAgain() { platform::SetDecimalSeparator('.'); }
    } pointAgain;
    SetElements({{"6", "6", "6", "0"}});
    w.BitBtn_ApplyLen->Click();
    for (const Separator sep : {Separator{'.', "(0.01 : 1000.00)", "(0.10 : 100.00)"},
                                Separator{',', "(0,01 : 1000,00)", "(0,10 : 100,00)"}}) {
        SCOPED_TRACE(std::string(1, sep.point));
        platform::SetDecimalSeparator(sep.point);
        w.BalkaLoadFrame1->Edit_Length->SetText("101");
        boxes.Expect(
            std::string("Заданное значение (101) выходит за рамки допустимого диапазона ") + sep.beam,
            "Поле \"Длина балки, м\"", kErrorBox);
        w.BalkaLoadFrame1->SpeedButton_Apply->Click();
        boxes.VerifyAllShown();
        w.StringGrid_Length->SetCell(1, 1, "1001");
        boxes.Expect(
            std::string("Заданное значение (1001) выходит за рамки допустимого диапазона ") + sep.length,
            "Поле \"Элемент №1: Длина L, м\"", kErrorBox);
        w.BitBtn_ApplyLen->Click();
        boxes.VerifyAllShown();
        // A table the next commands read without a box.
        w.StringGrid_Length->SetCell(1, 1, "6");
        w.BitBtn_ApplyLen->Click();
    }
}

TEST_F(LengthTableTest, CommittedCellsAreRewrittenWithThreeDecimals) {
    SetElements({{"6", "3", "6", "0"}});
    w.BitBtn_ApplyLenClick();
    EXPECT_EQ(w.StringGrid_Length->Cell(1, 1), "6.0  ");
    EXPECT_EQ(w.StringGrid_Length->Cell(4, 1), "0.0  ");
    EXPECT_EQ(w.State.CurrentElement, 0);
    EXPECT_EQ(w.GroupBox_RSU->title(), " Расчетные сочетания усилий на элементе 1 ");
}

TEST_F(LengthTableTest, NewElementShowsZerosAndHidesTheDesignForces) {
    w.State.ReportAllowed = 1;
    w.BitBtn_AddElem->Click();
    EXPECT_EQ(d().ElementCount, 1);
    EXPECT_EQ(w.StringGrid_Length->RowCount(), 2);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(w.StringGrid_Length->Cell(c, 1), "0.0") << c;
    EXPECT_EQ(w.StringGrid_Length->Cell(0, 1), "1");
    EXPECT_EQ(w.SelectedElementRow, 1);
    EXPECT_EQ(w.Label_plane->text(), "Количество элементов 1");
    EXPECT_EQ(w.State.ProjectModified, 1);
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_EQ(w.State.LengthsApplied, 0);
    EXPECT_TRUE(w.GroupBox_RSU->isHidden());
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
}

TEST_F(LengthTableTest, NewElementStartsWithoutLengthsOrRowsLeftBehind) {
    // Values a deleted element left in the place the new element takes.
    d().L[1] = 7000;
    d().lef_XZ[1] = 7000;
    SetRows(1, {{5, 5, 5, 5, 5, 5}, {1, 1, 1, 1, 1, 1}});
    SetElements({{"6", "6", "6", "0"}, {"3", "3", "3", "0"}});
    EXPECT_EQ(d().RsuCount[1], 0);
    EXPECT_EQ(d().Rsu[1][0], (project::SelectProfData::Forces{}));
    EXPECT_EQ(d().qz[1][0], 0);
    EXPECT_EQ(d().L[1], 0);
}

TEST_F(LengthTableTest, TheHundredFirstElementIsRefused) {
    d().ElementCount = project::kMaxElements;
    w.StringGrid_Length->SetRowCount(project::kMaxElements + 1);
    boxes.Expect("Количество элементов не может быть больше 100", " ", kErrorBox);
    w.BitBtn_AddElem->Click();
    EXPECT_EQ(d().ElementCount, 100);
    EXPECT_EQ(w.StringGrid_Length->RowCount(), 101);
}

// Three committed elements with lengths 1, 2, 3 m and rows N = 1; 2, 22; 3.
class ThreeElements : public LengthTableTest {
  protected:
    void SetUp() override {
        SetElements({{"1", "1", "1", "0"}, {"2", "2", "2", "0"}, {"3", "3", "3", "0"}});
        SetRows(0, {{1, 0, 0, 0, 0, 0}});
        SetRows(1, {{2, 0, 0, 0, 0, 0}, {22, 0, 0, 0, 0, 0}});
        SetRows(2, {{3, 0, 0, 0, 0, 0}});
        w.BitBtn_ApplyLenClick();
    }
};

TEST_F(ThreeElements, DeletingAnElementTakesItsOwnRowsAlong) {
    w.StringGrid_LengthSelectCell(1, 2);
    ASSERT_EQ(w.State.CurrentElement, 1);
    w.BitBtn_DelElem->Click();
    EXPECT_EQ(d().ElementCount, 2);
    EXPECT_EQ(w.StringGrid_Length->RowCount(), 3);
    EXPECT_EQ(w.StringGrid_Length->Cell(1, 2), "3.0  ");
    EXPECT_EQ(d().L[1], 3000);
    // Element 3 moved to place 2 with its row; element 2's rows are gone.
    EXPECT_EQ(d().RsuCount[0], 1);
    EXPECT_EQ(d().RsuCount[1], 1);
    EXPECT_EQ(d().Rsu[1][0][project::kRsuN], 3);
    EXPECT_EQ(d().RsuCount[2], 0);
    EXPECT_EQ(d().L[2], 0);
    // The design-force table shows the element now in that place.
    EXPECT_EQ(w.State.CurrentElement, 1);
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 2);
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 1), "3");
    EXPECT_EQ(w.State.ProjectModified, 1);
}

TEST_F(ThreeElements, DeletingTheFirstElementMovesTheOthersUp) {
    w.StringGrid_LengthSelectCell(1, 1);
    w.BitBtn_DelElemClick();
    EXPECT_EQ(w.StringGrid_Length->Cell(1, 1), "2.0  ");
    EXPECT_EQ(w.StringGrid_Length->Cell(1, 2), "3.0  ");
    EXPECT_EQ(d().Rsu[0][1][project::kRsuN], 22);
    EXPECT_EQ(d().Rsu[1][0][project::kRsuN], 3);
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 2), "22");
}

TEST_F(ThreeElements, ACurrentElementAfterTheDeletedOneKeepsItsRows) {
    w.StringGrid_LengthSelectCell(1, 3);
    w.StringGrid_LengthMySelect(1);
    w.BitBtn_DelElemClick();
    EXPECT_EQ(w.State.CurrentElement, 1);
    EXPECT_EQ(w.GroupBox_RSU->title(), " Расчетные сочетания усилий на элементе 2 ");
    // Committing the shown rows writes them to the element they belong to.
    w.BitBtn_ApplyRSUClick();
    EXPECT_EQ(d().Rsu[1][0][project::kRsuN], 3);
    EXPECT_EQ(d().Rsu[0][0][project::kRsuN], 2);
}

TEST_F(ThreeElements, DeletingWithoutAChosenElementDoesNothing) {
    w.SelectedElementRow = 0;
    w.State.ReportAllowed = 1;
    w.State.ProjectModified = 0;
    boxes.Expect("Элемент не выбран", " ", kWarningBox);
    w.BitBtn_DelElem->Click();
    EXPECT_EQ(d().ElementCount, 3);
    EXPECT_EQ(w.StringGrid_Length->RowCount(), 4);
    EXPECT_EQ(w.State.ReportAllowed, 1);
    EXPECT_EQ(w.State.ProjectModified, 0);
}

TEST_F(ThreeElements, AfterDeletingTheLastElementTheNewLastOneIsChosen) {
    w.StringGrid_LengthSelectCell(1, 3);
    w.BitBtn_DelElemClick();
    EXPECT_EQ(w.SelectedElementRow, 2);
    w.BitBtn_DelElemClick();
    EXPECT_EQ(d().ElementCount, 1);
    EXPECT_EQ(d().L[0], 1000);
}

TEST_F(ThreeElements, ChoosingAnElementCommitsPendingRowsToTheirOwnElement) {
    w.StringGrid_LengthSelectCell(1, 1);
    w.BitBtn_Add_RSUClick();
    w.StringGrid_RSU->SetCell(1, 2, "100");
    ASSERT_EQ(w.State.RsuApplied, 0);
    w.StringGrid_LengthSelectCell(1, 2);
    EXPECT_EQ(d().RsuCount[0], 2);
    EXPECT_EQ(d().Rsu[0][1][project::kRsuN], 100);
    EXPECT_EQ(d().RsuCount[1], 2);
    EXPECT_EQ(w.State.RsuApplied, 1);
    EXPECT_EQ(w.State.CurrentElement, 1);
    EXPECT_EQ(w.GroupBox_RSU->title(), " Расчетные сочетания усилий на элементе 2 ");
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 2), "22");
}

TEST_F(ThreeElements, TheChosenRowIsResetWhenAnotherElementIsShown) {
    w.StringGrid_LengthSelectCell(1, 2);
    w.StringGrid_RSUSelectCell(1, 2);
    ASSERT_EQ(w.SelectedRsuRow, 2);
    EXPECT_EQ(w.GetLoadFromRSU()[0], 22);
    w.StringGrid_LengthSelectCell(1, 3);
    EXPECT_EQ(w.SelectedRsuRow, 0);
    EXPECT_EQ(w.GetLoadFromRSU(), (std::array<double, 6>{}));
}

TEST_F(ThreeElements, AClickInTheGridChoosesTheElementAndKeepsTheCell) {
    gui::StringGrid& grid = *w.StringGrid_Length;
    grid.selectionModel()->setCurrentIndex(grid.model()->index(3, 2), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(w.State.CurrentElement, 2);
    EXPECT_EQ(w.SelectedElementRow, 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_TRUE(grid.Editing());
}

// --- Switching between lef and mu ---------------------------------------------

TEST_F(LengthTableTest, SwitchingModeConvertsTheRows) {
    SetElements({{"6", "3", "6", "0"}, {"0", "0", "0", "0"}});
    w.RadioGroup_mu->SetItemIndex(1);
    EXPECT_EQ(w.StringGrid_Length->Cell(2, 0), "μ_XZ");
    EXPECT_EQ(w.StringGrid_Length->Cell(3, 0), "μ_XY");
    // mu = lef / L: 3 / 6 and 6 / 6, with four decimals.
    EXPECT_EQ(w.StringGrid_Length->Cell(2, 1), "0.5   ");
    EXPECT_EQ(w.StringGrid_Length->Cell(3, 1), "1.0   ");
    EXPECT_EQ(w.StringGrid_Length->Cell(2, 2), "0") << "a row without lengths stays";
    EXPECT_EQ(w.MuModeShown, 1);
    w.RadioGroup_mu->SetItemIndex(0);
    EXPECT_EQ(w.StringGrid_Length->Cell(2, 0), "lef_XZ, м");
    EXPECT_EQ(w.StringGrid_Length->Cell(2, 1), "3.0   ");
    EXPECT_EQ(w.StringGrid_Length->Cell(3, 1), "6.0   ");
    EXPECT_EQ(w.MuModeShown, 0);
}

TEST_F(LengthTableTest, AFailedSwitchLeavesTheTableAsItWas) {
    SetElements({{"6", "3", "6", "0"}, {"0", "2", "0", "0"}});
    QStringList before;
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 4; ++c) before << w.StringGrid_Length->Cell(c, r);
    boxes.Expect("Элемент №2 - значение длины L задано равным нулю", "", kErrorBox);
    w.RadioGroup_mu->SetItemIndex(1);
    QStringList after;
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 4; ++c) after << w.StringGrid_Length->Cell(c, r);
    EXPECT_EQ(after, before);
    EXPECT_EQ(w.StringGrid_Length->Cell(2, 0), "lef_XZ, м");
    EXPECT_EQ(w.StringGrid_Length->Cell(2, 1), "3.0  ") << "as the adding of element 2 wrote it";
    EXPECT_EQ(w.RadioGroup_mu->ItemIndex(), 0);
    EXPECT_EQ(w.MuModeShown, 0);
    // The table still commits in the lef mode.
    w.StringGrid_Length->SetCell(1, 2, "4");
    w.StringGrid_Length->SetCell(3, 2, "4");
    w.BitBtn_ApplyLenClick();
    EXPECT_EQ(d().lef_XZ[0], 3000);
    EXPECT_EQ(d().lef_XZ[1], 2000);
}

// --- Pasting ----------------------------------------------------------------------

struct PasteCase {
    const char* name;
    QString text;
    int col, row;                                  // current cell
    std::map<std::pair<int, int>, QString> cells;  // (col, row) -> text afterwards
    std::vector<ShownBox> expected;
};

const PasteCase kPasteCases[] = {
    // A trailing line feed opens no further line: row 3 keeps its text.
    {"TrailingLineFeed",
     "2\t3\n4\t5\n",
     2,
     1,
     {{{2, 1}, "2"}, {{3, 1}, "3"}, {{2, 2}, "4"}, {{3, 2}, "5"}, {{2, 3}, "7"}},
     {}},
    {"CommaPointAndCrLf",
     "2,5\t3.5\r\n4\t5\r\n",
     2,
     1,
     {{{2, 1}, "2,5"}, {{3, 1}, "3.5"}, {{2, 2}, "4"}, {{3, 2}, "5"}, {{2, 3}, "7"}},
     {}},
    {"EmptyCellIsZero", "2\t\t3", 1, 1, {{{1, 1}, "2"}, {{2, 1}, "0"}, {{3, 1}, "3"}}, {}},
    {"BeyondTheGridIsDropped",
     "1\t2\t3\n7\n8\n9",
     3,
     2,
     {{{3, 2}, "1"}, {{4, 2}, "2"}, {{3, 3}, "7"}, {{3, 1}, "1.0  "}},
     // 4 lines from row 2 of rows 1 to 3: rows 2 and 3 take two, two are not taken.
     {{"В таблице нет места для всех строк из буфера: не вставлено строк - 2 из 4", "Информация",
       platform::kMbOk | platform::kMbIconWarning}}},
    {"TextIsRefusedAndNothingPasted",
     "2\tabc",
     2,
     1,
     {{{2, 1}, "1.0  "}, {{3, 1}, "1.0  "}},
     {{"Строка (abc) не может быть преобразована в число",
       "Недопустимое числовое значение в поле \"lef_XY, м\"", kErrorBox}}},
    {"EmptyClipboard",
     "",
     2,
     1,
     {{{2, 1}, "1.0  "}},
     {{"Буфер не содержит данных!", "Информация", platform::kMbOk | platform::kMbIconInformation}}},
    {"NumberColumnPastesNothing", "5", 0, 1, {{{0, 1}, "1"}, {{1, 1}, "1.0  "}}, {}},
    {"TitleRowPastesNothing", "5", 1, 0, {{{1, 0}, "Длина L, м"}}, {}},
};

class Paste : public LengthTableTest, public testing::WithParamInterface<PasteCase> {
  protected:
    testing_support::FakeClipboard clipboard;
};

TEST_P(Paste, WritesCellTextsOnly) {
    const PasteCase& c = GetParam();
    SetElements({{"1", "1", "1", "0"}, {"1", "1", "1", "0"}, {"1", "1", "1", "0"}});
    SetRows(0, {{1, 0, 0, 0, 0, 0}});
    w.BitBtn_ApplyLenClick();
    w.StringGrid_Length->SetCell(2, 3, "7");
    const double before = d().lef_XZ[0];
    w.StringGrid_Length->SetCurrentCell(c.col, c.row);
    clipboard.text = c.text;
    for (const ShownBox& b : c.expected) boxes.Expect(b.text, b.caption, b.flags);
    w.SpeedButtonPaste_Length->Click();
    boxes.VerifyAllShown();
    for (const auto& [at, text] : c.cells)
        EXPECT_EQ(w.StringGrid_Length->Cell(at.first, at.second), text) << at.first << "," << at.second;
    EXPECT_EQ(w.StringGrid_Length->RowCount(), 4);
    EXPECT_EQ(d().lef_XZ[0], before) << "the block changes only when the table is committed";
}

INSTANTIATE_TEST_SUITE_P(Texts, Paste, testing::ValuesIn(kPasteCases),
                         [](const testing::TestParamInfo<PasteCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(LengthTableTest, PastedCommaNumbersAreReadWhenCommitted) {
    testing_support::FakeClipboard clipboard;
    SetElements({{"1", "1", "1", "0"}});
    w.StringGrid_Length->SetCurrentCell(1, 1);
    clipboard.text = "6\t2,5\t6\t1,5\r\n";
    w.SpeedButtonPaste_LengthClick();
    w.BitBtn_ApplyLenClick();
    EXPECT_EQ(d().ElementCount, 1);
    EXPECT_DOUBLE_EQ(d().L[0], 6000);
    EXPECT_DOUBLE_EQ(d().lef_XZ[0], 2500);
    EXPECT_DOUBLE_EQ(d().l_c[0], 1500);
}

// --- Design-force rows ----------------------------------------------------------

class RsuTableTest : public LengthTableTest {
  protected:
    void SetUp() override {
        SetElements({{"6", "6", "6", "0"}});
        w.BitBtn_ApplyLenClick();
    }
    void TypeRows(const std::vector<std::array<QString, 6>>& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            w.BitBtn_Add_RSU->Click();
            for (int c = 0; c < 6; ++c)
                w.StringGrid_RSU->SetCell(c + 1, static_cast<int>(r) + 1,
                                          rows[r][static_cast<std::size_t>(c)]);
        }
    }
};

struct RsuCase {
    const char* name;
    std::vector<std::array<QString, 6>> rows;
    std::vector<ShownBox> expected;
    std::array<double, 6> first{};  // committed first row when nothing is refused
};

const RsuCase kRsuCases[] = {
    {"AllZero",
     {{"10", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0"}},
     {{"Элемент №1, РСУ №2. Значения всех усилий заданы равными нулю", " ", kErrorBox}}},
    {"OnlyMz",
     {{"0", "0", "0", "15", "0", "0"}},
     {{"Элемент №1, РСУ №1. Одно из значений N, My или Qz должно быть задано не равным нулю", " ",
       kErrorBox}}},
    {"OnlyQy",
     {{"0", "0", "0", "0", "7", "0"}},
     {{"Элемент №1, РСУ №1. Одно из значений N, My или Qz должно быть задано не равным нулю", " ",
       kErrorBox}}},
    {"OnlyQz", {{"0", "0", "0", "0", "0", "5"}}, {}, {0, 0, 0, 0, 0, 5}},
    {"SignsCommasExpressions", {{"-150", "2*0,6", " 1,5 ", "-3", "4", "0"}}, {}, {-150, 1.2, 1.5, -3, 4, 0}},
    {"TextIsNoNumber",
     {{"x", "0", "0", "0", "0", "0"}},
     {{"Строка (x) не может быть преобразована в число",
       "Недопустимое числовое значение в поле \"Элемент №1, РСУ №1: N, кН\"", kErrorBox}}},
};

class RsuCommit : public RsuTableTest, public testing::WithParamInterface<RsuCase> {};

TEST_P(RsuCommit, ValidatesTheRowsOfTheElement) {
    const RsuCase& c = GetParam();
    TypeRows(c.rows);
    for (const ShownBox& b : c.expected) boxes.Expect(b.text, b.caption, b.flags);
    w.BitBtn_ApplyRSU->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(d().RsuCount[0], static_cast<int>(c.rows.size()));
    EXPECT_EQ(w.SelectedRsuRow, static_cast<int>(c.rows.size())) << "the last row is chosen";
    if (!c.expected.empty()) {
        EXPECT_EQ(w.State.RsuApplied, 0);
        return;
    }
    EXPECT_EQ(w.State.RsuApplied, 1);
    for (std::size_t f = 0; f < 5; ++f) EXPECT_DOUBLE_EQ(d().Rsu[0][0][f], c.first[f]) << f;
    EXPECT_DOUBLE_EQ(d().qz[0][0], c.first[5]);
}

INSTANTIATE_TEST_SUITE_P(Cases, RsuCommit, testing::ValuesIn(kRsuCases),
                         [](const testing::TestParamInfo<RsuCase>& i) { return std::string(i.param.name); });

TEST_F(RsuTableTest, AnAddedRowStartsAtZero) {
    // Values a deleted row left behind in the place of the new one.
    d().Rsu[0][0] = {5, 5, 5, 5, 5};
    d().qz[0][0] = 5;
    d().ModelRsuX[0][0] = 2;
    w.State.ReportAllowed = 1;
    w.BitBtn_Add_RSU->Click();
    EXPECT_EQ(d().RsuCount[0], 1);
    EXPECT_EQ(d().Rsu[0][0], (project::SelectProfData::Forces{}));
    EXPECT_EQ(d().qz[0][0], 0);
    EXPECT_EQ(d().ModelRsuX[0][0], 0);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(w.StringGrid_RSU->Cell(c, 1), "0.0") << c;
    EXPECT_EQ(w.SelectedRsuRow, 1);
    EXPECT_EQ(w.State.RsuApplied, 0);
    EXPECT_EQ(w.State.ReportAllowed, 0);
}

TEST_F(RsuTableTest, TheFiftyFirstRowIsRefused) {
    SetRows(0, std::vector<std::array<double, 6>>(50, {1, 0, 0, 0, 0, 0}));
    w.FillTab_RSU();
    boxes.Expect("На элементе не может быть задано больше 50 РСУ", " ", kErrorBox);
    w.BitBtn_Add_RSU->Click();
    EXPECT_EQ(d().RsuCount[0], 50);
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 51);
}

TEST_F(RsuTableTest, DeletingRowTwoOfThreeMovesRowThreeUp) {
    SetRows(0, {{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 7}});
    d().ModelRsuX[0][2] = 4.5;
    w.FillTab_RSU();
    w.StringGrid_RSUSelectCell(1, 2);
    w.BitBtn_Del_RSU->Click();
    EXPECT_EQ(d().RsuCount[0], 2);
    EXPECT_EQ(d().Rsu[0][1][project::kRsuN], 3);
    EXPECT_EQ(d().qz[0][1], 7);
    EXPECT_EQ(d().ModelRsuX[0][1], 4.5);
    EXPECT_EQ(d().Rsu[0][2], (project::SelectProfData::Forces{}));
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 3);
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 2), "3");
    EXPECT_EQ(w.StringGrid_RSU->Cell(6, 2), "7");
}

TEST_F(RsuTableTest, DeletingTheOnlyRowLeavesTheTitles) {
    SetRows(0, {{1, 0, 0, 0, 0, 0}});
    w.FillTab_RSU();
    w.StringGrid_RSUSelectCell(1, 1);
    w.BitBtn_Del_RSUClick();
    EXPECT_EQ(d().RsuCount[0], 0);
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 1);
}

TEST_F(RsuTableTest, DeletingWithoutAChosenRowDoesNothing) {
    SetRows(0, {{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}});
    w.FillTab_RSU();
    w.State.ReportAllowed = 1;
    w.State.ProjectModified = 0;
    boxes.Expect("Строка РСУ не выбрана", " ", kWarningBox);
    w.BitBtn_Del_RSU->Click();
    // A chosen grid row beyond the counted rows is no choice either.
    w.SelectedRsuRow = 3;
    boxes.Expect("Строка РСУ не выбрана", " ", kWarningBox);
    w.BitBtn_Del_RSU->Click();
    EXPECT_EQ(d().RsuCount[0], 2);
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 3);
    EXPECT_EQ(w.State.ReportAllowed, 1);
    EXPECT_EQ(w.State.ProjectModified, 0);
}

TEST_F(RsuTableTest, APasteIsReadOnlyWhenCommitted) {
    testing_support::FakeClipboard clipboard;
    TypeRows({{"0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0"}});
    w.StringGrid_RSU->SetCurrentCell(1, 1);
    clipboard.text = "-120\t35,5\t12\t0\t0\t0\r\n80\t0\t0\t0\t0\t2.5\r\n";
    w.SpeedButtonPaste_RSUClick();
    EXPECT_EQ(d().Rsu[0][0][project::kRsuN], 0);
    w.BitBtn_ApplyRSUClick();
    EXPECT_EQ(w.State.RsuApplied, 1);
    EXPECT_EQ(d().Rsu[0][0][project::kRsuN], -120);
    EXPECT_EQ(d().Rsu[0][0][project::kRsuMy], 35.5);
    EXPECT_EQ(d().qz[0][1], 2.5);
}

TEST_F(RsuTableTest, RowsMissingFromTheGridKeepTheirValues) {
    SetRows(0, {{10, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}});
    // The table was laid out anew (a section kind was chosen) and shows no rows.
    w.ResetLengthAndRsuTables();
    w.State.CurrentElement = 0;
    w.BitBtn_ApplyRSUClick();
    EXPECT_EQ(d().Rsu[0][0][project::kRsuN], 10);
    EXPECT_EQ(d().Rsu[0][1][project::kRsuN], 20);
}

TEST_F(RsuTableTest, PerforatedWebKeepsOnlyDistributedLoads) {
    SetRows(0, {{10, 0, 0, 0, 0, 0}, {5, 3, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 2}});
    w.FillTab_RSU();
    w.Config_RSU(3);
    EXPECT_EQ(d().RsuCount[0], 2);
    EXPECT_EQ(d().Rsu[0][0], (project::SelectProfData::Forces{}));
    EXPECT_EQ(d().qz[0][0], 4);
    EXPECT_EQ(d().qz[0][1], 2);
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 3);
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 1), "0");
    EXPECT_EQ(w.StringGrid_RSU->Cell(6, 1), "4");
    EXPECT_EQ(w.Label_GridLen->text(), "Длины и расчетные длины элементов, м");
}

TEST_F(RsuTableTest, TheChosenRowGivesItsForces) {
    SetRows(0, {{1, 2, 3, 4, 5, 6}, {-7, 8, 9, 10, 11, 12}});
    w.FillTab_RSU();
    EXPECT_EQ(w.GetLoadFromRSU(), (std::array<double, 6>{}));
    w.StringGrid_RSUSelectCell(3, 2);
    EXPECT_EQ(w.GetLoadFromRSU(), (std::array<double, 6>{-7, 8, 9, 10, 11, 12}));
}

}  // namespace
