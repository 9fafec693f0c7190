#pragma once
// A two-dimensional line chart of our own, drawn with QPainter: white, no
// legend, up to eight line series with their colour and width, a one-line
// title in the fixed-pitch font, the axis titles at the ends of the axes,
// and both axes scaled to the data with round ticks.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace gui {

class LineChart : public QWidget {
  public:
    static constexpr int kSeriesCount = 8;

    // The range of an axis: from Min to Max with a tick every Step.
    struct AxisRange {
        double Min = 0;
        double Max = 1;
        double Step = 0.2;
    };
    // A range that holds lo..hi, with ends on whole ticks of 1, 2 or 5 times
    // a power of ten and about `ticks` intervals. An empty or flat range is
    // widened around its value; values that are not finite give 0..1.
    static AxisRange NiceRange(double lo, double hi, int ticks = 5);

    explicit LineChart(QWidget* parent = nullptr);

    // Series 0 .. 7. Out-of-range indices are ignored.
    void ClearSeries(int series);
    void AddPoint(int series, double x, double y);
    const std::vector<QPointF>& Points(int series) const;
    void SetSeriesColour(int series, const QColor& colour);
    QColor SeriesColour(int series) const;
    void SetSeriesWidth(int series, int width);
    int SeriesWidth(int series) const;
    // The colour a series has until the program sets another.
    static QColor DefaultColour(int series);

    void SetTitle(const QString& title);  // one line
    QString Title() const { return title_; }
    QFont TitleFont() const { return titleFont_; }
    void SetBottomAxisTitle(const QString& title);
    QString BottomAxisTitle() const { return bottomTitle_; }
    void SetLeftAxisTitle(const QString& title);
    QString LeftAxisTitle() const { return leftTitle_; }

    // The axes as the next drawing scales them.
    AxisRange XAxis() const;
    AxisRange YAxis() const;

    // Draws the chart into the image at the image's size.
    void Render(QImage& image) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Series {
        std::vector<QPointF> points;
        QColor colour;
        int width = 2;
    };
    void Paint(QPainter& painter, const QRect& area) const;
    bool DataBounds(double& x0, double& x1, double& y0, double& y1) const;

    std::array<Series, kSeriesCount> series_;
    QString title_;
    QString bottomTitle_;
    QString leftTitle_;
    QFont titleFont_;
};

}  // namespace gui
