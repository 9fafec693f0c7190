// Outline points of the section shapes, by hand from the offsets
// W1 = s b1, W2 = s b2, Hc = s (b1 + tw) / 2, Dc = s (b1 - tw) / 2, T1 = s t1,
// HT = s (hw + t1), HTT = s (hw + t1 + t2), HT2 = s (hw + 2 t1), F = HT - T1.
#include "drawings/geometry/outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/section_records.h"

namespace {

using drawings::Point3d;
using drawings::TPoint;
using sectiondata::SectionRecord;

using testing_support::PlateSection;

// Web 300 x 10, flange 1 200 x 20, flange 2 100 x 16, s = 0.5, X = -100,
// XB = -70, Y = 5: W1 100, W2 50, Hc 52.5, Dc 47.5, T1 10, HT 160, HTT 168.
// Cut towards zero: -100 + 52.5 = -47.5 -> -47, -100 + 47.5 = -52.5 -> -52.
TEST(Outlines, WeldedISectionCutTowardsZero) {
    std::array<TPoint, 13> out{};
    drawings::PointsWeldDvutavr(5, -70, -100, PlateSection(10, 300, 200, 20, 100, 16), 0.5f, out);
    const std::array<TPoint, 13> expected = {{{-100, 5},
                                              {0, 5},
                                              {0, 15},
                                              {-47, 15},
                                              {-47, 165},
                                              {-20, 165},
                                              {-20, 173},
                                              {-70, 173},
                                              {-70, 165},
                                              {-52, 165},
                                              {-52, 15},
                                              {-100, 15},
                                              {-100, 5}}};
    EXPECT_EQ(out, expected);
    std::array<TPoint, 13> same{};
    drawings::PointsDvutavr(5, -70, -100, PlateSection(10, 300, 200, 20, 100, 16), 0.5f, same);
    EXPECT_EQ(same, expected);
}

// r = 0: A = 0 and each fillet's corner three times; the outline closes.
// With r = 10 at s = 1: A = RoundTo(10 - 10 cos(45 / 57.3)) = RoundTo(2.93) = 3.
TEST(Outlines, RolledISectionFillets) {
    const SectionRecord sect = PlateSection(6, 180, 100, 8, 100, 8);  // Hc 53, Dc 47, HT 188, HT2 196
    std::array<TPoint, 21> out{};
    drawings::PointsDvutavrR(0, 0, 0, sect, 0, 1.0f, out);
    EXPECT_EQ(out[0], out[20]);
    for (const int first : {3, 6, 13, 16}) {
        EXPECT_EQ(out[first], out[first + 1]) << first;
        EXPECT_EQ(out[first], out[first + 2]) << first;
    }
    EXPECT_EQ(out[3], (TPoint{53, 8}));
    EXPECT_EQ(out[6], (TPoint{53, 188}));
    EXPECT_EQ(out[10], (TPoint{100, 196}));
    EXPECT_EQ(out[16], (TPoint{47, 8}));

    drawings::PointsDvutavrR(0, 0, 0, sect, 10, 1.0f, out);
    EXPECT_EQ(out[3], (TPoint{63, 8}));
    EXPECT_EQ(out[4], (TPoint{56, 11}));
    EXPECT_EQ(out[5], (TPoint{53, 18}));
    EXPECT_EQ(out[7], (TPoint{56, 185}));
    EXPECT_EQ(out[14], (TPoint{44, 185}));
    EXPECT_EQ(out[18], (TPoint{37, 8}));
}

// Tee: stem 90 x 6, flange 100 x 10, r 8, s 1: Hc 53, Dc 47, T1 10, HT 100,
// F 90, R 8, A = RoundTo(8 - 8 cos(45 / 57.3)) = RoundTo(2.34) = 2. Flag 1 is
// flag 0 mirrored about mid-height (y -> 100 - y), the stem first.
TEST(Outlines, TeeFlagsAreMirrorImages) {
    const SectionRecord tee = PlateSection(6, 90, 100, 10, 100, 10);
    std::array<TPoint, 13> top{}, bottom{};
    drawings::PointsTavrR(0, 0, 0, tee, 8, 1.0f, top, 0);
    drawings::PointsTavrR(0, 0, 0, tee, 8, 1.0f, bottom, 1);
    const std::array<TPoint, 13> flangeUp = {{{0, 0},
                                              {100, 0},
                                              {100, 10},
                                              {61, 10},
                                              {55, 12},
                                              {53, 18},
                                              {53, 100},
                                              {47, 100},
                                              {47, 18},
                                              {45, 12},
                                              {39, 10},
                                              {0, 10},
                                              {0, 0}}};
    const std::array<TPoint, 13> stemUp = {{{47, 0},
                                            {53, 0},
                                            {53, 82},
                                            {55, 88},
                                            {61, 90},
                                            {100, 90},
                                            {100, 100},
                                            {0, 100},
                                            {0, 90},
                                            {39, 90},
                                            {45, 88},
                                            {47, 82},
                                            {47, 0}}};
    EXPECT_EQ(top, flangeUp);
    EXPECT_EQ(bottom, stemUp);
    for (const TPoint& p : top) {
        const TPoint mirrored{p.X, 100 - p.Y};
        EXPECT_NE(std::find(bottom.begin(), bottom.end(), mirrored), bottom.end()) << p.X << "," << p.Y;
    }

    std::array<TPoint, 9> plain{};
    drawings::PointsTavr(0, 0, 0, tee, 1.0f, plain);
    EXPECT_EQ(plain,
              (std::array<TPoint, 9>{
                  {{0, 0}, {100, 0}, {100, 10}, {53, 10}, {53, 100}, {47, 100}, {47, 10}, {0, 10}, {0, 0}}}));
}

TEST(Outlines, ThreeDimensionalSections) {
    // Welded: flange 2 (100) centred on flange 1 (200): XB = 50.
    std::array<Point3d, 13> weld{};
    drawings::PointsWeldDvutavr3d(PlateSection(10, 300, 200, 20, 100, 16), weld);
    EXPECT_DOUBLE_EQ(weld[3].x, 105);
    EXPECT_DOUBLE_EQ(weld[5].x, 150);
    EXPECT_DOUBLE_EQ(weld[6].y, 336);
    EXPECT_DOUBLE_EQ(weld[7].x, 50);
    EXPECT_DOUBLE_EQ(weld[9].x, 95);
    // Rolled, r 10: A = RoundTo(2.9287, 2) = 2.93, not cut to pixels.
    std::array<Point3d, 21> rolled{};
    drawings::PointsDvutavr3d(PlateSection(6, 180, 100, 8, 100, 8), 10, rolled);
    EXPECT_DOUBLE_EQ(rolled[4].x, 53 + 2.93);
    EXPECT_DOUBLE_EQ(rolled[4].y, 8 + 2.93);
    EXPECT_DOUBLE_EQ(rolled[10].y, 196);
    // The composed beam's tee rounds its fillet point to whole mm: A = 2.
    std::array<Point3d, 13> tee{};
    drawings::PointsComp3d(PlateSection(6, 90, 100, 10, 100, 10), 8, tee, 1);
    EXPECT_DOUBLE_EQ(tee[3].x, 55);
    EXPECT_DOUBLE_EQ(tee[3].y, 88);
}

// bp = a: the plate is flush with both edges of its face.
TEST(Outlines, PlateFlushWithItsFace) {
    std::array<Point3d, 27> pts{};
    drawings::PointsPlate(200, 320, 12, 200, 21, pts, 0);
    const double below[5][2] = {{0, 320}, {200, 320}, {200, 332}, {0, 332}, {0, 320}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(pts[21 + i].x, below[i][0]);
        EXPECT_DOUBLE_EQ(pts[21 + i].y, below[i][1]);
    }
    drawings::PointsPlate(200, 320, 12, 100, 0, pts, 1);  // above y = 0, centred: 50 .. 150
    const double above[5][2] = {{50, 0}, {150, 0}, {150, -12}, {50, -12}, {50, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(pts[i].x, above[i][0]);
        EXPECT_DOUBLE_EQ(pts[i].y, above[i][1]);
    }
    // Five places past the end: nothing written.
    pts[26] = {7, 7, 7};
    drawings::PointsPlate(200, 0, 12, 200, 23, pts, 0);
    EXPECT_DOUBLE_EQ(pts[26].x, 7);
}

// Tube 200 x 100, R 12, d 4, inset 5: the middle corner points lie at
// d + 0.7 e = 7.5 from both faces.
TEST(Outlines, RectangularTube) {
    std::array<Point3d, 13> t{};
    drawings::PointsRectTube(200, 100, 12, 4, 5, t);
    EXPECT_DOUBLE_EQ(t[0].x, 5);
    EXPECT_DOUBLE_EQ(t[0].y, 12);
    EXPECT_DOUBLE_EQ(t[2].x, 7.5);
    EXPECT_DOUBLE_EQ(t[2].y, 192.5);
    EXPECT_DOUBLE_EQ(t[5].x, 92.5);
    EXPECT_DOUBLE_EQ(t[9].x, 88);
    EXPECT_DOUBLE_EQ(t[9].y, 5);
    EXPECT_DOUBLE_EQ(t[12].x, t[0].x);
    EXPECT_DOUBLE_EQ(t[12].y, t[0].y);
}

// 60 points of radius 100 - 0, 6 degrees apart from (0, r); point 15 at 90
// degrees (r, 0), point 30 at (0, -r); then (0, r) again and the centre.
TEST(Outlines, CircleOfSixtyPoints) {
    std::vector<Point3d> c(62, Point3d{-1, -1, -1});
    drawings::PointsCircle(60, 100, 0, c);
    for (int i = 0; i < 60; ++i) EXPECT_NEAR(std::hypot(c[i].x, c[i].y), 100, 1e-9) << i;
    EXPECT_DOUBLE_EQ(c[0].y, 100);
    EXPECT_NEAR(c[15].x, 100, 1e-9);
    EXPECT_NEAR(c[15].y, 0, 1e-9);
    EXPECT_NEAR(c[30].y, -100, 1e-9);
    EXPECT_DOUBLE_EQ(c[60].x, 0);
    EXPECT_DOUBLE_EQ(c[60].y, 100);
    EXPECT_DOUBLE_EQ(c[61].x, 0);
    EXPECT_DOUBLE_EQ(c[61].y, 0);
    // Too few places: nothing written.
    std::vector<Point3d> small(61, Point3d{-1, -1, -1});
    drawings::PointsCircle(60, 100, 0, small);
    EXPECT_DOUBLE_EQ(small[0].x, -1);
}

// Quarter arc of radius 50 from 90 degrees in 2 steps: 90, 135, 180 degrees.
TEST(Outlines, ArcPoints) {
    std::vector<Point3d> a(3);
    drawings::ArcPoints(2, a, 50, 90, 90);
    EXPECT_NEAR(a[0].x, 0, 1e-9);
    EXPECT_NEAR(a[0].y, 50, 1e-9);
    EXPECT_NEAR(a[1].x, -50 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(a[2].x, -50, 1e-9);
    EXPECT_NEAR(a[2].y, 0, 1e-9);
}

}  // namespace
