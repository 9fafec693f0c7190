#pragma once
// The version text of the program: its number and the date and time of the
// program file, shown in the about box and printed at the head of the report.
#include <optional>
#include <string>

namespace platform {

// Local date and time of a file's last change.
struct FileStamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const FileStamp&) const = default;
};

// "Версия 4.1.2 от 5 марта 2024 г, 14:07 " (the month in the genitive, the
// hour unpadded, the minutes in two digits, a closing blank) for the
// program file's stamp; "Версия неизвестна" without one.
std::string VersionText(const std::optional<FileStamp>& stamp);

}  // namespace platform
