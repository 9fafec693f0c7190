#include "platform/core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {
namespace {
char g_separator = '.';

std::string WithSeparator(std::string text) {
    if (g_separator != '.') {
        for (char& c : text)
            if (c == '.') c = g_separator;
    }
    return text;
}
}  // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator == ',' ? ',' : '.'; }

std::string WithUsersSeparator(std::string_view typed) {
    std::string text(typed);
    for (char& c : text)
        if (c == '.' || c == ',') c = g_separator;
    return text;
}

std::string FormatFixed(double x, int decimals) {
    if (decimals < 0) decimals = 0;
    // A magnitude beyond 15 digits has no meaningful decimals: it is shown
    // as the general text shows it ("1E100"), so that one page never holds
    // a hundred-digit number beside its exponent form.
    if (std::isfinite(x) && std::fabs(x) >= kFixedLimit) return FormatGeneral(x);
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return "0";
    std::string text(buf, res.ptr);
    // "-0.00" reads badly in a table: a value that rounds to zero is shown unsigned.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return WithSeparator(std::move(text));
}

std::string FormatShortest(double x) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x);
    if (res.ec != std::errc()) return "0";
    return WithSeparator(std::string(buf, res.ptr));
}

std::string FormatGeneral(double x) {
    if (!std::isfinite(x) || x == 0) return "0";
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
    return WithSeparator(std::move(text));
}

std::optional<double> ParsePlainNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string normalized(text);
    for (char& c : normalized)
        if (c == ',') c = '.';
    const char* first = normalized.data();
    const char* last = first + normalized.size();
    if (*first == '+') ++first;  // from_chars refuses a leading plus
    if (first == last || *first == '+') return std::nullopt;
    double value = 0;
    auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace platform
