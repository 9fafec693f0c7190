// Pixel conversion, the direction function, the arrow shape and the
// dimension line, with the expected points worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawings/geometry/arrow.h"
#include "drawings/geometry/dim_line.h"

namespace {

using drawings::TPoint;

TEST(ToPixel, CutsTowardsZeroAndHoldsTheRange) {
    EXPECT_EQ(drawings::ToPixel(2.7), 2);
    EXPECT_EQ(drawings::ToPixel(-2.7), -2);
    EXPECT_EQ(drawings::ToPixel(1e300), drawings::kPixelLimit);
    EXPECT_EQ(drawings::ToPixel(-1e300), -drawings::kPixelLimit);
    EXPECT_EQ(drawings::ToPixel(std::numeric_limits<double>::infinity()), drawings::kPixelLimit);
    EXPECT_EQ(drawings::ToPixel(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(AngleDeg, FoldsTheQuadrant) {
    EXPECT_EQ(drawings::AngleDeg(1, 0), 90);
    EXPECT_EQ(drawings::AngleDeg(-1, 0), 90);
    EXPECT_EQ(drawings::AngleDeg(1, -1e-12), -90);
    EXPECT_NEAR(drawings::AngleDeg(1, 1), 45, 1e-12);
    // (b, a) = (-1, 1) lies in the second quadrant; the fold gives -45.
    EXPECT_NEAR(drawings::AngleDeg(1, -1), -45, 1e-12);
}

struct ArrowCase {
    const char* what;
    int x1, y1, x2, y2, head;
    std::array<TPoint, 4> headPolygon;
};

// Head half-width offsets w = trunc(cos/sin(phi + pi/2) * h * 0.3), base at
// distance L - h from the tail:
// - to the right, L 20, h 10: phi 0, w (0, 3), base (10, 0);
// - to the left the fold gives phi 0 as well: base (10, 0), corners in the
//   same order as to the right, so swapped relative to the direction;
// - (30, 40), L 50, h 10: phi 53.13 deg, w (trunc(-0.8 * 3), trunc(0.6 * 3)) =
//   (-2, 1), base (trunc(30 * 40 / 50), trunc(40 * 40 / 50)) = (24, 32);
// - head 20 on an arrow 10 long: h = 10, base at the tail;
// - P1 = P2: L 0, h 0, every point at P1.
const ArrowCase kArrows[] = {
    {"right", 0, 0, 20, 0, 10, {{{10, 3}, {20, 0}, {10, -3}, {10, 3}}}},
    {"left", 20, 0, 0, 0, 10, {{{10, 3}, {0, 0}, {10, -3}, {10, 3}}}},
    {"slanted", 0, 0, 30, 40, 10, {{{22, 33}, {30, 40}, {26, 31}, {22, 33}}}},
    {"head longer than the arrow", 0, 0, 10, 0, 20, {{{0, 3}, {10, 0}, {0, -3}, {0, 3}}}},
    {"no length", 5, 5, 5, 5, 10, {{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}},
};

TEST(Arrow, ShaftAndHeadByHand) {
    for (const ArrowCase& t : kArrows) {
        SCOPED_TRACE(t.what);
        drawings::ArrowShape a;
        drawings::Init_arrow(a, {t.x1, t.y1, t.x2, t.y2}, 0, t.head);
        drawings::Calc_arrow(a);
        const TPoint p1{t.x1, t.y1}, p2{t.x2, t.y2};
        EXPECT_EQ(a.shaft, (std::array<TPoint, 3>{p1, p2, p1}));
        EXPECT_EQ(a.headPolygon, t.headPolygon);
    }
}

struct DimCase {
    const char* what;
    int x1, y1, x2, y2, vertical, side;
    const char* text;
    int offset, level, dx, dy;
    TPoint c1, c2, text_corner;
};

// b = 20 level + offset. Horizontal: C at y + side b - 4 side, text at
// (mid x - 5 or - 10, C.y - 14). Vertical: C at x + side (b + 5) - 4 side,
// text at (C.x - 12 for side -1 or + 3, mid y - 5 + 6 (level - 1)).
const DimCase kDims[] = {
    {"below, 2 characters", 10, 100, 110, 100, 0, 1, "12", 0, 1, 0, 0, {10, 116}, {110, 116}, {55, 102}},
    {"below, 3 characters", 10, 100, 110, 100, 0, 1, "120", 0, 1, 0, 0, {10, 116}, {110, 116}, {50, 102}},
    {"below, Cyrillic 2 characters",
     10,
     100,
     110,
     100,
     0,
     1,
     "мм",
     0,
     1,
     0,
     0,
     {10, 116},
     {110, 116},
     {55, 102}},
    {"above, level 2", 10, 100, 110, 100, 0, -1, "12", 0, 2, 0, 0, {10, 64}, {110, 64}, {55, 50}},
    {"side 0", 10, 100, 110, 100, 0, 0, "12", 0, 1, 0, 0, {10, 100}, {110, 100}, {55, 86}},
    {"right", 200, 10, 200, 110, 1, 1, "12", 0, 1, 0, 0, {221, 10}, {221, 110}, {224, 55}},
    {"left", 200, 10, 200, 110, 1, -1, "12", 0, 1, 0, 0, {179, 10}, {179, 110}, {167, 55}},
    {"right, level 2, moved", 200, 10, 200, 110, 1, 1, "12", 0, 2, 2, -3, {241, 10}, {241, 110}, {246, 58}},
    {"right, offset 10", 200, 10, 200, 110, 1, 1, "12", 10, 1, 0, 0, {231, 10}, {231, 110}, {234, 55}},
};

TEST(DimLine, LinesTicksAndTextCorner) {
    for (const DimCase& t : kDims) {
        SCOPED_TRACE(t.what);
        const drawings::DimLineShape d = drawings::DimLineGeometry(t.x1, t.y1, t.x2, t.y2, t.vertical, t.side,
                                                                   t.text, t.offset, t.level, t.dx, t.dy);
        const TPoint p1{t.x1, t.y1}, p2{t.x2, t.y2};
        EXPECT_EQ(d.segments[0][0], p1);
        EXPECT_EQ(d.segments[1][0], p2);
        // The extension lines reach 4 px past the dimension line.
        if (t.vertical == 0) {
            EXPECT_EQ(d.segments[0][1], (TPoint{t.c1.X, t.c1.Y + 4 * t.side}));
            EXPECT_EQ(d.segments[1][1], (TPoint{t.c2.X, t.c2.Y + 4 * t.side}));
        } else {
            EXPECT_EQ(d.segments[0][1], (TPoint{t.c1.X + 4 * t.side, t.c1.Y}));
            EXPECT_EQ(d.segments[1][1], (TPoint{t.c2.X + 4 * t.side, t.c2.Y}));
        }
        EXPECT_EQ(d.segments[2], (std::array<TPoint, 2>{t.c1, t.c2}));
        // Both ticks "/".
        EXPECT_EQ(d.segments[3],
                  (std::array<TPoint, 2>{{{t.c1.X + 3, t.c1.Y - 3}, {t.c1.X - 3, t.c1.Y + 3}}}));
        EXPECT_EQ(d.segments[4],
                  (std::array<TPoint, 2>{{{t.c2.X + 3, t.c2.Y - 3}, {t.c2.X - 3, t.c2.Y + 3}}}));
        EXPECT_EQ(d.text, t.text_corner);
    }
}

}  // namespace
