#pragma once
// Parts the reference tables share: the cells they draw themselves (a white
// cell, or one in the system's 3-D light colour when it is the chosen one,
// with its text broken into words inside it), the row heights that leave
// room for such a text, the sizing of a table and the row of buttons under it.
#include <QFont>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <utility>
#include <vector>

class QBoxLayout;
class QPainter;
class QRect;
class QWidget;

namespace gui {
class Button;
class StringGrid;
}  // namespace gui

namespace mainwindow {

// Fills the cell and draws the text word-wrapped from its top-left corner,
// `margin` pixels inside the cell's edges.
void DrawWrappedCell(QPainter& painter, const QRect& rect, const QString& text, bool chosen, int margin = 2);

// A cell as the grid itself draws it: one line, the selected row in the
// selection colour.
void DrawPlainCell(QPainter& painter, const QRect& rect, const QString& text, bool selected,
                   const QWidget& grid);

// Height of a row whose text runs `charsPerLine` characters to a line of
// `lineHeight` pixels: ceil(length / charsPerLine) lines, at least one.
int WrappedRowHeight(const QString& text, int charsPerLine, int lineHeight);

// A text and the cell it is drawn into.
struct CellText {
    QString text;
    int width = 0, height = 0;
};

// The named font where the system has it, else the nearest of its kind, at
// the largest pixel size up to `largest` (and not below 8) at which every
// text fits its cell word-wrapped: the rows keep their heights whatever
// font the system puts in its place.
QFont NamedFont(const QString& family, QFont::StyleHint hint, int largest,
                const std::vector<CellText>& cells);

// A table of the code: its column widths, a title row `titleHeight` high,
// and below it one row per text of its long column, each
// WrappedRowHeight(text, charsPerLine, lineHeight) high.
struct TableLayout {
    std::vector<int> widths;
    int titleHeight = 0;
    int textColumn = 1;
    int charsPerLine = 0, lineHeight = 0;
    int largestFont = 13;  // pixels
};

// Sizes the grid to the layout, without scroll bars, in the named font
// fitted (NamedFont) to its titles and texts.
void LayOutTable(gui::StringGrid& grid, const TableLayout& layout, const QStringList& titles,
                 const QStringList& texts, const QString& family, QFont::StyleHint hint);

// An accepting and a cancelling button at the right of a row added to `outer`.
std::pair<gui::Button*, gui::Button*> AddButtonRow(
    QBoxLayout& outer, const QString& accept, const QString& cancel,
    QStyle::StandardPixmap cancelIcon = QStyle::SP_DialogCancelButton);

}  // namespace mainwindow
