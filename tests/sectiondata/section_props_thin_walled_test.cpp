// Thin-walled sections: polylines of the mid-line against the closed forms of
// thin-walled beam theory, bent profiles, angle-type sections and the
// dispatch by the record's kind byte.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/thin_walled.h"
#include "tests/sectiondata/section_props_test_util.h"
#include "tests/support/scripted_message_boxes.h"

using namespace sectiondata;
using section_props_test::ExpectZeroed;
using section_props_test::Stale;
using testing_support::ScriptedMessageBoxes;

namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
const char* const kCaption = "Вычисление геометрических параметров сечения ";
const char* const kNotHandled = "Get_param_sect_prof (1):Профиль не обрабатывается";
const char* const kBadBent = "Get_param_sect_bent:Программная ошибка. Недопустимые размеры сечения";

// Lipped channel (kind 30): mid-line height 200, flanges 80, lips 20, wall 2.
SectionRecord LippedChannel(double r, int kind = 30) {
    SectionRecord s;
    s.kind = static_cast<std::uint8_t>(kind);
    s.tw = 2;
    s.hw = 200;
    s.b1 = 80;
    s.t1 = 20;
    s.b2 = r;
    s.extra3 = 80;
    s.group = -1;
    s.index = -1;
    s.filled = 1;
    return s;
}

}  // namespace

// Plain channel, mid-line h = 200, b = 80, t = 4 (web at u = 0, flanges to
// the right). Closed forms: A = (h + 2b)·t = 1440; centroid u = b²t/A =
// 17.778; I about the vertical axis = 910222.2, about the horizontal axis
// t·h³/12 + 2·b·t·(h/2)² = 9066666.7; shear centre behind the web at
// e = 3b²/(6b + h) = 28.235; warping constant t·b³·h²/12·(3b + 2h)/(6b + h) =
// 6425098039; It = Σ t³·L/3 = 7680.
TEST(Polyline, PlainChannelAgainstClosedForms) {
    const std::vector<double> u = {80, 0, 0, 80}, v = {100, 100, -100, -100}, t = {0, 4, 4, 4};
    SectionProps p;
    ASSERT_EQ(PolylineSectionProps(u, v, t, 200, 3, p), kPropsOk);
    EXPECT_DOUBLE_EQ(p.A, 1440);
    EXPECT_DOUBLE_EQ(p.z0, 17.78);
    EXPECT_DOUBLE_EQ(p.y0, 100);
    EXPECT_EQ(p.Ix, 910222);
    EXPECT_EQ(p.Iy, 9066667);
    EXPECT_EQ(p.Ixy, 0);
    EXPECT_EQ(p.It, 7680);
    EXPECT_DOUBLE_EQ(p.zsc, -28.24);
    EXPECT_DOUBLE_EQ(p.ysc, 100);
    EXPECT_NEAR(p.Iw, 6425098039, 1.0);
    EXPECT_DOUBLE_EQ(p.Alpha, 0);
    EXPECT_EQ(p.I1, 9066667);
    EXPECT_EQ(p.I2, 910222);
    // Moduli: I1 over the extreme fibres ±100, I2 over 62.222 and 17.778.
    EXPECT_NEAR(p.W1, 90666.67, 0.01);
    EXPECT_NEAR(p.W2, 90666.67, 0.01);
    EXPECT_NEAR(p.W3, 910222.2 / 62.2222, 0.1);
    EXPECT_NEAR(p.W4, 910222.2 / 17.7778, 0.1);
}

// Z-section, mid-line h = 200, b = 80, t = 4 (flanges to either side): the
// shear centre is the centroid; product 2·(80·4)·40·100 = 2.56e6; principal
// moments by Mohr's circle 5216000 ± sqrt(3850667² + 2560000²) =
// 9839985 and 592015, at 0.5·atan(2·2.56e6/7701333) = 0.29336 rad; warping
// constant t·b³·h²/12·(b + 2h)/(2b + h) = 9102222222.
TEST(Polyline, ZSectionPrincipalAxes) {
    const std::vector<double> u = {80, 0, 0, -80}, v = {100, 100, -100, -100}, t = {0, 4, 4, 4};
    SectionProps p;
    ASSERT_EQ(PolylineSectionProps(u, v, t, 200, 3, p), kPropsOk);
    EXPECT_EQ(p.Ixy, 2560000);
    EXPECT_NEAR(std::fabs(p.Alpha), 0.29336, 1e-5);
    EXPECT_EQ(p.I1, 9839985);
    EXPECT_EQ(p.I2, 592015);
    EXPECT_DOUBLE_EQ(p.zsc, 0);
    EXPECT_DOUBLE_EQ(p.ysc, 100);
    EXPECT_NEAR(p.Iw, 9102222222, 1.0);
}

// Degenerate polylines stay finite: an equal-leg angle has equal second
// moments (the principal axes at 45°: 2083333 ± 1250000, shear centre at the
// heel), a straight strip has no warping to place its shear centre by.
TEST(Polyline, DegenerateShapesStayFinite) {
    SectionProps p;
    ASSERT_EQ(PolylineSectionProps(std::vector<double>{0, 0, 100}, std::vector<double>{100, 0, 0},
                                   std::vector<double>{0, 10, 10}, 100, 2, p),
              kPropsOk);
    EXPECT_NEAR(std::fabs(p.Alpha), std::numbers::pi / 4, 1e-12);
    EXPECT_EQ(p.I1, 3333333);
    EXPECT_EQ(p.I2, 833333);
    EXPECT_NEAR(p.zsc, 0, 1e-9);
    EXPECT_NEAR(p.ysc, 50, 1e-9);

    ASSERT_EQ(PolylineSectionProps(std::vector<double>{0, 0}, std::vector<double>{-50, 50},
                                   std::vector<double>{0, 6}, 100, 1, p),
              kPropsOk);
    EXPECT_DOUBLE_EQ(p.zsc, 0);
    EXPECT_DOUBLE_EQ(p.ysc, 50);
    for (double x : {p.W1, p.W2, p.W3, p.W4, p.Iw, p.I1, p.I2, p.Alpha}) EXPECT_TRUE(std::isfinite(x));

    for (int n : {0, 2}) {
        SectionProps q = Stale();
        EXPECT_EQ(PolylineSectionProps(std::vector<double>{0, 0}, std::vector<double>{0, 100},
                                       std::vector<double>{0, 0}, 100, n, q),
                  kPropsInvalidDimensions);
        ExpectZeroed(q);
    }
    SectionProps q = Stale();
    EXPECT_EQ(PolylineSectionProps(std::vector<double>{0, 0}, std::vector<double>{0, 100},
                                   std::vector<double>{0, 0}, 100, 1, q),
              kPropsInvalidDimensions);  // no thickness, no area
    ExpectZeroed(q);
}

// Lipped channel, sharp corners (r = 0). By hand (mid-line): A = (200 + 160 +
// 40)·2 = 800; centroid u = 24; I about the vertical axis 230400 + 2·(2·80³/12
// + 160·16²) + 2·40·56² = 733866.7 -> 733900; about the horizontal axis
// 2·200³/12 + 2·160·100² + 2·40·(80² + 80·100 + 100²)/3 = 5184000; shear
// centre m = b·t·(6ch² + 3bh² - 8c³)/(12·Ix) = 36.87 behind the web;
// It = 2³·400/3 = 1066.7 -> 1070.
TEST(BentProfile, LippedChannelWithSharpCorners) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    bool sharp = false;
    ASSERT_EQ(Get_param_sect_bent(LippedChannel(0), p, sharp), kPropsOk);
    EXPECT_TRUE(sharp);
    EXPECT_EQ(p.A, 800);
    EXPECT_EQ(p.Ix, 733900);
    EXPECT_EQ(p.Iy, 5184000);
    EXPECT_EQ(p.It, 1070);
    EXPECT_DOUBLE_EQ(p.z0, 24);
    EXPECT_DOUBLE_EQ(p.zsc, -36.87);
    EXPECT_DOUBLE_EQ(p.H, 200);
    EXPECT_DOUBLE_EQ(p.B, 80);
    EXPECT_NEAR(p.k1, 200.0 / 360, 1e-12);
    EXPECT_NEAR(p.k2, 160.0 / 360, 1e-12);
    EXPECT_DOUBLE_EQ(p.Sb1, 2 * 80 * 100 + 100 * 2 * 80);
    EXPECT_DOUBLE_EQ(p.Sb2, 180 * 2 * 20 + 2 * 200 * 200 / 2 + 32000);
    EXPECT_DOUBLE_EQ(p.P1y, 80);
    EXPECT_DOUBLE_EQ(p.P1z, -100);
    EXPECT_DOUBLE_EQ(p.P4y, 80);
    EXPECT_DOUBLE_EQ(p.P4z, 100);

    // Through the entry point the two second moments are exchanged.
    SectionProps q;
    ASSERT_EQ(Get_param_sect_comm(30, LippedChannel(0), q), kPropsOk);
    EXPECT_EQ(q.Ix, 5184000);
    EXPECT_EQ(q.Iy, 733900);
}

// Bends of r = 10 on a wall of 2 (r/t = 5) are not sharp: mid-line radius 11,
// δ = 0.2929·11 = 3.222; flats 193.556, 73.556, 73.556 and 16.778; ω =
// 1.72·10/(2·16.778 + 193.556 + 2·73.556) = 0.046 -> 0.05: A·0.95 = 760,
// Ix·0.9 = 660480 -> 660500, Iy·0.9 = 4665600.
TEST(BentProfile, RoundedCornersReduceTheSection) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    bool sharp = true;
    ASSERT_EQ(Get_param_sect_bent(LippedChannel(10), p, sharp), kPropsOk);
    EXPECT_FALSE(sharp);
    EXPECT_EQ(p.A, 760);
    EXPECT_EQ(p.Ix, 660500);
    EXPECT_EQ(p.Iy, 4665600);
}

// A pair of channels back to back about the web line: A and Iy doubled, the
// second moment about the web line by parallel axes from each channel's
// centroid, 2·(733866.7 + 800·24²) = 2389333 -> 2389300; z0 on the web line.
TEST(BentProfile, PairOfChannels) {
    ScriptedMessageBoxes boxes;
    SectionProps single, pair;
    bool sharp;
    SectionRecord s = LippedChannel(0);
    ASSERT_EQ(Get_param_sect_bent(s, single, sharp), kPropsOk);
    s.flag2 = 1;
    ASSERT_EQ(Get_param_sect_bent(s, pair, sharp), kPropsOk);
    EXPECT_EQ(pair.A, 1600);
    EXPECT_EQ(pair.Iy, 10368000);
    EXPECT_EQ(pair.Ix, 2389300);
    EXPECT_DOUBLE_EQ(pair.z0, 0);
    EXPECT_DOUBLE_EQ(pair.Sb1, 2 * single.Sb1);
    EXPECT_DOUBLE_EQ(pair.Sb2, 2 * single.Sb2);
    EXPECT_NEAR(pair.Iw, 2 * single.Iw, 2e4);
}

// Lipped Z (kind 32): flanges on both sides, B = b + b'. Lipped channel with
// a web stiffener (kind 34) of flat part s = 40, depth e = 10 and k = 0: the
// mid-line is 20 + 80 + 80 + 10 + 40 + 10 + 80 + 80 + 20 = 420 long, A = 840,
// and with k = 0 no reduction for the bends (r = 10).
TEST(BentProfile, ZAndStiffenedChannel) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    bool sharp;
    ASSERT_EQ(Get_param_sect_bent(LippedChannel(0, 32), p, sharp), kPropsOk);
    EXPECT_DOUBLE_EQ(p.B, 160);
    EXPECT_DOUBLE_EQ(p.P1y, -80);
    EXPECT_EQ(p.A, 800);

    SectionRecord s = LippedChannel(10, 34);
    s.t2 = 40;
    s.extra1 = 10;
    s.extra4 = 0;
    ASSERT_EQ(Get_param_sect_bent(s, p, sharp), kPropsOk);
    EXPECT_FALSE(sharp);
    EXPECT_EQ(p.A, 840);

    // Sloped parts of 15: the bends now reduce the area.
    s.extra4 = 15;
    ASSERT_EQ(Get_param_sect_bent(s, p, sharp), kPropsOk);
    EXPECT_LT(p.A, 840);
}

TEST(BentProfile, RefusedRecords) {
    struct Case {
        const char* name;
        SectionRecord s;
    };
    SectionRecord noWall = LippedChannel(0);
    noWall.tw = 0;
    SectionRecord negativeFlange = LippedChannel(0);
    negativeFlange.b1 = -80;
    SectionRecord tallStiffener = LippedChannel(0, 34);
    tallStiffener.t2 = 150;
    tallStiffener.extra4 = 40;  // 150 + 2·40 > 200
    const Case cases[] = {
        {"no wall", noWall}, {"negative flange", negativeFlange}, {"tall stiffener", tallStiffener}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBoxes boxes;
        boxes.Expect(kBadBent, kCaption, kErrorBox);
        SectionProps p = Stale();
        bool sharp = true;
        EXPECT_EQ(Get_param_sect_bent(c.s, p, sharp), kPropsInvalidDimensions);
        EXPECT_FALSE(sharp);
        ExpectZeroed(p);
    }
    ScriptedMessageBoxes boxes;
    SectionRecord other = LippedChannel(0, 33);
    SectionProps p = Stale();
    bool sharp;
    EXPECT_EQ(Get_param_sect_bent(other, p, sharp), kPropsUnknownKind);
    ExpectZeroed(p);
}

// Equal angle 50 x 5 of ГОСТ 8509-93: A = 4.80 cm², Ix = 11.20 cm⁴, z0 =
// 1.42 cm, Ix0 = 17.77 and Iy0 = 4.63 cm⁴ (product about the leg axes
// (17.77 - 4.63)/2 = 6.57 cm⁴). Pairs with a gap of 10 mm by parallel axes:
// Iy = 2·112000 + 960·(5 + 14.2)² = 577894.4.
TEST(AngleSection, SingleAndPairedAngles) {
    SectionRecord s;
    s.kind = 21;
    s.hw = s.tw = 50;
    s.b1 = 5;
    s.t1 = s.b2 = 14.2;
    s.extra1 = 10;
    const AngleRowValues row{480, 112000, 112000, 65700};
    struct Case {
        std::uint8_t arrangement;
        double A, H, B, Ix, Iy, y0, z0;
    };
    const Case cases[] = {
        {2, 480, 50, 50, 112000, 112000, 14.2, 14.2},
        {0, 960, 50, 110, 224000, 577894.4, 14.2, 0},
        {1, 960, 110, 110, 577894.4, 577894.4, 55, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrangement));
        s.flag3 = c.arrangement;
        SectionProps p;
        ASSERT_EQ(AngleSectionProps(s, row, p), kPropsOk);
        EXPECT_DOUBLE_EQ(p.A, c.A);
        EXPECT_DOUBLE_EQ(p.H, c.H);
        EXPECT_DOUBLE_EQ(p.B, c.B);
        EXPECT_NEAR(p.Ix, c.Ix, 0.01);
        EXPECT_NEAR(p.Iy, c.Iy, 0.01);
        EXPECT_NEAR(p.y0, c.y0, 1e-5);
        EXPECT_NEAR(p.z0, c.z0, 1e-5);
        EXPECT_DOUBLE_EQ(p.It, 1.0);
        EXPECT_NEAR(p.P1y, c.y0 - c.H, 1e-5);
        EXPECT_DOUBLE_EQ(p.P3z, -c.B / 2);
    }
    s.flag3 = 2;
    SectionProps p;
    ASSERT_EQ(AngleSectionProps(s, row, p), kPropsOk);
    EXPECT_DOUBLE_EQ(p.Ixy, 65700);
    EXPECT_NEAR(p.k1, 50 * 5 / 480.0, 1e-12);

    // No area or an unknown arrangement: refused, never divided by.
    for (std::uint8_t arrangement : {std::uint8_t{2}, std::uint8_t{3}}) {
        s.flag3 = arrangement;
        SectionProps q = Stale();
        const AngleRowValues bad = arrangement == 2 ? AngleRowValues{0, 1, 1, 0} : row;
        EXPECT_EQ(AngleSectionProps(s, bad, q), kPropsInvalidDimensions);
        ExpectZeroed(q);
    }
}

// The record's own kind byte picks the computation: the same results as the
// entry point with the matching kind argument.
TEST(KindByte, DispatchMatchesTheEntryPoint) {
    ScriptedMessageBoxes boxes;
    auto record = [](std::uint8_t kind, double tw, double hw, double b1 = 0, double t1 = 0, double b2 = 0,
                     double t2 = 0) {
        SectionRecord s;
        s.kind = kind;
        s.tw = tw;
        s.hw = hw;
        s.b1 = b1;
        s.t1 = t1;
        s.b2 = b2;
        s.t2 = t2;
        s.group = s.index = -1;
        return s;
    };
    struct Case {
        SectionRecord s;
        int argument;
    };
    const Case cases[] = {
        {record(1, 8, 500, 300, 20, 300, 16), 1},
        {record(5, 20, 100), 5},
        {record(7, 8, 188, 200, 12), 7},
        {record(8, 5, 100), 2},
        {record(9, 50, 100, 4, 4), 3},
        {record(10, 5, 100), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.s.kind));
        SectionProps byKind, byArgument;
        ASSERT_EQ(Get_param_sect_prof(c.s, byKind), kPropsOk);
        ASSERT_EQ(Get_param_sect_comm(c.argument, c.s, byArgument), kPropsOk);
        EXPECT_EQ(byKind.A, byArgument.A);
        EXPECT_EQ(byKind.Ix, byArgument.Ix);
        EXPECT_EQ(byKind.Iy, byArgument.Iy);
        EXPECT_EQ(byKind.It, byArgument.It);
        EXPECT_DOUBLE_EQ(byKind.y0, byArgument.y0);
    }
    // Bent kinds keep their own axes here.
    SectionProps p;
    ASSERT_EQ(Get_param_sect_prof(LippedChannel(0), p), kPropsOk);
    EXPECT_EQ(p.Ix, 733900);
    // Argument 9 hands on to the record's kind byte.
    ASSERT_EQ(Get_param_sect_comm(9, record(9, 50, 100, 4, 4), p), kPropsOk);
    EXPECT_EQ(p.Ix, 1441259);
}

TEST(KindByte, RefusedKinds) {
    for (std::uint8_t kind : {0, 6, 29, 33, 40}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ScriptedMessageBoxes boxes;
        boxes.Expect(kNotHandled, kCaption, kErrorBox);
        SectionRecord s;
        s.kind = kind;
        s.tw = 5;
        s.hw = 100;
        SectionProps p = Stale();
        EXPECT_EQ(Get_param_sect_prof(s, p), kPropsUnknownKind);
        ExpectZeroed(p);
    }
    // An angle whose catalogue row does not exist (the catalogue may name
    // the unknown series first).
    ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    SectionRecord angle;
    angle.kind = 22;
    angle.group = 900;
    angle.index = 0;
    SectionProps p = Stale();
    EXPECT_EQ(Get_param_sect_prof(angle, p), kPropsRowNotFound);
    ExpectZeroed(p);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().text,
              "Get_param_sect_prof:Программная ошибка. Номер группы и/или номер профиля уголка неверны");
    EXPECT_EQ(boxes.Shown().back().caption, kCaption);
}
