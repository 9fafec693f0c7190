#include "drawings/section_sketches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "drawings/geometry/arrow.h"
#include "drawings/geometry/outlines.h"
#include "drawings/member_views.h"
#include "drawings/primitives.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/standart_profil.h"

namespace drawings {

namespace {

int Width(const gui::Image& image) {
    return image.ImageWidth();
}
int Height(const gui::Image& image) {
    return image.ImageHeight();
}

// The white field of a sketch, framed in black unless `framed` is false.
void Clear(gui::Image& image, bool framed) {
    gui::Canvas& c = image.Canvas();
    c.SetPenColor(clBlack);
    c.SetBrushColor(clWhite);
    c.FillRect(0, 0, Width(image), Height(image));
    if (framed) c.Rectangle(0, 0, Width(image), Height(image));
}

// One fitting ratio of the scale: the room in pixels over the size in mm.
struct Fit {
    double room;
    double size;
};

// The smallest of the ratios; none when a size is not positive (the ratio
// would divide by it) or the room leaves no positive scale.
std::optional<double> SmallestScale(std::initializer_list<Fit> fits) {
    double s = HUGE_VAL;
    for (const Fit& f : fits) {
        if (!(f.size > 0) || !std::isfinite(f.size)) return std::nullopt;
        s = std::min(s, f.room / f.size);
    }
    if (!(s > 0) || !std::isfinite(s)) return std::nullopt;
    return s;
}

template <std::size_t N>
void FillPolygon(gui::Canvas& c, const std::array<TPoint, N>& points) {
    std::array<QPoint, N> q{};
    for (std::size_t i = 0; i < N; ++i) q[i] = QPoint(points[i].X, points[i].Y);
    c.Polygon(q, static_cast<int>(N) - 1);
}

void Line(gui::Canvas& c, TPoint a, TPoint b) {
    const std::array<QPoint, 2> q = {QPoint(a.X, a.Y), QPoint(b.X, b.Y)};
    c.Polyline(q, 1);
}

// A rectangle between two corners given in any order.
void Box(gui::Canvas& c, int x1, int y1, int x2, int y2) {
    c.Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

std::string General(double x) {
    return platform::FormatGeneral(x);
}

double Height(const SectionRecord& s) {
    return s.hw + s.t1 + s.t2;
}

// A tee is its flange and its stem (whatever the record keeps as flange 2).
double TeeHeight(const SectionRecord& s) {
    return s.hw + s.t1;
}

double Column(const SectionRecord& s, int column) {
    const double* row = Draw3dCatalogueRow(s);
    return row ? row[column] : 0;
}

// The dimension lines of a rolled I-section's outline (21 points): flange
// width, height, flange and web thickness.
void IBeamDimensions(gui::Image& image, const std::array<TPoint, 21>& P) {
    const int dyF = static_cast<int>(std::trunc(-(P[2].Y - P[1].Y) / 2.0)) - 4;
    Pc_DimLine(image, P[0].X, P[0].Y, P[1].X, P[1].Y, 0, -1, "bf", 13, 0, 0, 0);
    Pc_DimLine(image, P[11].X, P[11].Y, P[0].X, P[0].Y, 1, -1, "h", 6, 0, 4, 0);
    Pc_DimLine(image, P[1].X, P[1].Y, P[2].X, P[2].Y, 1, 1, "tf", 6, 0, -4, dyF);
    Pc_DimLine(image, P[15].X, P[15].Y, P[6].X, P[6].Y, 0, -1, "tw", 30, 0, 13, 0);
}

// The same for a rolled tee's outline (13 points), flange up or turned over.
void TeeDimensions(gui::Image& image, const std::array<TPoint, 13>& P, bool turned) {
    if (!turned) {
        const int dyF = static_cast<int>(std::trunc(-(P[2].Y - P[1].Y) / 2.0)) - 4;
        Pc_DimLine(image, P[0].X, P[0].Y, P[1].X, P[1].Y, 0, -1, "bf", 13, 0, 0, 0);
        Pc_DimLine(image, P[7].X, P[7].Y, P[7].X, P[0].Y, 1, -1, "h", 6, 0, 4, 0);
        Pc_DimLine(image, P[1].X, P[1].Y, P[2].X, P[2].Y, 1, 1, "tf", 6, 0, -4, dyF);
        Pc_DimLine(image, P[7].X, P[7].Y, P[6].X, P[6].Y, 0, -1, "tw", 30, 0, 13, 0);
        return;
    }
    const int dyF = static_cast<int>(std::trunc(-(P[8].Y - P[7].Y) / 2.0)) - 4;
    Pc_DimLine(image, P[7].X, P[7].Y, P[6].X, P[6].Y, 0, 1, "bf", 20, 0, 0, 0);
    Pc_DimLine(image, P[7].X, P[7].Y, P[7].X, P[0].Y, 1, -1, "h", 6, 0, 4, 0);
    Pc_DimLine(image, P[5].X, P[5].Y, P[6].X, P[6].Y, 1, 1, "tf", 6, 0, -4, dyF);
    Pc_DimLine(image, P[11].X, P[11].Y, P[2].X, P[2].Y, 0, -1, "tw", 10, 0, 13, 0);
}

// A section outside the catalogue: the plain outline centred, its axes at
// the image's centre, no dimensions.
void PlainSketch(gui::Image& image, const SectionRecord& s, bool tee) {
    const int W = Width(image), H = Height(image);
    const std::optional<double> fit =
        tee ? SmallestScale({{W - 20.0, s.b1}, {H - 20.0, TeeHeight(s)}})
            : SmallestScale({{W - 20.0, s.b2}, {W - 20.0, s.b1}, {H - 20.0, Height(s)}});
    if (!fit) return;
    const float sc = static_cast<float>(*fit);
    const int Y = ToPixel((H - (tee ? TeeHeight(s) : Height(s)) * sc) / 2);
    const int X = ToPixel((W - s.b1 * sc) / 2);
    const int XB = ToPixel((W - s.b2 * sc) / 2);
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clMedGray);
    if (tee) {
        std::array<TPoint, 9> P{};
        PointsTavr(Y, XB, X, s, sc, P);
        FillPolygon(c, P);
    } else {
        std::array<TPoint, 13> P{};
        PointsDvutavr(Y, XB, X, s, sc, P);
        FillPolygon(c, P);
    }
    c.SetBrushColor(clWhite);
    Draw_axes2d_centre(image);
}

// A rounded box (x, y, w, h) of corner radius R, all in pixels: 13 points,
// each coordinate cut from its real sum.
std::array<TPoint, 13> RoundedBox(double x, double y, double w, double h, double R) {
    const double A = common::RoundTo(R - R * std::cos(45 / 57.3), 0);
    const auto P = [&](double px, double py) { return TPoint{ToPixel(x + px), ToPixel(y + py)}; };
    return {P(0, R), P(0, h - R), P(A, h - A), P(R, h), P(w - R, h), P(w - A, h - A), P(w, h - R),
            P(w, R), P(w - A, A), P(w - R, 0), P(R, 0), P(A, A),     P(0, R)};
}

// Clears the image and gives the scale of a tube width x height (mm) in it,
// in single precision.
std::optional<double> TubeScale(gui::Image& image, double width, double height) {
    Clear(image, true);
    const std::optional<double> fit =
        SmallestScale({{Width(image) - 20.0, width}, {Height(image) - 20.0, height}});
    if (!fit) return std::nullopt;
    return static_cast<float>(*fit);
}

// Outer contour (width x height, radius r, mm) in grey and the inner one in
// white, both centred; sizes and radius below 0 take 0.
void TubeSketch(gui::Image& image, double s, double width, double height, double r, double innerWidth,
                double innerHeight, double innerR) {
    const int W = Width(image), H = Height(image);
    gui::Canvas& c = image.Canvas();
    const double w = width * s, h = height * s;
    c.SetBrushColor(clMedGray);
    FillPolygon(c, RoundedBox((W - w) / 2, (H - h) / 2, w, h, std::max(r, 0.0) * s));
    const double wi = std::max(innerWidth, 0.0) * s, hi = std::max(innerHeight, 0.0) * s;
    c.SetBrushColor(clWhite);
    FillPolygon(c, RoundedBox((W - wi) / 2, (H - hi) / 2, wi, hi, std::max(innerR, 0.0) * s));
    Draw_axes2d_centre(image);
}

// The scale and the top of the perforated sketches: the given scale, or
// their own when it is 0; none when it cannot be formed.
struct PerforFrame {
    float s = 0;
    int Y = 0, X = 0, XB = 0;
};

std::optional<PerforFrame> PerforFrameOf(const gui::Image& image, const SectionRecord& rec, double t,
                                         float s) {
    const int W = Width(image), H = Height(image);
    PerforFrame f;
    f.s = s;
    if (s == 0) {
        const std::optional<double> fit =
            SmallestScale({{W - 35.0, rec.b2}, {W - 35.0, rec.b1}, {H - 30.0, Height(rec) + t}});
        if (!fit) return std::nullopt;
        f.s = static_cast<float>(*fit);
    }
    if (!(f.s > 0) || !std::isfinite(f.s)) return std::nullopt;
    f.Y = ToPixel((H - (Height(rec) + t) * f.s) / 2 + 10);
    f.X = ToPixel((W - rec.b1 * f.s) / 2);
    f.XB = ToPixel((W - rec.b2 * f.s) / 2);
    return f;
}

}  // namespace

void Draw_axes2d(gui::Image& image, int x, int y) {
    gui::Canvas& c = image.Canvas();
    ArrowShape& arrow = ViewArrow();
    for (const TPoint tip : {TPoint{x, y - 40}, TPoint{x + 40, y}}) {
        Init_arrow(arrow, {x, y, tip.X, tip.Y}, 0, 10);
        Calc_arrow(arrow);
        c.SetPenWidth(1);
        std::array<QPoint, 3> shaft{};
        for (std::size_t i = 0; i < 3; ++i) shaft[i] = QPoint(arrow.shaft[i].X, arrow.shaft[i].Y);
        c.Polyline(shaft, 2);
        c.SetBrushColor(clBlack);
        FillPolygon(c, arrow.headPolygon);
        c.SetBrushColor(clWhite);
    }
    c.Ellipse(x - 4, y - 4, x + 4, y + 4);
    c.SetBrushStyle(gui::BrushStyle::Clear);
    c.TextOut(x + 6, y - 40, "Z");
    c.TextOut(x + 40, y - 16, "Y");
    c.SetBrushStyle(gui::BrushStyle::Solid);
}

void Draw_axes2d_centre(gui::Image& image) {
    Draw_axes2d(image, Width(image) / 2, Height(image) / 2);
}

void Draw_sect_dvutavr(gui::Image& image, const SectionRecord& s) {
    Clear(image, true);
    if (s.group < 0) return PlainSketch(image, s, false);
    const int W = Width(image), H = Height(image);
    const std::optional<double> fit =
        SmallestScale({{W - 35.0, s.b2}, {W - 35.0, s.b1}, {H - 30.0, Height(s)}});
    if (!fit) return;
    const float sc = static_cast<float>(*fit);
    const int Y = ToPixel((H - Height(s) * sc) / 2) + 10;
    const int X = ToPixel((W - s.b1 * sc) / 2);
    const int XB = ToPixel((W - s.b2 * sc) / 2);
    std::array<TPoint, 21> P{};
    PointsDvutavrR(Y, XB, X, s, Column(s, sectiondata::kColR), sc, P);
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clMedGray);
    FillPolygon(c, P);
    c.SetBrushColor(clWhite);
    Draw_axes2d(image, (P[0].X + P[1].X) / 2, (P[0].Y + P[11].Y) / 2);
    c.SetBrushStyle(gui::BrushStyle::Clear);
    IBeamDimensions(image, P);
}

void Draw_sect_dvutavr_plate(gui::Image& image, const SectionRecord& s, double plateB, double plateT,
                             int composedKind) {
    Clear(image, true);
    if (s.group < 0) return PlainSketch(image, s, false);
    const int W = Width(image), H = Height(image);
    const std::optional<double> fit =
        SmallestScale({{W - 35.0, plateB}, {W - 35.0, s.b1}, {H - 30.0, Height(s) + plateT}});
    if (!fit || !(plateT >= 0)) return;
    const float sc = static_cast<float>(*fit);
    const int Y = ToPixel((H - (Height(s) + plateT) * sc) / 2) + 10;
    const int X = ToPixel((W - s.b1 * sc) / 2);
    const int XB = ToPixel((W - s.b2 * sc) / 2);
    std::array<TPoint, 21> P{};
    PointsDvutavrR(Y, XB, X, s, Column(s, sectiondata::kColR), sc, P);
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clMedGray);
    FillPolygon(c, P);
    // The plate centred under the lower flange.
    const double over = (plateB - s.b1) * sc * 0.5;
    Box(c, ToPixel(P[11].X - over), P[11].Y, ToPixel(P[10].X + over), ToPixel(P[11].Y + plateT * sc));
    c.SetBrushColor(clWhite);
    sectiondata::SectionProps props;
    sectiondata::AddPlateToSection(sectiondata::kKindISection, s, plateB, plateT, props, composedKind);
    Draw_axes2d(image, (P[0].X + P[1].X) / 2, ToPixel(P[0].Y + props.y0 * sc));
    c.SetBrushStyle(gui::BrushStyle::Clear);
    IBeamDimensions(image, P);
}

void Draw_sect_tavr(gui::Image& image, const SectionRecord& s) {
    Clear(image, true);
    if (s.group < 0) return PlainSketch(image, s, true);
    const int W = Width(image), H = Height(image);
    // A catalogue tee has no flange 2: its zero width does not limit.
    const std::optional<double> fit = SmallestScale({{W - 35.0, s.b1}, {H - 30.0, TeeHeight(s)}});
    if (!fit) return;
    const float sc = static_cast<float>(*fit);
    const int Y = ToPixel((H - TeeHeight(s) * sc) / 2) + 10;
    const int X = ToPixel((W - s.b1 * sc) / 2);
    const int XB = ToPixel((W - s.b2 * sc) / 2);
    std::array<TPoint, 13> P{};
    PointsTavrR(Y, XB, X, s, Column(s, sectiondata::kColR), sc, P, 0);
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clMedGray);
    FillPolygon(c, P);
    c.SetBrushColor(clWhite);
    // The centroid as the catalogue gives it, from the flange's outer face.
    Draw_axes2d(image, (P[0].X + P[1].X) / 2, ToPixel(P[0].Y + Column(s, sectiondata::kColZ0) * sc));
    c.SetBrushStyle(gui::BrushStyle::Clear);
    TeeDimensions(image, P, false);
}

void Draw_sect_tavr_plate(gui::Image& image, const SectionRecord& s, double plateB, double plateT,
                          int composedKind) {
    Clear(image, true);
    if (s.group < 0) return PlainSketch(image, s, true);
    const int W = Width(image), H = Height(image);
    const std::optional<double> fit =
        SmallestScale({{W - 35.0, s.b1}, {W - 35.0, plateB}, {H - 30.0, TeeHeight(s) + plateT}});
    if (!fit || !(plateT >= 0)) return;
    const float sc = static_cast<float>(*fit);
    const bool turned = composedKind == 1;
    const int Y = ToPixel((H - (TeeHeight(s) + plateT) * sc) / 2) + 10;
    const int X = ToPixel((W - s.b1 * sc) / 2);
    const int XB = ToPixel((W - s.b2 * sc) / 2);
    std::array<TPoint, 13> P{};
    PointsTavrR(Y, XB, X, s, Column(s, sectiondata::kColR), sc, P, turned ? 1 : 0);
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clMedGray);
    FillPolygon(c, P);
    const double over = (plateB - s.b1) * sc * 0.5;
    if (!turned)  // under the stem
        Box(c, ToPixel(P[0].X - over), P[6].Y, ToPixel(P[1].X + over), ToPixel(P[6].Y + plateT * sc));
    else  // on the stem's top
        Box(c, ToPixel(P[7].X - over), P[0].Y, ToPixel(P[6].X + over), ToPixel(P[0].Y - plateT * sc));
    c.SetBrushColor(clWhite);
    sectiondata::SectionProps props;
    sectiondata::AddPlateToSection(sectiondata::kKindTee, s, plateB, plateT, props, composedKind);
    const double top = turned ? P[0].Y - plateT * sc : P[0].Y;
    Draw_axes2d(image, (P[0].X + P[1].X) / 2, ToPixel(top + props.y0 * sc));
    // The tripod leaves the brush solid: the labels would stand on white
    // boxes over the section.
    c.SetBrushStyle(gui::BrushStyle::Clear);
    TeeDimensions(image, P, turned);
}

void Draw_weld_sect(gui::Image& image, const SectionRecord& s) {
    Clear(image, true);
    // A plate of no size (or a negative web) has nothing to draw.
    for (const double v : {s.b2, s.b1, s.hw, s.t1, s.t2})
        if (!(v > 0) || !std::isfinite(v)) return;
    if (!(s.tw >= 0) || !std::isfinite(s.tw)) return;
    const int W = Width(image), H = Height(image);
    const std::optional<double> fit =
        SmallestScale({{W - 20.0, s.b2}, {W - 20.0, s.b1}, {H - 20.0, Height(s)}});
    if (!fit) return;
    const double sc = *fit;
    const int Y = ToPixel((H - Height(s) * sc) / 2);
    const int X = ToPixel((W - s.b1 * sc) / 2);
    const int XB = ToPixel((W - s.b2 * sc) / 2);
    std::array<TPoint, 13> P{};
    PointsWeldDvutavr(Y, XB, X, s, static_cast<float>(sc), P);
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clScrollBar);
    FillPolygon(c, P);
    // The joints of the web with the flanges.
    Line(c, P[3], P[10]);
    Line(c, P[4], P[9]);
    c.SetBrushStyle(gui::BrushStyle::Clear);
    sectiondata::SectionProps props;
    sectiondata::Get_param_sect(s, props);
    Draw_axes3d(image, 6, (P[0].X + P[1].X) / 2, ToPixel(P[0].Y + props.y0 * sc));
}

void Draw_sect_square(gui::Image& image, const SectionRecord& s) {
    const std::optional<double> sc = TubeScale(image, s.hw, s.hw);
    if (!sc) return;
    const double r = s.extra1;
    TubeSketch(image, *sc, s.hw, s.hw, r, s.hw - 2 * s.tw, s.hw - 2 * s.tw, r - s.tw);
}

void Draw_sect_rect(gui::Image& image, const SectionRecord& s) {
    const std::optional<double> sc = TubeScale(image, s.tw, s.hw);
    if (!sc) return;
    const double r = s.extra1;
    TubeSketch(image, *sc, s.tw, s.hw, r, s.tw - 2 * s.b1, s.hw - 2 * s.t1, r - s.t1);
}

void Draw_sect_round(gui::Image& image, const SectionRecord& s) {
    const std::optional<double> fit = TubeScale(image, s.hw, s.hw);
    if (!fit) return;
    const double sc = *fit;
    const int W = Width(image), H = Height(image);
    const double D = s.hw * sc;
    const double x0 = (W - D) / 2, y0 = (H - D) / 2;
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clMedGray);
    c.Ellipse(ToPixel(x0), ToPixel(y0), ToPixel(x0 + D), ToPixel(y0 + D));
    // A wall thicker than the radius leaves no hollow.
    const double inset = std::clamp(s.tw * sc, 0.0, D / 2);
    c.SetBrushColor(clWhite);
    c.Ellipse(ToPixel(x0 + inset), ToPixel(y0 + inset), ToPixel(x0 + D - inset), ToPixel(y0 + D - inset));
    Draw_axes2d_centre(image);
}

float Calc_perfor_scale(const gui::Image& sectionImage, const gui::Image& sideImage, const SectionRecord& s,
                        double t, double I, double K) {
    const int W1 = Width(sectionImage), H1 = Height(sectionImage), W2 = Width(sideImage);
    const std::optional<double> fit = SmallestScale(
        {{W1 - 35.0, s.b2}, {W1 - 35.0, s.b1}, {H1 - 30.0, Height(s) + t}, {W2 - 40.0, 2 * I + K}});
    return fit ? static_cast<float>(*fit) : 0.0f;
}

void Draw_sect_perfor(gui::Image& image, const SectionRecord& section, double t, float s, bool showDims) {
    Clear(image, false);
    const std::optional<PerforFrame> f = PerforFrameOf(image, section, t, s);
    if (!f) return;
    // The expanded beam: its web t higher (a copy; the caller's record stays).
    SectionRecord rec = section;
    rec.hw = section.hw + t;
    const double h = Height(section);
    const double hh = (h - t) / 2;  // depth of the tee above and below an opening
    std::array<TPoint, 21> P{};
    PointsDvutavrR(f->Y, f->XB, f->X, rec, Column(section, sectiondata::kColR), f->s, P);
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clMedGray);
    FillPolygon(c, P);
    c.SetBrushColor(clWhite);
    c.SetBrushStyle(gui::BrushStyle::Clear);
    if (showDims) {
        Pc_DimLine(image, P[0].X, P[0].Y, P[1].X, P[1].Y, 0, -1, General(section.b1), 13, 0, 0, 0);
        Pc_DimLine(image, P[11].X, P[11].Y, P[0].X, P[0].Y, 1, -1, General(h + t), 6, 0, 14, 0);
    }
    const int y1 = ToPixel(P[0].Y + hh * f->s);
    const int y2 = ToPixel(P[11].Y - hh * f->s);
    const int ym = (P[0].Y + P[11].Y) / 2;
    if (showDims) Pc_DimLine(image, P[15].X, y1, P[15].X, ym, 1, 1, General(t), 60, 0, 4, 0);
    c.SetBrushColor(clWhite);
    Box(c, P[15].X, y1, P[5].X, y2);  // the opening
    c.SetBrushStyle(gui::BrushStyle::Clear);
    if (showDims) {
        Pc_DimLine(image, P[15].X, y2, P[15].X, ym, 1, 1, General(t), 60, 0, 4, 0);
        const int dyF = static_cast<int>(std::trunc(-(P[2].Y - P[1].Y) / 2.0)) - 4;
        Pc_DimLine(image, P[1].X, P[1].Y, P[2].X, P[2].Y, 1, 1, General(section.t1), 6, 0, -4, dyF);
        Pc_DimLine(image, P[15].X, P[15].Y, P[6].X, P[6].Y, 0, -1, General(section.tw), 30, 0, 13, 0);
    }
    Draw_axes2d(image, (P[0].X + P[1].X) / 2, ym);
}

void Draw_side_perfor(gui::Image& image, const SectionRecord& section, double t, double bb, double aa,
                      double I, double K, double alpha, float s, bool showDims) {
    Clear(image, false);
    const std::optional<PerforFrame> f = PerforFrameOf(image, section, t, s);
    if (!f) return;
    SectionRecord rec = section;
    rec.hw = section.hw + t;
    const double sc = f->s;
    const double hh = (Height(section) - t) / 2;
    std::array<TPoint, 21> P{};
    PointsDvutavrR(f->Y, f->XB, f->X, rec, Column(section, sectiondata::kColR), f->s, P);
    const int top = P[0].Y, bottom = P[11].Y, ym = (P[0].Y + P[11].Y) / 2;
    const int x0 = 10;
    const int xe = ToPixel(10 + (2 * I + K) * sc);

    // One half of the web from the flange to mid-height, the two openings
    // cut out of it: `face` the flange's side, `cut` the openings' edge.
    const auto half = [&](int face, double cut) {
        std::array<TPoint, 12> Q{};
        Q[0] = {x0, face};
        Q[1] = {xe, face};
        Q[2] = {xe, ym};
        const int yc = ToPixel(cut);
        const double steps[8] = {bb, aa, bb, aa, bb, aa, bb, aa};
        const bool raised[8] = {false, true, true, false, false, true, true, false};
        for (std::size_t i = 0; i < 8; ++i)
            Q[i + 3] = {ToPixel(Q[i + 2].X - steps[i] * sc), raised[i] ? yc : ym};
        Q[11] = {x0, ym};
        return Q;
    };
    gui::Canvas& c = image.Canvas();
    c.SetBrushColor(clBtnFace);
    FillPolygon(c, half(top, ym - t * sc));
    const std::array<TPoint, 12> Q = half(bottom, ym + t * sc);
    FillPolygon(c, Q);
    if (showDims) {
        Pc_DimLine(image, Q[7].X, Q[7].Y, Q[6].X, Q[6].Y, 0, 1, General(bb), 20, 0, 0, 0);
        Pc_DimLine(image, Q[9].X, Q[9].Y, Q[8].X, Q[8].Y, 0, 1, General(bb), 20, 0, 0, 0);
        Pc_DimLine(image, Q[8].X, Q[8].Y, Q[7].X, Q[8].Y, 0, 1, General(aa), 20, 0, 0, 0);
        Pc_DimLine(image, Q[11].X, Q[11].Y, Q[10].X, Q[10].Y, 0, 1, General(K), 20, 0, 0, 0);
        Pc_DimLine(image, Q[10].X, Q[10].Y, Q[6].X, Q[6].Y, 0, -1, General(I), (Q[9].Y - Q[10].Y) + 20, 0, 0,
                   0);
    }
    // The flanges.
    c.SetBrushColor(clMedGray);
    FillPolygon(c, std::array<TPoint, 5>{TPoint{x0, top}, {xe, top}, {xe, P[2].Y}, {x0, P[2].Y}, {x0, top}});
    FillPolygon(c, std::array<TPoint, 5>{
                       TPoint{x0, P[12].Y}, {xe, P[12].Y}, {xe, bottom}, {x0, bottom}, {x0, P[12].Y}});
    c.SetBrushStyle(gui::BrushStyle::Clear);

    // The cut angle at the left corner of the left opening, from the
    // horizontal up to the opening's sloped edge.
    const TPoint C = Q[10];
    std::array<Point3d, 21> arc{};
    ArcPoints(20, arc, hh, alpha, 0);
    Line(c, C, {ToPixel(C.X + hh * sc + 5), C.Y});
    std::array<QPoint, 21> arcPx{};
    for (std::size_t i = 0; i < 21; ++i)
        arcPx[i] = QPoint(ToPixel(C.X + arc[i].x * sc), ToPixel(C.Y - arc[i].y * sc));
    c.Polyline(arcPx, 20);
    const std::string label = showDims ? "α = " + General(alpha) : "α";
    c.TextOut(arcPx[10].x() + 5, arcPx[10].y() - 8, QString::fromStdString(label));
}

}  // namespace drawings
