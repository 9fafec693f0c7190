#include "sectiondata/thin_walled.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props_refusal.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/standart_profil.h"

namespace sectiondata {

namespace {

using common::RoundTo;

// The catalogue object of the angle-type sections.
TStandartProfil& AngleCatalogue() {
    static TStandartProfil catalogue;
    return catalogue;
}

using props_detail::NonNegative;
using props_detail::Refuse;

const char* const kNotHandledText = "Get_param_sect_prof (1):Профиль не обрабатывается";
const char* const kBadAngleRowText =
    "Get_param_sect_prof:Программная ошибка. Номер группы и/или номер профиля уголка неверны";
const char* const kBadSizeText = "Get_param_sect_prof:Программная ошибка. Недопустимые размеры сечения";
const char* const kBadBentText = "Get_param_sect_bent:Программная ошибка. Недопустимые размеры сечения";

// The catalogue columns of one angle of kinds 21-24 (area, I for Ix, I for
// Iy, product of inertia).
AngleRowValues AngleValuesOfRow(int kind, const double* row) {
    AngleRowValues v;
    switch (kind) {
        case 21:
            v = {row[5], row[6], row[6], row[14]};
            break;
        case 22:
            v = {row[5], row[9], row[6], row[17]};
            break;
        case 23:
            v = {row[5], row[6], row[6], (row[8] - row[10]) / 2};
            break;
        default:  // 24
            v = {row[6], row[9], row[7], (row[11] - row[13]) / 2};
            break;
    }
    return v;
}

}  // namespace

int AngleSectionProps(const SectionRecord& s, const AngleRowValues& row, SectionProps& p) {
    const double a = row.a, l = row.l, m = row.m, pr = row.p;
    const double hw = s.hw, tw = s.tw, thick = s.b1, cz = s.t1, cy = s.b2;
    const double g = (s.flag3 == 2) ? 0.0 : static_cast<double>(s.extra1);
    if (!(std::isfinite(a) && a > 0) || !std::isfinite(l) || !std::isfinite(m) || !std::isfinite(pr) ||
        !NonNegative(hw) || !NonNegative(tw) || !NonNegative(thick) || !NonNegative(cz) || !NonNegative(cy) ||
        !NonNegative(g) || s.flag3 > 2) {
        p = SectionProps{};
        return kPropsInvalidDimensions;
    }
    SectionProps q = p;
    switch (s.flag3) {
        case 0:  // two angles side by side
            q.A = 2 * a;
            q.H = hw;
            q.B = 2 * tw + g;
            q.Ix = 2 * l;
            q.Iy = (g / 2 + cz) * (g / 2 + cz) * 2 * a + 2 * m;
            q.Ixy = 2 * pr;
            q.y0 = cy;
            q.z0 = 0;
            q.k1 = 2 * q.H * thick / q.A;
            q.k2 = 2 * q.B * thick / q.A;
            break;
        case 1:  // two angles crosswise
            q.A = 2 * a;
            q.H = 2 * hw + g;
            q.B = 2 * tw + g;
            q.Ix = (g / 2 + cy) * (g / 2 + cy) * 2 * a + 2 * l;
            q.Iy = (g / 2 + cz) * (g / 2 + cz) * 2 * a + 2 * m;
            q.Ixy = (g / 2 + cz) * 2 * a * (g / 2 + cy) + 2 * pr;
            // The crosswise pair is symmetric about its centre: the centroid
            // lies at mid-height.
            q.y0 = q.H / 2;
            q.z0 = 0;
            q.k1 = 2 * q.H * thick / q.A;
            q.k2 = 2 * q.B * thick / q.A;
            break;
        default:  // one angle
            q.A = a;
            q.H = hw;
            q.B = tw;
            q.Ix = l;
            q.Iy = m;
            q.Ixy = pr;
            q.y0 = cy;
            q.z0 = cz;
            q.k1 = hw * thick / a;
            q.k2 = tw * thick / a;
            break;
    }
    const double y0 = q.y0, H = q.H, B = q.B, A = q.A;
    q.hf = H;
    q.yF1 = y0;
    q.It = 1.0;
    q.P1y = y0 - H;
    q.P1z = B / 2;
    q.P2y = y0 - H;
    q.P2z = -B / 2;
    q.P3y = y0;
    q.P3z = -B / 2;
    q.P4y = y0;
    q.P4z = B / 2;
    q.yWeb1 = y0 - thick;
    q.yWeb2 = y0 - H;
    q.Sx = RoundTo(y0 * A, 0);
    q.SxF1 = RoundTo((y0 - thick) * A, 0);
    q.SxF2 = RoundTo((y0 - H) * A, 0);
    q.Sy = q.SyW1 = q.SyW2 = 0;
    q.Orientation = s.orientation;
    p = q;
    return kPropsOk;
}

int Get_param_sect_prof(const SectionRecord& s, SectionProps& p) {
    SectionProps q = p;
    q.Ixy = 0;
    q.R = 0;
    q.ysc = 0;
    q.zsc = 0;
    q.Reserved1 = q.Reserved2 = q.Reserved3 = q.Reserved4 = 0;
    q.Iw = 0;
    int status = kPropsOk;
    switch (s.kind) {
        case 1:
            status = Get_param_sect(s, q);
            break;
        case 5:
            status = Get_param_sect_comm(5, s, q);
            break;
        case 7:
            status = Get_param_sect_comm(7, s, q);
            break;
        case 8:
            status = Get_param_sect_comm(2, s, q);
            break;
        case 9:
            status = Get_param_sect_comm(3, s, q);
            break;
        case 10:
            status = Get_param_sect_comm(4, s, q);
            break;
        case 21:
        case 22:
        case 23:
        case 24: {
            TStandartProfil& catalogue = AngleCatalogue();
            catalogue.SetProfil_Tube(s.kind);
            const double* row = catalogue.SetParamProfil_Tube(s.group, s.index);
            if (row == nullptr) return Refuse(p, kPropsRowNotFound, kBadAngleRowText);
            status = AngleSectionProps(s, AngleValuesOfRow(s.kind, row), q);
            if (status != kPropsOk) return Refuse(p, status, kBadSizeText);
            break;
        }
        case kKindLippedChannel:
        case kKindLippedChannel2:
        case kKindLippedZ:
        case kKindStiffenedChannel: {
            bool sharp = false;
            status = Get_param_sect_bent(s, q, sharp);
            break;
        }
        default:
            // Also the channel-like kinds 6 and 29, which the program does not compute.
            return Refuse(p, kPropsUnknownKind, kNotHandledText);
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

int PolylineSectionProps(std::span<const double> u, std::span<const double> v, std::span<const double> t,
                         double w, int n, SectionProps& p) {
    const auto invalid = [&]() {
        p = SectionProps{};
        return kPropsInvalidDimensions;
    };
    if (n < 1 || u.size() < static_cast<std::size_t>(n) + 1 || v.size() < static_cast<std::size_t>(n) + 1 ||
        t.size() < static_cast<std::size_t>(n) + 1 || !std::isfinite(w))
        return invalid();
    for (int i = 0; i <= n; ++i) {
        if (!std::isfinite(u[i]) || !std::isfinite(v[i])) return invalid();
        if (i > 0 && !NonNegative(t[i])) return invalid();
    }

    // 1. Area, centroid and the open-section torsion constant Σ t³·L/3.
    std::vector<double> Ai(n + 1, 0.0);
    double A = 0, uc = 0, vc = 0, It = 0;
    for (int i = 1; i <= n; ++i) {
        const double L = std::hypot(u[i] - u[i - 1], v[i] - v[i - 1]);
        Ai[i] = L * t[i];
        A += Ai[i];
        uc += (u[i - 1] + u[i]) / 2 * Ai[i];
        vc += (v[i - 1] + v[i]) / 2 * Ai[i];
        It += t[i] * t[i] * t[i] * L / 3;
    }
    if (!(A > 0)) return invalid();
    uc /= A;
    vc /= A;

    // 2. Second moments and product about the centroid.
    std::vector<double> up(n + 1), vp(n + 1);
    for (int i = 0; i <= n; ++i) {
        up[i] = u[i] - uc;
        vp[i] = v[i] - vc;
    }
    double Iuu = 0, Ivv = 0, Iuv = 0;
    for (int i = 1; i <= n; ++i) {
        Iuu += (up[i - 1] * up[i - 1] + up[i - 1] * up[i] + up[i] * up[i]) * Ai[i] / 3;
        Ivv += (vp[i - 1] * vp[i - 1] + vp[i - 1] * vp[i] + vp[i] * vp[i]) * Ai[i] / 3;
        Iuv += (up[i] * vp[i - 1] + up[i - 1] * vp[i]) * Ai[i] / 6 +
               (up[i] * vp[i] + up[i - 1] * vp[i - 1]) * Ai[i] / 3;
    }

    // 3. Principal axes. Equal second moments leave the angle to the product
    // alone (π/4 of either sign), and none at all without a product.
    double alpha;
    const double spread = Ivv - Iuu;
    if (spread != 0)
        alpha = -0.5 * std::atan(2 * Iuv / spread);
    else if (Iuv != 0)
        alpha = (Iuv > 0) ? -std::numbers::pi / 4 : std::numbers::pi / 4;
    else
        alpha = 0;
    const double I1 = (Ivv + Iuu) / 2 + spread / 2 * std::cos(2 * alpha) - Iuv * std::sin(2 * alpha);
    const double I2 = Ivv + Iuu - I1;

    // 4. Sectorial coordinates with the pole at the centroid and their products.
    std::vector<double> om(n + 1, 0.0);
    for (int j = 1; j <= n; ++j) om[j] = om[j - 1] + up[j - 1] * vp[j] - up[j] * vp[j - 1];
    double Iwu = 0, Iwv = 0;
    for (int i = 1; i <= n; ++i) {
        Iwu += Ai[i] / 6 * (om[i] * up[i - 1] + om[i - 1] * up[i]) +
               Ai[i] / 3 * (om[i] * up[i] + om[i - 1] * up[i - 1]);
        Iwv += Ai[i] / 6 * (om[i] * vp[i - 1] + om[i - 1] * vp[i]) +
               Ai[i] / 3 * (om[i] * vp[i] + om[i - 1] * vp[i - 1]);
    }

    // 5. Shear centre. A polyline along one straight line has no warping
    // resistance to locate it by (D = 0): its shear centre is taken at the
    // centroid.
    const double D = Iuv * Iuv - Ivv * Iuu;
    double us = uc, vs = vc;
    if (D != 0) {
        us = uc + (Iuv * Iwu - Iuu * Iwv) / D;
        vs = vc - (Iuv * Iwv - Ivv * Iwu) / D;
    }

    // 6. Extreme coordinates of the nodes along the principal axes.
    double pMax = -1e6, pMin = 1e6, qMax = -1e6, qMin = 1e6;
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    for (int i = 0; i <= n; ++i) {
        const double pi = ca * up[i] + sa * vp[i];
        const double qi = -sa * up[i] + ca * vp[i];
        if (pi > pMax) pMax = pi;
        if (pi < pMin) pMin = pi;
        if (qi > qMax) qMax = qi;
        if (qi < qMin) qMin = qi;
    }

    // 7. Sectorial coordinates about the shear centre, less their mean, and
    // the sectorial (warping) constant.
    std::vector<double> ws(n + 1, 0.0);
    for (int j = 1; j <= n; ++j)
        ws[j] = ws[j - 1] + (v[j] - vs) * (u[j - 1] - us) - (v[j - 1] - vs) * (u[j] - us);
    double mean = 0;
    for (int i = 1; i <= n; ++i) mean += (ws[i - 1] + ws[i]) / 2 * Ai[i];
    mean /= A;
    for (double& x : ws) x -= mean;
    double Iw = 0;
    for (int i = 1; i <= n; ++i)
        Iw += (ws[i - 1] * ws[i - 1] + ws[i - 1] * ws[i] + ws[i] * ws[i]) * Ai[i] / 3;

    // 8. Results.
    const auto modulus = [](double I, double c) { return (c != 0) ? std::fabs(I / c) : 0.0; };
    p.A = RoundTo(A, 1);
    p.Ix = RoundTo(Iuu, 0);
    p.Iy = RoundTo(Ivv, 0);
    p.Ixy = RoundTo(Iuv, 0);
    p.It = RoundTo(It, 0);
    p.y0 = RoundTo(w / 2 - vc, 2);
    p.z0 = RoundTo(uc, 2);
    p.ysc = RoundTo(w / 2 - vs, 2);
    p.zsc = RoundTo(us, 2);
    p.Alpha = alpha;
    p.I1 = RoundTo(I1, 0);
    p.I2 = RoundTo(I2, 0);
    p.Iw = RoundTo(Iw, 0);
    if (std::fabs(alpha) >= 0.7853981633974483) {
        p.W1 = modulus(I1, pMax);
        p.W2 = modulus(I1, pMin);
        p.W3 = modulus(I2, qMax);
        p.W4 = modulus(I2, qMin);
    } else {
        p.W1 = modulus(I1, qMax);
        p.W2 = modulus(I1, qMin);
        p.W3 = modulus(I2, pMax);
        p.W4 = modulus(I2, pMin);
    }
    return kPropsOk;
}

int Get_param_sect_bent(const SectionRecord& s, SectionProps& p, bool& sharp) {
    sharp = false;
    const int kind = s.kind;
    if (kind != kKindLippedChannel && kind != kKindLippedChannel2 && kind != kKindLippedZ &&
        kind != kKindStiffenedChannel) {
        p = SectionProps{};
        return kPropsUnknownKind;
    }
    const double t = s.tw, h = s.hw, b = s.b1, c = s.t1, r = s.b2;
    const double b2 = RoundTo(static_cast<double>(s.extra3), 2);  // width of the lower flange
    const bool stiffened = (kind == kKindStiffenedChannel);
    const double sFlat = stiffened ? RoundTo(s.t2, 2) : 0.0;
    const double e = stiffened ? static_cast<double>(s.extra1) : 0.0;
    const double k = stiffened ? RoundTo(static_cast<double>(s.extra4), 2) : 0.0;
    const double dWeb = h / 2 - sFlat / 2 - k;  // flat web above and below the stiffener
    if (!(std::isfinite(t) && t > 0) || !(std::isfinite(h) && h > 0) || !NonNegative(b) || !NonNegative(c) ||
        !NonNegative(r) || !NonNegative(b2) || !NonNegative(sFlat) || !NonNegative(e) || !NonNegative(k) ||
        (stiffened && dWeb < 0))
        return Refuse(p, kPropsInvalidDimensions, kBadBentText);

    SectionProps q = p;
    q.Ixy = 0;
    q.R = 0;

    // 1. Mid-line bend radius and the flat lengths between the bends.
    const double rm = t / 2 + r;
    const double delta = 0.2929 * rm;
    const auto flat = [](double x) { return (x < 0.1) ? 0.1 : x; };
    const double flatH = flat(h - 2 * delta), flatB = flat(b - 2 * delta), flatB2 = flat(b2 - 2 * delta),
                 flatC = flat(c - delta);

    // 2. Sharp corners: small bends, relative to the wall and to every flat.
    const bool isSharp =
        r / t < 5 && r < 0.1 * flatH && r < 0.1 * flatB && r < 0.1 * flatB2 && r < 0.1 * flatC;

    // 3. The mid-line polyline, origin at mid-height of the web.
    std::vector<double> u, v;
    switch (kind) {
        case kKindLippedZ:
            u = {b, b, 0, 0, -b2, -b2};
            v = {h / 2 - c, h / 2, h / 2, -h / 2, -h / 2, -h / 2 + c};
            break;
        case kKindStiffenedChannel:
            u = {b, b, 0, 0, e, e, 0, 0, b2, b2};
            v = {h / 2 - c,  h / 2,         h / 2,  h / 2 - dWeb, sFlat / 2,
                 -sFlat / 2, -h / 2 + dWeb, -h / 2, -h / 2,       -h / 2 + c};
            break;
        default:
            u = {b, b, 0, 0, b2, b2};
            v = {h / 2 - c, h / 2, h / 2, -h / 2, -h / 2, -h / 2 + c};
            break;
    }
    const int n = static_cast<int>(u.size()) - 1;
    const std::vector<double> thickness(n + 1, t);
    int status = PolylineSectionProps(u, v, thickness, h, n, q);
    if (status != kPropsOk) return Refuse(p, status, kBadBentText);

    // 4. Overall sizes, coefficients, stress points (horizontal coordinate
    // first) and the two static moments.
    q.H = h;
    q.B = (kind == kKindLippedZ) ? b + b2 : ((b > b2) ? b : b2);
    q.hf = q.H;
    q.yF1 = q.y0;
    q.k1 = h / (h + b + b2);
    q.k2 = (b + b2) / (h + b + b2);
    q.P1y = (kind == kKindLippedZ) ? -b2 : b2;
    q.P1z = -h / 2;
    q.P2y = 0;
    q.P2z = -h / 2;
    q.P3y = 0;
    q.P3z = h / 2;
    q.P4y = b;
    q.P4z = h / 2;
    q.Sb1 = t * b * q.y0 + (h - q.y0) * t * b2;
    q.Sb2 = (h - c) * t * c + t * h * h / 2 + q.Sb1;
    q.Orientation = s.orientation;

    // 5. Rounded corners: the area and the second moments are reduced by the
    // share ω of the bends.
    if (!isSharp) {
        double omega = 0;
        bool reduce = true;
        if (kind != kKindStiffenedChannel) {
            omega = RoundTo(1.72 * r / (2 * flatC + flatH + flatB + flatB2), 2);
        } else if (k != 0) {
            const double theta = std::atan(e / k);
            const double x = (std::tan(theta / 2) - std::sin(theta / 2)) * rm;
            const double flats = 2 * (dWeb - delta - x) + 2 * flatC + flatB + flatB2 + (sFlat - 2 * x);
            if (!(flats > 0)) return Refuse(p, kPropsInvalidDimensions, kBadBentText);
            omega = RoundTo(0.43 * (4 * r * theta * 57.3 / 90 + 4 * r) / flats, 2);
        } else {
            reduce = false;
        }
        if (reduce) {
            q.A *= (1 - omega);
            q.Ix *= (1 - 2 * omega);
            q.Iy *= (1 - 2 * omega);
            q.Iw *= (1 - 4 * omega);
        }
    }

    // 6. A pair of profiles back to back about the web line: the second
    // moment about that line by parallel axes from each profile's centroid.
    if (s.flag2 == 1 && kind != kKindLippedZ) {
        q.A = 2 * q.A;
        q.Iy = 2 * q.Iy;
        q.Ix = q.A * q.z0 * q.z0 + 2 * q.Ix;
        q.Iw *= 2;
        q.Sb1 *= 2;
        q.Sb2 *= 2;
        q.z0 = 0;
    }

    // 7. Final rounding.
    q.A = RoundTo(q.A, 0);
    q.It = RoundTo(q.It, -1);
    q.Ix = RoundTo(q.Ix, -2);
    q.Iy = RoundTo(q.Iy, -2);
    q.I1 = RoundTo(q.I1, -2);
    q.I2 = RoundTo(q.I2, -2);
    q.Iw = RoundTo(q.Iw, -4);
    sharp = isSharp;
    p = q;
    return kPropsOk;
}

}  // namespace sectiondata
