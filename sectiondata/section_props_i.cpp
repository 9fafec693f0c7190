#include "sectiondata/section_props_i.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props_refusal.h"
#include "sectiondata/standart_profil.h"

namespace sectiondata {

namespace {

using common::RoundTo;

// The catalogue object of the I-section routines: loaded with the series a
// record names, so that computing properties never disturbs the catalogue
// object of the check engine or of the windows.
TStandartProfil& PropsCatalogue() {
    static TStandartProfil catalogue;
    return catalogue;
}

using props_detail::NonNegative;
using props_detail::Refuse;

// Fields that every property routine clears before it writes those of its kind.
void ClearCommonFields(SectionProps& p) {
    p.Ixy = 0;
    p.R = 0;
    p.ysc = 0;
    p.zsc = 0;
    p.Reserved1 = p.Reserved2 = p.Reserved3 = p.Reserved4 = 0;
    p.Iw = 0;
}

// Saint-Venant torsion constant of a section of thin plates, Σ b·t³/3, raised
// for the fillets of the web-to-flange joints: α = 1.29 for equal flanges and
// 1.25 otherwise.
double TorsionConstantI(const SectionRecord& s) {
    const double alpha = (s.b1 == s.b2 && s.t1 == s.t2) ? 1.29 : 1.25;
    return alpha / 3.0 * (s.hw * s.tw * s.tw * s.tw + s.b2 * s.t2 * s.t2 * s.t2 + s.b1 * s.t1 * s.t1 * s.t1);
}

// The fields that rolled and welded sections both take from the record's
// plates once H and y0 are known.
void PlateDerivedFields(const SectionRecord& s, SectionProps& p) {
    const double H = p.H;
    const double y0 = p.y0;
    p.hf = H - s.t1 / 2 - s.t2 / 2;
    p.yF1 = y0 - s.t1 / 2;
    p.It = TorsionConstantI(s);
    p.k1 = (s.b1 > 1e-6) ? 0.38 * std::pow(s.hw / s.b1, 0.45) - 0.1 : 0.5;
    p.k2 = 0.5;
    p.P1y = y0 - H;
    p.P1z = s.b2 / 2;
    p.P2y = y0 - H;
    p.P2z = -s.b2 / 2;
    p.P3y = y0;
    p.P3z = -s.b1 / 2;
    p.P4y = y0;
    p.P4z = s.b1 / 2;
    p.yWeb1 = y0 - s.t1;
    p.yWeb2 = y0 - s.t1 - s.hw;
    p.Reserved5 = 0;
    p.SxF1 = RoundTo(s.b1 * s.t1 * (y0 - s.t1 / 2), 0);
    p.SxF2 = RoundTo(s.b2 * s.t2 * (s.t2 / 2 + s.hw + s.t1 - y0), 0);
    p.Sy = 0;
    p.SyW1 = 0;
    p.SyW2 = 0;
}

const char* const kBadRowText = "Get_param_sect:Программная ошибка. Номер группы и/или номер профиля неверны";
const char* const kBadSizeText = "Get_param_sect:Программная ошибка. Недопустимые размеры сечения";

int WeldedSection(const SectionRecord& s, SectionProps& p) {
    const double tw = s.tw, hw = s.hw, b1 = s.b1, t1 = s.t1, b2 = s.b2, t2 = s.t2;
    if (!NonNegative(tw) || !NonNegative(hw) || !NonNegative(b1) || !NonNegative(t1) || !NonNegative(b2) ||
        !NonNegative(t2))
        return Refuse(p, kPropsInvalidDimensions, kBadSizeText);

    const double A = b2 * t2 + b1 * t1 + tw * hw;
    const double H = hw + t1 + t2;
    const double Iy = hw * tw * tw * tw / 12 + b2 * b2 * b2 * t2 / 12 + b1 * b1 * b1 * t1 / 12;
    if (!(A > 0) || !(Iy > 0)) return Refuse(p, kPropsInvalidDimensions, kBadSizeText);

    p.A = A;
    p.H = H;
    p.B = (b1 > b2) ? b1 : b2;
    // The centroid is taken to 0.1 mm before the second moment is formed.
    const double y0 = RoundTo((b2 * t2 * (H - t2 / 2) + b1 * t1 * t1 / 2 + (hw / 2 + t1) * tw * hw) / A, 1);
    p.y0 = y0;
    p.z0 = p.B / 2;
    p.Ix = (hw / 2 + t1 - y0) * (hw / 2 + t1 - y0) * tw * hw + hw * hw * hw * tw / 12 +
           (H - t2 / 2 - y0) * (H - t2 / 2 - y0) * t2 * b2 + t2 * t2 * t2 * b2 / 12 + t1 * t1 * t1 * b1 / 12 +
           (y0 - t1 / 2) * (y0 - t1 / 2) * t1 * b1;
    p.Iy = Iy;
    p.Ixy = 0;
    PlateDerivedFields(s, p);
    // Flange 1 and the web down to the centroidal axis.
    p.Sx = RoundTo((y0 - t1) * (y0 - t1) / 2 * tw + b1 * t1 * (y0 - t1 / 2), 0);

    p.A = RoundTo(p.A, 0);
    p.It = RoundTo(p.It, 0);
    p.Ix = RoundTo(p.Ix, 0);
    p.Iy = RoundTo(p.Iy, 0);

    // Shear centre of a monosymmetric I-section: from the mid-plane of flange 1
    // at hf·I2/Iy, I2 the flange-2 second moment about the web axis.
    const double I2 = b2 * b2 * b2 * t2 / 12;
    p.ysc = RoundTo(t1 / 2 + p.hf * I2 / p.Iy, 1);
    p.zsc = p.B / 2;
    return kPropsOk;
}

int RolledSection(const SectionRecord& s, SectionProps& p) {
    if (!TStandartProfil::IsIBeamSeries(s.group)) return Refuse(p, kPropsRowNotFound, kBadRowText);
    TStandartProfil& catalogue = PropsCatalogue();
    catalogue.SetProfil(s.group);
    const double* row = catalogue.GetRow(s.index);
    if (row == nullptr || s.index < 0 || s.index >= catalogue.Count)
        return Refuse(p, kPropsRowNotFound, kBadRowText);

    p.A = row[kColA];
    p.H = row[kColH];
    p.B = row[kColB];
    p.Ix = row[kColIx];
    p.Iy = row[kColIy];
    p.Sx = row[kColSx];
    p.R = row[kColR];
    p.y0 = p.H / 2;
    p.z0 = p.B / 2;
    p.Ixy = 0;
    PlateDerivedFields(s, p);

    p.A = RoundTo(p.A, 0);
    p.It = RoundTo(p.It, 0);
    p.Ix = RoundTo(p.Ix, 0);
    p.Iy = RoundTo(p.Iy, 0);
    p.ysc = p.y0;
    p.zsc = p.z0;
    return kPropsOk;
}

}  // namespace

int Get_param_sect(const SectionRecord& s, SectionProps& p) {
    if (s.group > 1000)
        return Refuse(p, kPropsGroupOutOfRange,
                      "Get_param_sect:Программная ошибка. Номер группы стандартного сечения > 1000");
    SectionProps q = p;
    q.Orientation = s.orientation;
    ClearCommonFields(q);
    const int status = (s.group < 0) ? WeldedSection(s, q) : RolledSection(s, q);
    if (status != kPropsOk) {
        p = SectionProps{};
        return status;
    }
    p = q;
    return kPropsOk;
}

int PerforatedSectionProps(const SectionRecord& s, SectionProps& p, double a, PerforatedTeeProps& t) {
    SectionProps q = p;
    const int status = Get_param_sect(s, q);
    if (status != kPropsOk) {
        p = SectionProps{};
        t = PerforatedTeeProps{};
        return status;
    }
    const auto refuse = [&]() {
        t = PerforatedTeeProps{};
        return Refuse(p, kPropsInvalidPerforation,
                      "PerforatedSectionProps:Программная ошибка. Недопустимая высота развития стенки");
    };
    // The cut runs inside the web: the tees keep a web of (hw - a)/2 each.
    if (!NonNegative(a) || a > s.hw) return refuse();

    const double H = q.H, A = q.A, Ix = q.Ix, Sx = q.Sx;
    const double tw = s.tw;
    PerforatedTeeProps r;
    r.a = a;
    r.Aparent = A;
    r.c = H / 2 - a / 2;
    const double d = a / 2;
    // Each tee is half the parent less the strip of web of height d next to
    // the centroidal axis.
    r.Atee = A / 2 - d * tw;
    if (!(r.Atee > 0)) return refuse();
    r.f = (Sx - d * d * tw / 2) / r.Atee;
    r.Itee = Ix / 2 - d * d * d * tw / 12 - d * tw * d * d / 4 - r.Atee * r.f * r.f;
    r.Hp = s.hw + s.t1 + s.t2 + a;
    const double l = H / 2 - r.f;  // tee centroid from the flange's outer face
    if (!(l > 0) || !(r.c - l > 0) || !(r.Itee > 0)) return refuse();
    r.Ip = 2 * (r.Itee + r.Atee * (r.Hp - 2 * l) * (r.Hp - 2 * l) / 4);
    r.Wf = r.Itee / l;
    r.Ww = r.Itee / (r.c - l);

    q.A = 2 * r.Atee;
    q.Ix = r.Ip;
    // The static moment of the half section about the axis of the expanded
    // one: a tee at its centroid (the parent's would understate the shear
    // stress of formula (42) by the expansion).
    q.Sx = RoundTo(r.Atee * (r.Hp / 2 - l), 0);
    q.H = r.Hp;
    q.y0 = r.Hp / 2;
    q.P1y = q.P2y = -r.Hp / 2;
    q.P3y = q.P4y = r.Hp / 2;
    // Each flange lies a/2 further from the axis: their mid-planes, their
    // static moments about the expanded axis (τ at the web's edges, formula
    // (44)) and the web's edges are the expanded section's (the parent's put
    // flange 2 of a 30Б1 raised to 446 mm at hf - yF1 = 71 mm below the axis,
    // where it lies 219 mm below).
    q.hf = r.Hp - s.t1 / 2 - s.t2 / 2;
    q.yF1 = q.y0 - s.t1 / 2;
    q.SxF1 = RoundTo(s.b1 * s.t1 * (q.y0 - s.t1 / 2), 0);
    q.SxF2 = RoundTo(s.b2 * s.t2 * (r.Hp - q.y0 - s.t2 / 2), 0);
    q.yWeb1 = q.y0 - s.t1;
    q.yWeb2 = q.y0 - s.t1 - (s.hw + a);
    p = q;
    t = r;
    return kPropsOk;
}

int NetSectionWithHoles(const SectionRecord& s, SectionProps& p, const std::array<double, 4>& d,
                        const std::array<std::int32_t, 4>& n, const std::array<double, 4>& first,
                        const std::array<double, 4>& pitch) {
    SectionProps q = p;
    const int status = Get_param_sect(s, q);
    if (status != kPropsOk) {
        p = SectionProps{};
        return status;
    }
    const auto refuse = [&]() {
        return Refuse(p, kPropsInvalidHoles,
                      "NetSectionWithHoles:Программная ошибка. Недопустимые параметры отверстий");
    };
    for (int g = 0; g < 4; ++g)
        if (!NonNegative(d[g]) || n[g] < 0 || !NonNegative(first[g]) || !NonNegative(pitch[g]))
            return refuse();

    const double H = q.H, y0 = q.y0;
    const double webTop = s.t1, webBottom = s.t1 + s.hw;  // from the outer face of flange 1

    // Each hole as an area at a depth below the outer face of flange 1, with
    // its own second moments about its centre (horizontal and vertical axis)
    // and its distance from the web axis. Flange holes are taken in two rows
    // at a quarter of the flange width either side of the web (gauge b/2).
    struct Hole {
        double area, depth, ownIx, ownIy, zOffset;
    };
    std::vector<Hole> holes;
    auto addFlange = [&](double dia, int count, double t, double b, double depth) {
        for (int i = 0; i < count; ++i)
            holes.push_back({dia * t, depth, dia * t * t * t / 12, t * dia * dia * dia / 12, b / 4});
    };
    addFlange(d[kHolesFlange1], n[kHolesFlange1], s.t1, s.b1, s.t1 / 2);
    addFlange(d[kHolesFlange2], n[kHolesFlange2], s.t2, s.b2, H - s.t2 / 2);
    for (int g : {kHolesWeb1, kHolesWeb2}) {
        const bool spread = first[g] > 0 && pitch[g] > 0;
        for (int i = 0; i < n[g]; ++i) {
            double depth;
            if (!spread)
                depth = (g == kHolesWeb1) ? webTop + s.hw / 4 : webTop + 3 * s.hw / 4;
            else if (g == kHolesWeb1)
                depth = webTop + first[g] + i * pitch[g];
            else
                depth = webBottom - first[g] - i * pitch[g];
            if (depth < webTop || depth > webBottom) return refuse();
            const double dia = d[g];
            holes.push_back(
                {dia * s.tw, depth, s.tw * dia * dia * dia / 12, dia * s.tw * s.tw * s.tw / 12, 0});
        }
    }

    double holeArea = 0, holeMoment = 0;
    for (const Hole& h : holes) {
        holeArea += h.area;
        holeMoment += h.area * h.depth;
    }
    const double An = q.A - holeArea;
    if (!(An > 0)) return refuse();
    const double y0n = (q.A * y0 - holeMoment) / An;
    // Parallel axes: the gross section moved to the net axis, less the holes.
    double Ixn = q.Ix + q.A * (y0 - y0n) * (y0 - y0n);
    double Iyn = q.Iy;
    double holesAbove = 0;  // static moment of the holes on the flange-1 side of the net axis
    double flange1Holes = 0, flange2Holes = 0;
    for (const Hole& h : holes) {
        Ixn -= h.ownIx + h.area * (h.depth - y0n) * (h.depth - y0n);
        Iyn -= h.ownIy + h.area * h.zOffset * h.zOffset;
        if (h.depth < y0n) holesAbove += h.area * (y0n - h.depth);
    }
    for (int i = 0; i < n[kHolesFlange1]; ++i) flange1Holes += d[kHolesFlange1] * s.t1;
    for (int i = 0; i < n[kHolesFlange2]; ++i) flange2Holes += d[kHolesFlange2] * s.t2;
    if (!(Ixn > 0) || !(Iyn > 0)) return refuse();

    // Static moment of the flange-1 side about an axis moved by e within the
    // web: S(y0 + e) = S(y0) + A_above(y0)·e + tw·e²/2.
    const double e = y0n - y0;
    const double areaAbove = s.b1 * s.t1 + s.tw * (y0 - s.t1);
    const double SxGross = q.Sx + areaAbove * e + s.tw * e * e / 2;

    q.A = RoundTo(An, 0);
    q.y0 = y0n;
    q.yF1 = y0n - s.t1 / 2;
    q.Ix = RoundTo(Ixn, 0);
    q.Iy = RoundTo(Iyn, 0);
    q.Sx = RoundTo(SxGross - holesAbove, 0);
    q.SxF1 = RoundTo((s.b1 * s.t1 - flange1Holes) * (y0n - s.t1 / 2), 0);
    q.SxF2 = RoundTo((s.b2 * s.t2 - flange2Holes) * (H - s.t2 / 2 - y0n), 0);
    q.P1y = q.P2y = y0n - H;
    q.P3y = q.P4y = y0n;
    q.yWeb1 = y0n - s.t1;
    q.yWeb2 = y0n - s.t1 - s.hw;
    p = q;
    return kPropsOk;
}

}  // namespace sectiondata
