#pragma once
// The ranges the window accepts for the factors it reads, γc and γn: the
// engine's own (checks/drivers/design_values.h), which refuses a stored or
// passed value outside them too.
#include "checks/drivers/design_values.h"

namespace mainwindow {

inline constexpr double kGammaCMin = checks::kGammaCMin;
inline constexpr double kGammaCMax = checks::kGammaCMax;
inline constexpr double kGammaNMin = checks::kGammaNMin;
inline constexpr double kGammaNMax = checks::kGammaNMax;

}  // namespace mainwindow
