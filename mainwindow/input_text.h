#pragma once
// Numbers written into the fields and tables of the windows.
#include <string>

namespace mainwindow {

// The general number text of the fields: up to 15 significant digits, no
// trailing zeros, an exponent ("1E20", "1E-7") only for very large or very
// small values, and the user's decimal separator. 250 gives "250", 0.8
// gives "0.8", 1.0 gives "1".
std::string FloatToText(double x);

}  // namespace mainwindow
