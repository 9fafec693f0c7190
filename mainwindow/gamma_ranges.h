#pragma once
// The ranges the window accepts for the factors it reads: γc, the factor of
// the working conditions (СП 16.13330.2017 table 1 gives 0.75 to 1.1; the
// range leaves room for the special cases of other codes), and γn, the
// reliability factor for responsibility (ГОСТ 27751 gives 0.8 to 1.2, more
// for special structures). A value outside is a typing slip, not a factor.
namespace mainwindow {

inline constexpr double kGammaCMin = 0.5;
inline constexpr double kGammaCMax = 1.2;
inline constexpr double kGammaNMin = 0.8;
inline constexpr double kGammaNMax = 1.3;

}  // namespace mainwindow
