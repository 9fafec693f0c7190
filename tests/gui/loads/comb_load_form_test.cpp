// The combination dialog: a new table without combinations and its first row
// by the kinds of the cases, reopening on existing combinations, the rows, "Принять изменения"
// with its cell labels, and the paste of a spreadsheet block.
#include "loads/comb_load_form.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/support/fake_services.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using namespace loads_test;

class CombLoadFormTest : public testing::Test {
  protected:
    // Opens the dialog as a frame does: cases of the given kinds and, when
    // given, existing combinations (rows of factors).
    void Open(const std::vector<std::int32_t>& kinds, const std::vector<std::vector<double>>& rows = {}) {
        std::vector<double> matrix;
        for (const auto& r : rows) matrix.insert(matrix.end(), r.begin(), r.end());
        form.PutZagr(static_cast<int>(kinds.size()), kinds, rows.empty() ? 0 : 1, matrix,
                     static_cast<int>(rows.size()));
        form.FormShow();
    }
    // Opens the dialog on cases without combinations and adds the first row,
    // the combination by the kinds, as the user does.
    void OpenWithFirstRow(const std::vector<std::int32_t>& kinds) {
        Open(kinds);
        form.SpeedButton_AddClick();
    }
    gui::StringGrid& grid() { return *form.StringGrid_Combin; }

    testing_support::ScriptedMessageBoxes boxes;
    TCombLoadForm form;
};

// Without combinations the table shows none, and says so: a row offered there read as
// one the model held, while the model's run found none until «Принять изменения». The
// first «Добавить строку» offers the combination by the kinds C, L, L, S, S, S:
// permanent 1; the first long-term case 1, a further one 0.95; short-term 1, 0.9, then
// 0.7. A further row gets 1 under the permanent cases only; deleting every row says
// again that there is none. Accepting the empty table accepts no combination.
// Changed when the dialog stopped showing the offered row as the table's own: it was
// row 1 of every new table.
TEST_F(CombLoadFormTest, ANewTableShowsNoCombinationAndOffersTheOneByTheKindsAsItsFirstRow) {
    EXPECT_EQ(form.Caption(), "Сочетания загружений");
    EXPECT_EQ(form.PutZagr(6, std::vector<std::int32_t>{0, 1, 1, 2, 2, 2}, 0, {}, 7), 0);
    EXPECT_EQ(form.CombCount, 0) << "without combinations the count handed in is not taken";
    form.FormShow();
    EXPECT_EQ(RowTexts(grid(), 0), QStringList({"№ комб.", "1 C", "2 L", "3 L", "4 S", "5 S", "6 S"}));
    EXPECT_EQ(grid().RowCount(), 1);
    EXPECT_TRUE(form.Label_none->isVisibleTo(&form));
    EXPECT_EQ(form.Label_none->text().toStdString(),
              "Сочетания загружений не заданы. «Добавить строку» предложит сочетание по видам загружений");
    int applied = -1, count = -1;
    form.GetComb(applied, count);
    EXPECT_EQ(applied, 0);

    form.SpeedButton_AddClick();
    ASSERT_EQ(grid().RowCount(), 2);
    EXPECT_EQ(RowTexts(grid(), 1), QStringList({"1", "1", "1", "0.95", "1", "0.9", "0.7"}));
    EXPECT_FALSE(form.Label_none->isVisibleTo(&form));
    form.SpeedButton_AddClick();
    EXPECT_EQ(RowTexts(grid(), 2), QStringList({"2", "1", "", "", "", "", ""}));
    for (int row : {2, 1}) {
        form.StringGrid_CombinSelectCell(1, row);
        form.SpeedButtonDeleteClick();
    }
    EXPECT_EQ(grid().RowCount(), 1);
    EXPECT_TRUE(form.Label_none->isVisibleTo(&form));
    form.BitBtn_ApplyClick();
    form.GetComb(applied, count);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(count, 0);
}

TEST_F(CombLoadFormTest, ReopeningShowsEveryFactorAndAnUnchangedAcceptGivesThemBack) {
    const std::vector<std::vector<double>> rows = {
        {1, 0, 0.9, 0.7, 0}, {1, 1, 0, 0, 0.95}, {0.5, 0, 0, 1.25, 1}};
    EXPECT_EQ(form.PutZagr(5, std::vector<std::int32_t>{0, 1, 2, 2, 1}, 1, std::vector<double>(15, 0), 3), 3);
    Open({0, 1, 2, 2, 1}, rows);
    ASSERT_EQ(grid().RowCount(), 4);
    EXPECT_EQ(RowTexts(grid(), 0), QStringList({"№ комб.", "1 C", "2 L", "3 S", "4 S", "5 L"}));
    EXPECT_EQ(RowTexts(grid(), 1), QStringList({"1", "1", "0", "0.9", "0.7", "0"}));
    EXPECT_EQ(RowTexts(grid(), 2), QStringList({"2", "1", "1", "0", "0", "0.95"}));
    EXPECT_EQ(RowTexts(grid(), 3), QStringList({"3", "0.5", "0", "0", "1.25", "1"}));

    form.BitBtn_ApplyClick();
    int applied = 0, count = 0;
    form.GetComb(applied, count);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(form.Matrix, std::vector<double>({1, 0, 0.9, 0.7, 0, 1, 1, 0, 0, 0.95, 0.5, 0, 0, 1.25, 1}));
}

// A negative factor is refused with the cell named "Ячейка (row,column"
// (no closing parenthesis): nothing is accepted and the last accepted
// table stays; a blank cell reads as 0.
TEST_F(CombLoadFormTest, ANegativeCellIsRefusedWithItsLabelAndABlankCellIsZero) {
    OpenWithFirstRow({0, 2});
    form.BitBtn_ApplyClick();
    ASSERT_EQ(form.Matrix, std::vector<double>({1, 1}));
    OpenWithFirstRow({0, 2});
    grid().SetCell(2, 1, "-1");
    boxes.Expect(NegativeText("-1"), FieldCaption("Ячейка (1,2"), kErrorBox);
    form.BitBtn_ApplyClick();
    boxes.VerifyAllShown();
    int applied = -1, count = -1;
    form.GetComb(applied, count);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(form.Matrix, std::vector<double>({1, 1}));

    grid().SetCell(2, 1, "");
    form.BitBtn_ApplyClick();
    form.GetComb(applied, count);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(form.Matrix, std::vector<double>({1, 0}));
}

// A coefficient keeps to the model's range of ψ, 0 to 10 (those of
// СП 20.13330 are at most 1): 10 is taken, 1e308 and 10.5 are refused with
// the range box and the last accepted table stays.
TEST_F(CombLoadFormTest, ACoefficientBeyondTheModelsRangeIsRefused) {
    OpenWithFirstRow({0, 2});
    grid().SetCell(2, 1, "10");
    form.BitBtn_ApplyClick();
    ASSERT_EQ(form.Matrix, std::vector<double>({1, 10}));
    for (const char* typed : {"1e308", "10.5"}) {
        SCOPED_TRACE(typed);
        OpenWithFirstRow({0, 2});
        grid().SetCell(1, 1, typed);
        boxes.Expect(std::string("Заданное значение (") + typed +
                         ") выходит за рамки допустимого диапазона (0.00 : 10.00)",
                     FieldCaption("Ячейка (1,1"), kErrorBox);
        form.BitBtn_ApplyClick();
        boxes.VerifyAllShown();
        int applied = -1, count = -1;
        form.GetComb(applied, count);
        EXPECT_EQ(applied, 0);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(form.Matrix, std::vector<double>({1, 10}));
    }
}

// Deleting row 2 of 3 moves row 3 up with its number; "Добавить строку"
// numbers the rows anew and puts 1 under the permanent cases only. A row
// chosen before that is gone (stale) deletes nothing.
TEST_F(CombLoadFormTest, RowsAreDeletedWithTheirNumbersAndRenumberedByAdding) {
    Open({0, 1}, {{1, 0.1}, {1, 0.2}, {1, 0.3}});
    form.StringGrid_CombinSelectCell(1, 2);
    form.SpeedButtonDeleteClick();
    EXPECT_EQ(DataRows(grid(), 0), std::vector<QStringList>({{"1", "1", "0.1"}, {"3", "1", "0.3"}}));
    form.StringGrid_CombinSelectCell(1, 3);
    form.SpeedButtonDeleteClick();
    EXPECT_EQ(grid().RowCount(), 3);
    form.SpeedButton_AddClick();
    EXPECT_EQ(DataRows(grid(), 0),
              std::vector<QStringList>({{"1", "1", "0.1"}, {"2", "1", "0.3"}, {"3", "1", ""}}));
    form.StringGrid_CombinSelectCell(0, 0);
    form.SpeedButtonDeleteClick();
    EXPECT_EQ(RowTexts(grid(), 0), QStringList({"№ комб.", "1 C", "2 L"}));
}

struct CombPasteCase {
    const char* name;
    QString text;
    int col, row;
    std::vector<QStringList> rows;  // columns 1.. of rows 1..3 afterwards
    int dropped = 0;                // lines below the last row, told in a box
};

// A grid of 4 cases and 3 combinations, every cell "7" before the paste.
const CombPasteCase kPasteCases[] = {
    {"TwoByThreeAtColumnTwo",
     "1\t2\t3\n4\t\t6",
     2,
     1,
     {{"7", "1", "2", "3"}, {"7", "4", "0", "6"}, {"7", "7", "7", "7"}}},
    {"CrLfWithATrailingLineFeed",
     "1\t2\r\n3\t4\r\n",
     1,
     2,
     {{"7", "7", "7", "7"}, {"1", "2", "7", "7"}, {"3", "4", "7", "7"}}},
    {"ColumnZeroPastesNothing",
     "1\t2",
     0,
     1,
     {{"7", "7", "7", "7"}, {"7", "7", "7", "7"}, {"7", "7", "7", "7"}}},
    {"LargerThanTheGridIsCut",
     "1\t2\t3\n4\t5\t6\n8\t9\t10\n11",
     3,
     2,
     {{"7", "7", "7", "7"}, {"7", "7", "1", "2"}, {"7", "7", "4", "5"}},
     2},
};

class CombPaste : public CombLoadFormTest, public testing::WithParamInterface<CombPasteCase> {
  protected:
    testing_support::FakeClipboard clipboard;
};

TEST_P(CombPaste, WritesTheBlockFromTheCurrentCell) {
    const CombPasteCase& c = GetParam();
    Open({0, 0, 1, 2}, {{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}});
    grid().SetCurrentCell(c.col, c.row);
    clipboard.text = c.text;
    if (c.dropped > 0)
        boxes.Expect("В таблице нет места для всех строк из буфера: не вставлено строк - " +
                         std::to_string(c.dropped) + " из 4",
                     "Информация", platform::kMbOk | platform::kMbIconWarning);
    form.SpeedButtonPasteFromClipboardClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(grid().RowCount(), 4);
    EXPECT_EQ(DataRows(grid()), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Texts, CombPaste, testing::ValuesIn(kPasteCases),
                         [](const testing::TestParamInfo<CombPasteCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(CombLoadFormTest, CtrlVPastesLikeTheButtonAndAnEmptyClipboardSaysSo) {
    testing_support::FakeClipboard clipboard;
    OpenWithFirstRow({0, 1});
    grid().SetCurrentCell(1, 1);
    clipboard.text = "0.8\t0.6";
    QTest::keyClick(&grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(RowTexts(grid(), 1), QStringList({"1", "0.8", "0.6"}));
    clipboard.text.clear();
    boxes.Expect("Буфер не содержит данных!", "Информация", kInfoBox);
    form.SpeedButtonPasteFromClipboardClick();
}

TEST_F(CombLoadFormTest, AModalShowingReportsOnlyAnAccept) {
    form.PutZagr(2, std::vector<std::int32_t>{0, 2}, 0, {}, 0);
    WhenShown([this] { form.BitBtn1->Click(); });
    EXPECT_EQ(form.ShowModal(), gui::kMrCancel);
    int applied = -1, count = -1;
    form.GetComb(applied, count);
    EXPECT_EQ(applied, 0);

    WhenShown([this] {
        form.SpeedButton_Add->Click();
        form.BitBtn_Apply->Click();
    });
    EXPECT_EQ(form.ShowModal(), gui::kMrOk);
    form.GetComb(applied, count);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(form.Matrix, std::vector<double>({1, 1}));
}

}  // namespace
