#include "mainwindow/reference_cells.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace mainwindow {

namespace {
constexpr int kTextMargin = 2;  // pixels between the cell's edge and its text
}

void DrawWrappedCell(QPainter& painter, const QRect& rect, const QString& text, bool chosen) {
    const QPalette palette = QApplication::palette();
    painter.fillRect(rect, chosen ? palette.color(QPalette::Midlight) : QColor(Qt::white));
    painter.setPen(QColor(Qt::black));
    painter.drawText(rect.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

void DrawPlainCell(QPainter& painter, const QRect& rect, const QString& text, bool selected,
                   const QWidget& grid) {
    const QPalette& palette = grid.palette();
    painter.fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    painter.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(rect.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

int WrappedRowHeight(const QString& text, int charsPerLine, int lineHeight) {
    const int length = static_cast<int>(text.size());
    const int lines = std::max(1, (length + charsPerLine - 1) / charsPerLine);
    return lines * lineHeight;
}

QFont NamedFont(const QString& family, QFont::StyleHint hint, int largest, const std::vector<CellText>& cells) {
    QFont font(family);
    font.setStyleHint(hint);
    for (int size = largest; size >= 8; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(cells.begin(), cells.end(), [&](const CellText& c) {
            // The grid line takes the last pixel of the column and of the row.
            const QRect room(0, 0, c.width - 1 - 2 * kTextMargin, c.height - 1 - 2 * kTextMargin);
            const QRect used = metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.text);
            return used.height() <= room.height() && used.width() <= room.width();
        });
        if (fits) break;
    }
    return font;
}

}  // namespace mainwindow
