#include "sectiondata/common/messages.h"

#include "platform/core/message_log.h"

namespace common {

void Show_program_error(const std::string& text) {
    platform::MessageBox(text, "Программная ошибка", platform::kMbOk | platform::kMbIconError);
}

int Ask_message(const std::string& text, const std::string& caption, int flags) {
    return platform::MessageBox(text, caption, flags);
}

void LogInfo(const std::string& line) { platform::AppendLogLine(line, platform::LogColour::Blue); }
void LogError(const std::string& line) { platform::AppendLogLine(line, platform::LogColour::Red); }

}  // namespace common
