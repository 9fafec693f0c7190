// The small picture of the rack's current case on the frame's hidden image,
// read back through the recorder.
#include <gtest/gtest.h>

#include <cmath>

#include "drawings/geometry/types.h"
#include "loads/load_frame_core.h"
#include "platform/qt/canvas.h"
#include "platform/qt/image.h"

namespace {

// A 6 m rack of two regions (EI and EI/4) lying on its 70 × 56 image:
// s = (70 - 2·30)/6 = 5/3 px/m from x0 = 30 on the axis y0 = 28.
// Regions: L/30 · √(EI/EImax) · s/2 = 0.2 · 0.8333 = 0.167 px and half of
// that, so 27.83 → 27 and 28.17 → 28 (truncated); ends at x 30, 36 (36.67)
// and 40. A TZ support at 0: the triangle (30,28), (40,49), (20,49), hatched
// under its base every 5 px from x 20 to 40, the circle (27,25)-(33,31).
// Q = 10 kN at 3 m, x 35: (56 - 30)/(2·10) = 1.3 px/kN, tip at 28 - 13 = 15.
// q = 5 kN/m over the rack: 26/(4·5) = 1.3, line at 28 - 6.5 → 21; 10 px
// need one step, so arrows at x 30 and 40. n = -2 kN/m on [0, 3]: 26/(7·2)
// = 1.857 px, its box from the axis down to 28 + 3.71 → 31.
TEST(RackPicture, DrawsRegionsSupportAndOneLoadOfEachKind) {
    LoadFrameCore frame(loads::ModelKind::Rack);
    gui::CanvasRecorder picture;
    frame.Image1->Canvas().AttachRecorder(&picture);
    EXPECT_EQ(frame.Image1->ImageWidth(), 70);
    EXPECT_EQ(frame.Image1->ImageHeight(), 56);

    loads::LoadModel& m = frame.Model;
    constexpr double EI = 2e12;
    m.L = 6;
    m.Working.Regions = {{0, 4, EI, EI}, {4, 2, EI / 4, EI / 4}};
    m.Supports = {{0, 0, 1e30, 0}};
    m.Working.PointLoads = {{3, 0, 10, 0}};
    m.Working.QLoads = {{0, 6, 5, 5}};
    m.Working.NLoads = {{0, 3, -2, -2}};
    frame.Draw_beam();

    const auto polygons = picture.Of(gui::CanvasOp::Polygon);
    ASSERT_EQ(polygons.size(), 3u) << "two regions and the support";
    EXPECT_EQ(polygons[0].points, (std::vector<QPoint>{{30, 27}, {36, 27}, {36, 28}, {30, 28}}));
    EXPECT_EQ(polygons[1].points, (std::vector<QPoint>{{36, 27}, {40, 27}, {40, 28}, {36, 28}}));
    EXPECT_EQ(polygons[2].points, (std::vector<QPoint>{{30, 28}, {40, 49}, {20, 49}, {30, 28}}));
    EXPECT_EQ(polygons[2].state.brushColour, drawings::clSilver);

    int hatches = 0;
    bool pointArrow = false, qLine = false, qArrowLeft = false, qArrowRight = false;
    for (const gui::CanvasRecord& r : picture.Of(gui::CanvasOp::Polyline)) {
        if (r.points.size() != 2 && r.points.size() != 3) continue;
        const QPoint a = r.points[0], b = r.points[1];
        if (a.y() == 49 && b == QPoint(a.x() - 5, 54) && a.x() >= 20 && a.x() <= 40) ++hatches;
        if (a == QPoint(35, 28) && b == QPoint(35, 15)) pointArrow = r.state.penColour == drawings::clMaroon;
        if (a == QPoint(30, 21) && b == QPoint(40, 21)) qLine = r.state.penColour == drawings::clRed;
        if (a == QPoint(30, 28) && b == QPoint(30, 21)) qArrowLeft = true;
        if (a == QPoint(40, 28) && b == QPoint(40, 21)) qArrowRight = true;
    }
    EXPECT_EQ(hatches, 5);
    EXPECT_TRUE(pointArrow);
    EXPECT_TRUE(qLine);
    EXPECT_TRUE(qArrowLeft);
    EXPECT_TRUE(qArrowRight);

    const auto boxes = picture.Of(gui::CanvasOp::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].points, (std::vector<QPoint>{{30, 28}, {35, 31}}));
    EXPECT_EQ(boxes[0].state.brushColour, drawings::clSkyBlue);
    EXPECT_EQ(picture.Texts(), QStringList({"N=-2", "Py=10", "q=5"}));

    // A hatching step below one pixel draws nothing.
    picture.Clear();
    frame.Shtrih({0, 0}, {10, 0}, 1, 1, 0);
    EXPECT_TRUE(picture.records.empty());
    frame.Image1->Canvas().AttachRecorder(nullptr);
}

}  // namespace
