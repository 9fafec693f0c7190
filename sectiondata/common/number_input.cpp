#include "sectiondata/common/number_input.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/core/number_text.h"

namespace common {
namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
// A number of this many characters is refused as too long.
constexpr std::size_t kNumberTooLong = 100;

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// The whole text must be one finite number with "." as its point.
bool ConvertNumber(const std::string& number, double* out) {
    const char* first = number.data();
    const char* last = first + number.size();
    double value = 0;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

double Fail(int* error) {
    *error = 1;
    return 0.0;
}

// The range test of a field, shared by the range variants.
int ParseWithRange(const std::string& label, std::string_view text, double* value, bool refused,
                   double parsed, const std::string& range) {
    if (refused) {
        // The value typed and the range in one separator, the user's (a
        // typed "0,005" stood beside "0.01 : 1000.00").
        platform::MessageBox("Заданное значение (" + platform::WithUsersSeparator(text) +
                                 ") выходит за рамки допустимого диапазона (" + range + ")",
                             "Поле \"" + label + "\"", kErrorBox);
        return 1;
    }
    *value = parsed;
    return 0;
}

}  // namespace

double EvaluateExpression(std::string_view text, int* error) {
    *error = 0;
    std::vector<double> values;
    std::vector<char> operators;
    std::string number;
    double sign = 1.0;
    bool signSeen = false;
    bool exponentMark = false;  // after "e": an operator is the exponent's sign

    auto closeOperand = [&]() -> bool {
        double v = 0;
        if (!ConvertNumber(number, &v)) return false;
        values.push_back(sign * v);
        number.clear();
        sign = 1.0;
        signSeen = false;
        return true;
    };

    for (const char c : text) {
        if (c == ' ') continue;
        const bool numberChar = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E';
        if (numberChar || (IsOperator(c) && exponentMark)) {
            number.push_back(c);
            exponentMark = (c == 'e' || c == 'E');
            if (number.size() >= kNumberTooLong) {
                platform::MessageBox("Выражение (" + std::string(text) + ") слишком длинное ", " ",
                                     kErrorBox);
                *error = 1;
                return 1.0;
            }
            continue;
        }
        if (!IsOperator(c)) return Fail(error);
        if (number.empty()) {
            // A sign before an operand: at the start or right after an operator.
            if ((c == '+' || c == '-') && !signSeen) {
                sign = c == '-' ? -1.0 : 1.0;
                signSeen = true;
                continue;
            }
            return Fail(error);  // an operator without its left operand
        }
        if (!closeOperand()) return Fail(error);
        operators.push_back(c);
    }

    if (number.empty()) {
        if (values.empty() && !signSeen) return 0.0;  // an empty text reads as 0
        return Fail(error);                           // a dangling operator or sign
    }
    if (!closeOperand()) return Fail(error);

    // Products and quotients first, then the sum of the terms, left to right.
    double total = 0.0;
    double term = values[0];
    double termSign = 1.0;
    for (std::size_t i = 0; i < operators.size(); ++i) {
        const double next = values[i + 1];
        switch (operators[i]) {
            case '*':
                term *= next;
                break;
            case '/':
                if (next == 0.0) return Fail(error);
                term /= next;
                break;
            default:
                total += termSign * term;
                termSign = operators[i] == '-' ? -1.0 : 1.0;
                term = next;
                break;
        }
        if (!std::isfinite(term) || !std::isfinite(total)) return Fail(error);
    }
    total += termSign * term;
    if (!std::isfinite(total)) return Fail(error);
    return total;
}

int ParseNumberField(const std::string& label, std::string_view text, double* value) {
    std::string copy;
    copy.reserve(text.size());
    for (const char c : text) {
        if (c == ' ') continue;
        copy.push_back(c == ',' ? '.' : c);
    }
    int error = 0;
    const double v = EvaluateExpression(copy, &error);
    if (error != 0) {
        platform::MessageBox("Строка (" + copy + ") не может быть преобразована в число",
                             "Недопустимое числовое значение в поле \"" + label + "\"", kErrorBox);
        return 1;
    }
    *value = v;
    return 0;
}

int ParsePositive(const std::string& label, std::string_view text, double* value) {
    double v = 0;
    if (ParseNumberField(label, text, &v) != 0) return 1;
    return ParseWithRange(label, text, value, v <= kPositiveFloor, v, "больше 0");
}

int ParseRangeUpper(const std::string& label, std::string_view text, double max, double* value) {
    double v = 0;
    if (ParseNumberField(label, text, &v) != 0) return 1;
    return ParseWithRange(label, text, value, v <= kPositiveFloor || v > max, v,
                          "больше 0, не больше " + platform::FormatFixed(max, 2));
}

int ParseRange(const std::string& label, std::string_view text, double min, double max, double* value) {
    double v = 0;
    if (ParseNumberField(label, text, &v) != 0) return 1;
    return ParseWithRange(label, text, value, v < min || v > max, v,
                          platform::FormatFixed(min, 2) + " : " + platform::FormatFixed(max, 2));
}

int ParseNonNegative(const std::string& label, std::string_view text, double* value) {
    double v = 0;
    if (ParseNumberField(label, text, &v) != 0) return 1;
    return ParseWithRange(label, text, value, v < 0, v, "не меньше 0");
}

}  // namespace common
