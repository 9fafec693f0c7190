#pragma once
// The direction of a line and the pixel arrow drawn as a shaft and a head.
#include <array>

#include "drawings/geometry/types.h"

namespace drawings {

// The angle in degrees whose tangent is a / b, within -90 .. +90: the
// quadrant of (b, a) is folded away. |b| < 1e-10 gives +90 for b >= 0 and
// -90 for b < 0, whatever a is.
double AngleDeg(double a, double b);

struct ArrowShape {
    int x1 = 0, y1 = 0;                   // tail P1
    int x2 = 0, y2 = 0;                   // tip P2
    int style = 0;                        // kept, read by nothing
    int head = 0;                         // wanted head length, px
    std::array<TPoint, 3> shaft{};        // P1, P2, P1
    std::array<TPoint, 4> headPolygon{};  // base corner 1, tip, base corner 2, corner 1
};

// Stores tail, tip, style and head length; computes nothing.
void Init_arrow(ArrowShape& arrow, const std::array<int, 4>& points, int style, int head);

// The shaft and the head from the stored values: the head is never longer
// than the arrow and its base is 0.6 of its length wide.
void Calc_arrow(ArrowShape& arrow);

}  // namespace drawings
