// The canvas on a screen image, sampled pixel by pixel where the primitive's
// rules put an edge, a face or a hollow; its recorder; the image widget and
// the check list.
#include "platform/qt/canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/qt/check_list_box.h"
#include "platform/qt/image.h"

using namespace gui;

namespace {

constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kYellow = 0x00FFFF;
constexpr Colour kMedGray = 0xA4A0A0;  // RGB 160, 160, 164

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

Colour At(const QImage& image, int x, int y) {
    return FromQColor(image.pixelColor(x, y));
}

int CountOf(const QImage& image, Colour c, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) n += At(image, x, y) == c;
    return n;
}

}  // namespace

TEST(Canvas, NewCanvasState) {
    Canvas c;
    const CanvasState s = c.State();
    EXPECT_EQ(s.penColour, kBlack);
    EXPECT_EQ(s.penWidth, 1);
    EXPECT_EQ(s.brushColour, kWhite);
    EXPECT_EQ(s.brushStyle, BrushStyle::Solid);
    EXPECT_EQ(s.fontSize, 8);
    EXPECT_FALSE(s.italic || s.bold);
    EXPECT_EQ(FontPixelSize(8), 11);  // 8 * 96 / 72 = 10.67
    // 0x00BBGGRR: the medium grey is RGB 160, 160, 164.
    EXPECT_EQ(ToQColor(kMedGray), QColor(160, 160, 164));
}

// Rectangle(0, 0, 20, 10): the border on columns 0 and 19 and rows 0 and 9,
// the inside filled with the brush; FillRect(2, 2, 6, 6) fills 2 .. 5 only.
TEST(Canvas, RectangleAndFillRectLeaveOutTheRightAndBottomEdge) {
    QImage image = White(24, 14);
    image.fill(QColor(0, 255, 0));
    Canvas c(&image);
    c.SetBrushColor(kMedGray);
    c.Rectangle(0, 0, 20, 10);
    EXPECT_EQ(At(image, 19, 5), kBlack);
    EXPECT_EQ(At(image, 5, 9), kBlack);
    EXPECT_EQ(At(image, 0, 0), kBlack);
    EXPECT_EQ(At(image, 20, 5), FromQColor(QColor(0, 255, 0)));
    EXPECT_EQ(At(image, 5, 10), FromQColor(QColor(0, 255, 0)));
    EXPECT_EQ(At(image, 18, 8), kMedGray);
    // The grey's bytes in the image: B 164, G 160, R 160.
    EXPECT_EQ(image.pixel(10, 5) & 0xFFFFFF, 0xA0A0A4u);

    c.SetBrushColor(kRed);
    c.FillRect(2, 2, 6, 6);
    EXPECT_EQ(At(image, 2, 2), kRed);
    EXPECT_EQ(At(image, 5, 5), kRed);
    EXPECT_EQ(At(image, 6, 5), kMedGray);
    EXPECT_EQ(At(image, 5, 6), kMedGray);
    // A clear brush fills nothing; giving it a colour makes it solid again.
    c.SetBrushColor(kBlack);
    c.SetBrushStyle(BrushStyle::Clear);
    c.FillRect(10, 2, 14, 6);
    EXPECT_EQ(At(image, 11, 3), kMedGray);
    c.SetBrushColor(kRed);
    EXPECT_EQ(c.State().brushStyle, BrushStyle::Solid);
    c.FillRect(10, 2, 14, 6);
    EXPECT_EQ(At(image, 11, 3), kRed);
}

// A polygon that runs twice round one square: odd-even leaves it hollow
// (a non-zero rule would fill it); the outline is in the pen's colour.
TEST(Canvas, PolygonFillsOddEvenAndOutlinesWithThePen) {
    QImage image = White(20, 20);
    Canvas c(&image);
    c.SetBrushColor(kRed);
    c.SetPenColor(kYellow);
    const std::vector<QPoint> twice = {{2, 2}, {12, 2}, {12, 12}, {2, 12},
                                       {2, 2}, {12, 2}, {12, 12}, {2, 12}};
    c.Polygon(twice, 7);
    EXPECT_EQ(At(image, 7, 7), kWhite);
    EXPECT_EQ(At(image, 12, 7), kYellow);
    c.Polygon(twice, 3);  // once round: filled
    EXPECT_EQ(At(image, 7, 7), kRed);
    // A last index past the points draws the points there are; a negative one nothing.
    CanvasRecorder r;
    c.AttachRecorder(&r);
    c.Polyline(twice, 40);
    c.Polyline(twice, -1);
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].points.size(), 8u);
}

// Pen width 1 is one pixel, and the screen image has no antialiasing: a
// slanted line and an ellipse leave only black and white pixels.
TEST(Canvas, ThinPenWithoutAntialiasing) {
    QImage image = White(30, 30);
    Canvas c(&image);
    c.SetBrushStyle(BrushStyle::Clear);
    const std::vector<QPoint> flat = {{2, 25}, {15, 25}};
    c.Polyline(flat, 1);
    EXPECT_EQ(At(image, 8, 25), kBlack);
    EXPECT_EQ(At(image, 8, 24), kWhite);
    EXPECT_EQ(At(image, 8, 26), kWhite);
    const std::vector<QPoint> slanted = {{12, 1}, {28, 28}};
    c.Polyline(slanted, 1);
    c.Ellipse(0, 0, 11, 11);
    EXPECT_EQ(CountOf(image, kBlack, image.rect()) + CountOf(image, kWhite, image.rect()), 30 * 30);
    // The ellipse's bounds leave out their right and bottom edge: its
    // outline reaches column 10 and row 10, not 11.
    EXPECT_GT(CountOf(image, kBlack, QRect(10, 3, 1, 5)), 0);
    EXPECT_EQ(CountOf(image, kBlack, QRect(11, 0, 1, 8)), 0);
    EXPECT_GT(CountOf(image, kBlack, QRect(3, 10, 5, 1)), 0);
}

// The text's box is painted in the brush colour with a solid brush only.
TEST(Canvas, TextBackgroundFollowsTheBrushStyle) {
    QImage image = White(80, 40);
    Canvas c(&image);
    c.SetBrushColor(kYellow);
    c.TextOut(2, 2, "Жж 12");
    // No antialiasing of the text either: black or background only.
    EXPECT_EQ(CountOf(image, kBlack, QRect(0, 0, 80, 20)) + CountOf(image, kYellow, QRect(0, 0, 80, 20)) +
                  CountOf(image, kWhite, QRect(0, 0, 80, 20)),
              80 * 20);
    EXPECT_GT(CountOf(image, kYellow, QRect(0, 0, 80, 20)), 50);
    EXPECT_EQ(At(image, 2, 2), kYellow);  // top-left corner of the text
    EXPECT_EQ(At(image, 1, 1), kWhite);
    c.SetBrushStyle(BrushStyle::Clear);
    c.TextOut(2, 20, "Жж 12");
    EXPECT_EQ(CountOf(image, kYellow, QRect(0, 19, 80, 21)), 0);
    EXPECT_GT(CountOf(image, kBlack, QRect(0, 19, 80, 21)), 10);
}

// Pen, brush and font stay as set until set again; the recorder sees every
// primitive with its points, text and state, whatever it draws on.
TEST(Canvas, StateIsKeptBetweenCallsAndRecorded) {
    QImage image = White(40, 40);
    Canvas c(&image);
    CanvasRecorder r;
    c.AttachRecorder(&r);
    c.SetPenColor(kRed);
    c.SetPenWidth(3);
    c.SetFontItalic(true);
    const std::vector<QPoint> line = {{5, 35}, {35, 35}};
    c.Polyline(line, 1);
    c.TextOut(1, 1, "X");
    c.Arc(0, 0, 20, 20, 20, 10, 0, 10);
    ASSERT_EQ(r.records.size(), 3u);
    for (const CanvasRecord& rec : r.records) {
        EXPECT_EQ(rec.state.penColour, kRed);
        EXPECT_EQ(rec.state.penWidth, 3);
        EXPECT_TRUE(rec.state.italic);
    }
    EXPECT_EQ(r.records[0].points, (std::vector<QPoint>{{5, 35}, {35, 35}}));
    EXPECT_EQ(r.Texts(), QStringList{"X"});
    EXPECT_EQ(r.Of(CanvasOp::Arc)[0].points, (std::vector<QPoint>{{0, 0}, {20, 20}, {20, 10}, {0, 10}}));
    // Width 3: the rows either side of the line are red too.
    EXPECT_EQ(At(image, 20, 34), kRed);
    EXPECT_EQ(At(image, 20, 36), kRed);
    // The upper half of the circle from 3 to 9 o'clock, counter-clockwise:
    // its top is drawn, its bottom is not.
    EXPECT_GT(CountOf(image, kRed, QRect(8, 0, 4, 3)), 0);
    EXPECT_EQ(CountOf(image, kRed, QRect(8, 17, 4, 3)), 0);
}

// The canvas keeps what it drew only after RestartDrawnLog, and from each
// restart on: nothing before it, everything after it, with a recorder
// attached or not.
TEST(Canvas, DrawnLogFromTheLastRestart) {
    QImage image = White(40, 40);
    Canvas c(&image);
    const std::vector<QPoint> line = {{5, 35}, {35, 35}};
    c.Polyline(line, 1);
    EXPECT_TRUE(c.Drawn().empty());
    c.RestartDrawnLog();
    c.SetPenColor(kRed);
    c.Polygon(line, 1);
    c.TextOut(2, 3, "N");
    ASSERT_EQ(c.Drawn().size(), 2u);
    EXPECT_EQ(c.Drawn()[0].op, CanvasOp::Polygon);
    EXPECT_EQ(c.Drawn()[0].points, line);
    EXPECT_EQ(c.Drawn()[0].state.penColour, kRed);
    EXPECT_EQ(c.Drawn()[1].text, "N");
    EXPECT_EQ(c.Drawn()[1].points, (std::vector<QPoint>{{2, 3}}));
    c.RestartDrawnLog();
    EXPECT_TRUE(c.Drawn().empty());
    c.Ellipse(0, 0, 4, 4);
    EXPECT_EQ(c.Drawn().size(), 1u);
}

TEST(Canvas, PictureIsRecordedForReplay) {
    QPicture picture;
    {
        Canvas c(&picture);
        c.SetBrushColor(kRed);
        c.FillRect(0, 0, 10, 10);
    }
    QImage image = White(20, 20);
    QPainter p(&image);
    p.scale(2, 2);
    p.drawPicture(0, 0, picture);
    p.end();
    EXPECT_EQ(At(image, 19, 19), kRed);  // 10 px at twice the scale
    EXPECT_EQ(At(image, 0, 0), kRed);
}

// The image is shown whole: squeezed to half its size by the layout, its
// left half (red) and right half (blue) are both still seen.
TEST(Image, ShownWholeAndScaledDownWhereRoomIsShort) {
    Image img(100, 50);
    EXPECT_EQ(img.sizeHint(), QSize(100, 50));
    img.Canvas().SetBrushColor(kRed);
    img.Canvas().FillRect(0, 0, 50, 50);
    img.Canvas().SetBrushColor(0xFF0000);
    img.Canvas().FillRect(50, 0, 100, 50);
    img.resize(50, 25);
    const QImage shown = img.grab().toImage();
    EXPECT_EQ(FromQColor(shown.pixelColor(10, 10)), kRed);
    EXPECT_EQ(FromQColor(shown.pixelColor(40, 10)), 0xFF0000u);
    // The picture itself keeps its design size and pixels.
    EXPECT_EQ(img.Picture().size(), QSize(100, 50));
    EXPECT_EQ(img.PixelAt(99, 49), 0xFF0000u);
}

TEST(CheckListBox, OnlyTheUsersClickRunsTheHandler) {
    CheckListBox list;
    int runs = 0;
    list.OnClickCheck = [&] { ++runs; };
    list.SetColumns(2);
    list.SetItems({"Нагрузки", "Значения нагрузок", "Систему координат", "Опоры", "Раскрепления",
                   "Позиции нагрузок и опор"});
    list.SetChecked(0, true);
    list.SetChecked(4, true);
    list.SetChecked(9, true);  // no such item
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(list.Checked(0));
    EXPECT_FALSE(list.Checked(1));
    list.ItemBox(1)->click();  // as the user clicks it
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(list.Checked(1));
    // Two columns of three, top to bottom: item 3 heads the second column.
    list.show();
    EXPECT_GT(list.ItemBox(3)->x(), list.ItemBox(2)->x());
    EXPECT_EQ(list.ItemBox(3)->y(), list.ItemBox(0)->y());
    // New items come unchecked; nothing runs.
    list.SetItems({"РСУ", "Значения нагрузок", "Систему координат"});
    EXPECT_EQ(list.Count(), 3);
    EXPECT_FALSE(list.Checked(0));
    EXPECT_EQ(runs, 1);
}
