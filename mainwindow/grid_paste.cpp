#include "mainwindow/grid_paste.h"

#include <QStringList>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/qt/services.h"
#include "platform/qt/string_grid.h"
#include "platform/qt/text.h"
#include "sectiondata/common/number_input.h"

namespace {

struct PastedCell {
    int col;
    int row;
    QString text;
};

}  // namespace

bool PasteExcelDataFromClipboard(gui::StringGrid& grid) {
    return PasteGridText(grid, gui::ClipboardService().Text());
}

bool PasteGridText(gui::StringGrid& grid, const QString& text) {
    if (text.isEmpty()) {
        platform::MessageBox("Буфер не содержит данных!", "Информация",
                             platform::kMbOk | platform::kMbIconInformation);
        return false;
    }
    const int left = grid.Col(), top = grid.Row();
    if (left < 1 || top < 1) return false;

    QString normalized = text;
    normalized.remove(QChar('\r'));
    QStringList lines = normalized.split(QChar('\n'));
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();

    // Every piece is read first; the grid changes only when all of them are numbers.
    std::vector<PastedCell> cells;
    for (int i = 0; i < lines.size(); ++i) {
        const int row = top + i;
        if (row >= grid.RowCount()) break;
        const QStringList pieces = lines[i].split(QChar('\t'));
        for (int j = 0; j < pieces.size(); ++j) {
            const int col = left + j;
            if (col >= grid.ColCount()) break;
            QString piece = pieces[j];
            if (piece.trimmed().isEmpty()) piece = "0";
            double value = 0;
            if (common::ParseNumberField(gui::FromQ(grid.Cell(col, 0)), gui::FromQ(piece), &value) != 0)
                return false;
            cells.push_back({col, row, piece});
        }
    }
    const bool editing = grid.Editing();
    grid.SetEditing(false);
    for (const PastedCell& c : cells) grid.SetCell(c.col, c.row, c.text);
    grid.SetEditing(editing);
    return !cells.empty();
}
