#pragma once
// Cells that the reference tables draw themselves: a white cell (or one in
// the system's 3-D light colour when it is the chosen one) with its text
// broken into words inside the cell, and the row heights that leave room for
// such a text.
#include <QFont>
#include <QString>
#include <vector>

class QPainter;
class QRect;
class QWidget;

namespace mainwindow {

// Fills the cell and draws the text word-wrapped from its top-left corner.
void DrawWrappedCell(QPainter& painter, const QRect& rect, const QString& text, bool chosen);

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
QFont NamedFont(const QString& family, QFont::StyleHint hint, int largest, const std::vector<CellText>& cells);

}  // namespace mainwindow
