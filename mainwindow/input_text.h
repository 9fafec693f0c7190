#pragma once
// Numbers written into the fields and tables of the windows.
#include <string>

namespace mainwindow {

// What the texts below give for a value that is no number (NaN or an
// infinity): never "0", which would pass for a result; the number parser
// refuses it, so a field or cell that shows it is not read back silently.
inline constexpr const char* kNoNumberText = "не число";

// The general number text of the fields: up to 15 significant digits, no
// trailing zeros, an exponent ("1E20", "1E-7") only for very large or very
// small values, and the user's decimal separator. 250 gives "250", 0.8
// gives "0.8", 1.0 gives "1".
std::string FloatToText(double x);

// The shortest text in fixed notation that reads back as exactly x, with
// the user's decimal separator: 12.5 gives "12.5", 300 gives "300".
std::string ExactText(double x);

// x in fixed notation with at most `decimals` decimals, trailing zeros
// dropped, the user's decimal separator and never an exponent: the numbers
// the windows print as results. 149.66 with 1 gives "149.7", 150 gives
// "150", 1.88e16 gives "18800000000000000".
std::string FixedText(double x, int decimals);

}  // namespace mainwindow
