#include "platform/qt/grid_paste.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/qt/services.h"
#include "platform/qt/string_grid.h"

namespace gui {
namespace {

struct PastedCell {
    int col;
    int row;
    QString text;
};

}  // namespace

bool PasteExcelDataFromClipboard(StringGrid& grid, const PasteCellCheck& check) {
    return PasteGridText(grid, ClipboardService().Text(), check);
}

bool PasteGridText(StringGrid& grid, const QString& text, const PasteCellCheck& check) {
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

    // Every piece is checked first; the grid changes only when all of them pass.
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
            if (check && !check(grid, col, row, piece)) return false;
            cells.push_back({col, row, piece});
        }
    }
    const bool editing = grid.Editing();
    grid.SetEditing(false);
    for (const PastedCell& c : cells) grid.SetCell(c.col, c.row, c.text);
    grid.SetEditing(editing);
    // Lines below the grid's last row are not taken: the user is told how many.
    const int dropped = static_cast<int>(lines.size()) - std::max(grid.RowCount() - top, 0);
    if (dropped > 0)
        platform::MessageBox("В таблице нет места для всех строк из буфера: не вставлено строк - " +
                                 std::to_string(dropped) + " из " + std::to_string(lines.size()),
                             "Информация", platform::kMbOk | platform::kMbIconWarning);
    return !cells.empty();
}

}  // namespace gui
