#include "mainwindow/result_layout.h"

#include <algorithm>
#include <cmath>

#include "sectiondata/common/numeric.h"

namespace mainwindow {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

PerforationSizes PerforationPictureSizes(double h, double alfa, double k) {
    const double a = alfa / kDegreesPerRadian;
    const double qh = k / 3 * h;
    PerforationSizes out;
    out.c = common::RoundTo(qh, 0) - 1;
    out.dx = common::RoundTo(qh / std::tan(a), 0);
    out.s = common::RoundTo(qh / std::sin(a), 0) + 2;
    out.w = 2 * (out.s + out.dx);
    out.p = std::max(out.s + out.dx, 250.0);
    return out;
}

}  // namespace mainwindow
