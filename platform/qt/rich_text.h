#pragma once
// A read-only rich text box of coloured lines (the message log, the columns
// of utilisation factors). It keeps the lines with their colours as a model
// that tests read.
#include <QColor>
#include <QTextEdit>
#include <vector>

#include "platform/core/message_log.h"

namespace gui {

class RichText : public QTextEdit {
  public:
    struct Line {
        QString text;
        QColor colour;
        bool operator==(const Line&) const = default;
    };

    explicit RichText(QWidget* parent = nullptr);
    void Clear();
    // The colour of the lines added after this call (black at creation).
    void SetColour(const QColor& colour) { colour_ = colour; }
    QColor Colour() const { return colour_; }
    // Appends a line in the current colour.
    void Add(const QString& line);
    // Appends a line in the given colour; the current colour stays.
    void Append(const QString& line, const QColor& colour);
    const std::vector<Line>& Lines() const { return lines_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }

  private:
    std::vector<Line> lines_;
    QColor colour_ = Qt::black;
};

QColor ColourOf(platform::LogColour colour);

// Sends the message log's lines into a rich text box.
class RichTextLogSink : public platform::MessageLogSink {
  public:
    explicit RichTextLogSink(RichText& box) : box_(box) {}
    void Append(const std::string& line, platform::LogColour colour) override;

  private:
    RichText& box_;
};

}  // namespace gui
