#pragma once
// Message boxes and log lines as the engine raises them. Texts are UTF-8.
#include <string>

#include "platform/core/message_box.h"

namespace common {

// Error box captioned "Программная ошибка": an internal inconsistency.
void Show_program_error(const std::string& text);
// A box with the given caption and flags; returns the button pressed.
int Ask_message(const std::string& text, const std::string& caption, int flags);
// Blue (information) and red (error) lines of the message log.
void LogInfo(const std::string& line);
void LogError(const std::string& line);

}  // namespace common
