#pragma once
// The paste of the main window's tables: a spreadsheet block whose every
// piece must read as a number as the number fields read it ("," or "." as
// the decimal separator, blanks ignored, expressions allowed). The first
// piece that does not is refused with the parser's box, labelled with the
// title of its column, and nothing is pasted.
namespace gui {
class StringGrid;
}

namespace mainwindow {

// Returns whether cells were written.
bool PasteNumbersFromClipboard(gui::StringGrid& grid);

}  // namespace mainwindow
