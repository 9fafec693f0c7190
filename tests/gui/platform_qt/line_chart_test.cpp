// The line chart drawn offscreen: axes scaled to round ticks, the title in the
// fixed-pitch font, the axis titles, and every series in its colour.
#include "platform/qt/line_chart.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <utility>
#include <vector>

using gui::LineChart;

namespace {

int CountPixels(const QImage& image, const QColor& colour, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

QImage Rendered(const LineChart& chart) {
    QImage image(700, 450, QImage::Format_RGB32);
    image.fill(Qt::black);
    chart.Render(image);
    return image;
}

// Rows of the image that hold a pixel of the colour.
std::vector<int> RowsWith(const QImage& image, const QColor& colour) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (CountPixels(image, colour, QRect(0, y, image.width(), 1)) > 0) rows.push_back(y);
    return rows;
}

}  // namespace

TEST(LineChart, AxesEndOnRoundTicks) {
    struct Case {
        double lo, hi;
        int ticks;
        double min, max, step;
    };
    // 0..6000 in about 8 steps: 750 -> 1000; -812.5..45000 in 6: 7635 -> 10000;
    // -0.456..0 in 5: 0.0912 -> 0.1; a flat 5: ±0.5 -> 4.4..5.6 by 0.2; a flat 0: -1..1 by 0.5.
    const Case cases[] = {{0, 6000, 8, 0, 6000, 1000},  {-812.5, 45000, 6, -10000, 50000, 10000},
                          {-0.456, 0, 5, -0.5, 0, 0.1}, {5, 5, 5, 4.4, 5.6, 0.2},
                          {0, 0, 4, -1, 1, 0.5},        {3, -3, 6, -3, 3, 1}};
    for (const Case& c : cases) {
        const LineChart::AxisRange r = LineChart::NiceRange(c.lo, c.hi, c.ticks);
        EXPECT_NEAR(r.Min, c.min, 1e-12) << c.lo << ".." << c.hi;
        EXPECT_NEAR(r.Max, c.max, 1e-12) << c.lo << ".." << c.hi;
        EXPECT_NEAR(r.Step, c.step, 1e-12) << c.lo << ".." << c.hi;
    }
    for (const auto& [lo, hi] :
         {std::pair<double, double>{NAN, 1.0}, std::pair<double, double>{-1e308, 1e308}}) {
        const LineChart::AxisRange bad = LineChart::NiceRange(lo, hi);
        EXPECT_EQ(bad.Min, 0);
        EXPECT_EQ(bad.Max, 1);
    }
}

// The title is set in a fixed-pitch face whatever families the machine has:
// every character of a title, narrow or wide, Latin, Cyrillic or Greek, a
// digit or a blank, takes the same advance.
TEST(LineChart, TitleCharactersHaveEqualAdvances) {
    LineChart chart;
    const QFontMetricsF metrics(chart.TitleFont());
    const QString characters = "iWm1.,; =-xXйЖШщδμ";
    const qreal advance = metrics.horizontalAdvance(characters.front());
    EXPECT_GT(advance, 0);
    for (const QChar c : characters) EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), advance) << QString(c).toStdString();
    // A whole title is as wide as its characters side by side.
    const QString title = "Прогиб δ, max=0, x=0; min=-8.19";
    EXPECT_NEAR(metrics.horizontalAdvance(title), title.size() * advance, 0.5);
}

TEST(LineChart, TitleAndAxisTitlesAreDrawn) {
    LineChart chart;
    chart.AddPoint(0, 0, 0);
    chart.AddPoint(0, 6000, 100);
    const QImage bare = Rendered(chart);

    chart.SetTitle("Прогиб δ, max=0, x=0;\nmin=-8.19, x=3000");
    EXPECT_EQ(chart.Title(), "Прогиб δ, max=0, x=0; min=-8.19, x=3000");  // one line
    const QImage titled = Rendered(chart);
    // The title takes a band at the top: the plot moves down, so something differs there.
    EXPECT_NE(bare.copy(0, 0, 700, 20), titled.copy(0, 0, 700, 20));
    EXPECT_GT(CountPixels(titled, Qt::black, QRect(0, 0, 700, 20)), 0);

    chart.SetBottomAxisTitle("X, мм");
    const QImage withBottom = Rendered(chart);
    // Bottom right corner: the title at the end of the axis.
    EXPECT_NE(titled.copy(500, 400, 200, 50), withBottom.copy(500, 400, 200, 50));
    EXPECT_EQ(titled.copy(0, 400, 300, 50), withBottom.copy(0, 400, 300, 50));

    chart.SetLeftAxisTitle("δ, мм");
    const QImage withLeft = Rendered(chart);
    EXPECT_NE(withBottom.copy(0, 0, 200, 80), withLeft.copy(0, 0, 200, 80));
    EXPECT_EQ(withBottom.copy(0, 300, 700, 150), withLeft.copy(0, 300, 700, 150));
}

TEST(LineChart, AFlatSeriesIsAHorizontalLineInsideThePlot) {
    LineChart chart;
    chart.SetSeriesWidth(0, 3);
    for (int x = 0; x <= 6000; x += 60) chart.AddPoint(0, x, 5);
    const QImage image = Rendered(chart);
    const std::vector<int> rows = RowsWith(image, LineChart::DefaultColour(0));
    // A line 3 pixels wide, about in the middle of the plot (4.4 .. 5.6 with 5 in the middle).
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.back() - rows.front(), 4);
    EXPECT_GT(rows.front(), 100);
    EXPECT_LT(rows.back(), 350);
    EXPECT_GT(CountPixels(image, LineChart::DefaultColour(0), QRect(0, rows[rows.size() / 2], 700, 1)), 500);
}

TEST(LineChart, EightSeriesEachInItsColour) {
    LineChart chart;
    for (int s = 0; s < LineChart::kSeriesCount; ++s) {
        chart.SetSeriesWidth(s, 2);
        // Series s a straight line at height s.
        chart.AddPoint(s, 0, s);
        chart.AddPoint(s, 1000, s);
    }
    chart.AddPoint(LineChart::kSeriesCount, 0, 100);  // a ninth series does not exist
    EXPECT_TRUE(chart.Points(LineChart::kSeriesCount).empty());
    const QImage image = Rendered(chart);
    int previousRow = -1;
    for (int s = 0; s < LineChart::kSeriesCount; ++s) {
        const std::vector<int> rows = RowsWith(image, LineChart::DefaultColour(s));
        ASSERT_FALSE(rows.empty()) << "series " << s;
        // Higher values lie higher on the screen.
        if (previousRow >= 0) {
            EXPECT_LT(rows.front(), previousRow) << "series " << s;
        }
        previousRow = rows.front();
    }
    chart.SetSeriesColour(7, QColor(10, 20, 30));
    EXPECT_FALSE(RowsWith(Rendered(chart), QColor(10, 20, 30)).empty());
    chart.ClearSeries(7);
    EXPECT_TRUE(RowsWith(Rendered(chart), QColor(10, 20, 30)).empty());
}
