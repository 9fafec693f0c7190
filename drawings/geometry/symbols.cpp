#include "drawings/geometry/symbols.h"

#include <cmath>
#include <span>

namespace drawings {

namespace {

// The symbol's axis q is the last index whose component is not 0; r and s
// are the other two in increasing order. -1 when there is none.
int AxisOf(const Direction& dir) {
    for (int i = 2; i >= 0; --i)
        if (dir[static_cast<std::size_t>(i)] != 0) return i;
    return -1;
}

// A point given by its value on the axis q and on r (s is 0).
Point3d OnAxes(int q, double onQ, double onR) {
    const int r = q == 0 ? 1 : 0;
    double v[3] = {0, 0, 0};
    v[q] = onQ;
    v[r] = onR;
    return {v[0], v[1], v[2]};
}

double Sign(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// Moves the points to origin, projects them and maps x, y to pixels with
// the kept scale and offsets.
void PlaceAndProject(std::span<Point3d> points, const Point3d& origin) {
    for (Point3d& p : points) {
        p.x += origin.x;
        p.y += origin.y;
        p.z += origin.z;
    }
    const ViewTransform& t = CurrentViewTransform();
    TransformPoints(t.M, points, points);
    const double s = t.scale;
    for (Point3d& p : points) {
        p.x = p.x * s - t.x0;
        p.y = p.y * s - t.y0;
    }
}

}  // namespace

bool ForcePoints3d(double F, const Direction& dir, double ratio, const Point3d& origin, double w, double l,
                   std::array<Point3d, 9>& out) {
    const int q = AxisOf(dir);
    if (q < 0) return false;
    double len = std::pow(ratio, 0.7) * dir[static_cast<std::size_t>(q)] * Sign(F);
    if (q == 1) len = -len;
    const double L = len * l;
    const double head = Sign(len) * 1.1 * w;
    out = {OnAxes(q, 0, 0),       OnAxes(q, 0, w / 2),    OnAxes(q, L, w / 2),
           OnAxes(q, L, 1.1 * w), OnAxes(q, L + head, 0), OnAxes(q, L, -1.1 * w),
           OnAxes(q, L, -w / 2),  OnAxes(q, 0, -w / 2),   OnAxes(q, 0, 0)};
    PlaceAndProject(out, origin);
    return true;
}

bool MarkPoints3d(const Direction& dir, const Point3d& origin, std::array<Point3d, 2>& out) {
    const int q = AxisOf(dir);
    if (q < 0) return false;
    out = {OnAxes(q, 0, 0), OnAxes(q, 0, -50 * dir[static_cast<std::size_t>(q)])};
    PlaceAndProject(out, origin);
    return true;
}

bool SupportPoints3d(const Direction& dir, const Point3d& origin, double w, double l,
                     std::array<Point3d, 7>& out) {
    const int q = AxisOf(dir);
    if (q < 0) return false;
    const double c = dir[static_cast<std::size_t>(q)];
    out = {OnAxes(q, 0, 0),          OnAxes(q, 0, w / 2),  OnAxes(q, l * c, w / 2), OnAxes(q, l * c, 0),
           OnAxes(q, l * c, -w / 2), OnAxes(q, 0, -w / 2), OnAxes(q, 0, 0)};
    PlaceAndProject(out, origin);
    return true;
}

bool MomentPoints3d(double, const Direction& dir, const Point3d& origin, std::array<Point3d, 20>& out,
                    double size) {
    if (AxisOf(dir) < 0) return false;
    // 3 pi / 2 and pi / 20, each the nearest double.
    constexpr double kThreeHalfPi = 4.71238898038468985769;
    constexpr double kPiTwentieth = 0.15707963267948966192;
    const double rho = size / 8;
    for (int k = 1; k <= 20; ++k) {
        const double theta = kThreeHalfPi + k * kPiTwentieth;
        const double sn = rho * std::sin(theta), cs = rho * std::cos(theta);
        Point3d& p = out[static_cast<std::size_t>(k - 1)];
        // Several non-zero components: x, y, z in turn, the last one stands.
        if (dir[0] != 0) p = {0, -sn, -dir[0] * cs};
        if (dir[1] != 0) p = {-sn, 0, -dir[1] * cs};
        if (dir[2] != 0) p = {sn, dir[2] * cs, 0};
    }
    PlaceAndProject(out, origin);
    return true;
}

void ProjectSegment3d(std::array<Point3d, 2>& p) {
    PlaceAndProject(p, Point3d{});
}

}  // namespace drawings
