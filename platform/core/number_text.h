#pragma once
// Numbers as text in the user's decimal separator, independent of the C
// locale of the process.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The decimal separator shown to the user ('.' or ','). The window layer sets
// it from the system locale at start-up; tests set it explicitly.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// x with exactly `decimals` digits after the separator (decimals >= 0); a
// magnitude of kFixedLimit and more as FormatGeneral gives it ("1E20").
inline constexpr double kFixedLimit = 1e15;
std::string FormatFixed(double x, int decimals);

// Shortest text that reads back as x, with the user's separator.
std::string FormatShortest(double x);

// The general number text of the fields and tables: up to 15 significant
// digits, no trailing zeros, an exponent ("1E20", "1E-7") only for very
// large or very small values, and the user's separator; 0 for -0 and for a
// value that is not finite. 250 gives "250", 0.1 + 0.2 gives "0.3".
std::string FormatGeneral(double x);

// A number as the user typed it ("0,005", "1.5e3", "2,5*2"), every decimal
// separator in it ('.' or ',') shown as the user's: the text beside the
// program's own numbers in one box has one separator.
std::string WithUsersSeparator(std::string_view typed);

// Reads a plain decimal number ("12", "-1.5", "2,5", "1e3") independent of
// the locale; both '.' and ',' are accepted as separators. The whole text
// must be the number. Non-finite results are refused.
std::optional<double> ParsePlainNumber(std::string_view text);

}  // namespace platform
