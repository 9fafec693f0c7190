#include "drawings/geometry/arrow.h"

#include <cmath>

namespace drawings {

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kHalfPi = 1.5707963267948966;
}  // namespace

double AngleDeg(double a, double b) {
    if (std::fabs(b) < 1e-10) return b >= 0 ? 90.0 : -90.0;
    return std::atan(a / b) * kDegreesPerRadian;
}

void Init_arrow(ArrowShape& arrow, const std::array<int, 4>& points, int style, int head) {
    arrow.x1 = points[0];
    arrow.y1 = points[1];
    arrow.x2 = points[2];
    arrow.y2 = points[3];
    arrow.style = style;
    arrow.head = head;
}

void Calc_arrow(ArrowShape& arrow) {
    // Differences of clamped pixels stay well within int.
    const double dx = static_cast<double>(arrow.x2) - arrow.x1;
    const double dy = static_cast<double>(arrow.y2) - arrow.y1;
    // The sum of squares is taken to single precision before the root.
    const float sum = static_cast<float>(dx * dx + dy * dy);
    const double L = std::sqrt(static_cast<double>(sum));
    const double phi = AngleDeg(dy, dx) / kDegreesPerRadian;
    const double h = arrow.head < L ? arrow.head : ToPixel(L);
    const int wx = ToPixel(std::cos(phi + kHalfPi) * h * 0.3);
    const int wy = ToPixel(std::sin(phi + kHalfPi) * h * 0.3);
    int ox = 0, oy = 0;
    if (std::fabs(L) > 0.001) {
        ox = ToPixel(dx * (L - h) / L);
        oy = ToPixel(dy * (L - h) / L);
    }
    const TPoint p1{arrow.x1, arrow.y1};
    const TPoint p2{arrow.x2, arrow.y2};
    const TPoint base{arrow.x1 + ox, arrow.y1 + oy};
    arrow.shaft = {p1, p2, p1};
    const TPoint corner1{base.X + wx, base.Y + wy};
    const TPoint corner2{base.X - wx, base.Y - wy};
    arrow.headPolygon = {corner1, p2, corner2, corner1};
}

}  // namespace drawings
