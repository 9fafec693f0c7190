#include "mainwindow/input_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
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

// Characters of the longest number the fields read (see EvaluateExpression).
constexpr std::ptrdiff_t kLongestFieldNumber = 99;

}  // namespace

std::string FloatToText(double x) {
    if (!std::isfinite(x)) return kNoNumberText;
    return platform::FormatGeneral(x);
}

std::string ExactText(double x) {
    if (!std::isfinite(x)) return kNoNumberText;
    if (x == 0) return "0";
    // Without a precision, fixed notation gives the shortest digits that
    // read back as x (a double needs at most 309 digits before the point
    // and 1074 after it).
    char buf[1100];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    // The fields refuse a number of 100 characters or more: beyond that the
    // shortest exact digits go with an exponent ("1E308", "2.5E-300").
    if (res.ec == std::errc() && res.ptr - buf < kLongestFieldNumber)
        return WithSeparator(std::string(buf, res.ptr));
    const auto sci = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    std::string text(buf, sci.ptr);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    return WithSeparator(text.substr(0, e) + "E" + std::to_string(exponent));
}

std::string FixedText(double x, int decimals) {
    if (!std::isfinite(x)) return kNoNumberText;
    std::string text = platform::FormatFixed(x, std::max(decimals, 0));
    const char separator = platform::DecimalSeparator();
    const std::size_t point = text.find(separator);
    // A very large magnitude comes with an exponent, whose zeros stay.
    if (point != std::string::npos && text.find('E') == std::string::npos) {
        const std::size_t last = text.find_last_not_of('0');
        text.erase(last == point ? point : last + 1);
    }
    return text;
}

}  // namespace mainwindow
