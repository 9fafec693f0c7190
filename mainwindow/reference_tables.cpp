#include "mainwindow/reference_tables.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <algorithm>

#include "platform/qt/controls.h"
#include "platform/qt/fonts.h"
#include "platform/qt/string_grid.h"

namespace mainwindow {

namespace {
constexpr int kTextMargin = 2;  // pixels between the cell's edge and its text
}

void DrawWrappedCell(QPainter& painter, const QRect& rect, const QString& text, bool chosen, int margin) {
    const QPalette palette = QApplication::palette();
    painter.fillRect(rect, chosen ? palette.color(QPalette::Midlight) : QColor(Qt::white));
    painter.setPen(QColor(Qt::black));
    painter.drawText(rect.adjusted(margin, margin, -margin, -margin),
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

QFont NamedFont(const QString& family, QFont::StyleHint hint, int largest,
                const std::vector<CellText>& cells) {
    // A fixed-pitch table asks for the kind: the named family may be missing.
    QFont font = hint == QFont::TypeWriter || hint == QFont::Monospace ? gui::FixedPitchFont(0) : QFont(family);
    font.setStyleHint(hint);
    for (int size = largest; size >= 8; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(cells.begin(), cells.end(), [&](const CellText& c) {
            // The grid line takes the last pixel of the column and of the row.
            const QRect room(0, 0, c.width - 1 - 2 * kTextMargin, c.height - 1 - 2 * kTextMargin);
            const QRect used =
                metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.text);
            return used.height() <= room.height() && used.width() <= room.width();
        });
        if (fits) break;
    }
    return font;
}

void LayOutTable(gui::StringGrid& grid, const TableLayout& layout, const QStringList& titles,
                 const QStringList& texts, const QString& family, QFont::StyleHint hint) {
    std::vector<CellText> cells;
    int width = 4;  // the grid's frame
    for (std::size_t col = 0; col < layout.widths.size(); ++col) {
        grid.SetColWidth(static_cast<int>(col), layout.widths[col]);
        width += layout.widths[col];
        if (col < static_cast<std::size_t>(titles.size()))
            cells.push_back({titles[static_cast<int>(col)], layout.widths[col], layout.titleHeight});
    }
    grid.setRowHeight(0, layout.titleHeight);
    int height = 4 + layout.titleHeight;
    const int textWidth = layout.widths[static_cast<std::size_t>(layout.textColumn)];
    for (int i = 0; i < texts.size(); ++i) {
        const int h = WrappedRowHeight(texts[i], layout.charsPerLine, layout.lineHeight);
        grid.setRowHeight(i + 1, h);
        height += h;
        cells.push_back({texts[i], textWidth, h});
    }
    grid.setFont(NamedFont(family, hint, layout.largestFont, cells));
    grid.setFixedSize(width, height);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::pair<gui::Button*, gui::Button*> AddButtonRow(QBoxLayout& outer, const QString& accept,
                                                   const QString& cancel, QStyle::StandardPixmap cancelIcon) {
    auto* row = new QHBoxLayout;
    auto* yes = new gui::Button(accept);
    auto* no = new gui::Button(cancel);
    yes->setIcon(yes->style()->standardIcon(QStyle::SP_DialogApplyButton));
    no->setIcon(no->style()->standardIcon(cancelIcon));
    row->addStretch(1);
    row->addWidget(yes);
    row->addWidget(no);
    outer.addLayout(row);
    return {yes, no};
}

}  // namespace mainwindow
