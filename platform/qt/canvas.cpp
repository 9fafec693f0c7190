#include "platform/qt/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace gui {

namespace {

// The angle of the ray from the centre through (x, y), counter-clockwise
// from 3 o'clock on a screen whose y grows downwards, degrees.
double RayAngle(double cx, double cy, int x, int y) {
    return std::atan2(cy - y, x - cx) * 180 / std::numbers::pi;
}

// Coordinates far outside any picture are held where their differences and
// sums stay within int.
int Hold(int v) {
    return std::clamp(v, -1000000, 1000000);
}

}  // namespace

std::vector<CanvasRecord> CanvasRecorder::Of(CanvasOp op) const {
    std::vector<CanvasRecord> out;
    for (const CanvasRecord& r : records)
        if (r.op == op) out.push_back(r);
    return out;
}

QStringList CanvasRecorder::Texts() const {
    QStringList out;
    for (const CanvasRecord& r : records)
        if (r.op == CanvasOp::TextOut) out << r.text;
    return out;
}

QColor ToQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

Colour FromQColor(const QColor& c) {
    return static_cast<Colour>(c.red()) | (static_cast<Colour>(c.green()) << 8) |
           (static_cast<Colour>(c.blue()) << 16);
}

int FontPixelSize(int points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

Canvas::Canvas() = default;

Canvas::Canvas(QImage* image) : image_(image) {}

Canvas::Canvas(QPicture* picture) {
    if (picture) picturePainter_ = std::make_unique<QPainter>(picture);
}

Canvas::~Canvas() {
    Finish();
}

void Canvas::Finish() {
    if (picturePainter_) {
        picturePainter_->end();
        picturePainter_.reset();
    }
}

void Canvas::Prepare(QPainter& p) const {
    const int width = std::max(state_.penWidth, 1);
    QPen pen(ToQColor(state_.penColour), width);
    // Wide lines end and join round, as the window system draws them.
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    p.setPen(pen);
    if (state_.brushStyle == BrushStyle::Solid)
        p.setBrush(ToQColor(state_.brushColour));
    else
        p.setBrush(Qt::NoBrush);
    p.setFont(CanvasFont(state_));
}

QFont CanvasFont(const CanvasState& state) {
    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(FontPixelSize(state.fontSize), 1));
    font.setItalic(state.italic);
    font.setBold(state.bold);
    font.setKerning(false);
    // Pictures keep their pixels sharp: the screen's exactly, the report's
    // are rendered at a multiple of their size.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QRect TextBox(const CanvasRecord& text) {
    if (text.op != CanvasOp::TextOut || text.points.empty()) return {};
    const QFontMetrics metrics(CanvasFont(text.state));
    return {text.points[0], QSize(metrics.horizontalAdvance(text.text), metrics.height())};
}

template <typename Paint>
void Canvas::Draw(CanvasOp op, std::vector<QPoint> points, const QString& text, Paint paint) {
    if (keepDrawn_) drawn_.push_back(CanvasRecord{op, points, text, state_});
    if (recorder_) recorder_->records.push_back(CanvasRecord{op, std::move(points), text, state_});
    if (picturePainter_) {
        Prepare(*picturePainter_);
        paint(*picturePainter_);
    } else if (image_ && !image_->isNull()) {
        QPainter p(image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        Prepare(p);
        paint(p);
    }
    if (OnChanged) OnChanged();
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    left = Hold(left), top = Hold(top), right = Hold(right), bottom = Hold(bottom);
    const BrushStyle style = state_.brushStyle;
    const QColor colour = ToQColor(state_.brushColour);
    Draw(CanvasOp::FillRect, {{left, top}, {right, bottom}}, {}, [&](QPainter& p) {
        if (style == BrushStyle::Solid && right > left && bottom > top)
            p.fillRect(QRect(left, top, right - left, bottom - top), colour);
    });
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    x1 = Hold(x1), y1 = Hold(y1), x2 = Hold(x2), y2 = Hold(y2);
    Draw(CanvasOp::Rectangle, {{x1, y1}, {x2, y2}}, {}, [&](QPainter& p) {
        if (x2 > x1 && y2 > y1) p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    });
}

void Canvas::Polygon(std::span<const QPoint> points, int lastIndex) {
    const int n = std::min(lastIndex + 1, static_cast<int>(points.size()));
    if (n <= 0) return;
    std::vector<QPoint> pts(points.begin(), points.begin() + n);
    for (QPoint& q : pts) q = {Hold(q.x()), Hold(q.y())};
    Draw(CanvasOp::Polygon, pts, {}, [&](QPainter& p) { p.drawPolygon(pts.data(), n, Qt::OddEvenFill); });
}

void Canvas::Polyline(std::span<const QPoint> points, int lastIndex) {
    const int n = std::min(lastIndex + 1, static_cast<int>(points.size()));
    if (n <= 0) return;
    std::vector<QPoint> pts(points.begin(), points.begin() + n);
    for (QPoint& q : pts) q = {Hold(q.x()), Hold(q.y())};
    Draw(CanvasOp::Polyline, pts, {}, [&](QPainter& p) { p.drawPolyline(pts.data(), n); });
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    x1 = Hold(x1), y1 = Hold(y1), x2 = Hold(x2), y2 = Hold(y2);
    Draw(CanvasOp::Ellipse, {{x1, y1}, {x2, y2}}, {}, [&](QPainter& p) {
        if (x2 > x1 && y2 > y1) p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    });
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    x1 = Hold(x1), y1 = Hold(y1), x2 = Hold(x2), y2 = Hold(y2);
    x3 = Hold(x3), y3 = Hold(y3), x4 = Hold(x4), y4 = Hold(y4);
    Draw(CanvasOp::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}, {}, [&](QPainter& p) {
        if (x2 <= x1 || y2 <= y1) return;
        const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
        const double start = RayAngle(cx, cy, x3, y3);
        double span = RayAngle(cx, cy, x4, y4) - start;
        while (span <= 0) span += 360;  // equal rays: the whole ellipse
        p.drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), static_cast<int>(std::lround(start * 16)),
                  static_cast<int>(std::lround(span * 16)));
    });
}

void Canvas::TextOut(int x, int y, const QString& text) {
    const bool opaque = state_.brushStyle == BrushStyle::Solid;
    const QColor background = ToQColor(state_.brushColour);
    const QColor colour = ToQColor(state_.fontColour);
    x = Hold(x), y = Hold(y);
    Draw(CanvasOp::TextOut, {{x, y}}, text, [&](QPainter& p) {
        const QFontMetrics metrics(p.font());
        const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
        if (opaque) p.fillRect(box, background);
        p.setPen(colour);
        p.drawText(QPoint(x, y + metrics.ascent()), text);
    });
}

}  // namespace gui
