// The current load case of the beam or rack model drawn over the member the
// scheme redraw has just drawn: the title, the point loads, the bands of the
// distributed transverse (q) and axial (n) loads, the supports, the bracing
// and the position marks. The scheme frame's check list switches the groups.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "drawings/design_force_symbols.h"
#include "drawings/draw_rsu_frame.h"
#include "drawings/geometry/symbols.h"
#include "drawings/geometry/view.h"
#include "drawings/label_placement.h"
#include "drawings/member_views.h"
#include "drawings/primitives.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/numeric.h"

using namespace drawings;

namespace {

enum ShowItem : int {
    kItemLoads = 0,
    kItemValues = 1,
    kItemSupports = 3,
    kItemBracing = 4,
    kItemMarks = 5,
};

// The section kind of composed beams (a tee or I-beam with a plate).
constexpr int kComposedSectionKind = 4;

// Most bracing symbols one picture draws: a step far below the member's
// length would otherwise draw without end.
constexpr int kMaxBracingSymbols = 10000;

template <typename T>
T At(std::span<const T> values, std::size_t i) {
    return i < values.size() ? values[i] : T{};
}

TPoint Cut(const Point3d& p) {
    return {ToPixel(p.x), ToPixel(p.y)};
}

Point3d Projected(const Point3d& model) {
    std::array<Point3d, 2> p = {model, model};
    ProjectSegment3d(p);
    return p[0];
}

// An arrow with a 10-px open head from `from` to `to`.
void OpenArrow(gui::Image& image, ArrowShape& arrow, TPoint from, TPoint to) {
    Init_arrow(arrow, {from.X, from.Y, to.X, to.Y}, 0, 10);
    Calc_arrow(arrow);
    Pc_SetPenWidth(image, 1);
    Pc_Polyline(image, arrow.shaft, 2);
    Pc_Polyline(image, arrow.headPolygon, 3);
}

void Label(gui::Image& image, const char* prefix, double value, TPoint A, TPoint D) {
    ClearText(image, (A.X + D.X) / 2 + 20, (A.Y + D.Y) / 2 - 10,
              prefix + platform::FormatGeneral(value) + " кН/м");
}

double Sign(double v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

}  // namespace

// Everything one picture needs: the frame's fields, the view just drawn and
// the case's loads.
struct TDraw_RSU_Frame::LoadCasePicture {
    TDraw_RSU_Frame& f;
    gui::Image& image;
    bool rack;
    const LoadCaseArrays& c;
    bool showValues = false;
    double xc = 0, yc = 0, Ld = 0, s = 0;
    double L = 0, k = 1, a = 0, w = 0, h = 0;

    bool Item(int i) const { return i < f.CheckListBox_Show->Count() && f.CheckListBox_Show->Checked(i); }
    // The depth of the model position x (m): x = 0 at the far end.
    double Z(double x) const { return (L - x) * 1000 * k; }

    void Mark(const Direction& dir, double y, double position) const {
        std::array<Point3d, 2> pts{};
        if (MarkPoints3d(dir, {xc, y, Z(position)}, pts)) Draw_mark3d(image, pts, position);
    }
    // Marks at a load's start and end where these are not 0.
    void RangeMarks(const Direction& dir, double y, const loads::LinearRange& r) const {
        if (r.Start != 0) Mark(dir, y, r.Start);
        if (r.Start + r.Length != 0) Mark(dir, y, r.Start + r.Length);
    }

    void Draw();
    void Title() const;
    void PointLoads() const;
    void QLoads() const;
    void QBand(double px, double py, const loads::LinearRange& q, double kq) const;
    void RackQBand(const loads::LinearRange& q, double kq) const;
    void NLoads() const;
    void Supports() const;
    void Bracing() const;
    // Support and bracing blocks: 6 x 30 model mm, never under 3 x 20 px.
    void BlockSize(double& ws, double& ls) const {
        ws = 6;
        ls = 30;
        if (s > 0 && s <= 0.6) {
            ws = 3 / s;
            ls = 20 / s;
        }
    }
    void Block(const Direction& dir, double depth, TColor colour, double ws, double ls,
               bool roundRadius) const;
};

void TDraw_RSU_Frame::LoadCasePicture::Draw() {
    if (rack) {
        f.BeamLength = f.RackHeight;
        f.BeamBracingSteps[0] = 0;
    }
    L = f.BeamLength;
    showValues = Item(kItemValues);
    Get_view_origin(xc, yc, Ld);
    double x0 = 0, y0 = 0;
    GetViewScale(s, x0, y0);
    h = f.SectHeight;
    k = L > 0 ? Ld / (L * 1000) : 1;
    a = std::max(Ld / 15, h);
    w = a / 8;

    // The values clear of every arrow, arc, band, support and other value.
    DrawWithClearLabels(image, [this] {
        Pc_SetPenWidth(image, 1);
        Pc_SetBrushStyle(image, 1);
        if (Item(kItemLoads)) {
            Title();
            PointLoads();
            QLoads();
            NLoads();
        }
        if (Item(kItemSupports)) Supports();
        if (Item(kItemBracing)) Bracing();
        Pc_SetPenWidth(image, 1);
        Pc_SetPenColor(image, clBlack);
    });
}

void TDraw_RSU_Frame::LoadCasePicture::Title() const {
    int W = 0, H = 0;
    TargetSize(image, W, H);
    const std::string title = rack ? "Нагрузки на стойке. Загружение " : "Нагрузки на балке. Загружение ";
    ClearText(image, 150, H - 20, title + std::to_string(c.caseIndex + 1));
}

void TDraw_RSU_Frame::LoadCasePicture::PointLoads() const {
    double Fp = 0;
    for (const loads::PointLoad& p : c.pointLoads) Fp = std::max({Fp, std::fabs(p.N), std::fabs(p.Q)});
    for (std::size_t i = 0; i < c.pointLoads.size(); ++i) {
        const loads::PointLoad& p = c.pointLoads[i];
        // Beam: N and My on the axis, Q on the flange it acts on; rack: all
        // at the load's eccentricity.
        double y = yc, yQ = yc;
        if (rack) {
            y = yQ = yc - At(c.pointEccentricities, i);
        } else if (f.QyPlace == 0) {
            yQ = yc - h / 2;
        } else if (f.QyPlace == 1) {
            yQ = yc + h / 2;
        }
        const double z = Z(p.X);
        std::array<Point3d, 9> arrow{};
        if (p.N != 0) {
            Pc_SetPenColor(image, clRed);
            if (ForcePoints3d(p.N, {0, 0, -1}, std::fabs(p.N) / Fp, {xc, y, z}, w, a, arrow))
                Draw_force3d(image, arrow, p.N, showValues, 0, 1);
        }
        if (p.Q != 0) {
            Pc_SetPenColor(image, clGreen);
            if (ForcePoints3d(-p.Q, {1, 1, 0}, std::fabs(p.Q) / Fp, {xc, yQ, z}, w, a, arrow))
                Draw_force3d(image, arrow, p.Q, showValues, 1, 1);
        }
        if (p.My != 0) {
            Pc_SetPenWidth(image, 1);
            Pc_SetPenColor(image, clBlue);
            Pc_SetBrushColor(image, clBlue);
            std::array<Point3d, 20> arc{};
            if (MomentPoints3d(p.My, {1, 0, 0}, {xc, y, z}, arc, 4 * h))
                Draw_moment3d(image, arc, p.My, showValues);
        }
        if (Item(kItemMarks) && p.X != 0) Mark({1, 1, 0}, yc - h / 2, p.X);
    }
}

void TDraw_RSU_Frame::LoadCasePicture::QLoads() const {
    double qmax = 0;
    for (const loads::LinearRange& q : c.qLoads)
        qmax = std::max({qmax, std::fabs(q.Value1), std::fabs(q.Value2)});
    for (std::size_t i = 0; i < c.qLoads.size(); ++i) {
        const loads::LinearRange& q = c.qLoads[i];
        if (std::max(std::fabs(q.Value1), std::fabs(q.Value2)) == 0) continue;
        // The largest end of the largest load stands a / 2 from the member.
        const double kq = 0.5 * a * s / qmax;
        if (rack) {
            RackQBand(q, kq);
        } else {
            // Where the load acts: the whole section, a flange, or the plate
            // of a composed beam beside its tee or I-beam. Only a composed
            // beam has a plate under its lower flange: a rolled or welded
            // one takes the lower band on its bottom face.
            const double b = At(c.distances, i);
            const bool composed = f.SectionKind == kComposedSectionKind;
            double Hp = composed ? f.PlateT : 0, Y0 = 0, off = f.PlateB / 2 - b;
            if (composed && f.ComposedKind == 1) {
                Hp = f.PlateT + f.Section.t2;
                Y0 = -f.PlateT;
                off = f.Section.b1 / 2 - b;
            }
            const double lower = h - Hp;
            switch (At(c.places, i)) {
                case 1:  // U
                    QBand(xc, Y0, q, kq);
                    break;
                case 2:  // D
                    QBand(xc, lower, q, kq);
                    break;
                case 3:  // LR
                    QBand(xc - off, lower, q, kq);
                    QBand(xc + off, lower, q, kq);
                    break;
                case 4:  // L
                    QBand(xc - off, lower, q, kq);
                    break;
                case 5:  // R
                    QBand(xc + off, lower, q, kq);
                    break;
                default:  // A, and any code outside the list
                    QBand(xc, yc, q, kq);
                    break;
            }
        }
    }
}

void TDraw_RSU_Frame::LoadCasePicture::QBand(double px, double py, const loads::LinearRange& q,
                                             double kq) const {
    Pc_SetPenColor(image, clPurple);
    Pc_SetBrushStyle(image, 1);
    std::array<Point3d, 2> P = {Point3d{px, py, Z(q.Start)}, Point3d{px, py, Z(q.Start + q.Length)}};
    ProjectSegment3d(P);
    DrawTransverseBand(image, f.Arrow, P, q.Value1, q.Value2, kq, "qz =", (q.Value1 + q.Value2) / 2,
                       showValues);
    if (Item(kItemMarks)) RangeMarks({1, 1, 0}, yc - h / 2, q);
}

void TDraw_RSU_Frame::LoadCasePicture::RackQBand(const loads::LinearRange& q, double kq) const {
    Pc_SetPenColor(image, clPurple);
    Pc_SetBrushStyle(image, 1);
    const double q1 = q.Value1, q2 = q.Value2;
    // The band stands on the side opposite to its mean value; a mean of 0
    // gives no side, and the start value gives it instead.
    const double mean = (q1 + q2) / 2 != 0 ? (q1 + q2) / 2 : q1;
    const Point3d M1 = Projected({xc, yc, Z(q.Start)});
    const Point3d M2 = Projected({xc, yc, Z(q.Start + q.Length)});
    const Point3d W1 = Projected({xc, yc - mean * kq, Z(q.Start)});
    // An arrow about every 30 px along the upright member, where the picture
    // shows it.
    const int K = std::max(1, ToPixel(std::fabs(M2.y - M1.y) / 30));
    const PictureBox box = PictureBoxOf(image);
    const float sx = static_cast<float>((M1.x - M2.x) / K), sy = static_cast<float>((M1.y - M2.y) / K);
    const TPoint A = Cut(M1);
    // The unit vector from the band's side towards the member, in pixels.
    const double ex = M1.x - W1.x, ey = M1.y - W1.y, norm = std::hypot(ex, ey);
    const double ux = norm > 0 && std::isfinite(norm) ? ex / norm : 0;
    const double uy = norm > 0 && std::isfinite(norm) ? ey / norm : 0;
    const double m = std::fabs(q1 * kq);
    const double dx = (q2 - q1) * kq * ux / K, dy = (q2 - q1) * kq * uy / K;
    TPoint B{}, D{};
    for (int j = 0; j <= K; ++j) {
        const TPoint C{ToPixel(A.X - j * static_cast<double>(sx)),
                       ToPixel(A.Y - j * static_cast<double>(sy))};
        D = {ToPixel(C.X - m * ux - j * dx), ToPixel(C.Y - m * uy - j * dy)};
        if (j == 0) B = D;
        // From the band's edge to the member, the head on the member: the
        // way the load acts, as the beam's band and the point loads show it.
        if (box.Meets(D, C)) OpenArrow(image, f.Arrow, D, C);
    }
    Pc_Polyline(image, std::array<TPoint, 2>{B, D}, 1);
    Pc_Polyline(image, std::array<TPoint, 2>{A, Cut(M2)}, 1);
    Pc_SetBrushStyle(image, 0);
    if (showValues) Label(image, "qz =", (q1 + q2) / 2, A, D);
    if (Item(kItemMarks)) RangeMarks({1, 1, 0}, yc - h / 2, q);
}

void TDraw_RSU_Frame::LoadCasePicture::NLoads() const {
    double nmax = 0;
    for (const loads::LinearRange& n : c.nLoads)
        nmax = std::max({nmax, std::fabs(n.Value1), std::fabs(n.Value2)});
    for (std::size_t i = 0; i < c.nLoads.size(); ++i) {
        const loads::LinearRange& n = c.nLoads[i];
        const double n1 = n.Value1, n2 = n.Value2;
        if (std::max(std::fabs(n1), std::fabs(n2)) == 0) continue;
        Pc_SetPenColor(image, clBlue);
        Pc_SetBrushStyle(image, 1);
        const double kn = rack ? 0.5 * a * s / nmax : Ld * s / (8 * nmax);
        const double y = rack ? yc - At(c.nEccentricities, i) : yc;
        const double z1 = Z(n.Start), z2 = Z(n.Start + n.Length);
        const Point3d M1 = Projected({xc, y, z1}), M2 = Projected({xc, y, z2});
        const Point3d W1 = Projected({xc + n1 * kn, y, z1}), W2 = Projected({xc + n2 * kn, y, z2});
        // A rib about every 30 px: across the beam, along the rack; where the
        // picture shows it.
        const int K = std::max(1, ToPixel((rack ? std::fabs(M2.y - M1.y) : std::fabs(M2.x - M1.x)) / 30));
        const PictureBox box = PictureBoxOf(image);
        const float svx = static_cast<float>((M1.x - M2.x) / K), svy = static_cast<float>((M1.y - M2.y) / K);
        const float swx = static_cast<float>((W1.x - W2.x) / K), swy = static_cast<float>((W1.y - W2.y) / K);
        const float dn = static_cast<float>((n1 - n2) / K);
        const TPoint A = Cut(M1);
        TPoint B = Cut(W1);
        if (rack) {
            // The band starts 40 px left of A, along the direction of W1; a
            // start in A's own pixel column gives no direction, and the band
            // then starts on A's row.
            const TPoint B0 = B;
            if (A.X != B0.X) {
                const double g = 40.0 / (A.X - B0.X);
                B = {ToPixel(A.X - (A.X - B0.X) * g), ToPixel(A.Y - (A.Y - B0.Y) * g)};
            } else {
                B = {A.X - 40, A.Y};
            }
        }
        TPoint prev = A, D = B;
        for (int j = 0; j <= K; ++j) {
            const TPoint C{ToPixel(A.X - j * static_cast<double>(svx)),
                           ToPixel(A.Y - j * static_cast<double>(svy))};
            D = {ToPixel(B.X - j * static_cast<double>(swx)), ToPixel(B.Y - j * static_cast<double>(swy))};
            if (box.Meets(D, C) || box.Meets(prev, C)) {
                Pc_Polyline(image, std::array<TPoint, 2>{D, C}, 1);  // the rib
                // Along the member where the load is positive, back where not.
                if (n1 - j * static_cast<double>(dn) > 0)
                    OpenArrow(image, f.Arrow, prev, C);
                else
                    OpenArrow(image, f.Arrow, C, prev);
            }
            prev = C;
        }
        Pc_Polyline(image, std::array<TPoint, 2>{B, D}, 1);  // the band's edge
        Pc_SetBrushStyle(image, 0);
        if (showValues) Label(image, "qN =", (n1 + n2) / 2, A, D);
        if (Item(kItemMarks)) {
            // The marks of every n load of the case, on the side of its start
            // value (of its end value when it starts at 0).
            for (const loads::LinearRange& other : c.nLoads) {
                const double sigma = other.Value1 != 0 ? Sign(other.Value1) : Sign(other.Value2);
                if (sigma == 0) continue;
                RangeMarks({sigma, sigma, 0}, yc, other);
            }
        }
    }
}

void TDraw_RSU_Frame::LoadCasePicture::Block(const Direction& dir, double depth, TColor colour, double ws,
                                             double ls, bool roundRadius) const {
    std::array<Point3d, 7> P{};
    if (!SupportPoints3d(dir, {xc, yc, depth}, ws, ls, P)) return;
    Pc_SetPenColor(image, colour);
    Pc_SetBrushColor(image, colour);
    std::array<TPoint, 7> px{};
    for (std::size_t i = 0; i < 7; ++i) px[i] = Cut(P[i]);
    Pc_Polygon(image, px, 6);
    Pc_SetBrushColor(image, clWhite);
    // Two circles: at the foot of the block and at the middle of its far side.
    double R = 0.2 * std::hypot(P[3].x - P[0].x, P[3].y - P[0].y);
    if (roundRadius) R = common::RoundTo(R, 0);
    for (const Point3d& o : {P[3], P[0]})
        Pc_Ellipse(image, ToPixel(o.x - R), ToPixel(o.y - R), ToPixel(o.x + R), ToPixel(o.y + R));
}

void TDraw_RSU_Frame::LoadCasePicture::Supports() const {
    double ws = 0, ls = 0;
    BlockSize(ws, ls);
    for (const loads::SupportRecord& sp : c.supports) {
        const double z = Z(sp.X);
        if (sp.TX != 0) Block({0, 0, 1}, z, clFuchsia, ws, ls, true);
        if (sp.TZ != 0) Block({0, 1, 0}, z, clFuchsia, ws, ls, true);
        if (sp.RY != 0) Block({1, 0, 0}, z, clBlue, ws, ls, true);
    }
    if (!Item(kItemMarks)) return;
    for (const loads::SupportRecord& sp : c.supports)
        if (sp.X != 0) Mark({1, 1, 0}, yc, sp.X);
}

void TDraw_RSU_Frame::LoadCasePicture::Bracing() const {
    double ws = 0, ls = 0;
    BlockSize(ws, ls);
    const auto symbol = [&](double depth) { Block({-1, 0, 0}, depth, clGreen, ws, ls, false); };
    if (!rack) {
        // A zero step means the member's length: symbols at both ends. A
        // step that does not divide L stands at every step below L and at L.
        if (f.BeamBracingSteps[0] == 0) f.BeamBracingSteps[0] = L;
        const double step = f.BeamBracingSteps[0];
        const double zFar = Z(0);
        if (step > 0 && std::isfinite(step) && std::isfinite(L)) {
            const double below = L - 1e-9 * std::max(1.0, std::fabs(L));
            // Steps closer than a pixel of the picture put their symbols on
            // one another (a step of 10 mm on a member of 100 m): one symbol
            // stands for all of a pixel.
            TPoint last{kPixelLimit, kPixelLimit};
            for (int i = 0; i < kMaxBracingSymbols && i * step < below; ++i) {
                const double depth = std::min(Z(i * step), zFar);
                const TPoint at = Cut(Projected({xc, yc, depth}));
                if (i > 0 && at == last) continue;
                last = at;
                symbol(depth);
            }
        } else {
            symbol(zFar);
        }
        symbol(std::min(Z(L), zFar));
        return;
    }
    // The foot, every boundary between two regions and, restrained at the
    // top in the plane XY, the top.
    const int regions = std::clamp(f.RegionCount, 0, static_cast<int>(f.RegionLengths.size()));
    double H = L * 1000;
    for (int r = 0; r <= regions; ++r) {
        if (r == regions && f.RackTopRestraint == 0) break;
        symbol(H * k);
        if (r < regions) H -= f.RegionLengths[static_cast<std::size_t>(r)] * 1000;
    }
}

void TDraw_RSU_Frame::Draw_load_balka(int caseIndex, std::span<const loads::LinearRange> qLoads,
                                      std::span<const loads::LinearRange> nLoads,
                                      std::span<const loads::PointLoad> pointLoads,
                                      std::span<const loads::SupportRecord> supports,
                                      std::span<const std::int32_t> places,
                                      std::span<const double> distances) {
    const LoadCaseArrays c{caseIndex, qLoads, nLoads, pointLoads, supports, places, distances, {}, {}};
    LoadCasePicture{*this, *Image1, false, c}.Draw();
}

void TDraw_RSU_Frame::Draw_load_rack(int caseIndex, std::span<const loads::LinearRange> qLoads,
                                     std::span<const loads::LinearRange> nLoads,
                                     std::span<const loads::PointLoad> pointLoads,
                                     std::span<const loads::SupportRecord> supports,
                                     std::span<const double> nEccentricities,
                                     std::span<const double> pointEccentricities) {
    const LoadCaseArrays c{caseIndex, qLoads, nLoads,          pointLoads,         supports,
                           {},        {},     nEccentricities, pointEccentricities};
    LoadCasePicture{*this, *Image1, true, c}.Draw();
}
