// The view matrix, the projection and the fit of the member views, against
// the closed forms of the rotations.
#include "drawings/geometry/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using drawings::Point3d;
using drawings::ViewMatrix;

const std::array<std::uint8_t, 3> kFlip = {1, 0, 1};

Point3d Project(const ViewMatrix& M, Point3d p) {
    drawings::TransformPoints(M, std::span<const Point3d>(&p, 1), std::span<Point3d>(&p, 1));
    return p;
}

// View 3 with x and z flipped looks from E = (-D, D, -D) at the origin:
// d1 = sqrt(2) D, d = sqrt(3) D; Ry has c = s = 1/sqrt2, Rx has d1/d =
// sqrt(2/3) and q = -1/sqrt3. Their product, row by row:
//   (1/sqrt2, 1/sqrt6, 1/sqrt3), (0, sqrt(2/3), -1/sqrt3), (-1/sqrt2, 1/sqrt6, 1/sqrt3),
// and the eye's row -E * R = (0, 0, sqrt3 D): the origin lies at depth d.
TEST(ViewMatrix, ObliqueViewWithFlippedXAndZ) {
    ViewMatrix M{};
    double distance = 0;
    drawings::SetView(M, distance, 3, kFlip, 2);
    const double D = 1e10;
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
    const double expected[4][3] = {{1 / r2, 1 / r6, 1 / r3},
                                   {0, std::sqrt(2.0 / 3), -1 / r3},
                                   {-1 / r2, 1 / r6, 1 / r3},
                                   {0, 0, r3 * D}};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(M[i][j], expected[i][j], 1e-12) << i << "," << j;
    EXPECT_NEAR(M[3][0], 0, 1e-3);
    EXPECT_NEAR(M[3][1], 0, 1e-3);
    EXPECT_NEAR(M[3][2], r3 * D, 1e-3);
    EXPECT_NEAR(distance, r3 * D, 1e-3);
    // The projection state takes the same matrix.
    EXPECT_EQ(drawings::CurrentViewTransform().M, M);

    // A point along y (down the web) goes straight down the picture (the
    // eye's shift of 1e10 leaves a few 1e-6 of rounding in every projection).
    const Point3d down = Project(M, {0, 1, 0});
    EXPECT_NEAR(down.x, 0, 1e-5);
    EXPECT_NEAR(down.y, std::sqrt(2.0 / 3), 1e-5);
}

// View 7 is view 3 turned in the picture plane by rho = 60 / 57.3 rad:
// (x7, y7) = (x3 cos rho + y3 sin rho, -x3 sin rho + y3 cos rho).
TEST(ViewMatrix, RackViewIsTheObliqueViewTurned) {
    ViewMatrix M3{}, M7{};
    double d = 0;
    drawings::SetView(M3, d, 3, kFlip, 2);
    drawings::SetView(M7, d, 7, kFlip, 2);
    const double rho = 60 / 57.3;
    for (const Point3d p : {Point3d{1, 0, 0}, Point3d{0, 1, 0}, Point3d{0, 0, 1}, Point3d{100, 250, 4000}}) {
        const Point3d a = Project(M3, p), b = Project(M7, p);
        EXPECT_NEAR(b.x, a.x * std::cos(rho) + a.y * std::sin(rho), 1e-5);
        EXPECT_NEAR(b.y, -a.x * std::sin(rho) + a.y * std::cos(rho), 1e-5);
        EXPECT_NEAR(b.z, a.z, 1e-5);
    }
}

// Types without an eye point of their own (5, 6, above 7) take view 3.
TEST(ViewMatrix, TypesWithoutEyePointTakeTheObliqueView) {
    ViewMatrix M3{}, M{};
    double d = 0;
    drawings::SetView(M3, d, 3, kFlip, 2);
    for (const int type : {5, 6, 8, -1}) {
        drawings::SetView(M, d, type, kFlip, 2);
        EXPECT_EQ(M, M3) << type;
    }
    // View 2 looks along z from (0, 0, -D): c = 1, s = 0, d1 / d = 1, q = 0,
    // so only the eye's shift remains and x, y are kept.
    drawings::SetView(M, d, 2, kFlip, 2);
    const Point3d p = Project(M, {3, 4, 0});
    EXPECT_NEAR(p.x, 3, 1e-9);
    EXPECT_NEAR(p.y, 4, 1e-9);
}

TEST(Mltmm, RowMajorProduct) {
    // (2 x 3) (3 x 2): [1 2 3; 4 5 6] [7 8; 9 10; 11 12] = [58 64; 139 154].
    const double A[] = {1, 2, 3, 4, 5, 6}, B[] = {7, 8, 9, 10, 11, 12};
    double C[4] = {-1, -1, -1, -1};
    drawings::Mltmm(A, 2, 3, B, 3, 2, C, 2, 2);
    EXPECT_EQ(std::vector<double>(C, C + 4), (std::vector<double>{58, 64, 139, 154}));
}

// Box x 0 .. 300, y 100 .. 150 in a 489 x 468 picture with margin 60:
// k = max(300 / 429, 50 / 408) = 300 / 429, scale 1.43;
// x0 = 150 * 1.43 - 244.5 = -30, y0 = 125 * 1.43 - 234 = -55.25.
// Pixels: x 0 -> 30, 300 -> 459 (429 wide, 30 px each side);
// y 100 -> trunc(143 + 55.25) = 198, 150 -> trunc(214.5 + 55.25) = 269.
TEST(FitView, WideBoxFillsTheWidthAndIsCentredInHeight) {
    const std::vector<Point3d> nearPoints = {{0, 100, 0}, {300, 100, 0}};
    const std::vector<Point3d> farPoints = {{300, 150, 5}, {0, 150, 5}};
    double s = 0, x0 = 0, y0 = 0;
    drawings::FitView(489, 468, 0, 0, nearPoints, farPoints, s, x0, y0, 60);
    EXPECT_NEAR(s, 1.43, 1e-12);
    EXPECT_NEAR(x0, -30, 1e-9);
    EXPECT_NEAR(y0, -55.25, 1e-9);
    EXPECT_EQ(static_cast<int>(0 * s - x0), 30);
    EXPECT_EQ(static_cast<int>(300 * s - x0), 459);
    EXPECT_EQ(static_cast<int>(100 * s - y0), 198);
    EXPECT_EQ(static_cast<int>(150 * s - y0), 269);
    // Kept: the scale in single precision, the offsets cut to whole pixels.
    const drawings::ViewTransform& t = drawings::CurrentViewTransform();
    EXPECT_EQ(t.scale, 1.43f);
    EXPECT_EQ(t.x0, -30);
    EXPECT_EQ(t.y0, -55);
    double gs = 0, gx = 0, gy = 0;
    drawings::GetViewScale(gs, gx, gy);
    EXPECT_EQ(gs, static_cast<double>(1.43f));
    EXPECT_EQ(gx, -30);
    EXPECT_EQ(gy, -55);
}

// No extent (k = 0), or a picture no larger than its margin: scale 1, the
// box centred: x0 = 10 - 244.5, so the point lands on trunc(244.5) = 244.
TEST(FitView, NoExtentOrNoRoomDrawsAtNaturalSizeCentred) {
    const std::vector<Point3d> one = {{10, 20, 0}};
    double s = 0, x0 = 0, y0 = 0;
    drawings::FitView(489, 468, 0, 0, one, one, s, x0, y0, 60);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(static_cast<int>(10 * s - x0), 244);
    EXPECT_EQ(static_cast<int>(20 * s - y0), 234);

    const std::vector<Point3d> box = {{0, 0, 0}, {100, 50, 0}};
    drawings::FitView(50, 468, 0, 0, box, box, s, x0, y0, 60);
    EXPECT_EQ(s, 1);
    EXPECT_NEAR(x0, 50 - 25, 1e-12);
    drawings::FitView(0, 0, 0, 0, {}, {}, s, x0, y0, 0);
    EXPECT_EQ(s, 1);
    EXPECT_TRUE(std::isfinite(x0) && std::isfinite(y0));
}

}  // namespace
