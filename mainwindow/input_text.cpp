#include "mainwindow/input_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/number_text.h"

namespace mainwindow {
namespace {

std::string WithSeparator(std::string text) {
    const char separator = platform::DecimalSeparator();
    if (separator != '.')
        for (char& c : text)
            if (c == '.') c = separator;
    return text;
}

}  // namespace

std::string FloatToText(double x) {
    return platform::FormatGeneral(x);
}

std::string ExactText(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";
    // Without a precision, fixed notation gives the shortest digits that
    // read back as x (a double needs at most 309 digits before the point
    // and 1074 after it).
    char buf[1100];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (res.ec != std::errc()) return FloatToText(x);
    return WithSeparator(std::string(buf, res.ptr));
}

std::string FixedText(double x, int decimals) {
    if (!std::isfinite(x)) return "0";
    std::string text = platform::FormatFixed(x, std::max(decimals, 0));
    const char separator = platform::DecimalSeparator();
    const std::size_t point = text.find(separator);
    if (point != std::string::npos) {
        const std::size_t last = text.find_last_not_of('0');
        text.erase(last == point ? point : last + 1);
    }
    return text;
}

}  // namespace mainwindow
