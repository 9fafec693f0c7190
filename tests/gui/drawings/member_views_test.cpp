// The member views read back from the canvas recorder: the order and
// colours of their faces, the fit of the member into the picture, the
// centre and drawn length they leave behind, the tripod and the symbols.
#include "drawings/member_views.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawings/draw_target.h"
#include "drawings/geometry/view.h"
#include "platform/core/number_text.h"
#include "tests/gui/drawings/picture_records.h"
#include "tests/support/section_records.h"

using namespace drawings;
using picture_test::Sequence;

namespace {

SectionRecord Rolled(int series, int row) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(series);
    SectionRecord s;
    EXPECT_EQ(catalogue.SetSectionFromRow(s, row), 0);
    return s;
}

// 10Б1: h 100, b 55, tw 4.1, tf 5.7, r 7; hw = 100 - 11.4 = 88.6.
SectionRecord Beam10B1() {
    return Rolled(sectiondata::kSeriesB, 0);
}

using testing_support::PlateSection;

SectionRecord Tube(double H, double B, double wall, float R) {
    SectionRecord s;
    s.hw = H, s.tw = B, s.b1 = wall, s.t1 = wall, s.extra1 = R;
    return s;
}

class MemberViewTest : public testing::Test {
  protected:
    MemberViewTest() { image.Canvas().AttachRecorder(&rec); }
    QStringList Drawn() { return Sequence(rec.records); }
    gui::Image image{489, 468};
    gui::CanvasRecorder rec;
};

struct SequenceCase {
    const char* what;
    std::function<void(gui::Image&)> draw;
    QStringList expected;
};

// The drawing sequences of the views (faces "<colour><points>"): white and
// grey side faces in their fixed order, the cap in the scroll-bar grey.
TEST_F(MemberViewTest, FacesInTheirOrderAndColours) {
    const SequenceCase cases[] = {
        {"rolled, view 3",
         [](gui::Image& im) { Draw3d_dvutavr(im, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0); },
         {"fill", "rect", "line8", "W5", "W5", "W5", "W5", "G5", "W5", "G5", "S21"}},
        {"rolled, view 7",
         [](gui::Image& im) { Draw3d_dvutavr(im, Beam10B1(), 7, 4.0f, 60, false, false, 0, 0, 0); },
         {"fill", "rect", "line13", "G5", "W5", "W5", "W5", "W5", "G5", "S21"}},
        {"I-beam with a plate",
         [](gui::Image& im) {
             Draw3d_comp_dvutavr(im, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0, 10, 80);
         },
         {"fill", "rect", "line8", "W5", "W5", "G5", "W5", "W5", "W5", "W5", "G5", "W5", "G5", "S21", "S5"}},
        {"tee with a plate below",
         [](gui::Image& im) {
             Draw3d_comp_plate(im, Rolled(sectiondata::kSeriesTeeB, 3), 3, 4.0f, 60, false, 0, 8, 60, 0);
         },
         {"fill", "rect", "G13", "G5", "W5", "G5", "W5", "G5", "W5", "S13", "S5"}},
        {"tee with a plate above",
         [](gui::Image& im) {
             Draw3d_comp_plate(im, Rolled(sectiondata::kSeriesTeeB, 3), 3, 4.0f, 60, false, 0, 8, 60, 1);
         },
         {"fill", "rect", "line5", "G5", "W5", "G5", "W5", "W5", "W5", "G5", "S13", "S5"}},
        {"welded",
         [](gui::Image& im) {
             Draw3d_weld_dvutavr(im, PlateSection(8, 500, 300, 20, 200, 16), 3, 4.0f, 70, false, 0);
         },
         {"fill", "rect", "G13", "W5", "W5", "G5", "W5", "G5", "W5", "S13", "line2", "line2"}},
        {"bent tube",
         [](gui::Image& im) { Draw3d_tube(im, Tube(200, 100, 5, 10), 9, 3, 4.0f, 70, false, 0); },
         {"fill", "rect", "G13", "W13", "W9", "W9"}},
        {"round tube",
         [](gui::Image& im) { Draw3d_tube(im, Tube(219, 6, 0, 0), 10, 3, 4.0f, 70, false, 0); },
         {"fill", "rect", "line33", "G61", "W61", "line2", "line2", "line2", "line2", "line2", "line2"}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        rec.Clear();
        c.draw(image);
        EXPECT_EQ(Drawn(), c.expected);
        // Every picture starts white and framed in black over the whole image.
        ASSERT_GE(rec.records.size(), 2u);
        EXPECT_EQ(rec.records[0].points, (std::vector<QPoint>{{0, 0}, {489, 468}}));
        EXPECT_EQ(rec.records[0].state.brushColour, clWhite);
        EXPECT_EQ(rec.records[1].state.penColour, clBlack);
    }
}

// A face joins outline points i and j of both ends: face (0, 1) ends on far
// points 1 and 0 (the cap's first two), face (5, 6) starts on near points 5
// and 6 (places 3 and 4 of the first polyline through near points 2 .. 9).
TEST_F(MemberViewTest, FacesJoinTheirOutlinePoints) {
    Draw3d_dvutavr(image, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0);
    const std::vector<QPoint>& firstLine = rec.records[2].points;
    const std::vector<QPoint>& face01 = rec.records[5].points;
    const std::vector<QPoint>& face56 = rec.records[6].points;
    const std::vector<QPoint>& cap = rec.records.back().points;
    EXPECT_EQ(face01[2], cap[1]);
    EXPECT_EQ(face01[3], cap[0]);
    EXPECT_EQ(face56[0], firstLine[3]);
    EXPECT_EQ(face56[1], firstLine[4]);
    EXPECT_EQ(face56[4], face56[0]);
}

// View 3 of 10Б1 drawn 4 x 88.6 = 354.4 long: projected x = (x - z) / sqrt2
// spans (55 + 354.4) / sqrt2 = 289.5, y = (x + z) / sqrt6 + y sqrt(2/3)
// spans 409.4 / sqrt6 + 100 sqrt(2/3) = 248.8. In 489 x 468 with margin 60:
// 289.5 / 429 = 0.675 > 248.8 / 408 = 0.610, so the width fills 429 px, 30
// px from either side. On the report (500 x 300): 289.5 / 440 = 0.658 <
// 248.8 / 240 = 1.037, so the height fills 240 px, 30 px from top and bottom.
TEST_F(MemberViewTest, FitsTheScreenImageOrTheReportPicture) {
    Draw3d_dvutavr(image, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0);
    QRect e = picture_test::Extent(rec.records);
    EXPECT_NEAR(e.left(), 30, 1);
    EXPECT_NEAR(e.right(), 459, 1);
    EXPECT_NEAR(e.top() + e.bottom(), 468, 2);

    rec.Clear();
    gui::CanvasRecorder report;
    {
        ReportPictureScope scope;
        DrawTarget().ReportMetafileCanvas->AttachRecorder(&report);
        Draw3d_dvutavr(image, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0);
    }
    EXPECT_TRUE(rec.records.empty());
    ASSERT_FALSE(report.records.empty());
    EXPECT_EQ(report.records[0].points, (std::vector<QPoint>{{0, 0}, {500, 300}}));
    e = picture_test::Extent(report.records);
    EXPECT_NEAR(e.top(), 30, 1);
    EXPECT_NEAR(e.bottom(), 270, 1);
    EXPECT_NEAR(e.left() + e.right(), 500, 2);
}

struct OriginCase {
    const char* what;
    std::function<void(gui::Image&)> draw;
    double x, y, length;
};

// Centre and drawn length each view leaves (mm):
// - 10Б1: (55 / 2, 5.7 + 88.6 / 2) = (27.5, 50), 4 x 88.6 = 354.4;
// - 10Б1 with a plate 10 x 80 below: A = 1032, y0 = 50:
//   ((2 * 5.7 + 88.6 + 10 / 2) * 800 + 1032 * 50) / (800 + 1032) = 135600 / 1832;
// - welded web 500: (150, 20 + 250), 4 x 500 = 2000;
// - bent tube 200 high, 100 wide: (B / 2, H / 2) = (50, 100), 4 x 200;
// - square tube 100: (50, 50), 400;
// - round tube D 219: (0, 0), 4 x 219;
// - a real length of 3 m: 3000 whatever the factor.
TEST_F(MemberViewTest, CentreAndDrawnLengthPerFamily) {
    const OriginCase cases[] = {
        {"rolled", [](gui::Image& im) { Draw3d_dvutavr(im, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0); },
         27.5, 50, 354.4},
        {"I-beam with a plate",
         [](gui::Image& im) {
             Draw3d_comp_dvutavr(im, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0, 10, 80);
         },
         27.5, 135600.0 / 1832, 354.4},
        {"welded",
         [](gui::Image& im) {
             Draw3d_weld_dvutavr(im, PlateSection(8, 500, 300, 20, 200, 16), 3, 4.0f, 70, false, 0);
         },
         150, 270, 2000},
        {"bent tube",
         [](gui::Image& im) { Draw3d_tube(im, Tube(200, 100, 5, 10), 9, 3, 4.0f, 70, false, 0); }, 50, 100,
         800},
        {"square tube", [](gui::Image& im) { Draw3d_tube(im, Tube(100, 4, 4, 8), 8, 7, 4.0f, 70, false, 0); },
         50, 50, 400},
        {"round tube", [](gui::Image& im) { Draw3d_tube(im, Tube(219, 6, 0, 0), 10, 3, 4.0f, 70, false, 0); },
         0, 0, 876},
        {"real length",
         [](gui::Image& im) { Draw3d_dvutavr(im, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 3); }, 27.5, 50,
         3000},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.draw(image);
        double x = -1, y = -1, L = -1;
        Get_view_origin(x, y, L);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        EXPECT_NEAR(L, c.length, 1e-9);
    }
    // Another series draws nothing at all and leaves the origin.
    rec.Clear();
    Draw3d_tube(image, Tube(219, 6, 0, 0), 5, 3, 4.0f, 70, true, 0);
    EXPECT_TRUE(rec.records.empty());
    double x = 0, y = 0, L = 0;
    Get_view_origin(x, y, L);
    EXPECT_EQ(L, 3000);
}

// Perforated web of a parent 300 mm high (web 280, flanges 10), k 1.5, 60°:
// e = 150, c = 149, a = RoundTo(86.6) = 87, b = RoundTo(173.2) + 2 = 175;
// drawn 4 * 87 + 5 * 175 = 1223 mm long. The view is given the parent and
// draws the beam that is checked, 300 + 149 = 449 mm high (it drew the web
// k times the parent's, 420 + 20 = 440 mm, before: not the beam checked).
// The two cut lines run 2c apart on the web face: 298 mm down the web,
// which the view shows sqrt(2/3) * scale times as many pixels.
TEST_F(MemberViewTest, PerforatedWebOpenings) {
    const SectionRecord parent = PlateSection(6, 280, 150, 10, 150, 10);
    Draw3d_dvutavr(image, parent, 3, 4.0f, 60, false, true, 1.5, 60, 0);
    double x = 0, y = 0, L = 0;
    Get_view_origin(x, y, L);
    EXPECT_EQ(L, 1223);
    EXPECT_NEAR(y, 10 + 429 / 2.0, 1e-9);  // the centre of the expanded web
    EXPECT_EQ(Drawn(), (QStringList{"fill", "rect", "line8", "W5", "W5", "W5", "W5", "line10", "line10", "G5",
                                    "W5", "G5", "S21"}));
    const std::vector<QPoint>& upper = rec.records[7].points;
    const std::vector<QPoint>& lower = rec.records[8].points;
    double s = 0, x0 = 0, y0 = 0;
    GetViewScale(s, x0, y0);
    EXPECT_NEAR(lower[2].y() - upper[2].y(), 298 * std::sqrt(2.0 / 3) * s, 1.5);
    EXPECT_EQ(lower[0], upper[0]);  // both start on the middle line
    EXPECT_EQ(lower[9], upper[9]);
    // The cap: the outer face of flange 1 (point 0) to that of flange 2
    // (point 11), 449 mm.
    const std::vector<QPoint>& cap = rec.records.back().points;
    EXPECT_NEAR(cap[11].y() - cap[0].y(), 449 * std::sqrt(2.0 / 3) * s, 1.5);

    // k or the angle that would divide by zero: no cut lines, the parent 4 hw
    // long (the parent is what the view is given now).
    for (const auto& [k, angle] : {std::pair{0.0, 60.0}, std::pair{1.5, 90.0}, std::pair{1.5, 0.0}}) {
        rec.Clear();
        Draw3d_dvutavr(image, parent, 3, 4.0f, 60, false, true, k, angle, 0);
        Get_view_origin(x, y, L);
        EXPECT_EQ(L, 4 * 280.0);
        EXPECT_FALSE(Drawn().contains("line10"));
    }
}

// The tripod's labels and origin mark around (x, y); view 7 names its axes
// Y, X, Z; an unknown type draws two arrows and nothing else.
TEST_F(MemberViewTest, AxisTripod) {
    Draw_axes3d(image, 3, 200, 300);
    EXPECT_EQ(Drawn(), (QStringList{"line3", "K4", "line3", "K4", "line3", "K4", "text:X", "ellipse",
                                    "text:Z", "text:Y"}));
    EXPECT_EQ(rec.records[0].points[1], QPoint(200, 260));
    EXPECT_EQ(rec.records[2].points[1], QPoint(160, 277));
    EXPECT_EQ(rec.records[6].points[0], QPoint(240, 284));
    EXPECT_EQ(rec.records[7].points, (std::vector<QPoint>{{196, 296}, {204, 304}}));
    EXPECT_EQ(rec.records[8].points[0], QPoint(206, 260));
    EXPECT_EQ(rec.records[9].points[0], QPoint(156, 280));

    rec.Clear();
    Draw_axes3d(image, 7, 200, 300);
    EXPECT_EQ(rec.Texts(), (QStringList{"Y", "X", "Z"}));
    EXPECT_EQ(rec.Of(gui::CanvasOp::TextOut)[2].points[0], QPoint(152, 278));
    rec.Clear();
    Draw_axes3d(image, 6, 200, 300);
    EXPECT_EQ(Drawn(), (QStringList{"line3", "K4", "line3", "K4", "text:X", "ellipse", "text:Z", "text:Y"}));
    rec.Clear();
    Draw_axes3d(image, 9, 200, 300);
    EXPECT_EQ(Drawn(), (QStringList{"line3", "K4", "line3", "K4"}));

    // The member view anchors it on the far end: view 3 of a rolled beam at
    // ((F0.X + F1.X) / 2, (F0.Y + F1.Y + F10.Y + F11.Y) / 4) of the cap.
    rec.Clear();
    Draw3d_dvutavr(image, Beam10B1(), 3, 4.0f, 60, true, false, 0, 0, 0);
    const std::vector<QPoint> cap = rec.Of(gui::CanvasOp::Polygon)[7].points;  // after the seven faces
    ASSERT_EQ(cap.size(), 21u);
    const std::vector<gui::CanvasRecord> mark = rec.Of(gui::CanvasOp::Ellipse);
    ASSERT_EQ(mark.size(), 1u);
    const int x = (cap[0].x() + cap[1].x()) / 2,
              y = (cap[0].y() + cap[1].y() + cap[10].y() + cap[11].y()) / 4;
    EXPECT_EQ(mark[0].points[0], QPoint(x - 4, y - 4));
}

// A moment's head at arc point 0 for a positive value, at point 19 for 0 or
// below; its value 5 px below the tip; no text for 0.
TEST_F(MemberViewTest, MomentHead) {
    platform::SetDecimalSeparator('.');
    std::array<Point3d, 20> arc{};
    for (std::size_t i = 0; i < 20; ++i) arc[i] = {100.0 + 10 * i, 50.0 + (i % 2), 0};
    for (const double value : {12.5, -3.0, 0.0}) {
        rec.Clear();
        Draw_moment3d(image, arc, value, true);
        const std::vector<gui::CanvasRecord> heads = rec.Of(gui::CanvasOp::Polygon);
        ASSERT_EQ(heads.size(), 1u);
        const QPoint tip = value > 0 ? QPoint(100, 50) : QPoint(290, 51);
        EXPECT_EQ(heads[0].points[1], tip) << value;
        EXPECT_EQ(rec.records[0].state.penWidth, 2);
        const std::vector<gui::CanvasRecord> texts = rec.Of(gui::CanvasOp::TextOut);
        if (value == 0) {
            EXPECT_TRUE(texts.empty());
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, QString::fromStdString(platform::FormatGeneral(value)));
            EXPECT_EQ(texts[0].points[0], tip + QPoint(-5, 5));
            EXPECT_EQ(texts[0].state.penWidth, 1);
        }
    }
}

// A force's value 5 px below its tip; a negative shear in the web's plane
// (kind 1) 12 px above it. Filled: in the pen's colour.
TEST_F(MemberViewTest, ForceValuePlace) {
    platform::SetDecimalSeparator('.');
    std::array<Point3d, 9> pts{};
    for (std::size_t i = 0; i < 9; ++i) pts[i] = {10.0 * i + 0.7, 20.0 - i, 0};
    const QPoint tip(40, 16);  // point 4, cut
    image.Canvas().SetPenColor(clGreen);
    Draw_force3d(image, pts, -7.5, true, 1, 0);
    Draw_force3d(image, pts, -7.5, true, 0, 1);
    Draw_force3d(image, pts, 7.5, false, 1, 0);
    const std::vector<gui::CanvasRecord> texts = rec.Of(gui::CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "-7.5");
    EXPECT_EQ(texts[0].points[0], tip + QPoint(-5, -12));
    EXPECT_EQ(texts[1].points[0], tip + QPoint(-5, 5));
    const std::vector<gui::CanvasRecord> shapes = rec.Of(gui::CanvasOp::Polygon);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].state.brushColour, clWhite);
    EXPECT_EQ(shapes[1].state.brushColour, clGreen);
    EXPECT_EQ(shapes[0].points[4], tip);

    // A position mark shows its value also when it is 0.
    rec.Clear();
    Draw_mark3d(image, {Point3d{5, 5, 0}, Point3d{5, 55, 0}}, 0);
    EXPECT_EQ(Drawn(), (QStringList{"line2", "text:0"}));
    EXPECT_EQ(rec.records[1].points[0], QPoint(0, 50));
    EXPECT_EQ(rec.records[0].state.penColour, clBlack);
}

}  // namespace
