#include "platform/qt/rich_text.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/qt/text.h"

namespace gui {

RichText::RichText(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
}

void RichText::Clear() {
    lines_.clear();
    clear();
}

void RichText::Add(const QString& line) {
    Append(line, colour_);
}

void RichText::Append(const QString& line, const QColor& colour) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!lines_.empty()) cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.setCharFormat(format);
    cursor.insertText(line);
    lines_.push_back({line, colour});
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QColor ColourOf(platform::LogColour colour) {
    switch (colour) {
        case platform::LogColour::Blue:
            return QColor(0, 0, 255);
        case platform::LogColour::Red:
            return QColor(255, 0, 0);
        case platform::LogColour::Black:
            break;
    }
    return QColor(0, 0, 0);
}

void RichTextLogSink::Append(const std::string& line, platform::LogColour colour) {
    box_.Append(ToQ(line), ColourOf(colour));
}

}  // namespace gui
