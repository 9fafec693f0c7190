#pragma once
// The message log below the main window's input pages: one line at a time,
// blue for information, red for errors.
#include <string>
#include <vector>

namespace platform {

enum class LogColour { Black, Blue, Red };

class MessageLogSink {
public:
    virtual ~MessageLogSink() = default;
    virtual void Append(const std::string& line, LogColour colour) = 0;
};

// Keeps the lines in memory: the sink of tests and of runs without a window.
class HeadlessLogSink : public MessageLogSink {
public:
    struct Line {
        std::string text;
        LogColour colour;
        bool operator==(const Line&) const = default;
    };
    void Append(const std::string& line, LogColour colour) override { lines_.push_back({line, colour}); }
    const std::vector<Line>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

// Installs the sink that receives log lines; returns the previous one.
// Without a sink, lines go to a process-wide headless sink.
MessageLogSink* SetMessageLogSink(MessageLogSink* sink);
MessageLogSink& CurrentMessageLogSink();

void AppendLogLine(const std::string& line, LogColour colour);

}  // namespace platform
