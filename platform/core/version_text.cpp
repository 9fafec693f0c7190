#include "platform/core/version_text.h"

#include <array>
#include <cstdio>

namespace platform {

std::string VersionText(const std::optional<FileStamp>& stamp) {
    static constexpr std::array<const char*, 12> kMonths = {
        "января", "февраля", "марта",    "апреля",  "мая",    "июня",
        "июля",   "августа", "сентября", "октября", "ноября", "декабря",
    };
    if (!stamp || stamp->month < 1 || stamp->month > 12) return "Версия неизвестна";
    char minutes[16];
    std::snprintf(minutes, sizeof minutes, stamp->minute < 10 ? "0%d" : "%d", stamp->minute);
    return "Версия 4.1.2 от " + std::to_string(stamp->day) + " " + kMonths[stamp->month - 1] + " " +
           std::to_string(stamp->year) + " г, " + std::to_string(stamp->hour) + ":" + minutes + " ";
}

}  // namespace platform
