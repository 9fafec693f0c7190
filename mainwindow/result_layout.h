#pragma once
// What the result pages are built from, as plain functions: which checks of
// each list apply to a section kind, and the sizes of the pictures of a beam
// with a perforated web.
#include <string_view>

#include "checks/check_applicability.h"
#include "sectiondata/section_record.h"

namespace mainwindow {

// Which checks of each list apply to a section kind.
using checks::CheckApplicability;
using checks::WeldApplicability;

// Sizes of the pictures of a beam whose web was cut along a broken line at
// angle alfa (degrees) and welded back with expansion ratio k, for a parent
// section of total height h (mm).
struct PerforationSizes {
    double c = 0;   // RoundTo(k h / 3, 0) - 1
    double dx = 0;  // RoundTo((k h / 3) / tan alfa, 0)
    double s = 0;   // RoundTo((k h / 3) / sin alfa, 0) + 2
    double w = 0;   // 2 (s + dx)
    double p = 0;   // s + dx, at least 250
};
PerforationSizes PerforationPictureSizes(double h, double alfa, double k);

}  // namespace mainwindow
