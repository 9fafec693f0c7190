#pragma once
// The load and force symbols placed on the member view drawn last: built in
// model space around a point, projected with CurrentViewTransform() and
// mapped to pixels (x and y; z keeps the depth). Each routine returns false
// and writes nothing when no component of its direction is non-zero.
#include <array>

#include "drawings/geometry/view.h"

namespace drawings {

using Direction = std::array<double, 3>;

// A force arrow of 9 points along the direction's axis: a shaft w wide from
// origin, of length (ratio^0.7) * l, and a head 1.1 w long beyond it; F
// gives the sense (0 collapses the arrow onto the line across the axis).
bool ForcePoints3d(double F, const Direction& dir, double ratio, const Point3d& origin, double w, double l,
                   std::array<Point3d, 9>& out);
// A position mark: a tick 50 units long across the axis.
bool MarkPoints3d(const Direction& dir, const Point3d& origin, std::array<Point3d, 2>& out);
// A support block w wide and l long, 7 points.
bool SupportPoints3d(const Direction& dir, const Point3d& origin, double w, double l,
                     std::array<Point3d, 7>& out);
// A moment arc of 20 points, half a turn of radius size / 8 about the axis.
bool MomentPoints3d(double value, const Direction& dir, const Point3d& origin, std::array<Point3d, 20>& out,
                    double size);
// Two model points projected and mapped in place.
void ProjectSegment3d(std::array<Point3d, 2>& p);

}  // namespace drawings
