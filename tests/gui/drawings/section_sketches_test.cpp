// The section sketches: scale, placing, fill and axes read back from the
// picture and from the recorder; the hand arithmetic stands above each test.
#include "drawings/section_sketches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "drawings/geometry/types.h"
#include "platform/core/number_text.h"
#include "sectiondata/standart_profil.h"
#include "tests/gui/drawings/picture_records.h"
#include "tests/support/section_records.h"

using namespace drawings;
using picture_test::TextAt;

namespace {

sectiondata::SectionRecord Row(int series, int row) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(series);
    sectiondata::SectionRecord s;
    EXPECT_EQ(catalogue.SetSectionFromRow(s, row), 0);
    return s;
}

sectiondata::SectionRecord Welded(double b1, double t1, double hw, double tw, double b2, double t2) {
    return testing_support::PlateSection(tw, hw, b1, t1, b2, t2);
}

// The tube record of the tests: side or diameter hw, wall tw, corner radius.
sectiondata::SectionRecord Tube(double hw, double tw, double r) {
    sectiondata::SectionRecord s;
    s.hw = hw;
    s.tw = tw;
    s.extra1 = static_cast<float>(r);
    return s;
}

std::vector<gui::CanvasRecord> Polygons(const gui::CanvasRecorder& rec) {
    return rec.Of(gui::CanvasOp::Polygon);
}

class SketchTest : public testing::Test {
  protected:
    SketchTest() { platform::SetDecimalSeparator('.'); }
    // A fresh image of w x h with the recorder attached.
    gui::Image& NewImage(int w, int h) {
        image = std::make_unique<gui::Image>(w, h);
        rec.Clear();
        image->Canvas().AttachRecorder(&rec);
        return *image;
    }
    std::unique_ptr<gui::Image> image;
    gui::CanvasRecorder rec;
};

// 10Б1 (h 100, b 55, tw 4.1, tf 5.7, r 7) in 150 x 199:
// s = min(115 / 55 = 2.09, 169 / 100 = 1.69) = 1.69, kept in single
// precision (1.69000006), so 100 s = 169.0000057 and Y = trunc((199 -
// 169.0000057) / 2) + 10 = 14 + 10 = 24; X = trunc((150 - 92.95) / 2) = 28,
// right edge trunc(28 + 92.95) = 120, bottom trunc(24 + 169.0000057) = 193;
// the axes at ((28 + 120) / 2, (24 + 193) / 2) = (74, 108): "Z" at
// (80, 68), "Y" at (114, 92). The web spans x 28 + 43.0 .. 28 + 49.9.
TEST_F(SketchTest, RolledIBeamFillsItsScaleAndCentre) {
    gui::Image& img = NewImage(150, 199);
    Draw_sect_dvutavr(img, Row(sectiondata::kSeriesB, 0));
    const auto polygons = Polygons(rec);
    ASSERT_FALSE(polygons.empty());
    const gui::CanvasRecord& outline = polygons[0];
    ASSERT_EQ(outline.points.size(), 21u);
    EXPECT_EQ(outline.state.brushColour, clMedGray);
    EXPECT_EQ(outline.points[0], QPoint(28, 24));
    EXPECT_EQ(outline.points[1], QPoint(120, 24));
    EXPECT_EQ(outline.points[11].y(), 193);
    const QStringList texts = rec.Texts();
    for (const char* t : {"bf", "h", "tf", "tw", "Z", "Y"}) EXPECT_TRUE(texts.contains(t)) << t;
    EXPECT_EQ(TextAt(rec.records, "Z"), QPoint(80, 68));
    EXPECT_EQ(TextAt(rec.records, "Y"), QPoint(114, 92));
    EXPECT_EQ(img.PixelAt(74, 150), clMedGray);  // the web
    EXPECT_EQ(img.PixelAt(74, 30), clMedGray);   // the upper flange
    EXPECT_EQ(img.PixelAt(40, 110), clWhite);    // beside the web
    EXPECT_EQ(img.PixelAt(0, 0), clBlack);       // the frame
}

// The tee cut from 10Б1 (h 50, b 55, z0 = 11.827 by hand) with flange 2 of
// zero width, as a catalogue tee is: in 165 x 172, s = min(130 / 55 =
// 2.3636, 142 / 50 = 2.84) = 2.3636 (b2 = 0 does not limit), in single
// precision 2.36363626, so 55 s = 129.999994; Y = trunc((172 - 118.18) / 2)
// + 10 = 36, X = trunc(35.000006 / 2) = 17, right edge trunc(146.999994) =
// 146; axes at x (17 + 146) / 2 = 81 and y trunc(36 + 11.827 * 2.3636) = 63,
// not at mid-height 36 + 59 = 95: "Z" at (87, 23), "Y" at (121, 47).
TEST_F(SketchTest, TeeScalesOnItsFlangeAndCentresOnItsCentroid) {
    gui::Image& img = NewImage(165, 172);
    sectiondata::SectionRecord tee = Row(sectiondata::kSeriesTeeB, 0);
    tee.b2 = 0;
    tee.t2 = 0;
    Draw_sect_tavr(img, tee);
    const auto polygons = Polygons(rec);
    ASSERT_FALSE(polygons.empty());
    ASSERT_EQ(polygons[0].points.size(), 13u);
    EXPECT_EQ(polygons[0].points[0], QPoint(17, 36));
    EXPECT_EQ(polygons[0].points[1], QPoint(146, 36));
    EXPECT_EQ(TextAt(rec.records, "Z"), QPoint(87, 23));
    EXPECT_EQ(TextAt(rec.records, "Y"), QPoint(121, 47));
    EXPECT_EQ(rec.Texts().count("bf"), 1);
}

// 10Б1 with a 92 x 8 plate in 150 x 199: s = min(115 / 92 = 1.25, 115 / 55,
// 169 / 108 = 1.56) = 1.25 (the plate governs); Y = trunc((199 - 135) / 2)
// + 10 = 42, X = XB = trunc((150 - 68.75) / 2) = 40; the plate under the
// lower flange (y 42 + 125 = 167) to trunc(167 + 10) = 177, from
// trunc(40 - 37 * 1.25 / 2) = 16 to trunc(108.75 + 23.125) = 131.
// Centroid: (1032 * 50 + 736 * 104) / 1768 = 72.48 mm, the axes at
// 42 + 90.6 px. No dimension of the plate: the four texts of the I-beam.
TEST_F(SketchTest, PlateSketchScalesOnThePlate) {
    gui::Image& img = NewImage(150, 199);
    Draw_sect_dvutavr_plate(img, Row(sectiondata::kSeriesB, 0), 92, 8, 2);
    const auto polygons = Polygons(rec);
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons[0].points[0], QPoint(40, 42));
    const auto rects = rec.Of(gui::CanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 2u);  // the frame and the plate
    EXPECT_EQ(rects[1].points[0], QPoint(16, 167));
    EXPECT_EQ(rects[1].points[1], QPoint(131, 177));
    EXPECT_EQ(rects[1].state.brushColour, clMedGray);
    EXPECT_NEAR(TextAt(rec.records, "Z").y() + 40, 42 + 72.48 * 1.25, 1.0);
    QStringList dims = rec.Texts();
    dims.removeAll("Z");
    dims.removeAll("Y");
    EXPECT_EQ(dims, (QStringList{"bf", "h", "tf", "tw"}));
}

// A turned-over composed tee (kind 1) has its flange at the bottom and the
// plate above its stem: the plate's rectangle ends at the outline's top,
// and "bf" stands below the flange.
TEST_F(SketchTest, TurnedTeeCarriesItsPlateOnTop) {
    gui::Image& img = NewImage(165, 172);
    Draw_sect_tavr_plate(img, Row(sectiondata::kSeriesTeeB, 0), 80, 8, 1);
    const auto polygons = Polygons(rec);
    ASSERT_FALSE(polygons.empty());
    const int stemTop = polygons[0].points[0].y();
    const int flangeBottom = polygons[0].points[7].y();
    EXPECT_GT(flangeBottom, stemTop + 50);
    const auto rects = rec.Of(gui::CanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].points[1].y(), stemTop);
    EXPECT_LT(rects[1].points[0].y(), stemTop);
    EXPECT_GT(TextAt(rec.records, "bf").y(), flangeBottom);
}

// The dimension labels of the tee + plate sketches (both kinds) stand on
// the picture itself: a label on a white box would hide the flange or the
// stem behind it ("tw" next to the stem).
TEST_F(SketchTest, TeePlateLabelsLeaveTheSectionVisible) {
    for (const int kind : {0, 1}) {
        gui::Image& img = NewImage(165, 172);
        Draw_sect_tavr_plate(img, Row(sectiondata::kSeriesTeeB, 0), 80, 8, kind);
        for (const char* label : {"bf", "h", "tf", "tw"}) {
            const auto texts = rec.Of(gui::CanvasOp::TextOut);
            const auto it = std::find_if(texts.begin(), texts.end(),
                                         [&](const gui::CanvasRecord& r) { return r.text == label; });
            ASSERT_NE(it, texts.end()) << kind << " " << label;
            EXPECT_EQ(it->state.brushStyle, gui::BrushStyle::Clear) << kind << " " << label;
        }
    }
}

// Sections that give no scale leave the white framed image only: a welded
// flange of thickness 0, a rolled section or tube of no width.
TEST_F(SketchTest, ZeroSizesLeaveTheClearedImage) {
    struct Case {
        const char* name;
        std::function<void(gui::Image&)> draw;
    };
    sectiondata::SectionRecord noWidth = Row(sectiondata::kSeriesB, 0);
    noWidth.b1 = 0;
    const Case cases[] = {
        {"welded t1 0", [](gui::Image& i) { Draw_weld_sect(i, Welded(300, 0, 500, 8, 300, 20)); }},
        {"welded b2 0", [](gui::Image& i) { Draw_weld_sect(i, Welded(300, 20, 500, 8, 0, 20)); }},
        {"rolled b1 0", [&](gui::Image& i) { Draw_sect_dvutavr(i, noWidth); }},
        {"square 0", [](gui::Image& i) { Draw_sect_square(i, Tube(0, 3, 6)); }},
        {"round 0", [](gui::Image& i) { Draw_sect_round(i, Tube(0, 3, 0)); }},
        {"plate 0",
         [](gui::Image& i) { Draw_sect_tavr_plate(i, Row(sectiondata::kSeriesTeeB, 0), 0, 10, 0); }},
    };
    for (const Case& c : cases) {
        gui::Image& img = NewImage(174, 214);
        c.draw(img);
        EXPECT_EQ(picture_test::Sequence(rec.records), (QStringList{"fill", "rect"})) << c.name;
        EXPECT_EQ(img.PixelAt(87, 107), clWhite) << c.name;
    }
}

// Welded, flanges 300 x 20 and 150 x 10, web 500 x 8: A = 6000 + 4000 +
// 1500 = 11500 mm2, first moment 6000 * 10 + 4000 * 270 + 1500 * 525 =
// 1927500, y0 = 167.6 mm from the top; in 174 x 214, s = min(154 / 150,
// 154 / 300, 194 / 530) = 0.36604: the tripod trunc(167.6 * 0.36604) = 61 px
// below the top, nearer the heavier upper flange than mid-height (97 px).
// The scroll-bar grey fill and the two joint lines of the web.
TEST_F(SketchTest, MonosymmetricWeldedSectionHasItsTripodAtTheCentroid) {
    gui::Image& img = NewImage(174, 214);
    Draw_weld_sect(img, Welded(300, 20, 500, 8, 150, 10));
    const auto polygons = Polygons(rec);
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons[0].state.brushColour, clScrollBar);
    const int top = polygons[0].points[0].y();
    const auto lines = rec.Of(gui::CanvasOp::Polyline);
    ASSERT_GE(lines.size(), 3u);  // two joints, then the tripod's first shaft
    EXPECT_EQ(lines[2].points[0].y() - top, 61);
    EXPECT_EQ(lines[2].points[0].x(), 86);  // X = trunc(32.09) = 32, (32 + 141) / 2
}

// The perforated beam with t 149, aa 87, bb 175, I 524, K 262 at s = 0.25:
// the side view 2 * 524 + 262 = 1310 mm long, x from 10 to trunc(10 +
// 327.5) = 337; along the lower half, each point cut from the one before:
// 337 - 43.75 -> 293, -21.75 -> 271, -43.75 -> 227, -21.75 -> 205,
// -43.75 -> 161, -21.75 -> 139, -43.75 -> 95, -21.75 -> 73, then 10: at
// mid-height the openings run 293..205 and 161..73 (349 mm = 87 px), the
// post 205..161 (175 mm = 44 px), 262 mm of plain web 73..10 at the left.
// The openings reach trunc(ym -+ 37.25): 298 mm high.
TEST_F(SketchTest, PerforatedSideViewShowsTwoOpeningsAndAPost) {
    gui::Image& img = NewImage(530, 304);
    const sectiondata::SectionRecord beam = Row(sectiondata::kSeriesB, 19);  // 30Б4
    const double hwBefore = beam.hw;
    Draw_side_perfor(img, beam, 149, 175, 87, 524, 262, 60, 0.25f, true);
    EXPECT_EQ(beam.hw, hwBefore);
    const auto polygons = Polygons(rec);
    ASSERT_GE(polygons.size(), 2u);
    const std::vector<QPoint>& upper = polygons[0].points;
    const std::vector<QPoint>& lower = polygons[1].points;
    ASSERT_EQ(lower.size(), 12u);
    EXPECT_EQ(polygons[1].state.brushColour, clBtnFace);
    const int xs[12] = {10, 337, 337, 293, 271, 227, 205, 161, 139, 95, 73, 10};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(lower[static_cast<std::size_t>(i)].x(), xs[i]) << i;
    const int ym = lower[2].y();
    EXPECT_EQ(lower[4].y(), static_cast<int>(std::trunc(ym + 37.25)));
    EXPECT_EQ(upper[4].y(), static_cast<int>(std::trunc(ym - 37.25)));
    QStringList dims = rec.Texts();
    EXPECT_EQ(dims.count("175"), 2);
    for (const char* t : {"87", "262", "524", "α = 60"}) EXPECT_TRUE(dims.contains(t)) << t;

    // Dimensions off: no dimension line, the bare "α".
    NewImage(530, 304);
    Draw_side_perfor(*image, beam, 149, 175, 87, 524, 262, 60, 0.25f, false);
    EXPECT_EQ(rec.Texts(), QStringList{"α"});
}

// The expanded section shows its opening in white between the two tees and
// five dimensions (b1, h + t, t twice, t1, tw) with the record unchanged.
TEST_F(SketchTest, PerforatedSectionShowsItsOpening) {
    gui::Image& img = NewImage(194, 304);
    const sectiondata::SectionRecord beam = Row(sectiondata::kSeriesB, 0);  // 10Б1
    Draw_sect_perfor(img, beam, 20, 0, true);
    EXPECT_DOUBLE_EQ(beam.hw, 88.6);
    // Own scale: min(159 / 55 = 2.89, 274 / 120 = 2.283) = 2.283; the
    // opening reaches hh = (100 - 20) / 2 = 40 mm below the top.
    const auto rects = rec.Of(gui::CanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].state.brushColour, clWhite);
    const QStringList texts = rec.Texts();
    for (const char* t : {"55", "120", "5.7", "4.1"}) EXPECT_TRUE(texts.contains(t)) << t;
    EXPECT_EQ(texts.count("20"), 2);
    const QPoint corner = rects[0].points[0] + QPoint(2, 3);
    EXPECT_EQ(img.PixelAt(corner.x(), corner.y()), clWhite);
    EXPECT_EQ(img.PixelAt(corner.x(), corner.y() - 8), clMedGray);  // the web above it
}

// Tubes: D 100, wall 10 in 145 x 145: s = 125 / 100 = 1.25, the grey circle
// (10, 10)-(135, 135) and the white one inset by 12.5: (22, 22)-(122, 122). A square tube 100 x 5
// with r 10 in 137 x 161: s = 1.17, the inner side 90 * 1.17 = 105.3 at
// x (137 - 105.3) / 2 = 15.85, y 27.85, radius (10 - 5) * 1.17 = 5.85: its
// point 0 (15, 33); with r 3 below the wall the inner corners are sharp
// (radius 0): point 0 (15, 27).
TEST_F(SketchTest, TubesShowTheirHollow) {
    gui::Image& img = NewImage(145, 145);
    Draw_sect_round(img, Tube(100, 10, 0));
    const auto ellipses = rec.Of(gui::CanvasOp::Ellipse);
    ASSERT_GE(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0].points, (std::vector<QPoint>{{10, 10}, {135, 135}}));
    EXPECT_EQ(ellipses[0].state.brushColour, clMedGray);
    EXPECT_EQ(ellipses[1].points, (std::vector<QPoint>{{22, 22}, {122, 122}}));
    EXPECT_EQ(ellipses[1].state.brushColour, clWhite);
    EXPECT_EQ(img.PixelAt(70, 15), clMedGray);
    EXPECT_EQ(img.PixelAt(40, 100), clWhite);

    for (const auto& [r, inner0] : {std::pair{10.0, QPoint(15, 33)}, std::pair{3.0, QPoint(15, 27)}}) {
        NewImage(137, 161);
        Draw_sect_square(*image, Tube(100, 5, r));
        const auto polygons = Polygons(rec);
        ASSERT_GE(polygons.size(), 2u);
        EXPECT_EQ(polygons[1].state.brushColour, clWhite);
        EXPECT_EQ(polygons[1].points[0], inner0) << r;
    }
}

}  // namespace
