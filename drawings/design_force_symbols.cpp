#include "drawings/design_force_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "drawings/geometry/symbols.h"
#include "drawings/geometry/view.h"
#include "drawings/label_placement.h"
#include "drawings/member_views.h"
#include "drawings/primitives.h"
#include "platform/core/number_text.h"

namespace drawings {

void DrawTransverseBand(gui::Image& image, ArrowShape& arrow, const std::array<Point3d, 2>& P, double q1,
                        double q2, double kq, const std::string& label, double labelValue, bool showValues) {
    // One arrow about every 20 px, drawn where the picture shows it: a band
    // far longer than the picture (a member of a tiny length under loads
    // beyond it) drew a million arrows, for seconds to minutes.
    const int K = std::max(std::abs(ToPixel((P[0].x - P[1].x) / 20)), 1);
    const PictureBox box = PictureBoxOf(image);
    const float dx = static_cast<float>((P[0].x - P[1].x) / K);
    const float dy = static_cast<float>((P[0].y - P[1].y) / K);
    const float dq = static_cast<float>((q1 - q2) / K);
    const TPoint A{ToPixel(P[0].x), ToPixel(P[0].y)};
    const TPoint B{A.X, ToPixel(A.Y - q1 * kq)};
    TPoint D = B;
    for (int j = 0; j <= K; ++j) {
        const TPoint C{ToPixel(A.X - j * static_cast<double>(dx)),
                       ToPixel(A.Y - j * static_cast<double>(dy))};
        D = {C.X, ToPixel(C.Y - (q1 - j * static_cast<double>(dq)) * kq)};
        if (!box.Meets(D, C)) continue;
        Init_arrow(arrow, {D.X, D.Y, C.X, C.Y}, 0, 10);
        Calc_arrow(arrow);
        Pc_SetPenWidth(image, 1);
        Pc_Polyline(image, arrow.shaft, 2);
        Pc_Polyline(image, arrow.headPolygon, 3);  // an open head
    }
    Pc_Polyline(image, std::array<TPoint, 2>{B, D}, 1);  // the band's edge
    Pc_Polyline(image, std::array<TPoint, 2>{A, TPoint{ToPixel(P[1].x), ToPixel(P[1].y)}}, 1);  // the face
    Pc_SetBrushStyle(image, 0);
    if (showValues)
        ClearText(image, (A.X + D.X) / 2 + 20, (A.Y + D.Y) / 2 - 10,
                  label + platform::FormatGeneral(labelValue) + " кН/м");
}

namespace {

void DrawDesignForceSymbols(gui::Image& image, ArrowShape& arrow, const DesignForceRow& row) {
    double xc = 0, yc = 0, Ld = 0, s = 0, x0 = 0, y0 = 0;
    Get_view_origin(xc, yc, Ld);
    GetViewScale(s, x0, y0);
    const double Fmax = std::max({0.0, std::fabs(row.N), std::fabs(row.Qz), std::fabs(row.Qy)});
    const double w = Ld / 30, l = Ld / 6;

    Pc_SetPenWidth(image, 1);
    Pc_SetBrushStyle(image, 1);
    if (row.q != 0) {
        Pc_SetPenColor(image, clPurple);
        // One eighth of the member's drawn length high.
        const double kq = Ld * s / (8 * std::fabs(row.q));
        std::array<Point3d, 2> P = {Point3d{xc, row.bandY, 0}, Point3d{xc, row.bandY, Ld}};
        ProjectSegment3d(P);
        DrawTransverseBand(image, arrow, P, row.q, row.q, kq, row.label, row.q, row.showValues);
    }

    // N along the member, Qz in the web's plane, Qy across it: at the far end
    // in the positive direction, at the near end in the negative one.
    struct Force {
        double value;
        TColor colour;
        Direction dir;
        int kind;
    };
    const Force forces[3] = {
        {row.N, clRed, {0, 0, 1}, 0}, {row.Qz, clGreen, {0, 1, 0}, 1}, {row.Qy, clBlue, {1, 0, 0}, 2}};
    for (const Force& f : forces) {
        if (f.value == 0) continue;
        Pc_SetPenColor(image, f.colour);
        const double ratio = std::fabs(f.value) / Fmax;
        std::array<Point3d, 9> pts{};
        if (ForcePoints3d(f.value, f.dir, ratio, {xc, yc, Ld}, w, l, pts))
            Draw_force3d(image, pts, f.value, row.showValues, f.kind, 0);
        const Direction back = {-f.dir[0], -f.dir[1], -f.dir[2]};
        if (ForcePoints3d(f.value, back, ratio, {xc, yc, 0}, w, l, pts))
            Draw_force3d(image, pts, f.value, row.showValues, f.kind, 0);
    }
    Pc_SetPenWidth(image, 1);

    struct Moment {
        double value;
        TColor colour;
        Direction axis;
    };
    const Moment moments[2] = {{row.My, clBlue, {1, 0, 0}}, {row.Mz, clGreen, {0, 1, 0}}};
    for (const Moment& m : moments) {
        if (m.value == 0) continue;
        Pc_SetPenColor(image, m.colour);
        Pc_SetBrushColor(image, m.colour);
        std::array<Point3d, 20> pts{};
        if (MomentPoints3d(m.value, m.axis, {xc, yc, Ld}, pts, Ld))
            Draw_moment3d(image, pts, m.value, row.showValues);
        const Direction back = {-m.axis[0], -m.axis[1], -m.axis[2]};
        if (MomentPoints3d(m.value, back, {xc, yc, 0}, pts, Ld))
            Draw_moment3d(image, pts, m.value, row.showValues);
    }
    Pc_SetPenWidth(image, 1);
    Pc_SetPenColor(image, clBlack);
}

}  // namespace

void DrawDesignForceRow(gui::Image& image, ArrowShape& arrow, const DesignForceRow& row) {
    // The values clear of every arrow, arc, band and other value.
    DrawWithClearLabels(image, [&] { DrawDesignForceSymbols(image, arrow, row); });
}

}  // namespace drawings
