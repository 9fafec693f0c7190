#include "platform/qt/line_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/core/number_text.h"
#include "platform/qt/fonts.h"

namespace gui {

namespace {

bool ValidSeries(int series) {
    return series >= 0 && series < LineChart::kSeriesCount;
}

QString TickText(double value, double step) {
    if (std::fabs(value) < step * 1e-9) value = 0;
    QString text = QString::number(value, 'g', 6);
    text.replace(QLatin1Char('.'), QLatin1Char(platform::DecimalSeparator()));
    return text;
}

int TickCount(const LineChart::AxisRange& r) {
    return static_cast<int>(std::lround((r.Max - r.Min) / r.Step));
}

}  // namespace

LineChart::AxisRange LineChart::NiceRange(double lo, double hi, int ticks) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo)) return {};
    if (lo > hi) std::swap(lo, hi);
    if (ticks < 1) ticks = 1;
    const double magnitude = std::max({1.0, std::fabs(lo), std::fabs(hi)});
    if (hi - lo <= 1e-12 * magnitude) {
        // A flat series: its line in the middle of a range of ±10 % (±1 around 0).
        const double pad = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    const double raw = (hi - lo) / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double mantissa = raw / power;
    const double step = (mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10) * power;
    AxisRange r;
    r.Step = step;
    r.Min = std::floor(lo / step + 1e-9) * step;
    r.Max = std::ceil(hi / step - 1e-9) * step;
    return r;
}

LineChart::LineChart(QWidget* parent) : QWidget(parent) {
    for (int i = 0; i < kSeriesCount; ++i) series_[static_cast<std::size_t>(i)].colour = DefaultColour(i);
    titleFont_ = FixedPitchFont(10);
    setAutoFillBackground(false);
    setMinimumSize(300, 200);
}

QColor LineChart::DefaultColour(int series) {
    static const std::array<QColor, kSeriesCount> kColours{
        QColor(255, 0, 0),   QColor(0, 128, 0),   QColor(255, 200, 0), QColor(0, 0, 255),
        QColor(255, 0, 255), QColor(0, 160, 160), QColor(128, 0, 0),   QColor(128, 128, 128)};
    return ValidSeries(series) ? kColours[static_cast<std::size_t>(series)] : QColor(Qt::black);
}

void LineChart::ClearSeries(int series) {
    if (!ValidSeries(series)) return;
    series_[static_cast<std::size_t>(series)].points.clear();
    update();
}

void LineChart::AddPoint(int series, double x, double y) {
    if (!ValidSeries(series)) return;
    series_[static_cast<std::size_t>(series)].points.emplace_back(x, y);
    update();
}

const std::vector<QPointF>& LineChart::Points(int series) const {
    static const std::vector<QPointF> kNone;
    return ValidSeries(series) ? series_[static_cast<std::size_t>(series)].points : kNone;
}

void LineChart::SetSeriesColour(int series, const QColor& colour) {
    if (!ValidSeries(series)) return;
    series_[static_cast<std::size_t>(series)].colour = colour;
    update();
}

QColor LineChart::SeriesColour(int series) const {
    return ValidSeries(series) ? series_[static_cast<std::size_t>(series)].colour : QColor();
}

void LineChart::SetSeriesWidth(int series, int width) {
    if (!ValidSeries(series)) return;
    series_[static_cast<std::size_t>(series)].width = std::max(1, width);
    update();
}

int LineChart::SeriesWidth(int series) const {
    return ValidSeries(series) ? series_[static_cast<std::size_t>(series)].width : 0;
}

void LineChart::SetTitle(const QString& title) {
    title_ = title;
    title_.replace(QLatin1Char('\n'), QLatin1Char(' '));
    update();
}

void LineChart::SetBottomAxisTitle(const QString& title) {
    bottomTitle_ = title;
    update();
}

void LineChart::SetLeftAxisTitle(const QString& title) {
    leftTitle_ = title;
    update();
}

bool LineChart::DataBounds(double& x0, double& x1, double& y0, double& y1) const {
    bool any = false;
    for (const Series& s : series_) {
        for (const QPointF& p : s.points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
            if (!any) {
                x0 = x1 = p.x();
                y0 = y1 = p.y();
                any = true;
            }
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    }
    return any;
}

LineChart::AxisRange LineChart::XAxis() const {
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    DataBounds(x0, x1, y0, y1);
    return NiceRange(x0, x1, 8);
}

LineChart::AxisRange LineChart::YAxis() const {
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    DataBounds(x0, x1, y0, y1);
    return NiceRange(y0, y1, 6);
}

void LineChart::Render(QImage& image) const {
    QPainter painter(&image);
    Paint(painter, image.rect());
}

void LineChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect());
}

void LineChart::Paint(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const AxisRange xr = XAxis();
    const AxisRange yr = YAxis();
    const int xTicks = TickCount(xr);
    const int yTicks = TickCount(yr);

    const QFont labelFont = font();
    const QFontMetrics labels(labelFont);
    const QFontMetrics titleMetrics(titleFont_);
    int labelWidth = 0;
    for (int i = 0; i <= yTicks; ++i)
        labelWidth = std::max(labelWidth, labels.horizontalAdvance(TickText(yr.Min + i * yr.Step, yr.Step)));

    // Title, then the left axis title above the top of the axis, the plot, the tick
    // labels and the bottom axis title below the right end of the axis.
    const int titleHeight = title_.isEmpty() ? 4 : titleMetrics.height() + 8;
    const int leftTitleHeight = labels.height() + 4;
    const QRect plot(area.left() + labelWidth + 12, area.top() + titleHeight + leftTitleHeight,
                     area.width() - labelWidth - 12 - 20,
                     area.height() - titleHeight - leftTitleHeight - 2 * labels.height() - 14);
    if (plot.width() < 10 || plot.height() < 10) return;

    painter.setFont(titleFont_);
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), area.top() + 4, area.width(), titleMetrics.height()),
                     Qt::AlignHCenter, title_);

    auto mapX = [&](double x) { return plot.left() + (x - xr.Min) / (xr.Max - xr.Min) * plot.width(); };
    auto mapY = [&](double y) { return plot.bottom() - (y - yr.Min) / (yr.Max - yr.Min) * plot.height(); };

    painter.setFont(labelFont);
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    for (int i = 0; i <= xTicks; ++i) {
        const double x = mapX(xr.Min + i * xr.Step);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (int i = 0; i <= yTicks; ++i) {
        const double y = mapY(yr.Min + i * yr.Step);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int i = 0; i <= xTicks; ++i) {
        const double value = xr.Min + i * xr.Step;
        const double x = mapX(value);
        const QString text = TickText(value, xr.Step);
        const int w = labels.horizontalAdvance(text);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.drawText(QPointF(x - w / 2.0, plot.bottom() + 5 + labels.ascent()), text);
    }
    for (int i = 0; i <= yTicks; ++i) {
        const double value = yr.Min + i * yr.Step;
        const double y = mapY(value);
        const QString text = TickText(value, yr.Step);
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        painter.drawText(
            QPointF(plot.left() - 6 - labels.horizontalAdvance(text), y + labels.ascent() / 2.0 - 1), text);
    }
    const double leftTitleX =
        std::max<double>(area.left() + 2, plot.left() - labels.horizontalAdvance(leftTitle_) / 2.0);
    painter.drawText(QPointF(leftTitleX, plot.top() - 4 - labels.descent()), leftTitle_);
    painter.drawText(QPointF(area.right() - 4 - labels.horizontalAdvance(bottomTitle_),
                             plot.bottom() + 8 + labels.height() + labels.ascent()),
                     bottomTitle_);

    painter.save();
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    for (const Series& s : series_) {
        if (s.points.empty()) continue;
        painter.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        bool open = false;
        for (const QPointF& p : s.points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
                open = false;
                continue;
            }
            const QPointF at(mapX(p.x()), mapY(p.y()));
            if (open) {
                path.lineTo(at);
            } else {
                path.moveTo(at);
                open = true;
            }
        }
        painter.drawPath(path);
    }
    painter.restore();
}

}  // namespace gui
