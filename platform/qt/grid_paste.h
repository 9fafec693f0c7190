#pragma once
// Pasting a table copied from a spreadsheet into a string grid.
#include <QString>
#include <functional>

namespace gui {

class StringGrid;

// Decides whether `piece` may go into cell (col, row) of `grid`. A check that
// refuses shows its own box and returns false; the paste then writes nothing.
using PasteCellCheck = std::function<bool(StringGrid& grid, int col, int row, const QString& piece)>;

// Pastes the clipboard's text into `grid` from its current cell: lines end
// at line feeds (CR LF line ends are taken as one), cells end at tabs. A
// line feed that ends the text opens no further line; an empty cell becomes
// "0". When a check is given, every piece that lands in the grid passes it
// first: the first refused piece ends the paste and nothing is written.
// Pieces beyond the grid's columns and rows are dropped; the grid is not
// enlarged; lines dropped below its last row are counted in a warning box
// after the paste. An empty clipboard gives the box "Буфер не содержит данных!"; a
// current cell in the title row or the number column pastes nothing. The
// grid's editing is off while the cells are written. Returns whether cells
// were written.
bool PasteExcelDataFromClipboard(StringGrid& grid, const PasteCellCheck& check = {});

// The same for a given text in place of the clipboard's.
bool PasteGridText(StringGrid& grid, const QString& text, const PasteCellCheck& check = {});

}  // namespace gui
