#pragma once
// Pasting a table copied from a spreadsheet into a string grid.
#include <QString>

namespace gui {
class StringGrid;
}

// Pastes the clipboard's text into `grid` from its current cell: lines end
// at line feeds (CR LF line ends are taken as one), cells end at tabs. A
// line feed that ends the text opens no further line; an empty cell becomes
// "0". Each piece that lands in the grid must read as a number as the number
// fields read it ("," or "." as the decimal separator, blanks ignored,
// expressions allowed): the first piece that does not is refused with the
// parser's box, labelled with the title of its column, and nothing is
// pasted. Pieces beyond the grid's columns and rows are dropped; the grid is
// not enlarged. An empty clipboard gives the box "Буфер не содержит данных!";
// a current cell in the title row or the number column pastes nothing.
// Returns whether cells were written.
bool PasteExcelDataFromClipboard(gui::StringGrid& grid);

// The same for a given text in place of the clipboard's.
bool PasteGridText(gui::StringGrid& grid, const QString& text);
