// Properties of welded I-sections, perforated webs and net sections, checked
// against hand calculations of the plates.
#include "sectiondata/section_props_i.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/sectiondata/section_props_test_util.h"
#include "tests/support/scripted_message_boxes.h"

using namespace sectiondata;
using section_props_test::ExpectZeroed;
using section_props_test::Stale;
using testing_support::ScriptedMessageBoxes;

namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
const char* const kCaption = "Вычисление геометрических параметров сечения ";

SectionRecord Welded(double b1, double t1, double tw, double hw, double b2, double t2) {
    SectionRecord s;
    s.tw = tw;
    s.hw = hw;
    s.b1 = b1;
    s.t1 = t1;
    s.b2 = b2;
    s.t2 = t2;
    s.group = -1;
    s.index = -1;
    s.kind = 1;
    s.filled = 1;
    return s;
}

}  // namespace

// The two welded sections of the default welded frame: flanges 300 x 20, web
// 500 x 8, then flange 2 reduced to 16 mm. Hand values from the plates:
//   symmetric: A = 2·6000 + 4000; y0 = 270; Ix = 8·500³/12 + 2·(300·20³/12 + 6000·260²);
//   Iy = 500·8³/12 + 2·20·300³/12; It = 1.29/3·(500·8³ + 2·300·20³);
//   Sx = 6000·260 + 8·250²/2; ysc = 10 + 520·(20·300³/12)/Iy.
//   t2 = 16: y0 = 3674400/14800 = 248.27 -> 248.3 before Ix;
//   It = 1.25/3·(500·8³ + 300·16³ + 300·20³); ysc = 10 + 518·(16·300³/12)/Iy.
TEST(WeldedISection, DefaultFrameSections) {
    ScriptedMessageBoxes boxes;
    struct Case {
        double t2, A, H, y0, Ix, Iy, It, Sx, SxF1, SxF2, hf, ysc;
    };
    const Case cases[] = {
        {20, 16000, 540, 270.0, 894933333, 90021333, 2174080, 1810000, 1560000, 1560000, 520, 269.9},
        {16, 14800, 536, 248.3, 801754665, 81021333, 1618667, 0, 0, 0, 518, 240.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t2);
        SectionProps p;
        ASSERT_EQ(Get_param_sect(Welded(300, 20, 8, 500, 300, c.t2), p), kPropsOk);
        EXPECT_EQ(p.A, c.A);
        EXPECT_DOUBLE_EQ(p.H, c.H);
        EXPECT_NEAR(p.y0, c.y0, 1e-9);
        EXPECT_EQ(p.Ix, c.Ix);
        EXPECT_EQ(p.Iy, c.Iy);
        EXPECT_EQ(p.It, c.It);
        EXPECT_DOUBLE_EQ(p.hf, c.hf);
        EXPECT_NEAR(p.ysc, c.ysc, 1e-9);
        EXPECT_DOUBLE_EQ(p.B, 300);
        EXPECT_DOUBLE_EQ(p.z0, 150);
        if (c.Sx > 0) {
            EXPECT_EQ(p.Sx, c.Sx);
            EXPECT_EQ(p.SxF1, c.SxF1);
            EXPECT_EQ(p.SxF2, c.SxF2);
        }
    }
}

// A monosymmetric section with unequal flanges: flange 1 200 x 12, web
// 400 x 8, flange 2 300 x 16 (H = 428). By hand:
//   A = 2400 + 3200 + 4800 = 10400
//   y0 = (2400·6 + 3200·212 + 4800·420)/10400 = 260.46 -> 260.5
//   Ix about y0 = 260.5: 200·12³/12 + 2400·254.5² + 8·400³/12 + 3200·48.5²
//        + 300·16³/12 + 4800·159.5² = 327886866.7 (the exact centroid gives
//        327886851.3; the 0.04 mm shift adds A·0.0385² = 15.4)
//   Iy = 12·200³/12 + 400·8³/12 + 16·300³/12 = 44017066.7
//   shear centre from the mid-plane of flange 1 at hf·I2/Iy = 414·36e6/44017067
//        = 338.59, from the top 344.59 -> 344.6
//   It = 1.25/3·(400·8³ + 300·16³ + 200·12³) = 741333.3
//   Sx = 2400·254.5 + 8·248.5²/2 = 857809; SxF1 = 610800; SxF2 = 4800·159.5 = 765600
//   k1 = 0.38·(400/200)^0.45 - 0.1 = 0.41910
TEST(WeldedISection, UnequalFlangesByHand) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    ASSERT_EQ(Get_param_sect(Welded(200, 12, 8, 400, 300, 16), p), kPropsOk);
    EXPECT_EQ(p.A, 10400);
    EXPECT_DOUBLE_EQ(p.H, 428);
    EXPECT_NEAR(p.y0, 260.5, 1e-9);
    EXPECT_EQ(p.Ix, 327886867);
    EXPECT_EQ(p.Iy, 44017067);
    EXPECT_EQ(p.It, 741333);
    EXPECT_NEAR(p.ysc, 344.6, 1e-9);
    EXPECT_DOUBLE_EQ(p.zsc, 150);
    EXPECT_DOUBLE_EQ(p.B, 300);
    EXPECT_DOUBLE_EQ(p.hf, 414);
    EXPECT_NEAR(p.yF1, 254.5, 1e-9);
    EXPECT_EQ(p.Sx, 857809);
    EXPECT_EQ(p.SxF1, 610800);
    EXPECT_EQ(p.SxF2, 765600);
    EXPECT_NEAR(p.k1, 0.41910, 1e-5);
    EXPECT_DOUBLE_EQ(p.k2, 0.5);
    // Stress points relative to the centroid: 1, 2 at the face of flange 2
    // (428 - 260.5 = 167.5 below), 3, 4 at the face of flange 1.
    EXPECT_NEAR(p.P1y, -167.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.P1z, 150);
    EXPECT_NEAR(p.P2y, -167.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.P2z, -150);
    EXPECT_NEAR(p.P3y, 260.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.P3z, -100);
    EXPECT_NEAR(p.P4y, 260.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.P4z, 100);
    EXPECT_NEAR(p.yWeb1, 248.5, 1e-9);
    EXPECT_NEAR(p.yWeb2, -151.5, 1e-9);
}

TEST(WeldedISection, FieldsOutsideTheKindKeepTheCallersValuesAndFlangeOfZeroWidth) {
    ScriptedMessageBoxes boxes;
    SectionProps p = Stale();
    ASSERT_EQ(Get_param_sect(Welded(0, 10, 8, 300, 200, 10), p), kPropsOk);
    EXPECT_DOUBLE_EQ(p.k1, 0.5);  // no flange 1 to divide by
    EXPECT_EQ(p.Ixy, 0.0);
    EXPECT_EQ(p.R, 0.0);
    EXPECT_EQ(p.Iw, 0.0);
    EXPECT_EQ(p.Reserved1, 0.0);
    EXPECT_EQ(p.Alpha, 777.0);  // not a field of I-sections
    EXPECT_EQ(p.Orientation, 0);
}

// Expanded web: flanges 200 x 10, web 300 x 6 (H = 320) raised by a = 100.
// Each tee: flange 200 x 10 and 100 mm of web; Atee = 2600, its centroid
// l = (2000·5 + 600·60)/2600 = 17.692 below the flange face, c = 110,
// Itee = 200·10³/12 + 2000·12.692² + 6·100³/12 + 600·42.308² = 1912820.5.
// The expanded section (flanges at 5 and 415, webs 10..110 and 310..410):
// Ix = 196133333.3, height 420.
TEST(PerforatedWeb, ExpandedSectionByHand) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    PerforatedTeeProps t;
    ASSERT_EQ(PerforatedSectionProps(Welded(200, 10, 6, 300, 200, 10), p, 100, t), kPropsOk);
    EXPECT_DOUBLE_EQ(t.a, 100);
    EXPECT_DOUBLE_EQ(t.c, 110);
    EXPECT_NEAR(t.Atee, 2600, 1e-9);
    EXPECT_NEAR(t.f, 160 - 17.6923077, 1e-6);
    EXPECT_NEAR(t.Itee, 1912820.5, 1.0);
    EXPECT_DOUBLE_EQ(t.Hp, 420);
    EXPECT_NEAR(t.Ip, 196133333.3, 2.0);
    EXPECT_NEAR(t.Wf, 108115.9, 0.1);
    EXPECT_NEAR(t.Ww, 20722.2, 0.1);
    EXPECT_NEAR(p.A, 5200, 1e-9);
    EXPECT_NEAR(p.Ix, 196133333.3, 2.0);
    EXPECT_DOUBLE_EQ(p.H, 420);
    EXPECT_DOUBLE_EQ(p.y0, 210);
    EXPECT_DOUBLE_EQ(p.P1y, -210);
    EXPECT_DOUBLE_EQ(p.P4y, 210);
    EXPECT_EQ(p.Iy, 13338733);  // the parent's
    // The half section about the axis at 210: the flange 2000·(210 - 5) and
    // the stem 600·(210 - 60), 500000 mm³ (the parent's is 377500).
    EXPECT_DOUBLE_EQ(p.Sx, 500000);
    // The flanges of the expanded section (they kept the parent's, 50 mm
    // nearer the axis): mid-planes 410 apart, at 205 from the axis, each
    // 2000·205 = 410000 mm³ about it; the web's edges at ±200.
    EXPECT_DOUBLE_EQ(p.hf, 410);
    EXPECT_DOUBLE_EQ(p.yF1, 205);
    EXPECT_DOUBLE_EQ(p.SxF1, 410000);
    EXPECT_DOUBLE_EQ(p.SxF2, 410000);
    EXPECT_DOUBLE_EQ(p.yWeb1, 200);
    EXPECT_DOUBLE_EQ(p.yWeb2, -200);
}

TEST(PerforatedWeb, NoExpansionGivesTheParent) {
    ScriptedMessageBoxes boxes;
    const SectionRecord s = Welded(300, 20, 8, 500, 300, 20);
    SectionProps parent, p;
    PerforatedTeeProps t;
    ASSERT_EQ(Get_param_sect(s, parent), kPropsOk);
    ASSERT_EQ(PerforatedSectionProps(s, p, 0, t), kPropsOk);
    EXPECT_DOUBLE_EQ(t.Hp, parent.H);
    EXPECT_NEAR(t.Ip, parent.Ix, 1.0);
    EXPECT_DOUBLE_EQ(p.A, parent.A);
    EXPECT_NEAR(p.Sx, parent.Sx, 1.0);
}

// A cut as deep as the web leaves tees of bare flanges; a deeper one is
// refused and never produces a negative web.
TEST(PerforatedWeb, CutBoundedByTheWeb) {
    const SectionRecord s = Welded(200, 10, 6, 300, 200, 10);
    {
        ScriptedMessageBoxes boxes;
        SectionProps p;
        PerforatedTeeProps t;
        ASSERT_EQ(PerforatedSectionProps(s, p, 300, t), kPropsOk);
        EXPECT_NEAR(t.Atee, 2000, 1e-9);
        EXPECT_DOUBLE_EQ(t.c, 10);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double a : {300.5, 450.0, -1.0, nan}) {
        SCOPED_TRACE(a);
        ScriptedMessageBoxes boxes;
        boxes.Expect("PerforatedSectionProps:Программная ошибка. Недопустимая высота развития стенки",
                     kCaption, kErrorBox);
        SectionProps p = Stale();
        PerforatedTeeProps t;
        t.Ip = 5;
        EXPECT_EQ(PerforatedSectionProps(s, p, a, t), kPropsInvalidPerforation);
        ExpectZeroed(p);
        EXPECT_EQ(t.Ip, 0.0);
    }
}

// Net sections of flanges 200 x 10, web 300 x 6 (gross A 5800, y0 160,
// Ix 109633333), from the plates less the holes:
//  - two holes of 20 mm in flange 1: flange 1 160 x 10 left; A 5400,
//    y0 = (5800·160 - 400·5)/5400 = 171.48, Ix 99308148, SxF1 = 1600·166.48,
//    Sx = 1600·166.48 + 6·161.48²/2 = 344599; Iy less two holes at ±50 mm
//    (gauge b/2): 13338733 - 2·(200·50² + 10·20³/12) = 12325400
//  - one hole of 30 mm in the web near flange 2 without position: at
//    10 + 3·300/4 = 235 from the top; A 5620, y0 157.598, Ix 108574905.
TEST(NetSection, HoleGroupsByHand) {
    ScriptedMessageBoxes boxes;
    const SectionRecord s = Welded(200, 10, 6, 300, 200, 10);
    SectionProps p;
    ASSERT_EQ(NetSectionWithHoles(s, p, {20, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}), kPropsOk);
    EXPECT_EQ(p.A, 5400);
    EXPECT_NEAR(p.y0, 171.48148, 1e-4);
    EXPECT_NEAR(p.yF1, 166.48148, 1e-4);
    EXPECT_NEAR(p.Ix, 99308148, 1.0);
    EXPECT_EQ(p.Iy, 12325400);
    EXPECT_NEAR(p.SxF1, 266370, 1.0);
    EXPECT_NEAR(p.Sx, 344599, 1.0);
    EXPECT_NEAR(p.SxF2, 2000 * (315 - 171.48148), 1.0);
    EXPECT_NEAR(p.P1y, 171.48148 - 320, 1e-4);

    ASSERT_EQ(NetSectionWithHoles(s, p, {0, 0, 0, 30}, {0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}), kPropsOk);
    EXPECT_EQ(p.A, 5620);
    EXPECT_NEAR(p.y0, 157.59786, 1e-4);
    EXPECT_NEAR(p.Ix, 108574905, 1.0);
}

TEST(NetSection, WebHolesAtTheirPitchAndRefusedOutsideTheWeb) {
    const SectionRecord s = Welded(200, 10, 6, 300, 200, 10);
    {
        // Two holes of 20 mm at 50 and 150 mm below flange 1 (depths 60 and
        // 160): A = 5800 - 240, y0 = (928000 - 120·60 - 120·160)/5560.
        ScriptedMessageBoxes boxes;
        SectionProps p;
        ASSERT_EQ(NetSectionWithHoles(s, p, {0, 0, 20, 0}, {0, 0, 2, 0}, {0, 0, 50, 0}, {0, 0, 100, 0}),
                  kPropsOk);
        EXPECT_EQ(p.A, 5560);
        EXPECT_NEAR(p.y0, (928000.0 - 7200 - 19200) / 5560, 1e-9);
    }
    struct Bad {
        std::array<double, 4> d;
        std::array<std::int32_t, 4> n;
        std::array<double, 4> first, pitch;
    };
    const Bad bad[] = {
        {{0, 0, 20, 0}, {0, 0, 2, 0}, {0, 0, 290, 0}, {0, 0, 30, 0}},    // second hole below the web
        {{20, 0, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},      // negative count
        {{-5, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},       // negative diameter
        {{100, 100, 0, 0}, {30, 30, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},  // holes beyond the whole area
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(i);
        ScriptedMessageBoxes boxes;
        boxes.Expect("NetSectionWithHoles:Программная ошибка. Недопустимые параметры отверстий", kCaption,
                     kErrorBox);
        SectionProps p = Stale();
        EXPECT_EQ(NetSectionWithHoles(s, p, bad[i].d, bad[i].n, bad[i].first, bad[i].pitch),
                  kPropsInvalidHoles);
        ExpectZeroed(p);
    }
}

// Refused I-section records: the status, one error box, and no half-filled
// properties.
TEST(WeldedISection, RefusedRecords) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        SectionRecord s;
        int status;
        const char* text;
    };
    SectionRecord big = Welded(200, 10, 6, 300, 200, 10);
    big.group = 1001;
    const Case cases[] = {
        {"group above 1000", big, kPropsGroupOutOfRange,
         "Get_param_sect:Программная ошибка. Номер группы стандартного сечения > 1000"},
        {"negative web", Welded(200, 10, -6, 300, 200, 10), kPropsInvalidDimensions,
         "Get_param_sect:Программная ошибка. Недопустимые размеры сечения"},
        {"infinite flange", Welded(inf, 10, 6, 300, 200, 10), kPropsInvalidDimensions,
         "Get_param_sect:Программная ошибка. Недопустимые размеры сечения"},
        {"no plates", Welded(0, 0, 0, 0, 0, 0), kPropsInvalidDimensions,
         "Get_param_sect:Программная ошибка. Недопустимые размеры сечения"},
        {"no width anywhere", Welded(0, 10, 0, 300, 0, 10), kPropsInvalidDimensions,
         "Get_param_sect:Программная ошибка. Недопустимые размеры сечения"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, kCaption, kErrorBox);
        SectionProps p = Stale();
        EXPECT_EQ(Get_param_sect(c.s, p), c.status);
        ExpectZeroed(p);

        // Those who build on Get_param_sect hand the refusal on.
        boxes.Expect(c.text, kCaption, kErrorBox);
        SectionProps q = Stale();
        PerforatedTeeProps t;
        EXPECT_EQ(PerforatedSectionProps(c.s, q, 10, t), c.status);
        ExpectZeroed(q);
    }
}
