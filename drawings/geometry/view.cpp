#include "drawings/geometry/view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawings/geometry/types.h"

namespace drawings {

namespace {

// The view matrix divides degrees by 57.3, not by 180/pi.
constexpr double kViewDegreesPerRadian = 57.3;
constexpr double kEyeDistance = 1e10;

ViewMatrix Identity() {
    ViewMatrix m{};
    for (std::size_t i = 0; i < 4; ++i) m[i][i] = 1;
    return m;
}

ViewMatrix Multiply(const ViewMatrix& a, const ViewMatrix& b) {
    ViewMatrix c{};
    Mltmm(&a[0][0], 4, 4, &b[0][0], 4, 4, &c[0][0], 4, 4);
    return c;
}

}  // namespace

ViewTransform& CurrentViewTransform() {
    static ViewTransform transform;
    return transform;
}

ViewFitAdjustment& CurrentFitAdjustment() {
    static ViewFitAdjustment adjustment;
    return adjustment;
}

MemberViewOrigin& CurrentMemberViewOrigin() {
    static MemberViewOrigin origin;
    return origin;
}

void Mltmm(const double* A, int ra, int ca, const double* B, int /*rb*/, int cb, double* C, int rc, int cc) {
    std::fill(C, C + static_cast<std::ptrdiff_t>(rc) * cc, 0.0);
    for (int i = 0; i < ra; ++i)
        for (int j = 0; j < ca; ++j)
            for (int k = 0; k < cb; ++k) C[i * cc + k] += A[i * ca + j] * B[j * cb + k];
}

void BuildViewMatrix(const Point3d& E, const Point3d& T, double roll, ViewMatrix& M, double& distance) {
    ViewMatrix t0 = Identity();
    t0[3] = {-E.x, -E.y, -E.z, 1};

    const double d1 = std::sqrt((E.x - T.x) * (E.x - T.x) + (E.z - T.z) * (E.z - T.z));
    const double d = std::sqrt((E.y - T.y) * (E.y - T.y) + d1 * d1);
    distance = d;

    ViewMatrix ry = Identity();
    double c = 1, s = 0;
    if (d1 != 0) {
        c = (T.z - E.z) / d1;
        s = (T.x - E.x) / d1;
    }
    ry[0][0] = ry[2][2] = c;
    ry[0][2] = s;
    ry[2][0] = -s;

    // An eye on the target looks nowhere: no tilt rather than a division by 0.
    ViewMatrix rx = Identity();
    if (d != 0) {
        const double q = (T.y - E.y) / d;
        rx[1][1] = rx[2][2] = d1 / d;
        rx[1][2] = q;
        rx[2][1] = -q;
    }

    ViewMatrix rz = Identity();
    const double rho = roll / kViewDegreesPerRadian;
    rz[0][0] = rz[1][1] = std::cos(rho);
    rz[0][1] = -std::sin(rho);
    rz[1][0] = std::sin(rho);

    M = Multiply(Multiply(Multiply(t0, ry), rx), rz);
}

void SetView(ViewMatrix& M, double& distance, int viewType, const std::array<std::uint8_t, 3>& flip,
             int subKind) {
    const double D = kEyeDistance;
    Point3d eye{D, D, D};
    double roll = 0;
    switch (viewType) {
        case 0:
            eye = {D, 0, 0};
            break;
        case 1:
            eye = {0, D, 0};
            break;
        case 2:
            eye = {0, 0, D};
            break;
        case 4:
            if (subKind == 0)
                eye = {D, D / 2, D / 2};
            else if (subKind == 2)
                eye = {D / 2, D / 2, D};
            else
                eye = {D / 2, D, D / 2};
            break;
        case 7:
            roll = 60;
            break;
        default:
            break;  // 3, and the types without an eye point of their own
    }
    if (flip[0] == 1) eye.x = -eye.x;
    if (flip[1] == 1) eye.y = -eye.y;
    if (flip[2] == 1) eye.z = -eye.z;
    const Point3d target{0, 0, 0};
    BuildViewMatrix(eye, target, roll, M, distance);
    double unused = 0;
    BuildViewMatrix(eye, target, roll, CurrentViewTransform().M, unused);
}

void TransformPoints(const ViewMatrix& M, std::span<const Point3d> in, std::span<Point3d> out) {
    const std::size_t n = std::min(in.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Point3d p = in[i];
        out[i] = {M[0][0] * p.x + M[1][0] * p.y + M[2][0] * p.z + M[3][0],
                  M[0][1] * p.x + M[1][1] * p.y + M[2][1] * p.z + M[3][1],
                  M[0][2] * p.x + M[1][2] * p.y + M[2][2] * p.z + M[3][2]};
    }
}

void FitView(int W, int H, int, int, std::span<const Point3d> nearPoints, std::span<const Point3d> farPoints,
             double& scale, double& x0, double& y0, int margin) {
    double xmin = 1e12, xmax = -1e12, ymin = 1e12, ymax = -1e12;
    for (const std::span<const Point3d> points : {nearPoints, farPoints}) {
        for (const Point3d& p : points) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
    }
    const double width = static_cast<double>(W) - margin;
    const double height = static_cast<double>(H) - margin;
    double k = 0;
    if (width > 0 && height > 0) k = std::max((xmax - xmin) / width, (ymax - ymin) / height);
    if (k > 0 && std::isfinite(k)) {
        scale = 1 / k;
        x0 = (xmin + xmax) * 0.5 / k - W * 0.5;
        y0 = (ymin + ymax) * 0.5 / k - H * 0.5;
    } else {
        // No extent to fit, or no room beside the margin: natural size, centred.
        scale = 1;
        x0 = (xmin + xmax) * 0.5 - W * 0.5;
        y0 = (ymin + ymax) * 0.5 - H * 0.5;
    }
    // A pixel p becomes (p - W/2) f + W/2 + dx.
    const ViewFitAdjustment& a = CurrentFitAdjustment();
    if (a.factor > 0 && std::isfinite(a.factor) && std::isfinite(a.dx) && std::isfinite(a.dy)) {
        scale *= a.factor;
        x0 = x0 * a.factor + W * 0.5 * (a.factor - 1) - a.dx;
        y0 = y0 * a.factor + H * 0.5 * (a.factor - 1) - a.dy;
    }
    ViewTransform& t = CurrentViewTransform();
    t.scale = static_cast<float>(std::min(scale, static_cast<double>(std::numeric_limits<float>::max())));
    t.x0 = ToPixel(x0);
    t.y0 = ToPixel(y0);
}

void GetViewScale(double& scale, double& x0, double& y0) {
    const ViewTransform& t = CurrentViewTransform();
    scale = t.scale;
    x0 = t.x0;
    y0 = t.y0;
}

}  // namespace drawings
