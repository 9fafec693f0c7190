#include "mainwindow/input_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/number_text.h"

namespace mainwindow {

std::string FloatToText(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";  // also for -0
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    if (res.ec != std::errc()) return "0";
    std::string text(buf, res.ptr);
    // "1e+20" reads "1E20", "1e-07" reads "1E-7".
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        const int exponent = std::atoi(text.c_str() + e + 1);
        text = text.substr(0, e) + "E" + std::to_string(exponent);
    }
    const char separator = platform::DecimalSeparator();
    if (separator != '.')
        for (char& c : text)
            if (c == '.') c = separator;
    return text;
}

}  // namespace mainwindow
