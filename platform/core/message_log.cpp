#include "platform/core/message_log.h"

namespace platform {
namespace {
MessageLogSink* g_sink = nullptr;

HeadlessLogSink& FallbackSink() {
    static HeadlessLogSink sink;
    return sink;
}
}  // namespace

MessageLogSink* SetMessageLogSink(MessageLogSink* sink) {
    MessageLogSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

MessageLogSink& CurrentMessageLogSink() { return g_sink ? *g_sink : FallbackSink(); }

void AppendLogLine(const std::string& line, LogColour colour) { CurrentMessageLogSink().Append(line, colour); }

}  // namespace platform
