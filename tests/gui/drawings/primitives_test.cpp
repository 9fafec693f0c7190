// The drawing target and its primitives: the screen image or the report
// picture, the dimension line, the arc, text styles, and the report's
// picture scope.
#include "drawings/primitives.h"

#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>

#include "drawings/draw_target.h"
#include "platform/core/number_text.h"
#include "tests/gui/drawings/picture_records.h"

using namespace drawings;

namespace {

// Puts the target back on the screen whatever a test did.
struct ScreenAgain {
    ~ScreenAgain() {
        DrawTarget().ReportMetafileCanvas.reset();
        DrawTarget().ToScreen = 1;
    }
};

TEST(DrawTarget, StartsOnTheScreen) {
    EXPECT_EQ(DrawTarget().ToScreen, 1);
    EXPECT_EQ(DrawTarget().ReportMetafileCanvas, nullptr);
}

// Texts are italic on the report only: there the style becomes exactly
// italic (bold dropped); on the screen the canvas's style stays.
TEST(Primitives, TextIsItalicOnTheReportOnly) {
    ScreenAgain again;
    gui::Image image(100, 50);
    gui::CanvasRecorder screen;
    image.Canvas().AttachRecorder(&screen);
    image.Canvas().SetFontBold(true);
    Pc_TextOut(image, 3, 4, "Привет");
    ASSERT_EQ(screen.records.size(), 1u);
    EXPECT_EQ(screen.records[0].text, "Привет");
    EXPECT_EQ(screen.records[0].points[0], QPoint(3, 4));
    EXPECT_TRUE(screen.records[0].state.bold);
    EXPECT_FALSE(screen.records[0].state.italic);

    ReportPictureScope scope;
    gui::CanvasRecorder report;
    DrawTarget().ReportMetafileCanvas->AttachRecorder(&report);
    DrawTarget().ReportMetafileCanvas->SetFontBold(true);
    Pc_TextOut(image, 3, 4, "qz");
    ASSERT_EQ(report.records.size(), 1u);
    EXPECT_TRUE(report.records[0].state.italic);
    EXPECT_FALSE(report.records[0].state.bold);
    EXPECT_EQ(report.records[0].state.fontSize, 8);  // 11 px
    EXPECT_EQ(screen.records.size(), 1u);            // the image is ignored
}

// With the report selected and no report canvas nothing is drawn (and
// nothing fails).
TEST(Primitives, ReportWithoutCanvasDrawsNothing) {
    ScreenAgain again;
    gui::Image image(40, 40);
    gui::CanvasRecorder screen;
    image.Canvas().AttachRecorder(&screen);
    DrawTarget().ToScreen = 0;
    DrawTarget().ReportMetafileCanvas.reset();
    Pc_SetBrushColor(image, clRed);
    Pc_FillRect(image, {0, 0, 40, 40});
    Pc_Polyline(image, std::array<TPoint, 2>{TPoint{0, 0}, TPoint{9, 9}}, 1);
    Pc_TextOut(image, 0, 0, "x");
    Pc_DimLine(image, 0, 0, 10, 0, 0, 1, "10", 0, 1, 0, 0);
    EXPECT_TRUE(screen.records.empty());
    EXPECT_EQ(image.PixelAt(5, 5), clWhite);
}

// The dimension line of Pc_DimLineValue1: P1 (10, 100), P2 (110, 100), below,
// level 1: extension lines to y 120, the line at y 116, ticks "/", and the
// text "100.0" (more than two characters) at (60 - 10, 116 - 14).
TEST(Primitives, DimensionLineDrawsFiveSegmentsAndItsText) {
    platform::SetDecimalSeparator('.');
    gui::Image image(200, 200);
    gui::CanvasRecorder r;
    image.Canvas().AttachRecorder(&r);
    Pc_DimLineValue1(image, 10, 100, 110, 100, 0, 1, 100, 1);
    EXPECT_EQ(picture_test::Sequence(r.records),
              (QStringList{"line2", "line2", "line2", "line2", "line2", "text:100.0"}));
    EXPECT_EQ(r.records[0].points, (std::vector<QPoint>{{10, 100}, {10, 120}}));
    EXPECT_EQ(r.records[2].points, (std::vector<QPoint>{{10, 116}, {110, 116}}));
    EXPECT_EQ(r.records[4].points, (std::vector<QPoint>{{113, 113}, {107, 119}}));
    EXPECT_EQ(r.records[5].points[0], QPoint(50, 102));
}

// Fixed notation after rounding to six significant digits.
TEST(Primitives, DimensionValueText) {
    platform::SetDecimalSeparator('.');
    EXPECT_EQ(DimValueText(12.6, 0), "13");
    EXPECT_EQ(DimValueText(12.5, 2), "12.50");
    EXPECT_EQ(DimValueText(1234.5678, 3), "1234.570");  // 1234.57 to 6 digits
    EXPECT_EQ(DimValueText(0.1, 1), "0.1");
    EXPECT_EQ(DimValueText(12345678, 0).find('E') != std::string::npos, true);
    platform::SetDecimalSeparator(',');
    EXPECT_EQ(DimValueText(2.26, 1), "2,3");
    platform::SetDecimalSeparator('.');
}

// No picture calls the arc; the recorder keeps its bounds and its rays.
TEST(Primitives, ArcPassesBoundsAndRays) {
    gui::Image image(60, 60);
    gui::CanvasRecorder r;
    image.Canvas().AttachRecorder(&r);
    Pc_SetPenColor(image, clBlue);
    Pc_Arc(image, TRect{50, 25, 0, 25}, TRect{0, 0, 50, 50});
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].op, gui::CanvasOp::Arc);
    EXPECT_EQ(r.records[0].points, (std::vector<QPoint>{{0, 0}, {50, 50}, {50, 25}, {0, 25}}));
    EXPECT_EQ(r.records[0].state.penColour, clBlue);
    // Counter-clockwise from 3 to 9 o'clock: the upper half only.
    int top = 0, bottom = 0;
    for (int x = 15; x < 35; ++x) {
        top += image.PixelAt(x, 0) == clBlue || image.PixelAt(x, 1) == clBlue;
        bottom += image.PixelAt(x, 48) == clBlue || image.PixelAt(x, 49) == clBlue;
    }
    EXPECT_GT(top, 5);
    EXPECT_EQ(bottom, 0);
}

// The report scope: a 500 x 300 picture, the target on the report while it
// lives, back on the screen when it ends, also through an exception; each
// picture on a new canvas; PNG at three times the size.
TEST(ReportPictureScope, PicturesAndTheTargetRestored) {
    gui::Image image(489, 468);
    QByteArray png;
    try {
        ReportPictureScope scope;
        EXPECT_EQ(DrawTarget().ToScreen, 0);
        EXPECT_EQ(DrawTarget().Width, 500);
        EXPECT_EQ(DrawTarget().Height, 300);
        Pc_SetBrushColor(image, clRed);
        Pc_FillRect(image, {100, 100, 110, 110});
        png = scope.PicturePng(3);
        scope.NewPicture();
        ASSERT_NE(DrawTarget().ReportMetafileCanvas, nullptr);
        // A new canvas starts from the new state: the red brush is gone.
        EXPECT_EQ(DrawTarget().ReportMetafileCanvas->State().brushColour, clWhite);
        throw std::runtime_error("report failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(DrawTarget().ToScreen, 1);
    EXPECT_EQ(DrawTarget().ReportMetafileCanvas, nullptr);
    EXPECT_EQ(DrawTarget().Width, 500);           // kept after the report
    EXPECT_EQ(image.PixelAt(105, 105), clWhite);  // nothing went to the screen

    QImage shown;
    ASSERT_TRUE(shown.loadFromData(png, "PNG"));
    EXPECT_EQ(shown.size(), QSize(1500, 900));
    EXPECT_EQ(gui::FromQColor(shown.pixelColor(315, 315)), clRed);  // 105 * 3
    EXPECT_EQ(gui::FromQColor(shown.pixelColor(280, 280)), clWhite);
}

}  // namespace
