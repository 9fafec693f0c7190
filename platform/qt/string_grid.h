#pragma once
// A table of texts addressed (column, row) as the windows do. Row 0 holds the
// column titles and column 0 the row numbers: both stay read-only whatever
// the editing state. Any open cell editor is committed before the grid is
// read or changed, so a handler always sees what the user typed.
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/dispatcher.h"

class QPainter;

namespace gui {

// A block of cells, bounds included.
struct GridRect {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool operator==(const GridRect&) const = default;
};

class GridModel;
class GridDelegate;

class StringGrid : public QTableView {
  public:
    StringGrid(int colCount, int rowCount, QWidget* parent = nullptr);
    ~StringGrid() override;

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);  // new cells are empty
    void SetRowCount(int count);
    QString Cell(int col, int row);  // empty outside the grid
    void SetCell(int col, int row, const QString& text);

    // Whether the user may edit the cells outside the title row and the
    // number column (off at creation).
    bool Editing() const { return editing_; }
    void SetEditing(bool editing);
    // Whether row 0 and column 0 are titles and numbers (read-only, drawn as
    // headings). Both on at creation.
    void SetTitleRow(bool on);
    void SetNumberColumn(bool on);

    int Col() const;
    int Row() const;
    // Makes (col, row) the current cell; runs nothing.
    void SetCurrentCell(int col, int row);
    GridRect Selection() const;
    // Selects the block and makes its top-left cell current; runs nothing.
    void SetSelection(const GridRect& rect);

    // Column widths survive changes of the column and row counts.
    void SetColWidth(int col, int width);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    // Whether every column widens to show its titles and values whole (off
    // at creation). Columns never narrow below their set width.
    void SetFitColumnsToText(bool on);
    // Lays every column out anew at its set width (or the default), widened
    // to the texts it holds now while fitting is on: a column that once held
    // a longer text narrows to what it shows.
    void FitColumnsToTexts();
    // Whether the grid asks its layout for room to show every column whole
    // beside a vertical scroll bar (off at creation): the grid then never
    // scrolls sideways, its page does where the window is too narrow.
    void SetShowAllColumns(bool on);
    QSize minimumSizeHint() const override;
    // The height the grid asks its layout for: its title row and `rows`
    // rows (0, as at creation: the view's own). A grid that shares a page
    // with others which must all show asks for little and takes the room
    // that is left.
    void SetPreferredRows(int rows);
    QSize sizeHint() const override;

    // Whether (col, row) lies in the title row or the number column.
    bool IsHeading(int col, int row) const;
    // Whether the user may edit (col, row) now.
    bool CellEditable(int col, int row) const;

    // Writes an open cell editor's text into its cell and closes the editor.
    void CommitEditor();
    bool EditorOpen() const { return editor_ != nullptr; }

    // The user chose a cell; clearing canSelect keeps the previous cell.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    // The user changed the text of a cell through its editor (typed, pasted
    // or cleared it); the program's SetCell runs nothing.
    std::function<void(int col, int row)> OnEditCell;
    // A key pressed in the grid (not in an open cell editor), before the
    // grid's own handling: the Qt key and its modifiers.
    std::function<void(int qtKey, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    // When set, the text a cell shows for its text (the cell keeps its own
    // text for the program and the editor).
    std::function<QString(int col, int row, const QString& text)> DisplayText;
    // When set, every cell is drawn by it instead of the default drawing.
    std::function<void(int col, int row, QPainter& painter, const QRect& rect, bool selected)> OnDrawCell;

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Taking the focus may make a first cell current; that is no choice of
    // the user's.
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class GridDelegate;
    friend class GridModel;

    void CellEdited(int col, int row);
    // Widens a column to show `text` whole while fitting is on.
    void FitColumn(int col, const QString& text);
    // The set widths, widened to the texts while fitting is on.
    void ApplyColumnWidths();

    std::unique_ptr<GridModel> model_;
    GridDelegate* delegate_;
    QWidget* editor_ = nullptr;
    bool editing_ = false;
    bool titleRow_ = true;
    bool numberColumn_ = true;
    bool quiet_ = false;
    bool fitColumns_ = false;
    bool showAllColumns_ = false;
    int preferredRows_ = 0;
    std::vector<int> setWidths_;  // per column; 0 = the default width
};

}  // namespace gui
