#include "drawings/plot_routines.h"

#include <QPoint>
#include <array>
#include <cstdio>
#include <regex>
#include <string>

#include "drawings/geometry/types.h"
#include "platform/core/number_text.h"

namespace drawings {

PlotState& Plot() {
    static PlotState state;
    return state;
}

namespace {

QPoint Pixel(double x, double y) {
    const PlotState& p = Plot();
    return {ToPixel(x * p.scale), ToPixel(p.origin - static_cast<double>(ToPixel(y * p.scale)))};
}

void Segment(gui::Canvas& c, double x1, double y1, double x2, double y2) {
    const std::array<QPoint, 2> line = {Pixel(x1, y1), Pixel(x2, y2)};
    c.Polyline(line, 1);
}

// A closed path through plot points, drawn as lines.
template <std::size_t N>
void Path(gui::Canvas& c, const std::array<std::array<double, 2>, N>& points) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        Segment(c, points[i][0], points[i][1], points[i + 1][0], points[i + 1][1]);
}

}  // namespace

void Gf_MoveTo(double x, double y) {
    Plot().x = x;
    Plot().y = y;
}

void Gf_LineTo(gui::Canvas& c, double x, double y) {
    Segment(c, Plot().x, Plot().y, x, y);
    Gf_MoveTo(x, y);
}

void Gf_Text(gui::Canvas& c, double x, double y, const QString& text) {
    const QPoint p = Pixel(x, y);
    c.TextOut(p.x(), p.y(), text);
}

QString NumberText(const QString& text) {
    QString t = text;
    if (t.contains('.')) {
        while (t.endsWith('0')) t.chop(1);
    }
    int blanks = 0;
    while (blanks < 9 && blanks < t.size() && t[blanks] == ' ') ++blanks;
    return t.mid(blanks);
}

void Gf_NumberText(gui::Canvas& c, double x, double y, const QString& text) {
    Gf_Text(c, x, y, NumberText(text));
}

void Gf_Circle(gui::Canvas& c, double radius) {
    const PlotState& p = Plot();
    const QPoint a = Pixel(p.x - radius, p.y + radius), b = Pixel(p.x + radius, p.y - radius);
    c.SetBrushStyle(gui::BrushStyle::Clear);
    c.Ellipse(a.x(), a.y(), b.x(), b.y());
    c.SetBrushStyle(gui::BrushStyle::Solid);
}

void Gf_Square(gui::Canvas& c) {
    const PlotState& p = Plot();
    const double h = p.markerSize / 2;
    // From the corner of the smallest x and y, round.
    Path<5>(c, {{{p.x - h, p.y - h},
                 {p.x + h, p.y - h},
                 {p.x + h, p.y + h},
                 {p.x - h, p.y + h},
                 {p.x - h, p.y - h}}});
}

void Gf_Triangle(gui::Canvas& c, int direction) {
    const PlotState& p = Plot();
    const double d = direction, size = p.markerSize;
    const double apexY = p.y + d * size / 2, baseY = p.y - d * size / 4;
    const double half = 0.433 * d * size;  // 0.866 size / 2
    Path<4>(c, {{{p.x, apexY}, {p.x - half, baseY}, {p.x + half, baseY}, {p.x, apexY}}});
}

void Gf_Cross(gui::Canvas& c) {
    const PlotState& p = Plot();
    const double h = p.markerSize / 2;
    Segment(c, p.x - h, p.y - h, p.x + h, p.y + h);
    Segment(c, p.x - h, p.y + h, p.x + h, p.y - h);
}

void Gf_Plus(gui::Canvas& c) {
    const PlotState& p = Plot();
    const double h = p.markerSize / 2;
    Segment(c, p.x, p.y - h, p.x, p.y + h);
    Segment(c, p.x - h, p.y, p.x + h, p.y);
}

void Gf_Marker(gui::Canvas& c) {
    const double r = Plot().markerSize / 2;
    switch (Plot().marker) {
        case '0':
            break;
        case 'A':
            Gf_Circle(c, r);
            break;
        case 'B':
            Gf_Square(c);
            break;
        case 'C':
            Gf_Triangle(c, 1);
            break;
        case 'D':
            Gf_Cross(c);
            break;
        case 'E':
            Gf_Plus(c);
            break;
        case 'F':
            Gf_Square(c);
            Gf_Cross(c);
            break;
        case 'G':
            Gf_Square(c);
            Gf_Plus(c);
            break;
        case 'H':
            Gf_Square(c);
            Gf_Circle(c, r);
            break;
        case 'I':
            Gf_Circle(c, r);
            Gf_Plus(c);
            break;
        case 'J':
            Gf_Circle(c, r);
            Gf_Cross(c);
            break;
        case 'K':
            Gf_Circle(c, r);
            Gf_Triangle(c, 1);
            break;
        default:
            Gf_Triangle(c, 1);
            Gf_Triangle(c, -1);
            break;
    }
}

std::string FormatPlotNumber(const std::string& format, double value) {
    // The format comes from an edit field: it is never handed to printf as
    // it stands, only its width and precision are (a "%n" or "%s" would read
    // or write memory that is not there).
    static const std::regex kOneConversion(R"(^\s*%(-?)(\d{0,2})(?:\.(\d{1,2}))?([feg])\s*$)");
    std::smatch m;
    if (!std::regex_match(format, m, kOneConversion)) return platform::FormatGeneral(value);
    const int width = m[2].length() > 0 ? std::stoi(m[2].str()) : 0;
    const int precision = m[3].matched ? std::stoi(m[3].str()) : 6;
    const int w = m[1].length() > 0 ? -width : width;  // a negative width aligns left
    char buf[128];
    switch (m[4].str()[0]) {
        case 'e':
            std::snprintf(buf, sizeof buf, "%*.*e", w, precision, value);
            break;
        case 'g':
            std::snprintf(buf, sizeof buf, "%*.*g", w, precision, value);
            break;
        default:
            std::snprintf(buf, sizeof buf, "%*.*f", w, precision, value);
            break;
    }
    return buf;
}

}  // namespace drawings
