// The 3-D symbols with an identity projection (scale 1, no offsets), so that
// the points are the model points around their origin; then one mapping
// through a scale and offsets.
#include "drawings/geometry/symbols.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using drawings::Point3d;

class SymbolsTest : public testing::Test {
  protected:
    SymbolsTest() { Identity(1, 0, 0); }
    static void Identity(float scale, int x0, int y0) {
        drawings::ViewTransform& t = drawings::CurrentViewTransform();
        t.M = {};
        for (std::size_t i = 0; i < 4; ++i) t.M[i][i] = 1;
        t.scale = scale;
        t.x0 = x0;
        t.y0 = y0;
    }
    const Point3d origin{1, 2, 3};
};

// Along z (q = 2, r = x): ratio 0.5 gives len = 0.5^0.7 = 0.615572, the
// shaft L = 61.5572 of l = 100, the head 1.1 w = 11 beyond: tip at z = 72.5572.
// Along y (q = 1) the sense is reversed: the tip at y = -72.5572.
TEST_F(SymbolsTest, ForceArrowLengthFollowsTheRatio) {
    std::array<Point3d, 9> p{};
    ASSERT_TRUE(drawings::ForcePoints3d(5, {0, 0, 1}, 0.5, origin, 10, 100, p));
    const double L = 100 * 0.615572;
    EXPECT_NEAR(p[2].z - origin.z, L, 1e-4);
    EXPECT_NEAR(p[2].x - origin.x, 5, 1e-12);
    EXPECT_NEAR(p[3].x - origin.x, 11, 1e-12);
    EXPECT_NEAR(p[4].z - origin.z, L + 11, 1e-4);
    EXPECT_NEAR(p[4].x - origin.x, 0, 1e-12);
    EXPECT_NEAR(p[5].x - origin.x, -11, 1e-12);
    for (const Point3d& q : p) EXPECT_NEAR(q.y, origin.y, 1e-12);

    // Full ratio: the whole length l; a negative force turns the arrow.
    ASSERT_TRUE(drawings::ForcePoints3d(-5, {0, 0, 1}, 1, origin, 10, 100, p));
    EXPECT_NEAR(p[4].z - origin.z, -111, 1e-9);

    ASSERT_TRUE(drawings::ForcePoints3d(5, {0, 1, 0}, 0.5, origin, 10, 100, p));
    EXPECT_NEAR(p[4].y - origin.y, -(L + 11), 1e-4);
    EXPECT_NEAR(p[3].x - origin.x, 11, 1e-12);  // r = x for q = 1
}

// F = 0: len 0 and no sense; all nine points on the line across the axis
// through the point of application, from -1.1 w to 1.1 w.
TEST_F(SymbolsTest, ZeroForceCollapsesAcrossTheAxis) {
    std::array<Point3d, 9> p{};
    ASSERT_TRUE(drawings::ForcePoints3d(0, {1, 0, 0}, 0, origin, 10, 100, p));
    for (const Point3d& q : p) {
        EXPECT_DOUBLE_EQ(q.x, origin.x);  // q = 0
        EXPECT_DOUBLE_EQ(q.z, origin.z);
        EXPECT_LE(std::fabs(q.y - origin.y), 11 + 1e-12);
    }
    EXPECT_NEAR(p[3].y - origin.y, 11, 1e-12);
}

TEST_F(SymbolsTest, DirectionWithoutComponentDrawsNothing) {
    std::array<Point3d, 9> f{};
    std::array<Point3d, 2> m{};
    std::array<Point3d, 7> s{};
    std::array<Point3d, 20> a{};
    EXPECT_FALSE(drawings::ForcePoints3d(5, {0, 0, 0}, 1, origin, 10, 100, f));
    EXPECT_FALSE(drawings::MarkPoints3d({0, 0, 0}, origin, m));
    EXPECT_FALSE(drawings::SupportPoints3d({0, 0, 0}, origin, 10, 20, s));
    EXPECT_FALSE(drawings::MomentPoints3d(1, {0, 0, 0}, origin, a, 800));
}

TEST_F(SymbolsTest, MarkSupportAndMoment) {
    // Mark along z: (0, 0) and (0, -50) on (z, x).
    std::array<Point3d, 2> m{};
    ASSERT_TRUE(drawings::MarkPoints3d({0, 0, 1}, origin, m));
    EXPECT_DOUBLE_EQ(m[1].x - origin.x, -50);
    EXPECT_DOUBLE_EQ(m[1].z, origin.z);
    // Support along y pointing down (c = -1): the block's far side at y - 20.
    std::array<Point3d, 7> s{};
    ASSERT_TRUE(drawings::SupportPoints3d({0, -1, 0}, origin, 10, 20, s));
    EXPECT_DOUBLE_EQ(s[2].y - origin.y, -20);
    EXPECT_DOUBLE_EQ(s[2].x - origin.x, 5);
    // Moment about x with size 800: rho 100; point k at 3 pi / 2 + k pi / 20:
    // k = 10 (index 9) is theta = 2 pi: (0, -100 sin, -100 cos) = (0, 0, -100).
    // k = 20 (index 19) is 5 pi / 2: (0, -100, 0).
    std::array<Point3d, 20> a{};
    ASSERT_TRUE(drawings::MomentPoints3d(1, {1, 0, 0}, origin, a, 800));
    EXPECT_NEAR(a[9].y - origin.y, 0, 1e-9);
    EXPECT_NEAR(a[9].z - origin.z, -100, 1e-9);
    EXPECT_NEAR(a[19].y - origin.y, -100, 1e-9);
    for (const Point3d& q : a) EXPECT_DOUBLE_EQ(q.x, origin.x);
    // About z: (rho sin, dir rho cos, 0): index 9 at (0, 100, 0).
    ASSERT_TRUE(drawings::MomentPoints3d(1, {0, 0, 1}, origin, a, 800));
    EXPECT_NEAR(a[9].y - origin.y, 100, 1e-9);
    EXPECT_NEAR(a[19].x - origin.x, 100, 1e-9);
}

// The mapping: x * scale - x0 with the kept single-precision scale and whole
// offsets: (10, 20) at scale 1.5, offsets (-7, 4) -> (22, 26).
TEST_F(SymbolsTest, SegmentsAreMappedWithTheKeptScale) {
    Identity(1.5f, -7, 4);
    std::array<Point3d, 2> seg = {Point3d{10, 20, 0}, Point3d{0, 0, 9}};
    drawings::ProjectSegment3d(seg);
    EXPECT_DOUBLE_EQ(seg[0].x, 22);
    EXPECT_DOUBLE_EQ(seg[0].y, 26);
    EXPECT_DOUBLE_EQ(seg[1].x, 7);
    EXPECT_DOUBLE_EQ(seg[1].z, 9);
}

}  // namespace
