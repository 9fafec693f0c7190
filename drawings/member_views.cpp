#include "drawings/member_views.h"

#include <cmath>
#include <vector>

#include "drawings/geometry/arrow.h"
#include "drawings/geometry/outlines.h"
#include "drawings/geometry/view.h"
#include "drawings/primitives.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/perforation_opening.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"

namespace drawings {

namespace {

// x and z flipped, y not: the member is seen from (-D, D, -D).
constexpr std::array<std::uint8_t, 3> kViewFlip = {1, 0, 1};
constexpr int kViewSubKind = 2;

// The picture being drawn: its size and the projection of the member.
struct ViewFrame {
    gui::Image& image;
    int W = 0, H = 0;
    ViewMatrix M{};
    double s = 1, x0 = 0, y0 = 0;
};

// Clears and frames the whole picture in white and black and sets the view.
ViewFrame BeginView(gui::Image& image, int viewType) {
    ViewFrame f{image};
    TargetSize(image, f.W, f.H);
    ClearTargetPicture(image);
    double distance = 0;
    SetView(f.M, distance, viewType, kViewFlip, kViewSubKind);
    return f;
}

Point3d Transformed(const ViewFrame& f, Point3d p) {
    TransformPoints(f.M, std::span<const Point3d>(&p, 1), std::span<Point3d>(&p, 1));
    return p;
}

// A model point as a pixel of the view: the exact doubles of the fit, cut.
TPoint PixelOf(const ViewFrame& f, const Point3d& model) {
    const Point3d p = Transformed(f, model);
    return {ToPixel(p.x * f.s - f.x0), ToPixel(p.y * f.s - f.y0)};
}

// The near outline at z = 0 and the far one at z = L as pixels, the view
// fitted to the first `fitted` points of both.
template <std::size_t N>
struct Outlines {
    std::array<TPoint, N> nearPx{}, farPx{};
};

template <std::size_t N>
Outlines<N> FitOutlines(ViewFrame& f, const std::array<Point3d, N>& nearModel, double L, std::size_t fitted,
                        int margin) {
    std::array<Point3d, N> nearT = nearModel, farT = nearModel;
    for (Point3d& p : farT) p.z = L;
    TransformPoints(f.M, nearT, nearT);
    TransformPoints(f.M, farT, farT);
    FitView(f.W, f.H, 0, 0, std::span<const Point3d>(nearT.data(), fitted),
            std::span<const Point3d>(farT.data(), fitted), f.s, f.x0, f.y0, margin);
    Outlines<N> o;
    for (std::size_t i = 0; i < N; ++i) {
        o.nearPx[i] = {ToPixel(nearT[i].x * f.s - f.x0), ToPixel(nearT[i].y * f.s - f.y0)};
        o.farPx[i] = {ToPixel(farT[i].x * f.s - f.x0), ToPixel(farT[i].y * f.s - f.y0)};
    }
    return o;
}

template <std::size_t N>
void Face(const ViewFrame& f, const Outlines<N>& o, int i, int j, TColor colour) {
    Fill_face(f.image, o.nearPx.data(), o.farPx.data(), i, j, colour);
}

// Points first .. last of an outline as a polygon or polyline.
template <std::size_t N>
void PolygonOf(gui::Image& image, const std::array<TPoint, N>& pts, int first, int last) {
    Pc_Polygon(image, std::span<const TPoint>(pts.data() + first, static_cast<std::size_t>(last - first + 1)),
               last - first);
}
template <std::size_t N>
void PolylineOf(gui::Image& image, const std::array<TPoint, N>& pts, int first, int last) {
    Pc_Polyline(image,
                std::span<const TPoint>(pts.data() + first, static_cast<std::size_t>(last - first + 1)),
                last - first);
}

void Cap(gui::Image& image, std::span<const TPoint> pts) {
    Pc_SetPenColor(image, clBlack);
    Pc_SetBrushColor(image, clScrollBar);
    Pc_Polygon(image, pts, static_cast<int>(pts.size()) - 1);
}

double DrawnLength(double realLength, double lengthFactor, double extent) {
    return realLength != 0 ? realLength * 1000 : lengthFactor * extent;
}

// The root radius r of the record's catalogue row (0 when the record is no
// row of a rolled series).
double RootRadius(const SectionRecord& s) {
    const double* row = Draw3dCatalogueRow(s);
    return row ? row[sectiondata::kColR] : 0;
}

// The openings of a perforated web drawn on the member; `valid` is false
// when k or the angle would divide by zero or flip the openings (the beam
// is then drawn without cut lines at its usual length).
struct Perforation {
    bool valid = false;
    double a = 0, b = 0, c = 0;
};

Perforation PerforationOf(const SectionRecord& s, bool perforated, double k, double angle) {
    Perforation p;
    if (!perforated || !(k > 1e-6) || !(angle > 0 && angle < 90)) return p;
    // s is the parent rolled beam.
    const double H0 = s.hw + s.t1 + s.t2;
    const sectiondata::PerforationOpening o = sectiondata::PerforationOpeningOf(k, angle, H0);
    p.valid = std::isfinite(o.slope) && std::isfinite(o.edge);
    p.a = o.slope;
    p.b = o.edge;
    p.c = o.c;
    return p;
}

// The parent with its web grown by the openings' half-height (unchanged
// without valid openings).
SectionRecord Expanded(const SectionRecord& parent, const Perforation& cuts) {
    SectionRecord s = parent;
    if (cuts.valid) s.hw += cuts.c;
    return s;
}

// Two ten-point polylines on the web face x = u at mid-height m of the
// expanded web: two hexagonal openings and the straight line beyond them.
void DrawCutLines(const ViewFrame& f, const Perforation& p, double u, double m, double L) {
    const double a = p.a, b = p.b;
    const double z[10] = {
        0, b, a + b, a + 2 * b, 2 * a + 2 * b, 2 * a + 3 * b, 3 * a + 3 * b, 3 * a + 4 * b, 4 * a + 4 * b, L};
    const bool shifted[10] = {false, false, true, true, false, false, true, true, false, false};
    for (const double side : {-1.0, 1.0}) {
        std::array<TPoint, 10> line{};
        for (std::size_t i = 0; i < 10; ++i) line[i] = PixelOf(f, {u, shifted[i] ? m + side * p.c : m, z[i]});
        Pc_Polyline(f.image, line, 9);
    }
}

void SetOrigin(double x, double y, double L) {
    CurrentMemberViewOrigin() = {x, y, L};
}

void AxesIf(bool showAxes, gui::Image& image, int viewType, int x, int y) {
    if (showAxes) Draw_axes3d(image, viewType, x, y);
}

std::string ValueText(double value) {
    return platform::FormatGeneral(value);
}

}  // namespace

sectiondata::TStandartProfil& Draw3dCatalogue() {
    static sectiondata::TStandartProfil catalogue;
    return catalogue;
}

const double* Draw3dCatalogueRow(const SectionRecord& s) {
    if (!sectiondata::TStandartProfil::IsRolledSeries(s.group)) return nullptr;
    sectiondata::TStandartProfil& cat = Draw3dCatalogue();
    if (!(cat.RolledLoaded() && cat.Series == s.group)) cat.SetProfil(s.group);
    return cat.GetRow(s.index);
}

ArrowShape& ViewArrow() {
    static ArrowShape arrow;
    return arrow;
}

void Fill_face(gui::Image& image, const TPoint* nearPoints, const TPoint* farPoints, int i, int j,
               TColor colour) {
    Pc_SetBrushColor(image, colour);
    const std::array<TPoint, 5> face = {nearPoints[i], nearPoints[j], farPoints[j], farPoints[i],
                                        nearPoints[i]};
    Pc_Polygon(image, face, 4);
}

void Draw3d_dvutavr(gui::Image& image, const SectionRecord& parent, int viewType, float lengthFactor,
                    int margin, bool showAxes, bool perforated, double k, double angle, double realLength) {
    ViewFrame f = BeginView(image, viewType);
    const Perforation cuts = PerforationOf(parent, perforated, k, angle);
    const SectionRecord section = Expanded(parent, cuts);
    std::array<Point3d, 21> outline{};
    PointsDvutavr3d(section, RootRadius(section), outline);
    const double hw = section.hw, t1 = section.t1, b1 = section.b1, tw = section.tw;
    double L = DrawnLength(realLength, lengthFactor, hw);
    // Two openings and three solid pieces fill the view.
    if (cuts.valid && realLength == 0) L = 4 * cuts.a + 5 * cuts.b;
    SetOrigin(b1 / 2, t1 + hw / 2, L);
    const Outlines<21> o = FitOutlines(f, outline, L, 21, margin);
    const double u = (b1 + tw) / 2;

    if (viewType != 7) {
        PolylineOf(image, o.nearPx, 2, 9);
        Pc_SetBrushColor(image, clWhite);
        Pc_SetPenColor(image, clBlack);
        Face(f, o, 12, 13, clWhite);  // inner face of flange 2, x = 0 side
        Face(f, o, 8, 9, clWhite);    // inner face of flange 2, x = b1 side
        Face(f, o, 0, 1, clWhite);    // outer face of flange 1
        Face(f, o, 5, 6, clWhite);    // web face at x = u
        if (cuts.valid) DrawCutLines(f, cuts, u, t1 + hw / 2, L);
        Face(f, o, 1, 2, clMedGray);  // edge of flange 1 at x = b1
        Face(f, o, 0, 1, clWhite);
        Face(f, o, 9, 10, clMedGray);  // edge of flange 2 at x = b1
        Cap(image, o.farPx);
        AxesIf(showAxes, image, viewType, (o.farPx[0].X + o.farPx[1].X) / 2,
               (o.farPx[0].Y + o.farPx[1].Y + o.farPx[10].Y + o.farPx[11].Y) / 4);
    } else {
        PolylineOf(image, o.farPx, 7, 19);
        Pc_SetBrushColor(image, clWhite);
        Pc_SetPenColor(image, clBlack);
        Face(f, o, 0, 19, clMedGray);   // edge of flange 1 at x = 0
        Face(f, o, 2, 3, clWhite);      // inner face of flange 1, x = b1 side
        Face(f, o, 9, 8, clWhite);      // inner face of flange 2, x = b1 side
        Face(f, o, 15, 16, clWhite);    // web face at x = v
        Face(f, o, 10, 11, clWhite);    // outer face of flange 2
        Face(f, o, 11, 12, clMedGray);  // edge of flange 2 at x = 0
        if (cuts.valid) DrawCutLines(f, cuts, u, t1 + hw / 2, L);
        Cap(image, o.nearPx);
        AxesIf(showAxes, image, viewType, (o.farPx[0].X + o.farPx[1].X + o.farPx[10].X + o.farPx[11].X) / 4,
               (o.farPx[0].Y + o.farPx[1].Y + o.farPx[10].Y + o.farPx[11].Y) / 4);
    }
}

void Draw3d_comp_dvutavr(gui::Image& image, const SectionRecord& parent, int viewType, float lengthFactor,
                         int margin, bool showAxes, bool perforated, double k, double angle,
                         double realLength, double plateT, double plateB) {
    ViewFrame f = BeginView(image, viewType);
    const Perforation cuts = PerforationOf(parent, perforated, k, angle);
    const SectionRecord section = Expanded(parent, cuts);
    const double hw = section.hw, t1 = section.t1, b1 = section.b1, tw = section.tw;
    std::array<Point3d, 27> outline{};
    {
        std::array<Point3d, 21> beam{};
        PointsDvutavr3d(section, RootRadius(section), beam);
        std::copy(beam.begin(), beam.end(), outline.begin());
    }
    PointsPlate(b1, hw + 2 * t1, plateT, plateB, 21, outline, 0);
    // The centroid of I-beam and plate, from the outer face of flange 1.
    sectiondata::SectionProps props;
    if (sectiondata::Get_param_sect(section, props) != 0) props = {};
    const double plateArea = plateT * plateB;
    const double area = plateArea + props.A;
    const double centreY =
        area > 0 ? ((2 * t1 + hw + plateT / 2) * plateArea + props.A * props.y0) / area : t1 + hw / 2;
    outline[26] = {b1 / 2, centreY, 0};

    double L = DrawnLength(realLength, lengthFactor, hw);
    if (cuts.valid && realLength == 0) L = 4 * cuts.a + 5 * cuts.b;
    SetOrigin(b1 / 2, centreY, L);
    const Outlines<27> o = FitOutlines(f, outline, L, 27, margin);

    PolylineOf(image, o.nearPx, 2, 9);
    Pc_SetBrushColor(image, clWhite);
    Pc_SetPenColor(image, clBlack);
    Face(f, o, 21, 11, clWhite);    // flange 2's face beside the plate, x = 0 side
    Face(f, o, 10, 22, clWhite);    // and on the x = b1 side
    Face(f, o, 22, 23, clMedGray);  // the plate's edge
    Face(f, o, 12, 13, clWhite);
    Face(f, o, 8, 9, clWhite);
    Face(f, o, 0, 1, clWhite);
    Face(f, o, 5, 6, clWhite);
    if (cuts.valid) DrawCutLines(f, cuts, (b1 + tw) / 2, t1 + hw / 2, L);
    Face(f, o, 1, 2, clMedGray);
    Face(f, o, 0, 1, clWhite);
    Face(f, o, 9, 10, clMedGray);
    Cap(image, std::span<const TPoint>(o.farPx.data(), 21));
    Pc_Polygon(image, std::span<const TPoint>(o.farPx.data() + 21, 5), 4);
    AxesIf(showAxes, image, viewType, o.farPx[26].X, o.farPx[26].Y);
}

void Draw3d_comp_plate(gui::Image& image, const SectionRecord& section, int viewType, float lengthFactor,
                       int margin, bool showAxes, double realLength, double plateT, double plateB,
                       int composedKind) {
    ViewFrame f = BeginView(image, viewType);
    const double h = section.hw, t1 = section.t1, b1 = section.b1;
    const bool below = composedKind == 0;  // plate welded to the stem from below
    std::array<Point3d, 19> outline{};
    {
        std::array<Point3d, 13> tee{};
        PointsComp3d(section, RootRadius(section), tee, below ? 0 : 1);
        std::copy(tee.begin(), tee.end(), outline.begin());
    }
    PointsPlate(b1, t1 + h, plateT, plateB, 13, outline, below ? 0 : 1);
    sectiondata::SectionProps props;
    SectionRecord copy = section;
    if (sectiondata::AddPlateToSection(sectiondata::kKindTee, copy, plateB, plateT, props, composedKind) != 0)
        props = {};
    const double centreY = below ? props.y0 : props.y0 - plateT;
    outline[18] = {b1 / 2, centreY, 0};
    const double L = DrawnLength(realLength, lengthFactor, h);
    SetOrigin(b1 / 2, centreY, L);
    const Outlines<19> o = FitOutlines(f, outline, L, 19, margin);

    Pc_SetBrushColor(image, clMedGray);
    if (below)
        PolygonOf(image, o.nearPx, 0, 12);  // the tee's end face
    else
        PolylineOf(image, o.nearPx, 0, 4);
    PolygonOf(image, o.nearPx, 13, 17);  // the plate's end face
    Pc_SetBrushColor(image, clWhite);
    Pc_SetPenColor(image, clBlack);
    if (below) {
        Face(f, o, 13, 14, clWhite);    // the plate's face on the stem end
        Face(f, o, 14, 15, clMedGray);  // the plate's edge
        Face(f, o, 5, 6, clWhite);      // stem face at x = f
        Face(f, o, 1, 2, clMedGray);    // the flange's edge at x = b1
        Face(f, o, 0, 1, clWhite);      // outer face of the flange
    } else {
        Face(f, o, 8, 9, clWhite);      // inner face of the flange, x = 0 side
        Face(f, o, 5, 6, clMedGray);    // the flange's edge at x = b1
        Face(f, o, 4, 5, clWhite);      // inner face of the flange, x = b1 side
        Face(f, o, 1, 2, clWhite);      // stem face at x = f
        Face(f, o, 15, 16, clWhite);    // outer face of the plate
        Face(f, o, 14, 15, clMedGray);  // the plate's edge
    }
    Cap(image, std::span<const TPoint>(o.farPx.data(), 13));
    Pc_Polygon(image, std::span<const TPoint>(o.farPx.data() + 13, 5), 4);
    AxesIf(showAxes, image, viewType, o.farPx[18].X, o.farPx[18].Y);
}

void Draw3d_weld_dvutavr(gui::Image& image, const SectionRecord& section, int viewType, float lengthFactor,
                         int margin, bool showAxes, double realLength) {
    ViewFrame f = BeginView(image, viewType);
    std::array<Point3d, 13> outline{};
    PointsWeldDvutavr3d(section, outline);
    const double L = DrawnLength(realLength, lengthFactor, section.hw);
    SetOrigin(section.b1 / 2, section.t1 + section.hw / 2, L);
    const Outlines<13> o = FitOutlines(f, outline, L, 13, margin);

    Pc_SetBrushColor(image, clMedGray);
    PolygonOf(image, o.nearPx, 0, 12);  // the near end face
    Pc_SetBrushColor(image, clWhite);
    Face(f, o, 8, 9, clWhite);  // inner faces of flange 2 either side of the web
    Face(f, o, 4, 5, clWhite);
    Face(f, o, 5, 6, clMedGray);  // edge of flange 2
    Face(f, o, 3, 4, clWhite);    // web face
    Face(f, o, 1, 2, clMedGray);  // edge of flange 1
    Face(f, o, 0, 1, clWhite);    // outer face of flange 1
    Cap(image, o.farPx);
    // The joints of the web with the flanges: the cap shows three plates.
    Pc_Polyline(image, std::array<TPoint, 2>{o.farPx[3], o.farPx[10]}, 1);
    Pc_Polyline(image, std::array<TPoint, 2>{o.farPx[4], o.farPx[9]}, 1);
    AxesIf(showAxes, image, viewType, (o.farPx[0].X + o.farPx[1].X) / 2,
           (o.farPx[0].Y + o.farPx[1].Y + o.farPx[6].Y + o.farPx[7].Y) / 4);
}

void Draw3d_tube(gui::Image& image, const SectionRecord& section, int series, int viewType,
                 float lengthFactor, int margin, bool showAxes, double realLength) {
    if (series == sectiondata::kSeriesSquareTube || series == sectiondata::kSeriesRectTube)
        Draw3d_rect_tube(image, section, series, viewType, lengthFactor, margin, showAxes, realLength);
    else if (series == sectiondata::kSeriesRoundTube)
        Draw3d_round_tube(image, section, viewType, lengthFactor, margin, showAxes, realLength);
}

void Draw3d_rect_tube(gui::Image& image, const SectionRecord& section, int series, int viewType,
                      float lengthFactor, int margin, bool showAxes, double realLength) {
    ViewFrame f = BeginView(image, viewType);
    const bool square = series == sectiondata::kSeriesSquareTube;
    const double H = section.hw;
    const double B = square ? section.hw : section.tw;
    const double R = section.extra1;
    const double a45 = common::RoundTo(R - R * std::cos(45 / 57.3), 0);
    const double wall = square ? section.tw : section.t1;
    std::array<Point3d, 13> outer{}, inner{};
    PointsRectTube(H, B, R, a45, 0, outer);
    PointsRectTube(H, B, R, a45, wall, inner);
    const double L = DrawnLength(realLength, lengthFactor, H);
    SetOrigin(B / 2, H / 2, L);
    const Outlines<13> o = FitOutlines(f, outer, L, 13, margin);
    const std::array<TPoint, 13>& F = o.farPx;
    const std::array<TPoint, 13>& N = o.nearPx;

    Pc_SetBrushColor(image, clMedGray);
    Pc_Polygon(image, F, 12);  // the far end face
    std::array<TPoint, 13> hollow{};
    for (std::size_t i = 0; i < 13; ++i) hollow[i] = PixelOf(f, {inner[i].x, inner[i].y, L});
    Pc_SetBrushColor(image, clWhite);
    Pc_Polygon(image, hollow, 12);
    // The side at y = 0 and the side at x = B, each with its corner halves.
    Pc_Polygon(image, std::array<TPoint, 9>{F[11], N[11], N[10], N[9], N[8], F[8], F[9], F[10], F[11]}, 8);
    Pc_SetBrushColor(image, clWhite);
    Pc_Polygon(image, std::array<TPoint, 9>{F[8], N[8], N[7], N[6], N[5], F[5], F[6], F[7], F[8]}, 8);
    AxesIf(showAxes, image, viewType, (F[3].X + F[4].X) / 2, (F[0].Y + F[1].Y + F[6].Y + F[7].Y) / 4);
}

void Draw3d_round_tube(gui::Image& image, const SectionRecord& section, int viewType, float lengthFactor,
                       int margin, bool showAxes, double realLength) {
    ViewFrame f = BeginView(image, viewType);
    const double r = section.hw / 2;
    std::array<Point3d, 62> outer{}, inner{};
    PointsCircle(60, r, 0, outer);
    PointsCircle(60, r - section.tw, 0, inner);
    const double L = DrawnLength(realLength, lengthFactor, section.hw);
    SetOrigin(0, 0, L);
    const Outlines<62> o = FitOutlines(f, outer, L, 61, margin);

    Pc_SetBrushColor(image, clWhite);
    PolylineOf(image, o.nearPx, 7, 39);  // the visible edge of the near end
    Pc_SetBrushColor(image, clMedGray);
    PolygonOf(image, o.farPx, 0, 60);  // the far end face
    std::array<TPoint, 61> hollow{};
    for (std::size_t i = 0; i < 61; ++i) hollow[i] = PixelOf(f, {inner[i].x, inner[i].y, L});
    Pc_SetBrushColor(image, clWhite);
    Pc_Polygon(image, hollow, 60);
    for (const std::size_t k : {37u, 32u, 27u, 17u, 12u, 7u})
        Pc_Polyline(image, std::array<TPoint, 2>{o.nearPx[k], o.farPx[k]}, 1);
    AxesIf(showAxes, image, viewType, o.farPx[61].X, o.farPx[61].Y);
}

void Draw_axes3d(gui::Image& image, int viewType, int x, int y) {
    struct Tripod {
        int arrows;
        TPoint tips[3];
        const char* labels[3];
        TPoint third;
    };
    Tripod t{2, {{x, y - 40}, {x, y - 40}, {}}, {nullptr, nullptr, nullptr}, {}};
    switch (viewType) {
        case 3:
            t = {3, {{x, y - 40}, {x - 40, y - 23}, {x + 40, y - 23}}, {"X", "Z", "Y"}, {x - 44, y - 20}};
            break;
        case 4:
            t = {3, {{x, y - 40}, {x - 40, y - 9}, {x + 30, y - 24}}, {"X", "Z", "Y"}, {x - 44, y - 20}};
            break;
        case 5:
            t = {3, {{x, y - 40}, {x - 40, y}, {x + 40, y - 20}}, {"X", "Z", "Y"}, {x - 44, y - 20}};
            break;
        case 6:
            t = {2, {{x, y - 40}, {x - 40, y}, {}}, {"X", "Z", "Y"}, {x - 44, y - 20}};
            break;
        case 7:
            t = {3, {{x, y - 40}, {x - 40, y - 23}, {x + 40, y - 23}}, {"Y", "X", "Z"}, {x - 48, y - 22}};
            break;
        default:
            break;
    }
    ArrowShape& arrow = ViewArrow();
    for (int i = 0; i < t.arrows; ++i) {
        Init_arrow(arrow, {x, y, t.tips[i].X, t.tips[i].Y}, 0, 10);
        Calc_arrow(arrow);
        Pc_SetPenWidth(image, 1);
        Pc_Polyline(image, arrow.shaft, 2);
        Pc_SetBrushColor(image, clBlack);
        Pc_Polygon(image, arrow.headPolygon, 3);
        Pc_SetBrushColor(image, clWhite);
    }
    if (!t.labels[0]) return;
    // The labels in the canvas's own font and style.
    gui::Canvas* c = SelectCanvas(image);
    if (!c) return;
    c->TextOut(x + 40, y - 16, t.labels[0]);
    Pc_SetBrushColor(image, clWhite);
    Pc_Ellipse(image, x - 4, y - 4, x + 4, y + 4);
    Pc_SetBrushStyle(image, 0);
    c->TextOut(x + 6, y - 40, t.labels[1]);
    c->TextOut(t.third.X, t.third.Y, t.labels[2]);
    Pc_SetBrushStyle(image, 0);
}

void Draw_force3d(gui::Image& image, const std::array<Point3d, 9>& points, double value, bool showValue,
                  int kind, int filled) {
    gui::Canvas* c = SelectCanvas(image);
    if (!c) return;
    Pc_SetBrushStyle(image, 0);
    Pc_SetBrushColor(image, filled != 0 ? c->State().penColour : clWhite);
    std::array<TPoint, 9> px{};
    for (std::size_t i = 0; i < 9; ++i) px[i] = {ToPixel(points[i].x), ToPixel(points[i].y)};
    Pc_Polygon(image, px, 8);
    Pc_SetBrushColor(image, clWhite);
    if (value != 0 && showValue) {
        const TPoint tip = px[4];
        const int dy = kind == 1 && value < 0 ? -12 : 5;
        ClearText(image, tip.X - 5, tip.Y + dy, ValueText(value));
    }
}

void Draw_mark3d(gui::Image& image, const std::array<Point3d, 2>& points, double value) {
    Pc_SetPenColor(image, clBlack);
    const std::array<TPoint, 2> line = {TPoint{ToPixel(points[0].x), ToPixel(points[0].y)},
                                        TPoint{ToPixel(points[1].x), ToPixel(points[1].y)}};
    Pc_Polyline(image, line, 1);
    ClearText(image, line[1].X - 5, line[1].Y - 5, ValueText(value));
}

void Draw_moment3d(gui::Image& image, const std::array<Point3d, 20>& points, double value, bool showValue) {
    std::array<TPoint, 20> arc{};
    for (std::size_t i = 0; i < 20; ++i) arc[i] = {ToPixel(points[i].x), ToPixel(points[i].y)};
    Pc_SetPenWidth(image, 2);
    Pc_Polyline(image, arc, 19);
    // The head at the arc's start for a positive moment, at its end otherwise.
    const TPoint from = value > 0 ? arc[2] : arc[17];
    const TPoint tip = value > 0 ? arc[0] : arc[19];
    ArrowShape& arrow = ViewArrow();
    Init_arrow(arrow, {from.X, from.Y, tip.X, tip.Y}, 0, 20);
    Calc_arrow(arrow);
    Pc_SetBrushStyle(image, 0);
    Pc_Polyline(image, arrow.shaft, 2);
    Pc_Polygon(image, arrow.headPolygon, 3);
    Pc_SetPenWidth(image, 1);
    // The value in the font's colour on the picture itself: on a box of the
    // symbol's own dark colour it could not be read.
    if (value != 0 && showValue) ClearText(image, tip.X - 5, tip.Y + 5, ValueText(value));
    Pc_SetBrushStyle(image, 0);
}

void Get_view_origin(double& centreX, double& centreY, double& drawnLength) {
    const MemberViewOrigin& o = CurrentMemberViewOrigin();
    centreX = o.CentreX;
    centreY = o.CentreY;
    drawnLength = o.DrawnLength;
}

}  // namespace drawings
