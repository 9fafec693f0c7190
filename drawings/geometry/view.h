#pragma once
// The parallel projection of the member views: the view matrix of a few
// fixed viewing directions, the projection of model points and the fit of
// a projected member into a picture. The projection state of the view drawn
// last is kept for the symbols placed on it.
#include <array>
#include <cstdint>
#include <span>

namespace drawings {

// Model coordinates in mm: x across the section, y from the outer face of
// flange 1 towards flange 2, z along the member. After projection x and y
// are pixels (or projected model units) and z the depth.
struct Point3d {
    double x = 0;
    double y = 0;
    double z = 0;
};

// 4 x 4, row-major, for row vectors: [x y z 1] * M.
using ViewMatrix = std::array<std::array<double, 4>, 4>;

struct ViewTransform {
    ViewMatrix M{};
    float scale = 0;  // pixels per model unit
    int x0 = 0;       // pixel offsets
    int y0 = 0;
};

// The projection of the member view drawn last (all zero at start).
ViewTransform& CurrentViewTransform();

// The section centre and drawn length of the member view drawn last (mm).
struct MemberViewOrigin {
    double CentreX = 0;
    double CentreY = 0;
    double DrawnLength = 0;
};
MemberViewOrigin& CurrentMemberViewOrigin();

// C := A * B for row-major matrices; C is first cleared to rc x cc zeros.
// rb is not read: B has ca rows.
void Mltmm(const double* A, int ra, int ca, const double* B, int rb, int cb, double* C, int rc, int cc);

// The view from eye E towards target T, rolled by `roll` degrees in the
// picture plane; distance receives |E - T|.
void BuildViewMatrix(const Point3d& eye, const Point3d& target, double roll, ViewMatrix& M, double& distance);

// The matrix of view type 0 .. 4 or 7 (7: the oblique view 3 rolled by 60
// degrees), each eye component with flip[i] = 1 negated; also written to
// CurrentViewTransform().M. A type without an eye point takes view 3.
void SetView(ViewMatrix& M, double& distance, int viewType, const std::array<std::uint8_t, 3>& flip,
             int subKind);

// out[i] := in[i] * M; in and out may be the same points.
void TransformPoints(const ViewMatrix& M, std::span<const Point3d> in, std::span<Point3d> out);

// The scale and offsets that centre the box of the projected near and far
// points in a W x H picture with its larger relative extent filling
// W - margin or H - margin; a pixel is trunc(x * scale - x0). A member of
// no extent, or a picture not larger than its margin, is drawn at scale 1
// with its box centred. CurrentFitAdjustment() then applies.
// CurrentViewTransform() keeps the scale in single precision and the
// offsets cut to whole pixels.
void FitView(int W, int H, int unused1, int unused2, std::span<const Point3d> nearPoints,
             std::span<const Point3d> farPoints, double& scale, double& x0, double& y0, int margin);

// A correction of every later fit, so that what is drawn over the member
// shows whole too: the fitted picture scaled by `factor` about the
// picture's centre, then shifted by (dx, dy) pixels. The identity (factor 1,
// no shift) by default; the picture that needs it sets it and resets it.
struct ViewFitAdjustment {
    double factor = 1;
    double dx = 0;
    double dy = 0;
};
ViewFitAdjustment& CurrentFitAdjustment();

// The scale and offsets kept by the last FitView.
void GetViewScale(double& scale, double& x0, double& y0);

}  // namespace drawings
