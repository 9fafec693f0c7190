// The load-case pictures of the beam and rack models, read back from the
// recorder. Most tests set a side view by hand so that every pixel follows
// from the formulas: pixel x = z s + 20, pixel y = y s + 100 (s = 0.5), the
// member's centre (0, 50) and drawn length Ld = 800 mm, h = 100 mm; a beam of
// L = 8 m then has k = 800 / 8000 = 0.1, the depth z(x) = (8 - x) 100 and
// the pixel x = 420 - 50 x; a = max(800 / 15, 100) = 100, w = 12.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "drawings/draw_rsu_frame.h"
#include "drawings/draw_target.h"
#include "drawings/fitted_picture.h"
#include "drawings/geometry/types.h"
#include "drawings/geometry/view.h"
#include "drawings/member_views.h"
#include "platform/core/number_text.h"
#include "sectiondata/standart_profil.h"
#include "tests/gui/drawings/picture_records.h"

using namespace drawings;
using loads::LinearRange;
using loads::PointLoad;
using loads::SupportRecord;
using picture_test::TextAt;
using picture_test::WithPen;

namespace {

constexpr double kRestrained = 1e30;

// Row-major, for row vectors [x y z 1]: pixel x from z (and `xToX` x), pixel y
// from y (and `xToY` x), depth x.
ViewMatrix SideMatrix(double xToX = 0, double xToY = 0) {
    ViewMatrix M{};
    M[0] = {xToX, xToY, 1, 0};
    M[1] = {0, 1, 0, 0};
    M[2] = {1, 0, 0, 0};
    M[3] = {0, 0, 0, 1};
    return M;
}

class LoadCaseTest : public testing::Test {
  protected:
    LoadCaseTest() {
        platform::SetDecimalSeparator('.');
        frame.Image1->Canvas().AttachRecorder(&rec);
        SetView(SideMatrix(), 0.5f);
        frame.SectHeight = 100;
        frame.BeamLength = 8;
        Items({true, true, false, true, true, false});
    }
    ~LoadCaseTest() override { frame.Image1->Canvas().AttachRecorder(nullptr); }

    static void SetView(const ViewMatrix& M, float s) {
        CurrentViewTransform() = {M, s, -20, -100};
        CurrentMemberViewOrigin() = {0, 50, 800};
    }
    // Loads, values, axes, supports, bracing, position marks.
    void Items(const std::vector<bool>& checked) {
        frame.SetShowList({"Нагрузки", "Значения нагрузок", "Систему координат", "Опоры", "Раскрепления",
                           "Позиции нагрузок и опор"},
                          checked, 400, true);
    }
    void Beam(int caseIndex, std::vector<LinearRange> q, std::vector<LinearRange> n, std::vector<PointLoad> p,
              std::vector<SupportRecord> s, std::vector<std::int32_t> places = {},
              std::vector<double> distances = {}) {
        rec.Clear();
        frame.Draw_load_balka(caseIndex, q, n, p, s, places, distances);
    }
    void Rack(std::vector<LinearRange> q, std::vector<LinearRange> n, std::vector<PointLoad> p,
              std::vector<SupportRecord> s, std::vector<double> nE = {}, std::vector<double> pE = {}) {
        rec.Clear();
        frame.Draw_load_rack(0, q, n, p, s, nE, pE);
    }
    // The polygons drawn in `colour` with `points` points.
    std::vector<gui::CanvasRecord> Polygons(gui::Colour colour, std::size_t points) const {
        std::vector<gui::CanvasRecord> out;
        for (const gui::CanvasRecord& r : rec.Of(gui::CanvasOp::Polygon))
            if (r.state.brushColour == colour && r.points.size() == points) out.push_back(r);
        return out;
    }
    std::vector<int> FirstXs(const std::vector<gui::CanvasRecord>& records) const {
        std::vector<int> xs;
        for (const gui::CanvasRecord& r : records) xs.push_back(r.points[0].x());
        return xs;
    }
    // Two-point lines in `pen`.
    std::vector<std::vector<QPoint>> Lines(gui::Colour pen) const {
        std::vector<std::vector<QPoint>> out;
        for (const gui::CanvasRecord& r : WithPen(rec.records, pen))
            if (r.op == gui::CanvasOp::Polyline && r.points.size() == 2) out.push_back(r.points);
        return out;
    }

    TDraw_RSU_Frame frame;
    gui::CanvasRecorder rec;
};

// N 10 kN at 2 m and Q -40 kN at 4 m: Fp = 40. The Q arrow (Q on the upper
// flange, y = 0) has the whole length a = 100 mm = 50 px up from pixel y 100
// (Q < 0 points up); the N arrow 0.25^0.7 a = 37.89 mm = 18.95 px along the
// member from pixel x 320 towards the far end (x = 0). Both are filled with
// their colour.
TEST_F(LoadCaseTest, PointLoadsScaleOnTheLargestForce) {
    Beam(0, {}, {}, {{2, 10, 0, 0}, {4, 0, -40, 0}}, {});
    const auto red = Polygons(clRed, 9);
    const auto green = Polygons(clGreen, 9);
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(red[0].points[0], QPoint(320, 125));
    EXPECT_NEAR(red[0].points[0].x() - red[0].points[2].x(), std::pow(0.25, 0.7) * 50, 1.0);
    EXPECT_EQ(green[0].points[0], QPoint(220, 100));
    EXPECT_EQ(green[0].points[2].y(), 50);
    EXPECT_TRUE(rec.Texts().contains("10"));
    EXPECT_TRUE(rec.Texts().contains("-40"));
}

// The fourth case in a report picture (500 x 300): the title at (150, 280).
TEST_F(LoadCaseTest, TitleCarriesTheCaseNumber) {
    gui::CanvasRecorder report;
    {
        ReportPictureScope scope;
        scope.NewPicture();
        DrawTarget().ReportMetafileCanvas->AttachRecorder(&report);
        frame.Draw_load_balka(3, {}, {}, {}, {}, {}, {});
    }
    EXPECT_EQ(TextAt(report.records, "Нагрузки на балке. Загружение 4"), QPoint(150, 280));
    EXPECT_TRUE(rec.records.empty());

    Rack({}, {}, {}, {});
    EXPECT_TRUE(rec.Texts().contains("Нагрузки на стойке. Загружение 1"));
}

// q 10 kN/m from 2 to 6 m on both sides of the plate of a composed beam of
// kind 0 (plate 300 x 10, b = 50): off = 150 - 50 = 100 mm, the bands at
// x = -100 and +100 and y = h - 10 = 90. With pixel y = (y + x / 2) / 2 +
// 100 the two faces run from pixel x 320 to 120 at y 120 and 170.
TEST_F(LoadCaseTest, PlateLoadStandsBesideTheStem) {
    SetView(SideMatrix(0, 0.5), 0.5f);
    // A composed beam now says so: only its kind has a plate under the
    // lower flange (a rolled beam's lower band stands on its bottom face).
    frame.SectionKind = 4;
    frame.ComposedKind = 0;
    frame.PlateB = 300;
    frame.PlateT = 10;
    Beam(0, {{2, 4, 10, 10}}, {}, {}, {}, {3}, {50});
    const auto purple = Lines(clPurple);
    for (const int y : {120, 170}) {
        const std::vector<QPoint> face = {{320, y}, {120, y}};
        EXPECT_NE(std::find(purple.begin(), purple.end(), face), purple.end()) << y;
    }
}

// The lower band («Нижний пояс», D) of q 10 kN/m over 2..6 m stands on the
// bottom face y = h = 100 (pixel y 150) of a rolled or welded beam, whatever
// plate the project keeps for composed beams; on a composed beam of kind 0
// (plate 10 mm below) on the plate's top, y = 90 (pixel y 145).
TEST_F(LoadCaseTest, LowerFlangeBandStandsOnTheBottomFace) {
    frame.PlateT = 10;
    frame.PlateB = 300;
    frame.ComposedKind = 0;
    for (const auto& [kind, y] : {std::pair{0, 150}, std::pair{2, 150}, std::pair{4, 145}}) {
        frame.SectionKind = kind;
        Beam(0, {{2, 4, 10, 10}}, {}, {}, {}, {2}, {0});
        const auto purple = Lines(clPurple);
        const std::vector<QPoint> face = {{320, y}, {120, y}};
        EXPECT_NE(std::find(purple.begin(), purple.end(), face), purple.end()) << kind;
    }
}

// q from 0 to 10 kN/m over 2..6 m at the centre (y 50, pixel y 125): kq =
// 0.5 a s / qmax = 2.5 px per kN/m, K = 200 / 20 = 10 arrows steps; the first
// arrow has no length, the last one 25 px up to (120, 100); the edge from
// (320, 125) to (120, 100). The label "qz =5 кН/м" is written at
// ((320 + 120) / 2 + 20, (125 + 100) / 2 - 10) = (240, 102); its box, 13 px
// high, ends on row 114 while the edge passes row 115 at x = 240 (and
// lower to the right): values now keep 2 px clear of every line, so it
// stands 2 px higher, at (240, 100).
TEST_F(LoadCaseTest, RisingBand) {
    Beam(0, {{2, 4, 0, 10}}, {}, {}, {});
    const auto purple = WithPen(rec.records, clPurple);
    ASSERT_FALSE(purple.empty());
    EXPECT_EQ(purple.front().points[0], purple.front().points[1]);  // the first shaft
    const auto lines = Lines(clPurple);
    const std::vector<QPoint> edge = {{320, 125}, {120, 100}};
    EXPECT_NE(std::find(lines.begin(), lines.end(), edge), lines.end());
    EXPECT_EQ(TextAt(rec.records, "qz =5 кН/м"), QPoint(240, 100));
}

// Bracing of the beam: a zero step means both ends (and becomes L); 6 m by
// 2 m: 0, 2, 4, 6 m; 5 m by 2 m: at every step below L and at L, 0, 2, 4,
// 5 m. Pixel x = 20 + 800 (L - x) / L: for L 6, 420, 286, 153, 20; for L 5,
// 420, 260, 100, 20. The rack of regions 1, 2, 3 m restrained at the top:
// the foot, two boundaries and the top at depths 800, 666.7, 400, 0 ->
// 420, 353, 220, 20; free at the top: three.
TEST_F(LoadCaseTest, BracingSymbols) {
    Items({false, false, false, false, true, false});
    struct Case {
        double L, step;
        std::vector<int> xs;
    };
    const Case cases[] = {{8, 0, {420, 20}}, {6, 2, {420, 286, 153, 20}}, {5, 2, {420, 260, 100, 20}}};
    for (const Case& c : cases) {
        frame.BeamLength = c.L;
        frame.BeamBracingSteps[0] = c.step;
        Beam(0, {}, {}, {}, {});
        EXPECT_EQ(FirstXs(Polygons(clGreen, 7)), c.xs) << c.L << " " << c.step;
    }
    frame.BeamBracingSteps[0] = 0;
    frame.BeamLength = 5;
    Beam(0, {}, {}, {}, {});
    EXPECT_EQ(frame.BeamBracingSteps[0], 5.0);

    frame.RackHeight = 6;
    frame.RegionCount = 3;
    frame.RegionLengths[0] = 1;
    frame.RegionLengths[1] = 2;
    frame.RegionLengths[2] = 3;
    for (const int top : {1, 0}) {
        frame.RackTopRestraint = top;
        frame.BeamBracingSteps[0] = 2;
        Rack({}, {}, {}, {});
        const std::vector<int> all = {420, 353, 220, 20};
        EXPECT_EQ(FirstXs(Polygons(clGreen, 7)), std::vector<int>(all.begin(), all.begin() + 3 + top)) << top;
        EXPECT_EQ(frame.BeamLength, 6.0);
        EXPECT_EQ(frame.BeamBracingSteps[0], 0.0);
    }
}

// At s = 0.3 px/mm the blocks are 10 x 66.7 mm: 3 x 20 px (pixel x from x
// and z, y from y); at s = 1, 6 x 30 px. The TZ block's circles have the
// radius RoundTo(0.2 * 20, 0) = 4 px; the fuchsia of the translations, the
// blue of the rotation.
TEST_F(LoadCaseTest, SupportBlocksKeepAMinimumSize) {
    Items({false, false, false, true, false, false});
    for (const auto& [s, width, length] : {std::tuple{0.3f, 3, 20}, std::tuple{1.0f, 6, 30}}) {
        SetView(SideMatrix(1, 0), s);
        Beam(0, {}, {}, {}, {{8, 0, kRestrained, 0}});
        const auto blocks = Polygons(clFuchsia, 7);
        ASSERT_EQ(blocks.size(), 1u) << s;
        const QRect box = picture_test::Extent(blocks);
        EXPECT_EQ(box.width() - 1, width) << s;
        EXPECT_NEAR(box.height() - 1, length, 1) << s;
    }
    const auto circles = rec.Of(gui::CanvasOp::Ellipse);
    ASSERT_EQ(circles.size(), 2u);
    SetView(SideMatrix(1, 0), 0.3f);
    Beam(0, {}, {}, {}, {{8, kRestrained, kRestrained, kRestrained}});
    EXPECT_EQ(Polygons(clFuchsia, 7).size(), 2u);
    EXPECT_EQ(Polygons(clBlue, 7).size(), 1u);
    const auto tz = rec.Of(gui::CanvasOp::Ellipse)[2];  // after the TX block's two
    EXPECT_EQ(tz.points[1] - tz.points[0], QPoint(8, 8));
}

// Item 0 off: no title and no loads, the supports and bracing still; values
// off: no labels and no numbers at the symbols, the marks keep theirs.
TEST_F(LoadCaseTest, CheckListSwitchesTheGroups) {
    const std::vector<PointLoad> p = {{2, 10, 0, 0}};
    const std::vector<LinearRange> q = {{1, 3, 5, 5}};
    const std::vector<SupportRecord> s = {{0, kRestrained, kRestrained, 0}};
    Items({false, true, false, true, true, true});
    Beam(0, q, {}, p, s);
    EXPECT_TRUE(Polygons(clRed, 9).empty());
    EXPECT_TRUE(WithPen(rec.records, clPurple).empty());
    EXPECT_FALSE(Polygons(clFuchsia, 7).empty());
    EXPECT_FALSE(Polygons(clGreen, 7).empty());
    EXPECT_TRUE(rec.Texts().filter("Загружение").isEmpty());

    Items({true, false, false, false, false, true});
    Beam(0, q, {}, p, s);
    const QStringList texts = rec.Texts();
    EXPECT_FALSE(Polygons(clRed, 9).empty());
    EXPECT_TRUE(texts.filter("qz =").isEmpty());
    EXPECT_FALSE(texts.contains("10"));
    // The marks of the point load (2 m) and of the q load's ends (1, 4 m).
    for (const char* mark : {"2", "1", "4"}) EXPECT_TRUE(texts.contains(mark)) << mark;
}

// The rack's n band with a start in the member's own pixel column (here every
// start: the side view draws the member's cross direction into the depth)
// begins 40 px left of A on A's row: the first rib from (A.x - 40, A.y) to A.
// An n load of 0 at its start takes the side of its marks from its end.
TEST_F(LoadCaseTest, RackNBandStartsBesideTheMember) {
    Items({true, true, false, false, false, true});
    frame.RackHeight = 8;
    Rack({}, {{2, 4, 0, -6}}, {}, {}, {0});
    const auto blue = Lines(clBlue);
    ASSERT_FALSE(blue.empty());
    const QPoint A(320, 125);
    EXPECT_EQ(blue.front(), (std::vector<QPoint>{A - QPoint(40, 0), A}));
    EXPECT_TRUE(rec.Texts().contains("qN =-3 кН/м"));
    EXPECT_TRUE(rec.Texts().contains("6"));  // the mark at its end
}

// 10Б1 drawn as the rack's scheme draws it (view 7), 6 m high, fixed at the
// foot, regions to 2 / 3.5 / 6 m.
void DrawRack10B1(TDraw_RSU_Frame& frame) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord s;
    ASSERT_EQ(catalogue.SetSectionFromRow(s, 0), 0);
    frame.SectHeight = s.hw + 2 * s.t1;
    frame.RackHeight = 6;
    frame.RegionCount = 3;
    frame.RegionLengths[0] = 2;
    frame.RegionLengths[1] = 1.5;
    frame.RegionLengths[2] = 2.5;
    Draw3d_dvutavr(*frame.Image1, s, 7, 4.0f, 60, true, false, 0, 0, 0);
}

// q 4 kN/m on 3.5..6 m and Q 5 kN at 6 m push the same way (M(3.5) =
// -(4 * 2.5^2 / 2 + 5 * 2.5) = -25 kN*m): every arrow of the band runs from
// the band's edge to the member, its head on the member's line, in the
// direction of the Q arrow (from its point of application to its tip).
TEST_F(LoadCaseTest, RackBandPointsTheWayItActs) {
    DrawRack10B1(frame);
    Rack({{3.5, 2.5, 4, 4}}, {}, {{6, 0, 5, 0}}, {{0, kRestrained, kRestrained, kRestrained}}, {}, {0});
    const auto green = Polygons(clGreen, 9);
    ASSERT_EQ(green.size(), 1u);
    const QPoint Q = green[0].points[4] - green[0].points[0];
    const auto lines = Lines(clPurple);
    ASSERT_GE(lines.size(), 2u);
    const std::vector<QPoint>& member = lines.back();  // A to the end of the load
    const QPoint along = member[1] - member[0];
    std::vector<std::vector<QPoint>> shafts;
    for (const gui::CanvasRecord& r : WithPen(rec.records, clPurple))
        if (r.op == gui::CanvasOp::Polyline && r.points.size() == 3) shafts.push_back(r.points);
    ASSERT_GE(shafts.size(), 3u);
    for (const std::vector<QPoint>& shaft : shafts) {
        const QPoint tail = shaft[0], head = shaft[1];
        // The head on the member's line (within a pixel), the tail off it.
        const QPoint h = head - member[0], t = tail - member[0];
        const double length = std::hypot(along.x(), along.y());
        EXPECT_LE(std::abs(h.x() * along.y() - h.y() * along.x()) / length, 1.5);
        EXPECT_GT(std::abs(t.x() * along.y() - t.y() * along.x()) / length, 10);
        EXPECT_GT(QPoint::dotProduct(head - tail, Q), 0) << tail.x() << "," << tail.y();
    }
}

// Texts written after a moment symbol (whose arc and head leave a solid
// blue brush) and every other text of a load case stand on the picture
// itself, not on a box of the brush's colour.
TEST_F(LoadCaseTest, TextsStandOnAClearBackground) {
    Items({true, true, false, true, true, true});
    const auto expectClear = [this](const char* what) {
        const auto texts = rec.Of(gui::CanvasOp::TextOut);
        ASSERT_GE(texts.size(), 6u) << what;
        for (const gui::CanvasRecord& t : texts)
            EXPECT_EQ(t.state.brushStyle, gui::BrushStyle::Clear) << what << ": " << t.text.toStdString();
    };
    Beam(0, {{1, 4, 5, 5}}, {{1, 2, 3, 3}}, {{3, 10, 5, 20}}, {{0, kRestrained, kRestrained, 0}});
    expectClear("beam");
    DrawRack10B1(frame);
    Rack({{3.5, 2.5, 4, 4}}, {}, {{6, -30, 5, 7}}, {}, {}, {100});
    expectClear("rack");
}

// Loads that stand out from the member: a point N of 50 kN at the end of a
// 6 m beam (its arrow runs on past the member's end, whose view fills the
// picture but for its 60 px margin), and on a 6 m rack N -300 kN with My
// 75 kN*m on e = 250 mm at the top (2.5 times the section's height beside
// the member). Drawn with the view fitted to the member and its symbols,
// every symbol and every text lies inside the picture, on the screen
// (489 x 468) and in the report (500 x 300); the member stays drawn.
TEST_F(LoadCaseTest, LoadSymbolsAndTextsStayInsideThePicture) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord s;
    ASSERT_EQ(catalogue.SetSectionFromRow(s, 0), 0);
    Items({true, true, true, true, false, true});
    frame.SectHeight = s.hw + 2 * s.t1;
    frame.RackHeight = 6;
    frame.RegionCount = 1;
    frame.RegionLengths[0] = 6;
    const std::vector<SupportRecord> beamSupports = {{0, kRestrained, kRestrained, 0},
                                                     {6, 0, kRestrained, 0}};
    const std::vector<SupportRecord> foot = {{0, kRestrained, kRestrained, kRestrained}};
    const std::vector<PointLoad> endN = {{0, -50, 0, 0}}, topLoad = {{6, -300, 0, 75}};
    const std::vector<double> e = {250};
    const std::vector<LinearRange> none;
    const auto beam = [&] {
        frame.BeamLength = 6;
        Draw3d_dvutavr(*frame.Image1, s, 3, 4.0f, 60, true, false, 0, 0, 0);
        frame.Draw_load_balka(0, none, none, endN, beamSupports, {}, {});
    };
    const auto rack = [&] {
        Draw3d_dvutavr(*frame.Image1, s, 7, 4.0f, 60, true, false, 0, 0, 0);
        frame.Draw_load_rack(0, none, none, topLoad, foot, {}, e);
    };
    const auto expectInside = [](const std::vector<gui::CanvasRecord>& records, int W, int H,
                                 const char* what) {
        const QRect picture(0, 0, W, H);
        int texts = 0, member = 0;
        for (const gui::CanvasRecord& r : records) {
            if (r.op == gui::CanvasOp::FillRect || r.op == gui::CanvasOp::Rectangle) continue;
            if (r.op == gui::CanvasOp::Polygon && r.points.size() == 21 && r.state.brushColour == clScrollBar)
                ++member;  // the member's cap
            if (r.op == gui::CanvasOp::TextOut) {
                ++texts;
                EXPECT_TRUE(picture.contains(gui::TextBox(r))) << what << ": " << r.text.toStdString();
                continue;
            }
            for (const QPoint& p : r.points)
                EXPECT_TRUE(picture.contains(p)) << what << ": " << p.x() << "," << p.y();
        }
        EXPECT_GE(texts, 3) << what;
        EXPECT_EQ(member, 1) << what;
    };
    for (const auto& [draw, name] :
         {std::pair{std::function<void()>(beam), "beam"}, std::pair{std::function<void()>(rack), "rack"}}) {
        rec.Clear();
        DrawFitted(*frame.Image1, draw);
        expectInside(rec.records, 489, 468, name);
        EXPECT_EQ(picture_test::Sequence(rec.records).count("fill"), 1) << name << ": drawn once";

        gui::CanvasRecorder report;
        {
            ReportPictureScope scope;
            scope.NewPicture();
            DrawTarget().ReportMetafileCanvas->AttachRecorder(&report);
            DrawFitted(*frame.Image1, draw);
        }
        expectInside(report.records, 500, 300, name);
    }
    // The fit is undone for the next picture.
    EXPECT_EQ(CurrentFitAdjustment().factor, 1.0);
}

// Degenerate loads on a real member view: a rack q load of zero mean, an n
// load starting at 0, loads of no length, a beam load at 0: every point
// stays within +-1e5 px.
TEST_F(LoadCaseTest, DegenerateLoadsGiveFinitePoints) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord s;
    ASSERT_EQ(catalogue.SetSectionFromRow(s, 0), 0);
    Items({true, true, true, true, true, true});
    const std::vector<LinearRange> q = {{1, 2, 5, -5}, {3, 0, 4, 4}};
    const std::vector<LinearRange> n = {{1, 2, 0, 6}, {4, 0, 3, 3}};
    const std::vector<PointLoad> p = {{0, 10, 5, 2}, {6, 0, 0, 0}};
    const std::vector<SupportRecord> sp = {{0, kRestrained, kRestrained, kRestrained},
                                           {6, 0, kRestrained, 0}};
    frame.RackHeight = 6;
    frame.RegionCount = 1;
    frame.RegionLengths[0] = 6;
    frame.BeamLength = 6;
    for (const int view : {3, 7}) {
        Draw3d_dvutavr(*frame.Image1, s, view, 4.0f, 60, false, false, 0, 0, 0);
        if (view == 7)
            Rack(q, n, p, sp, {0, 20}, {0, 30});
        else
            Beam(0, q, n, p, sp, {0, 9}, {0, 0});
        ASSERT_FALSE(rec.records.empty());
        for (const gui::CanvasRecord& r : rec.records)
            for (const QPoint& pt : r.points) {
                EXPECT_LE(std::abs(pt.x()), 100000) << view;
                EXPECT_LE(std::abs(pt.y()), 100000) << view;
            }
        EXPECT_FALSE(WithPen(rec.records, clPurple).empty()) << view;
        EXPECT_FALSE(WithPen(rec.records, clBlue).empty()) << view;
    }
}

// A bracing step of 10 mm on a beam of 100 m, both within the window's
// ranges: 10,000 steps over the 400 px from pixel x 420 to 20, 25 to a
// pixel. One symbol stands for a pixel: at most 401 and the one at L, at
// the ends 420 and 20, each pixel once (10,001 symbols were drawn on one
// another before).
TEST_F(LoadCaseTest, DenseBracingDrawsOneSymbolAPixel) {
    Items({false, false, false, false, true, false});
    frame.BeamLength = 100;
    frame.BeamBracingSteps[0] = 0.01;
    Beam(0, {}, {}, {}, {});
    std::vector<int> xs = FirstXs(Polygons(clGreen, 7));
    ASSERT_GE(xs.size(), 2u);
    EXPECT_LE(xs.size(), 402u);
    EXPECT_EQ(xs.front(), 420);
    EXPECT_EQ(xs.back(), 20);
    xs.pop_back();  // the symbol at L
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end()) << "a pixel drawn twice";
}

// A member of a tiny length, as a damaged file gave it (1e-5, 1e-8 and
// 1e-321 m), under loads and supports of 6 m: the depth of 6 m lies
// millions of pixels beyond the picture, and the bands drew an arrow every
// 20 or 30 px of it, a million arrows (8 to 23 s in a report). Only what the
// picture shows is drawn: a few hundred records, at once; a drawn arrow or
// rib comes within its head's length of the picture.
TEST_F(LoadCaseTest, ATinyMemberDrawsOnlyWhatThePictureShows) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord s;
    ASSERT_EQ(catalogue.SetSectionFromRow(s, 0), 0);
    Items({true, true, true, true, true, true});
    const std::vector<LinearRange> q = {{0, 6, 10, 10}};
    const std::vector<LinearRange> n = {{0, 6, 5, -5}};
    const std::vector<PointLoad> p = {{3, 10, 5, 2}};
    const std::vector<SupportRecord> sp = {{0, kRestrained, kRestrained, 0}, {6, 0, kRestrained, 0}};
    for (const double L : {1e-5, 1e-8, 1e-321}) {
        for (const int view : {3, 7}) {
            SCOPED_TRACE(testing::Message() << "L " << L << " view " << view);
            frame.BeamLength = L;
            frame.BeamBracingSteps[0] = 3;
            frame.RackHeight = L;
            frame.RegionCount = 1;
            frame.RegionLengths[0] = L;
            Draw3d_dvutavr(*frame.Image1, s, view, 4.0f, 60, false, false, 0, 0, 0);
            const auto start = std::chrono::steady_clock::now();
            if (view == 7)
                Rack(q, n, p, sp, {0}, {0});
            else
                Beam(0, q, n, p, sp, {0}, {0});
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
            EXPECT_LT(ms, 2000);
            EXPECT_LT(rec.records.size(), 1000u);
            const QRect near = QRect(0, 0, frame.Image1->ImageWidth(), frame.Image1->ImageHeight())
                                   .adjusted(-20, -20, 20, 20);
            for (const gui::CanvasRecord& r : WithPen(rec.records, clPurple)) {
                if (r.op != gui::CanvasOp::Polyline || r.points.size() != 3) continue;  // an arrow's shaft
                QRect box;
                for (const QPoint& pt : r.points) box |= QRect(pt, QSize(1, 1));
                EXPECT_TRUE(box.intersects(near)) << box.x() << "," << box.y();
            }
        }
    }
}

}  // namespace
