#include "drawings/primitives.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "drawings/draw_target.h"
#include "drawings/geometry/dim_line.h"
#include "drawings/label_placement.h"
#include "platform/core/number_text.h"

namespace drawings {

namespace {

std::vector<QPoint> ToQPoints(std::span<const TPoint> points, int lastIndex) {
    const int n = std::clamp(lastIndex + 1, 0, static_cast<int>(points.size()));
    std::vector<QPoint> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.emplace_back(points[i].X, points[i].Y);
    return out;
}

}  // namespace

gui::Canvas* SelectCanvas(gui::Image& image) {
    DrawTargetRecord& t = DrawTarget();
    if (t.Measuring) return t.Measuring;
    if (t.ToScreen != 0) return &image.Canvas();
    return t.ReportMetafileCanvas.get();
}

void TargetSize(gui::Image& image, int& width, int& height) {
    const DrawTargetRecord& t = DrawTarget();
    if (t.ToScreen != 0) {
        width = image.ImageWidth();
        height = image.ImageHeight();
    } else {
        width = t.Width;
        height = t.Height;
    }
}

bool PictureBox::Meets(TPoint a, TPoint b, int margin) const {
    return std::min(a.X, b.X) <= width + margin && std::max(a.X, b.X) >= -margin &&
           std::min(a.Y, b.Y) <= height + margin && std::max(a.Y, b.Y) >= -margin;
}

PictureBox PictureBoxOf(gui::Image& image) {
    PictureBox box;
    TargetSize(image, box.width, box.height);
    return box;
}

void Pc_SetBrushColor(gui::Image& image, TColor colour) {
    if (gui::Canvas* c = SelectCanvas(image)) c->SetBrushColor(colour);
}

void Pc_SetPenColor(gui::Image& image, TColor colour) {
    if (gui::Canvas* c = SelectCanvas(image)) c->SetPenColor(colour);
}

void Pc_SetPenWidth(gui::Image& image, int width) {
    if (gui::Canvas* c = SelectCanvas(image)) c->SetPenWidth(width);
}

void Pc_SetBrushStyle(gui::Image& image, int style) {
    if (gui::Canvas* c = SelectCanvas(image))
        c->SetBrushStyle(style == 0 ? gui::BrushStyle::Solid : gui::BrushStyle::Clear);
}

void Pc_SetFontColor(gui::Image& image, TColor colour) {
    if (gui::Canvas* c = SelectCanvas(image)) c->SetFontColor(colour);
}

void Pc_FillRect(gui::Image& image, TRect rect) {
    if (gui::Canvas* c = SelectCanvas(image)) c->FillRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void Pc_Polygon(gui::Image& image, std::span<const TPoint> points, int lastIndex) {
    if (gui::Canvas* c = SelectCanvas(image)) {
        const std::vector<QPoint> q = ToQPoints(points, lastIndex);
        c->Polygon(q, static_cast<int>(q.size()) - 1);
    }
}

void Pc_Polyline(gui::Image& image, std::span<const TPoint> points, int lastIndex) {
    if (gui::Canvas* c = SelectCanvas(image)) {
        const std::vector<QPoint> q = ToQPoints(points, lastIndex);
        c->Polyline(q, static_cast<int>(q.size()) - 1);
    }
}

void Pc_Arc(gui::Image& image, TRect startEnd, TRect bounds) {
    if (gui::Canvas* c = SelectCanvas(image))
        c->Arc(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom, startEnd.Left, startEnd.Top,
               startEnd.Right, startEnd.Bottom);
}

void Pc_Ellipse(gui::Image& image, int x1, int y1, int x2, int y2) {
    if (gui::Canvas* c = SelectCanvas(image)) c->Ellipse(x1, y1, x2, y2);
}

void Pc_TextOut(gui::Image& image, int x, int y, const std::string& text) {
    gui::Canvas* c = SelectCanvas(image);
    if (!c) return;
    if (DrawTarget().ToScreen == 0) {
        c->SetFontItalic(true);
        c->SetFontBold(false);
    }
    PlacedTextPosition(x, y);
    c->TextOut(x, y, QString::fromStdString(text));
}

void ClearText(gui::Image& image, int x, int y, const std::string& text) {
    gui::Canvas* c = SelectCanvas(image);
    if (!c) return;
    const gui::BrushStyle kept = c->State().brushStyle;
    c->SetBrushStyle(gui::BrushStyle::Clear);
    Pc_TextOut(image, x, y, text);
    c->SetBrushStyle(kept);
}

void Pc_DimLine(gui::Image& image, int x1, int y1, int x2, int y2, int vertical, int side,
                const std::string& text, int offset, int level, int dx, int dy) {
    const DimLineShape d = DimLineGeometry(x1, y1, x2, y2, vertical, side, text, offset, level, dx, dy);
    for (const std::array<TPoint, 2>& segment : d.segments) Pc_Polyline(image, segment, 1);
    Pc_TextOut(image, d.text.X, d.text.Y, text);
}

void Pc_DimLineValue(gui::Image& image, int x1, int y1, int x2, int y2, int vertical, int side, double value,
                     int digits, int offset, int level) {
    Pc_DimLine(image, x1, y1, x2, y2, vertical, side, DimValueText(value, digits), offset, level, 0, 0);
}

void Pc_DimLineValue1(gui::Image& image, int x1, int y1, int x2, int y2, int vertical, int side, double value,
                      int digits) {
    Pc_DimLineValue(image, x1, y1, x2, y2, vertical, side, value, digits, 0, 1);
}

void ClearTargetPicture(gui::Image& image) {
    int W = 0, H = 0;
    TargetSize(image, W, H);
    Pc_SetPenColor(image, clBlack);
    Pc_SetBrushColor(image, clWhite);
    Pc_FillRect(image, {0, 0, W, H});
    if (gui::Canvas* c = SelectCanvas(image)) {
        c->Rectangle(0, 0, W, H);
        // What this picture draws from here on lies under its values.
        c->RestartDrawnLog();
    }
}

void DrawHatching(gui::Image& image, TRect segment, float step, float dirX, float dirY) {
    if (!(step >= 1)) return;
    const double x1 = ToPixel(segment.Left), y1 = ToPixel(segment.Top);
    const double x2 = ToPixel(segment.Right), y2 = ToPixel(segment.Bottom);
    const double D = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const PictureBox box = PictureBoxOf(image);
    for (double t = 0; t < D; t = std::trunc(t + step)) {
        const TPoint P{ToPixel(t * (x2 - x1) / D + x1), ToPixel(t * (y2 - y1) / D + y1)};
        const TPoint E{ToPixel(P.X + static_cast<double>(step) * dirX),
                       ToPixel(P.Y + static_cast<double>(step) * dirY)};
        if (box.Meets(P, E)) Pc_Polygon(image, std::array<TPoint, 2>{P, E}, 1);
    }
}

std::string DimValueText(double value, int digits) {
    if (!std::isfinite(value)) return "0";
    digits = std::clamp(digits, 0, 18);
    constexpr int kPrecision = 6;
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e6 - 0.5) {
        // The integer part has more than six digits: d.ddddd E+dd.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*E", kPrecision - 1, value);
        std::string text(buf);
        for (char& ch : text)
            if (ch == '.') ch = platform::DecimalSeparator();
        return text;
    }
    // Rounded to six significant digits first, then written with `digits`.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kPrecision - 1, value);
    return platform::FormatFixed(std::strtod(buf, nullptr), digits);
}

}  // namespace drawings
