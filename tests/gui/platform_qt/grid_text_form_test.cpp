// The string grid (cells by column and row, read-only titles, editors
// committed before a read), the coloured rich text with its line model, and
// forms shown modally with their show handler at every showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "platform/core/message_log.h"
#include "platform/qt/form.h"
#include "platform/qt/rich_text.h"
#include "platform/qt/string_grid.h"

using namespace gui;

namespace {

// Opens the cell editor of (col, row) as a user's typing would and types text.
QLineEdit* TypeIntoCell(StringGrid& grid, int col, int row, const QString& text) {
    grid.SetCurrentCell(col, row);
    grid.edit(grid.model()->index(row, col));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) editor = grid.findChild<QLineEdit*>();
    if (editor) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    return editor;
}

}  // namespace

TEST(StringGrid, CellsAreAddressedByColumnThenRow) {
    StringGrid grid(7, 4);
    EXPECT_EQ(grid.ColCount(), 7);
    EXPECT_EQ(grid.RowCount(), 4);
    grid.SetCell(1, 0, "N, кН");
    grid.SetCell(0, 2, "2");
    EXPECT_EQ(grid.Cell(1, 0), "N, кН");
    EXPECT_EQ(grid.Cell(0, 2), "2");
    EXPECT_EQ(grid.model()->index(2, 0).data().toString(), "2") << "column 0, row 2";
    EXPECT_EQ(grid.Cell(9, 9), "") << "outside the grid";

    grid.SetRowCount(6);
    EXPECT_EQ(grid.Cell(1, 0), "N, кН") << "cells stay when rows are added";
    EXPECT_EQ(grid.Cell(1, 5), "");
    grid.SetColCount(8);
    grid.SetCell(7, 0, "X сеч., м");
    EXPECT_EQ(grid.Cell(7, 0), "X сеч., м");
    grid.SetRowCount(1);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cell(1, 0), "N, кН");
}

TEST(StringGrid, TitleRowAndNumberColumnAreNeverEditable) {
    StringGrid grid(5, 3);
    struct Probe {
        int col, row;
        bool editing;
        bool editable;
    };
    const Probe probes[] = {
        {0, 0, true, false}, {3, 0, true, false}, {0, 2, true, false},
        {1, 1, true, true},  {4, 2, true, true},  {1, 1, false, false},
    };
    for (const Probe& p : probes) {
        grid.SetEditing(p.editing);
        const Qt::ItemFlags flags = grid.model()->flags(grid.model()->index(p.row, p.col));
        EXPECT_EQ(static_cast<bool>(flags & Qt::ItemIsEditable), p.editable)
            << "cell (" << p.col << ", " << p.row << "), editing " << p.editing;
    }
    // A grid without title row and number column (a table of properties).
    grid.SetTitleRow(false);
    grid.SetNumberColumn(false);
    grid.SetEditing(true);
    EXPECT_TRUE(grid.CellEditable(0, 0));
}

TEST(StringGrid, OpenEditorIsCommittedBeforeTheGridIsRead) {
    StringGrid grid(3, 3);
    grid.SetEditing(true);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    ASSERT_NE(TypeIntoCell(grid, 1, 1, "2,5"), nullptr);
    ASSERT_TRUE(grid.EditorOpen());
    EXPECT_EQ(grid.Cell(1, 1), "2,5");
    EXPECT_FALSE(grid.EditorOpen());

    // Also before the grid's shape changes.
    ASSERT_NE(TypeIntoCell(grid, 2, 2, "6"), nullptr);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.Cell(2, 2), "6");
}

TEST(StringGrid, OnlyTheUsersChangeOfACellRunsTheEditHandler) {
    StringGrid grid(3, 3);
    grid.SetEditing(true);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.SetCell(1, 1, "800");
    grid.SetCell(1, 2, "5");
    std::vector<std::pair<int, int>> edited;
    grid.OnEditCell = [&](int col, int row) { edited.emplace_back(col, row); };

    grid.SetCell(2, 2, "7");
    EXPECT_TRUE(edited.empty()) << "the program's writing is no edit";
    ASSERT_NE(TypeIntoCell(grid, 1, 1, "1600"), nullptr);
    EXPECT_TRUE(edited.empty()) << "not before the editor is committed";
    grid.CommitEditor();
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], std::make_pair(1, 1));
    // The same text typed again changes nothing; a cleared cell is a change.
    ASSERT_NE(TypeIntoCell(grid, 1, 1, "1600"), nullptr);
    grid.CommitEditor();
    EXPECT_EQ(edited.size(), 1u);
    QLineEdit* editor = TypeIntoCell(grid, 1, 2, "");
    ASSERT_NE(editor, nullptr);
    editor->clear();
    grid.CommitEditor();
    ASSERT_EQ(edited.size(), 2u);
    EXPECT_EQ(edited[1], std::make_pair(1, 2));
    EXPECT_EQ(grid.Cell(1, 2), "");
}

TEST(StringGrid, ColumnsFitTheirTextsAndKeepTheirSetWidths) {
    StringGrid grid(3, 2);
    grid.SetDefaultColWidth(60);
    grid.SetColWidth(0, 32);
    grid.SetFitColumnsToText(true);
    const QString title = "Толщина проката, мм";
    grid.SetCell(1, 0, title);
    grid.SetCell(2, 1, "1");
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(title));
    EXPECT_EQ(grid.columnWidth(2), 60) << "a short text leaves the column as it is";
    // A new shape lays the columns out again: the set width and the fitted
    // titles stay.
    grid.SetRowCount(5);
    grid.SetColCount(4);
    EXPECT_EQ(grid.columnWidth(0), 32);
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(title));
}

TEST(StringGrid, SelectCellMayRefuseTheNewCell) {
    StringGrid grid(4, 4);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.SetCurrentCell(1, 1);
    std::vector<std::pair<int, int>> asked;
    grid.OnSelectCell = [&](int col, int row, bool& canSelect) {
        asked.emplace_back(col, row);
        canSelect = row != 3;
    };
    auto click = [&](int col, int row) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row, col)).center());
    };
    click(2, 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 2);
    click(1, 3);
    EXPECT_EQ(grid.Row(), 2) << "refused: the previous cell stays current";
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(2, 2));
    EXPECT_EQ(asked[1], std::make_pair(1, 3));
}

TEST(StringGrid, SelectionCoversARowOfColumns) {
    StringGrid grid(5, 4);
    grid.SetSelection({0, 2, 4, 2});
    EXPECT_EQ(grid.Selection(), (GridRect{0, 2, 4, 2}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 0);
}

TEST(StringGrid, CellsDrawnByTheProgram) {
    StringGrid grid(2, 2);
    grid.SetCell(1, 1, "1.0");
    grid.resize(200, 100);
    int drawn = 0;
    QStringList texts;
    grid.OnDrawCell = [&](int col, int row, QPainter& painter, const QRect& rect, bool) {
        ++drawn;
        texts << grid.model()->index(row, col).data().toString();
        painter.fillRect(rect, Qt::white);
    };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.grab();
    EXPECT_GE(drawn, 4);
    EXPECT_TRUE(texts.contains("1.0"));
}

TEST(RichText, KeepsEachLineWithItsColour) {
    RichText box;
    box.Add(" 0.45");
    box.SetColour(Qt::red);
    box.Add(" 1.01");
    box.SetColour(Qt::black);
    box.Add("  -");
    box.Append("Новый проект", QColor(0, 0, 255));
    const std::vector<RichText::Line> expected = {
        {" 0.45", Qt::black}, {" 1.01", Qt::red}, {"  -", Qt::black}, {"Новый проект", QColor(0, 0, 255)}};
    EXPECT_EQ(box.Lines(), expected);
    EXPECT_EQ(box.Colour(), QColor(Qt::black)) << "Append keeps the current colour";
    EXPECT_EQ(box.toPlainText(), " 0.45\n 1.01\n  -\nНовый проект");
    EXPECT_TRUE(box.isReadOnly());
    box.Clear();
    EXPECT_EQ(box.LineCount(), 0);
    EXPECT_EQ(box.toPlainText(), "");
}

TEST(RichText, MessageLogLinesArriveInTheirColours) {
    RichText log;
    RichTextLogSink sink(log);
    platform::MessageLogSink* previous = platform::SetMessageLogSink(&sink);
    platform::AppendLogLine("Новый проект", platform::LogColour::Blue);
    platform::AppendLogLine("Ошибка чтения", platform::LogColour::Red);
    platform::SetMessageLogSink(previous);
    ASSERT_EQ(log.LineCount(), 2);
    EXPECT_EQ(log.Lines()[0], (RichText::Line{"Новый проект", QColor(0, 0, 255)}));
    EXPECT_EQ(log.Lines()[1], (RichText::Line{"Ошибка чтения", QColor(255, 0, 0)}));
}

TEST(RichText, UserCannotTypeIntoIt) {
    RichText box;
    box.Add("строка");
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    QTest::keyClicks(&box, "abc");
    EXPECT_EQ(box.toPlainText(), "строка");
}

TEST(Form, ShowHandlerRunsAtEveryModalShowing) {
    Form form;
    int shows = 0;
    form.OnShow = [&] {
        ++shows;
        // The dialog answers itself once it is up.
        QTimer::singleShot(0, &form, [&] { form.SetModalResult(shows == 1 ? kMrOk : kMrYes); });
    };
    EXPECT_EQ(form.ShowModal(), kMrOk);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.ShowModal(), kMrYes);
    EXPECT_EQ(shows, 2);
}

TEST(Form, ClosingIsCancelAndMayBeRefused) {
    Form form;
    int queries = 0;
    form.OnCloseQuery = [&](bool& canClose) { canClose = ++queries > 1; };
    form.OnShow = [&] {
        QTimer::singleShot(0, &form, [&] {
            form.Close();  // refused: the form stays
            EXPECT_TRUE(form.isVisible());
            form.Close();
        });
    };
    EXPECT_EQ(form.ShowModal(), kMrCancel);
    EXPECT_EQ(queries, 2);
}
