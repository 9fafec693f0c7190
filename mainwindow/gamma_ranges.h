#pragma once
// The ranges the window accepts for γc and γn: those of the entry range
// table, which the project reader applies as well and the engine checks
// again (checks/drivers/design_values.h).
#include "project/entry_ranges.h"

namespace mainwindow {

inline constexpr double kGammaCMin = project::kGammaCRange.min;
inline constexpr double kGammaCMax = project::kGammaCRange.max;
inline constexpr double kGammaNMin = project::kGammaNRange.min;
inline constexpr double kGammaNMax = project::kGammaNRange.max;

}  // namespace mainwindow
