#pragma once
// The number texts of the report, in the user's decimal separator.
#include <algorithm>
#include <string>

#include "platform/core/number_text.h"
#include "sectiondata/common/numeric.h"

namespace report {

// Shortest text of at most 15 significant digits, no trailing zeros.
inline std::string General(double x) {
    return platform::FormatGeneral(x);
}
// Exactly `decimals` decimals, rounded by the program's rule (exact half
// up, RoundTo), as the window rounds what it shows and judges: the fixed
// notation alone rounds a tie to even (0.625 to 0.62 beside the window's
// 0.63).
inline std::string Fixed(double x, int decimals) {
    return platform::FormatFixed(common::RoundTo(x, std::max(decimals, 0)), decimals);
}
// RoundTo `digits` decimals (negative: tens, hundreds ...), then general.
inline std::string Rounded(double x, int digits) {
    return General(common::RoundTo(x, digits));
}

// A utilisation factor in its slot: two decimals when computed (0 too),
// "-" when not (negative).
inline std::string CoefficientText(double factor) {
    return factor >= 0 ? Fixed(factor, 2) : "-";
}

}  // namespace report
