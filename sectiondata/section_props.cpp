#include "sectiondata/section_props.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props_refusal.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/standart_profil.h"
#include "sectiondata/thin_walled.h"

namespace sectiondata {

namespace {

using common::RoundTo;

// The catalogue object of these routines: every catalogue tube or tee loads
// its series here first, so the catalogue of the windows is never disturbed.
TStandartProfil& PropsCatalogue() {
    static TStandartProfil catalogue;
    return catalogue;
}

const char* const kBadRowText =
    "Get_param_sect_comm:Программная ошибка. Номер группы и/или номер профиля неверны";
const char* const kBadSizeText = "Get_param_sect_comm:Программная ошибка. Недопустимые размеры сечения";

using props_detail::NonNegative;
using props_detail::Positive;
using props_detail::Refuse;

// Corners of the bounding box as stress points: 1 and 2 at the bottom, 3 and
// 4 at the top.
void BoxStressPoints(double H, double B, SectionProps& p) {
    p.P1y = -H / 2;
    p.P1z = -B / 2;
    p.P2y = -H / 2;
    p.P2z = B / 2;
    p.P3y = H / 2;
    p.P3z = -B / 2;
    p.P4y = H / 2;
    p.P4z = B / 2;
}

// Saint-Venant torsion constant of a closed single-cell section (Bredt):
// It = 4·Am² / ∮ds/t, Am the area enclosed by the mid-line. Rectangle of
// mid-line (B - tSide) x (H - tTopBottom), side walls tSide, top and bottom
// walls tTopBottom.
double BredtRectangular(double H, double B, double tTopBottom, double tSide) {
    const double hm = H - tTopBottom;
    const double bm = B - tSide;
    const double Am = hm * bm;
    const double pathOverT = 2 * bm / tTopBottom + 2 * hm / tSide;
    return 4 * Am * Am / pathOverT;
}

// Doubly symmetric sections have their shear centre at the centroid.
void ShearCentreAtCentroid(SectionProps& p) {
    p.ysc = p.y0;
    p.zsc = p.z0;
}

int SquareTube(const SectionRecord& s, SectionProps& p) {
    const double t = s.tw;
    if (!Positive(t) || !Positive(s.hw)) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
    if (s.group < 0) {
        const double H = s.hw, B = s.hw;
        const double hi = H - 2 * t, bi = B - 2 * t;
        if (hi < 0) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
        p.A = B * H - bi * hi;
        p.Ix = B * H * H * H / 12 - bi * hi * hi * hi / 12;
        p.Iy = B * B * B * H / 12 - bi * bi * bi * hi / 12;
        p.H = H;
        p.B = B;
    } else {
        TStandartProfil& catalogue = PropsCatalogue();
        catalogue.SetProfil_Tube(kSeriesSquareTube);
        const double* row = catalogue.SetParamProfil_Tube(s.group, s.index);
        if (row == nullptr) return Refuse(p, kPropsRowNotFound, kBadRowText);
        p.A = row[5];
        p.H = row[1];
        p.B = row[0];
        p.Ix = row[7];
        p.Iy = row[7];
        p.R = row[3];
        if (!Positive(p.A)) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
    }
    p.y0 = p.H / 2;
    p.z0 = p.B / 2;
    // The formulas below take the record's outer size and wall.
    const double H = s.hw, B = s.hw;
    const double y0 = p.y0, z0 = p.z0;
    p.hf = H - t;
    p.yF1 = y0 - t / 2;
    p.It = BredtRectangular(H, B, t, t);
    p.k1 = 2 * H * t / p.A;
    p.k2 = 2 * B * t / p.A;
    BoxStressPoints(H, B, p);
    p.yWeb1 = y0 - t;
    p.yWeb2 = -p.yWeb1;
    p.Reserved5 = 0;
    p.Sx = RoundTo(B * t * (y0 - t / 2) + t * (y0 - t) * (y0 - t), 0);
    p.SxF1 = p.SxF2 = RoundTo(B * t * (y0 - t / 2), 0);
    p.Sy = RoundTo(H * t * (z0 - t / 2) + t * (z0 - t) * (z0 - t), 0);
    p.SyW1 = p.SyW2 = RoundTo(H * t * (z0 - t / 2), 0);
    p.Orientation = s.orientation;
    ShearCentreAtCentroid(p);
    return kPropsOk;
}

int RectangularTube(const SectionRecord& s, SectionProps& p) {
    // tw the width, hw the height (already exchanged for a turned tube); t1
    // the top and bottom walls, b1 the side walls (both hold the wall).
    const double B = s.tw, H = s.hw, t1 = s.t1, b1 = s.b1;
    if (!Positive(B) || !Positive(H) || !Positive(t1) || !Positive(b1))
        return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
    if (s.group < 0) {
        const double hi = H - 2 * t1, bi = B - 2 * b1;
        if (hi < 0 || bi < 0) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
        p.A = B * H - bi * hi;
        p.Ix = B * H * H * H / 12 - bi * hi * hi * hi / 12;
        p.Iy = B * B * B * H / 12 - bi * bi * bi * hi / 12;
        p.H = H;
        p.B = B;
    } else {
        TStandartProfil& catalogue = PropsCatalogue();
        catalogue.SetProfil_Tube(kSeriesRectTube);
        const double* row = catalogue.SetParamProfil_Tube(s.group, s.index);
        if (row == nullptr) return Refuse(p, kPropsRowNotFound, kBadRowText);
        p.A = row[6];
        if (s.orientation == 0) {
            p.H = row[0];
            p.B = row[1];
            p.Ix = row[8];
            p.Iy = row[11];
        } else {
            p.H = row[1];
            p.B = row[0];
            p.Ix = row[11];
            p.Iy = row[8];
        }
        p.R = row[3];
        if (!Positive(p.A)) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
    }
    p.y0 = p.H / 2;
    p.z0 = p.B / 2;
    const double y0 = p.y0, z0 = p.z0;
    p.hf = p.H - b1;
    p.yF1 = y0 - b1 / 2;
    p.It = BredtRectangular(H, B, t1, b1);
    p.k1 = 2 * p.H * b1 / p.A;
    p.k2 = 2 * p.B * t1 / p.A;
    BoxStressPoints(H, B, p);
    p.yWeb1 = y0 - b1;
    p.yWeb2 = -p.yWeb1;
    p.Reserved5 = 0;
    p.Sx = RoundTo(B * b1 * (y0 - b1 / 2) + t1 * (y0 - b1) * (y0 - b1), 0);
    p.SxF1 = p.SxF2 = RoundTo(B * b1 * (y0 - b1 / 2), 0);
    p.Sy = RoundTo(H * t1 * (z0 - t1 / 2) + b1 * (z0 - t1) * (z0 - t1), 0);
    p.SyW1 = p.SyW2 = RoundTo(H * t1 * (z0 - t1 / 2), 0);
    p.Orientation = s.orientation;
    ShearCentreAtCentroid(p);
    return kPropsOk;
}

int RoundTube(const SectionRecord& s, SectionProps& p) {
    const double t = s.tw;
    if (!Positive(t) || !Positive(s.hw)) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
    if (s.group < 0) {
        const double D = s.hw, d = D - 2 * t;
        if (d < 0) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
        p.A = std::numbers::pi * (D * D - d * d) / 4;
        p.H = p.B = D;
        p.Ix = p.Iy = std::numbers::pi * (D * D * D * D - d * d * d * d) / 64;
        p.Orientation = 0;
    } else {
        TStandartProfil& catalogue = PropsCatalogue();
        catalogue.SetProfil_Tube(kSeriesRoundTube);
        const double* row = catalogue.SetParamProfil_Tube(s.group, s.index);
        if (row == nullptr) return Refuse(p, kPropsRowNotFound, kBadRowText);
        p.A = row[2];
        p.H = p.B = row[0];
        p.Ix = p.Iy = row[4];
        if (!Positive(p.A) || !Positive(p.H) || p.H - 2 * t < 0)
            return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
    }
    p.y0 = p.H / 2;
    p.z0 = p.B / 2;
    const double D = p.H, d = D - 2 * t;
    p.R = 0;
    p.hf = p.H - t;
    p.yF1 = p.y0;
    // Polar second moment of the ring: π(D⁴ - d⁴)/32.
    p.It = std::numbers::pi * D * D * D * D * (1 - (d / D) * (d / D) * (d / D) * (d / D)) / 32;
    p.k1 = p.k2 = 0.533;
    // The lowest, the rightmost, the highest and the leftmost point.
    p.P1y = -D / 2;
    p.P1z = 0;
    p.P2y = 0;
    p.P2z = D / 2;
    p.P3y = D / 2;
    p.P3z = 0;
    p.P4y = 0;
    p.P4z = -D / 2;
    p.yWeb1 = p.y0 - t;
    p.yWeb2 = -p.yWeb1;
    p.Reserved5 = 0;
    // c: centroid of half the ring from the diameter, 4/(3π)·(r² + r·ri + ri²)/(r + ri).
    const double r = D / 2, ri = D / 2 - t;
    const double c = 0.4244131815783876 * (r * r + r * ri + ri * ri) / (r + ri);
    p.Sx = p.Sy = RoundTo(0.5 * p.A * c, 0);
    p.SxF1 = p.SxF2 = p.SyW1 = p.SyW2 = 0;
    ShearCentreAtCentroid(p);
    return kPropsOk;
}

int SolidRectangle(const SectionRecord& s, SectionProps& p) {
    const double b = s.tw, h = s.hw;
    if (!Positive(b) || !Positive(h)) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
    p.A = b * h;
    p.H = h;
    p.B = b;
    p.y0 = h / 2;
    p.z0 = b / 2;
    p.Ix = b * h * h * h / 12;
    p.Iy = b * b * b * h / 12;
    // Torsion constant of a solid rectangle (Roark): a·c³·(1/3 - 0.21·(c/a)·(1 - (c/a)⁴/12)),
    // a the longer and c the shorter side.
    const double longSide = (b > h) ? b : h, shortSide = (b > h) ? h : b;
    const double ratio = shortSide / longSide;
    p.It = longSide * shortSide * shortSide * shortSide *
           (1.0 / 3 - 0.21 * ratio * (1 - ratio * ratio * ratio * ratio / 12));
    p.hf = p.H;
    p.yF1 = p.y0;
    p.k1 = p.k2 = 0;
    p.P1y = -h / 2;
    p.P1z = b / 2;
    p.P2y = -h / 2;
    p.P2z = -b / 2;
    p.P3y = h / 2;
    p.P3z = -b / 2;
    p.P4y = h / 2;
    p.P4z = b / 2;
    p.Orientation = s.orientation;
    ShearCentreAtCentroid(p);
    return kPropsOk;
}

// The first moment about the horizontal axis at depth y below the outer face
// of a tee's flange of the part of the tee below that axis (the side of the
// stem, whose end has no fillets): the stem tw x (H - t1), the flange below
// y, and the two root fillets of radius r (each the r x r corner less its
// quarter circle, of width r - sqrt(r² - (r - u)²) at u below the flange).
double TeeStemSideStaticMoment(double H, double b1, double t1, double tw, double r, double y) {
    const double top = std::max(y, t1);
    double S = top < H ? tw * (H - top) * ((H + top) / 2 - y) : 0.0;
    if (y < t1) S += b1 * (t1 - y) * (t1 - y) / 2;
    const double V = t1 + r - top;  // the depth of fillet below the axis
    if (r > 0 && V > 0) {
        // ∫ (r - sqrt(r² - v²))·(d - v) dv over v from 0 to V, v measured up
        // from the fillets' lower end, d = t1 + r - y.
        const double d = t1 + r - y;
        const double rest = std::sqrt(std::max(r * r - V * V, 0.0));
        const double one = r * d * V - r * V * V / 2 -
                           d * (V * rest + r * r * std::asin(std::min(V / r, 1.0))) / 2 +
                           (r * r * r - rest * rest * rest) / 3;
        S += 2 * one;
    }
    return S;
}

int Tee(const SectionRecord& s, SectionProps& p) {
    const double b1 = s.b1, t1 = s.t1, tw = s.tw;
    double H = 0;
    if (s.group < 0) {
        // A tee given by its flange b1 x t1 and its stem tw x hw.
        const double hw = s.hw;
        if (!NonNegative(b1) || !NonNegative(t1) || !NonNegative(tw) || !NonNegative(hw))
            return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
        H = hw + t1;
        const double Af = b1 * t1, Aw = tw * hw;
        const double A = Af + Aw;
        if (!(A > 0)) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
        const double y0 = (Af * t1 / 2 + Aw * (t1 + hw / 2)) / A;
        p.A = A;
        p.H = H;
        p.Ix = b1 * t1 * t1 * t1 / 12 + Af * (y0 - t1 / 2) * (y0 - t1 / 2) + tw * hw * hw * hw / 12 +
               Aw * (t1 + hw / 2 - y0) * (t1 + hw / 2 - y0);
        p.Iy = t1 * b1 * b1 * b1 / 12 + hw * tw * tw * tw / 12;
        p.y0 = y0;
        p.R = s.extra3;
    } else {
        if (!TStandartProfil::IsTeeSeries(s.group)) return Refuse(p, kPropsRowNotFound, kBadRowText);
        TStandartProfil& catalogue = PropsCatalogue();
        catalogue.SetProfil(s.group);
        const double* row = catalogue.GetRow(s.index);
        if (row == nullptr || s.index < 0 || s.index >= catalogue.Count)
            return Refuse(p, kPropsRowNotFound, kBadRowText);
        H = row[kColH];
        p.A = row[kColA];
        p.H = H;
        p.Ix = row[kColIx];
        p.Iy = row[kColIy];
        p.y0 = row[kColZ0];
        // A tee cut from a rolled I-beam keeps its parent's root radius.
        p.R = row[kColR];
    }
    if (!(p.A > 0) || !(p.Ix > 0) || !(p.Iy > 0)) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);
    const double y0 = p.y0;
    p.B = b1;
    p.z0 = b1 / 2;
    p.hf = H - t1 / 2;
    p.yF1 = y0 - t1 / 2;
    p.ysc = t1 / 2;
    p.zsc = b1 / 2;
    p.k1 = 2 * H * tw / p.A;
    p.k2 = 2 * b1 * tw / p.A;
    p.Orientation = s.orientation;
    // Points 1 and 2 at the end of the stem, given as the positive distance
    // H - y0; points 3 and 4 at the corners of the flange.
    p.P1y = p.P2y = H - y0;
    p.P1z = p.P2z = 0;
    p.P3y = y0;
    p.P3z = b1 / 2;
    p.P4y = y0;
    p.P4z = -b1 / 2;
    p.yWeb1 = y0 - t1;
    p.yWeb2 = y0 - H;
    p.Reserved5 = 0;
    // Open section of thin plates: It = Σ b·t³/3 (flange and stem).
    const double stem = H - t1;
    p.It = (b1 * t1 * t1 * t1 + stem * tw * tw * tw) / 3;
    // Static moments about the horizontal centroidal axis: the part on the
    // stem side of it, which the root fillets of a rolled tee (counted in its
    // A and y0) reach only when the axis lies among them; the flange alone;
    // about the vertical axis, half the flange and half the stem.
    p.Sx = RoundTo(TeeStemSideStaticMoment(H, b1, t1, tw, p.R, y0), 0);
    p.SxF1 = RoundTo(b1 * t1 * (y0 - t1 / 2), 0);
    p.SxF2 = 0;
    p.Sy = RoundTo(t1 * b1 * b1 / 8 + stem * tw * tw / 8, 0);
    p.SyW1 = p.SyW2 = 0;
    return kPropsOk;
}

}  // namespace

int Get_param_sect_comm(int kind, const SectionRecord& s, SectionProps& p) {
    SectionProps q = p;
    q.Ixy = 0;
    q.R = 0;
    q.ysc = 0;
    q.zsc = 0;
    q.Reserved1 = q.Reserved2 = q.Reserved3 = q.Reserved4 = 0;
    q.Iw = 0;
    int status = kPropsOk;
    switch (kind) {
        case 1:
            status = Get_param_sect(s, q);
            break;
        case 2:
            status = SquareTube(s, q);
            break;
        case 3:
            status = RectangularTube(s, q);
            break;
        case 4:
        case 10:
            status = RoundTube(s, q);
            break;
        case 5:
            status = SolidRectangle(s, q);
            break;
        case 7:
            status = Tee(s, q);
            break;
        case 9:
        case 21:
        case 22:
        case 23:
        case 24:
            status = Get_param_sect_prof(s, q);
            break;
        case kKindLippedChannel:
        case kKindLippedChannel2:
        case kKindLippedZ:
        case kKindStiffenedChannel: {
            bool sharp = false;
            status = Get_param_sect_bent(s, q, sharp);
            if (status == kPropsOk) std::swap(q.Ix, q.Iy);
            break;
        }
        default:
            // Kinds 6 and 29 (channel-like sections no window offers) are not computed.
            status = kPropsUnknownKind;
            break;
    }
    if (status != kPropsOk) {
        p = SectionProps{};
        return status;
    }
    q.A = RoundTo(q.A, 0);
    q.It = RoundTo(q.It, 0);
    q.Ix = RoundTo(q.Ix, 0);
    q.Iy = RoundTo(q.Iy, 0);
    p = q;
    return kPropsOk;
}

namespace {

// The static moments and the flange distances of an I-beam or a tee with a
// plate on the outer face of flange 2 (the end of a tee's stem), about the
// composed centroidal axis; q holds the base section's properties and gets
// the composed ones. Depths are taken from the outer face of flange 1 as the
// section lies before any turning: the base centroid q.y0, the composed one
// yc, the plate from H0 = q.H to H0 + tp. The plate counts with the flange
// it lies on (flange 2 of an I-beam; a tee has none); when the section is
// turned over, that composed flange is the one at the face y0 is measured
// from, and the record's flange 1 is the other.
void ComposedStaticMoments(int kind, const SectionRecord& s, double bp, double tp, double yc, bool turned,
                           SectionProps& q) {
    const bool tee = kind == kKindTee;
    const double b1 = s.b1, t1 = s.t1, tw = s.tw;
    const double b2 = tee ? 0.0 : s.b2;
    const double t2 = tee ? 0.0 : s.t2;
    const double H0 = q.H, y0 = q.y0;
    const double Ap = bp * tp;
    const double Af2 = b2 * t2;

    // The static moment of the part on one side of the composed axis (the
    // same on both sides): with the axis in the web, of the flange-1 side
    // (of a tee, the plate's side, which has no root fillets); with it in
    // flange 2 or in the plate, of the plate's side.
    double S = 0;
    if (yc >= H0) {
        const double below = H0 + tp - yc;
        S = bp * below * below / 2;
    } else if (tee) {
        // The side of the plate, without the root fillets of a rolled tee.
        S = Ap * (H0 + tp / 2 - yc) + TeeStemSideStaticMoment(H0, b1, t1, tw, q.R, yc);
    } else if (yc > H0 - t2) {
        const double below = H0 - yc;
        S = Ap * (H0 + tp / 2 - yc) + b2 * below * below / 2;
    } else if (kind == kKindISection && s.group >= 0 && yc >= y0) {
        // A rolled beam: the catalogue's half section (fillets included)
        // moved to the composed axis, and the strip of web between the axes.
        const double d = yc - y0;
        S = q.Sx + q.A / 2 * d + tw * d * d / 2;
    } else if (yc <= t1) {
        S = b1 * yc * yc / 2;
    } else {
        S = b1 * t1 * (yc - t1 / 2) + tw * (yc - t1) * (yc - t1) / 2;
    }

    // Flange 1 of the record, and flange 2 with the plate, whose centroid
    // lies yF2 below the face of flange 1.
    const double S1 = b1 * t1 * (yc - t1 / 2);
    const double yF2 = Af2 + Ap > 0 ? (Af2 * (H0 - t2 / 2) + Ap * (H0 + tp / 2)) / (Af2 + Ap) : H0;
    const double S2 = Af2 * (H0 - t2 / 2 - yc) + Ap * (H0 + tp / 2 - yc);
    q.Sx = RoundTo(S, 0);
    q.SxF1 = RoundTo(turned ? S2 : S1, 0);
    q.SxF2 = RoundTo(turned ? S1 : S2, 0);
    q.hf = yF2 - t1 / 2;
    q.yF1 = turned ? yF2 - yc : yc - t1 / 2;
}

}  // namespace

int AddPlateToSection(int kind, const SectionRecord& s, double plateWidth, double plateThickness,
                      SectionProps& p, int position) {
    if (position < 0 || position > 2)
        return Refuse(p, kPropsInvalidPosition,
                      "AddPlateToSection:Программная ошибка. Неверное положение пластины");
    if (!NonNegative(plateWidth) || !NonNegative(plateThickness))
        return Refuse(p, kPropsInvalidDimensions,
                      "AddPlateToSection:Программная ошибка. Недопустимые размеры пластины");
    SectionProps q = p;
    const int status = Get_param_sect_comm(kind, s, q);
    if (status != kPropsOk) {
        p = SectionProps{};
        return status;
    }
    const double tp = plateThickness, bp = plateWidth;
    const double A = q.A, y0 = q.y0, Ix = q.Ix, Iy = q.Iy, ysc = q.ysc;
    const double Ap = bp * tp;
    const double H0 = q.H;
    const double Ipl = bp * bp * bp * tp / 12;  // the plate about the web axis

    // Centroid from the outer face of flange 1, and the second moment about it.
    const double yc = ((tp / 2 + H0) * Ap + A * y0) / (A + Ap);
    const double IxNew = tp * tp * tp * bp / 12 + Ix + (y0 - yc) * (y0 - yc) * A +
                         (tp / 2 + H0 - yc) * (tp / 2 + H0 - yc) * Ap;
    // Shear centre of a monosymmetric section: between the shear centre of
    // the base section and the plate's mid-plane, at the share Ipl/(Ipl + Iy)
    // of the distance from the base's shear centre (flanges' own second
    // moments about the web axis), from the outer face of flange 1.
    const double yscFromFlange1 = ysc + (H0 + tp / 2 - ysc) * Ipl / (Ipl + Iy);
    const double H = H0 + tp;
    const bool turned = (position == 1);  // the plate's outer face is on top

    if (kind == kKindISection || kind == kKindTee) ComposedStaticMoments(kind, s, bp, tp, yc, turned, q);
    q.H = H;
    q.B = (bp > q.B) ? bp : q.B;
    q.Ix = IxNew;
    q.A = A + Ap;
    q.y0 = turned ? H - yc : yc;
    q.ysc = turned ? H - yscFromFlange1 : yscFromFlange1;
    // The plate is centred on the web: it adds its own second moment about
    // the web axis and, as a thin plate, b·t³/3 to the torsion constant.
    q.Iy = Iy + Ipl;
    q.It += bp * tp * tp * tp / 3;
    // Stress points: 1 and 2 at the bottom face, 3 and 4 at the top face, each
    // with the width of the plate or flange that lies there.
    const double bottomWidth = turned ? s.b1 : bp;
    const double topWidth = turned ? bp : s.b1;
    q.P1y = q.y0 - H;
    q.P1z = bottomWidth / 2;
    q.P2y = q.y0 - H;
    q.P2z = -bottomWidth / 2;
    q.P3y = q.y0;
    q.P3z = topWidth / 2;
    q.P4y = q.y0;
    q.P4z = -topWidth / 2;
    p = q;
    return kPropsOk;
}

int Get_thick_sect(int kind, const SectionRecord& s, double& thickness) {
    switch (kind) {
        case 2:
        case 4:
        case 7:
            thickness = s.tw;
            return kPropsOk;
        case 3:
            thickness = (s.b1 > s.t1) ? s.b1 : s.t1;
            return kPropsOk;
        case 9:
            thickness = s.b1;
            return kPropsOk;
        default:
            platform::MessageBox("Программная ошибка в Get_thick_sect(1): неизвестный профиль", " ",
                                 platform::kMbOk | platform::kMbIconError);
            thickness = 0;
            return kPropsUnknownKind;
    }
}

}  // namespace sectiondata
