#include "mainwindow/grid_number_paste.h"

#include "platform/qt/grid_paste.h"
#include "platform/qt/string_grid.h"
#include "platform/qt/text.h"
#include "sectiondata/common/number_input.h"

namespace mainwindow {

bool PasteNumbersFromClipboard(gui::StringGrid& grid) {
    return gui::PasteExcelDataFromClipboard(grid, [](gui::StringGrid& g, int col, int, const QString& piece) {
        double value = 0;
        return common::ParseNumberField(gui::FromQ(g.Cell(col, 0)), gui::FromQ(piece), &value) == 0;
    });
}

}  // namespace mainwindow
