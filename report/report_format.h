#pragma once
// The number texts of the report, in the user's decimal separator.
#include <string>

#include "platform/core/number_text.h"
#include "sectiondata/common/numeric.h"

namespace report {

// Shortest text of at most 15 significant digits, no trailing zeros.
inline std::string General(double x) {
    return platform::FormatGeneral(x);
}
// Exactly `decimals` decimals.
inline std::string Fixed(double x, int decimals) {
    return platform::FormatFixed(x, decimals);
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
