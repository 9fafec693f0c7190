#include "checks/executors/bent_i_rows.h"

#include <algorithm>
#include <cmath>

#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/phi_b.h"
#include "checks/coefficients/plastic_coefficients.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/executors/axial_checks_i.h"
#include "checks/executors/shear_stress.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"

namespace checks {

using common::RoundTo;
using sectiondata::SectionProps;

namespace {

// λ = l sqrt(12) / b: a flange between its restraints as a strip.
double StripSlenderness(double l, double b) {
    return b > 0 ? l * 3.4641 / b : 0.0;
}

}  // namespace

double BentIPhiB(const ISectionFrame& f, double M, double N, double lef, double l1, double l2, double mZero,
                 PhiBResult* out) {
    if (f.composed)
        return Fun_phi_b_simple_composed(f.rolledType, f.rolled, f.plateWidth, f.plateThickness, M, N, lef,
                                         l1, l2, f.gross, f.Ry, f.E, f.composedKind, mZero, out);
    return Fun_phi_b_simple(f.type, f.s, M, N, lef, l1, l2, f.gross, f.Ry, f.E, mZero, out);
}

void ComputeBentIRow(const ISectionFrame& f, const CheckInput& in, const ConditionRecord& record, int i,
                     const BentIRowKind& kind, BentIRow& r) {
    const SectionProps& p = f.gross;
    const SectionProps& pn = f.net;
    const DesignRow& d = record.rows[static_cast<std::size_t>(i)];
    r.row = i;
    r.e = RowElement(record, i);
    const std::size_t ei = static_cast<std::size_t>(r.e);
    const double Ry = f.Ry;
    const double E = f.E;
    const double gc = in.gamma_c;
    const double lc1 = in.restraint_step_1[ei];
    const double lc2 = in.restraint_step_2[ei];
    r.flange2 = f.b2 > 0 && f.t2 > 0;

    // Forces.
    r.N = d.N * 1000.0;
    r.Qz = d.Qz * 1000.0;
    r.Qy = d.Qy * 1000.0;
    r.My = d.My * 1e6;
    r.Mz = d.Mz * 1e6;
    r.MyLim = r.My;
    if (in.reserved_real_b > 0.1 && std::fabs(d.My) > in.reserved_real_b)
        r.MyLim = std::copysign(in.reserved_real_b * 1e6, r.My);

    // Slenderness of the element in both planes (п. 7.1.3).
    r.lambdaX = in.lef_xz[ei] / f.ix;
    r.lambdaY = in.lef_xy[ei] / f.iy;
    r.lambdaXBar = r.lambdaX * f.sqrtRyE;
    r.lambdaYBar = r.lambdaY * f.sqrtRyE;
    r.lambdaXOfLimit = f.lambdaXOfLimit[ei];
    r.lambdaYOfLimit = f.lambdaYOfLimit[ei];
    r.phiX = RoundTo(Fun_phi(f.webCurveType, r.lambdaXBar, 0), 3);
    r.phiY = RoundTo(Fun_phi(f.curveType, r.lambdaYBar, 1), 3);

    // Web and flanges (of a composed beam, the plate is a flange). A flange
    // the section does not have has no slenderness.
    r.hef = f.hwEf;
    r.AfMin = f.AfMin;
    r.Aw = f.hw * f.tw;
    r.lambdaW = f.lambdaW;
    r.lambdaF1Bar = f.lambdaF1;
    r.lambdaF2Bar = r.flange2 ? f.lambdaF2 : 0.0;
    r.lambdaF1 = StripSlenderness(lc1, f.b1);
    r.lambdaF2 = r.flange2 ? StripSlenderness(lc2, f.b2) : 0.0;
    r.lambdaF1c = r.lambdaF1 * f.sqrtRyE;
    r.lambdaF2c = r.lambdaF2 * f.sqrtRyE;
    if (kind.flangeStruts) {
        r.phiF1 = RoundTo(Fun_phi(kTypeSolidRect, r.lambdaF1c, 0), 3);
        r.phiF2 = r.flange2 ? RoundTo(Fun_phi(kTypeSolidRect, r.lambdaF2c, 0), 3) : 0.0;
    }

    // Moduli of the net section: the smaller one in the plane of the web, and
    // in the plane of the flanges the one that carries Mz: the loaded flange's
    // own, or the whole section's smaller one (min is symmetric: the two
    // kinds' orders of the flange terms give one value).
    r.H = kind.heightOfProps ? p.H : f.h;
    const double Hn = kind.heightOfProps ? pn.H : f.h;
    r.WxMin = pn.Ix / std::max(pn.y0, Hn - pn.y0);
    r.qyFlange = LoadedFlange(f, in.qy_index);
    if (r.qyFlange == 0) {
        r.WyMin = 2 * pn.Iy / f.b1;
        if (r.flange2) r.WyMin = std::min(r.WyMin, 2 * pn.Iy / f.b2);
    } else {
        const double b = r.qyFlange == 1 ? f.b1 : f.b2;
        const double t = r.qyFlange == 1 ? f.t1 : f.t2;
        r.WyMin = b * b * t / 6;
    }

    // Stresses at the two web edges, each on the side of its flange (a
    // positive moment compresses flange 1), and at the four stress points.
    const double nA = r.N / p.A;
    r.sw1 = nA - (p.y0 - f.t1 - f.r1) * r.My / p.Ix;
    r.sw2 = nA + (r.H - p.y0 - f.t2 - f.r2) * r.My / p.Ix;
    r.swMin = std::min(r.sw1, r.sw2);
    r.swMax = std::max(r.sw1, r.sw2);
    r.alphaW = r.swMin == 0 ? 1.0 : (r.swMin - r.swMax) / r.swMin;
    const double forces[6] = {r.N, 0.0, r.My, r.Qz, r.Mz, r.Qy};
    common::SigmaAtPoints(&p, forces, r.sigma.data());

    // Relative eccentricity by the more compressed face (п. 9.2.2).
    r.Wc = r.sigma[2] <= r.sigma[0] ? p.Ix / (r.H - p.y0) : p.Ix / p.y0;
    if (r.N == 0) {
        r.m = r.mLim = 20.0;
    } else {
        r.m = std::fabs(r.My / r.N) * p.A / r.Wc;
        r.mLim = std::fabs(r.MyLim / r.N) * p.A / r.Wc;
    }

    // Stability coefficients: φe (table Д.3), φb (appendix Ж) and c (п. 9.2.5),
    // of a composed beam those of the I-section it forms with its plate.
    std::array<double, 2> pe{};
    Fun_phi_e(f.type, f.coefficientSection, r.My, r.N, 0, in.lef_xz[ei], p, Ry, E, pe, &r.phiETerms,
              f.webCurveType);
    r.mEf = pe[0];
    r.phiE = pe[1];
    r.phiB = BentIPhiB(f, r.MyLim, r.N, in.lef_xy[ei], lc1, lc2, in.m_zero * 1e6, &r.phiBRecord);
    std::array<double, 3> pc{};
    Fun_c(f.type, f.coefficientSection, r.MyLim, r.N, in.lef_xy[ei], lc1, lc2, p, Ry, E, pc, r.phiB,
          &r.cTerms);
    r.phiBPrime = pc[0];
    r.phiYPrime = pc[1];
    r.c = pc[2];

    // α and the limiting slenderness of both planes (table 32).
    const double capacity = f.A * Ry * gc;
    const double absN = std::fabs(r.N);
    r.alphaE = absN / (r.phiE * capacity);
    r.alphaY = absN / (r.phiYPrime * capacity);
    r.alphaC = absN / (r.c * r.phiYPrime * capacity);
    r.lambdaUx = in.lambda_u_a - LimitingSlendernessAlpha(r.alphaE) * in.lambda_u_b;
    r.lambdaUy = in.lambda_u_a - LimitingSlendernessAlpha(r.alphaY) * in.lambda_u_b;
    if (kind.holdSlendernessLimit) {
        r.lambdaUx = std::max(r.lambdaUx, 1.0);
        r.lambdaUy = std::max(r.lambdaUy, 1.0);
    }

    // μ: a member below its stability capacity may take a more slender web
    // and flanges (п. 9.4.3, 9.4.7): sqrt(φ A Ry γc / N), N with its γn,
    // where neither plane's α of table 32 (not below 0.5) reaches λ/λu.
    // (With the bare α a stocky member of a vanishing moment took μ = 1.25
    // where the centrally compressed member takes 1: its web and flange
    // factors fell by a fifth as the moment was added.)
    const double cPhiY = r.c * r.phiYPrime;
    if (!LocalLimitsRaised(r.lambdaX, r.lambdaUx, r.alphaE) ||
        !LocalLimitsRaised(r.lambdaY, r.lambdaUy, r.alphaC)) {
        r.mu = 1.0;
    } else if (absN <= 0.1) {
        r.mu = 1.25;
    } else {
        r.mu = std::min(1.25, std::sqrt(std::min(r.phiE, cPhiY) * capacity / absN));
    }

    // Limits of the web slenderness: bent (table 19) and compressed-bent
    // (п. 9.4.2, 9.4.3). The limit of central compression (table 9), which
    // a compressed web takes at αw <= 0.5 and runs to as the moment
    // vanishes, takes the λ̄ a centrally compressed member takes, the larger
    // of the two planes (п. 7.3.2): a moment in either plane, however small,
    // leaves it continuous with the centrally compressed member.
    r.lambdaUwB = Fun_lambda_uw_bend(r.My, r.Qz, Ry, f.Ryw, E, f.Rs, r.hef, f.tw, r.AfMin, gc);
    r.tau = std::fabs(r.Qz) / (f.hw * f.tw);
    const double lambdaCentral = r.N < 0 ? std::max(r.lambdaXBar, r.lambdaYBar) : r.lambdaXBar;
    r.lambdaUwE = Fun_lambda_uw_ecc(f.curveType, r.lambdaXBar, r.m, r.swMin, r.swMax, r.tau, cPhiY - r.phiE,
                                    Ry, gc, r.lambdaUwB, lambdaCentral, &r.lambdaUwETerms);
    if (kind.webLimitBothSides) {
        r.lambdaUwPlus = Fun_lambda_uw_ecc(f.curveType, r.lambdaXBar, r.m, r.swMin, r.swMax, r.tau, 1.0, Ry,
                                           gc, r.lambdaUwB, lambdaCentral, &r.lambdaUwPlusTerms);
        r.lambdaUwMinus = Fun_lambda_uw_ecc(f.curveType, r.lambdaXBar, r.m, r.swMin, r.swMax, r.tau, -1.0, Ry,
                                            gc, r.lambdaUwB, lambdaCentral, &r.lambdaUwMinusTerms);
    }

    // The web height that stays effective beyond its limit (п. 7.3.6); a
    // web within its limit keeps all of it. At αw <= 0.5 the web is that of
    // central compression, with its λ̄ (formula (35)).
    r.hRed = r.hef;
    if (r.lambdaUwE > 0 && r.lambdaW > r.lambdaUwE) {
        const double lu = r.lambdaUwE;
        const double lambdaBar = std::min(r.alphaW <= 0.5 ? lambdaCentral : r.lambdaXBar, 3.5);
        const double h =
            f.tw * std::sqrt(E / Ry) * (lu - (r.lambdaW / lu - 1) * (lu - 1.2 - 0.15 * lambdaBar));
        r.hRed = std::clamp(h, 0.0, r.hef);
    }
    // A perforated web's A is that through an opening: of its stems only
    // what exceeds the effective height is lost.
    r.Ad = f.A - (f.hwEfOfArea - std::min(r.hRed, f.hwEfOfArea)) * f.tw;

    // The slenderness in the plane of the smaller φ of the prologue.
    r.lambdaGov = f.phiY[ei] < f.phiX[ei] ? f.lambdaYBar[ei] : f.lambdaXBar[ei];
}

int LoadedFlange(const ISectionFrame& f, int qyIndex) {
    if (qyIndex == 0) return 1;
    if (qyIndex == 1 && f.b2 > 0 && f.t2 > 0) return 2;
    return 0;
}

FlangeMinorAxis FlangeMinorAxisOfRow(const ISectionFrame& f, const BentIRow& r, int flange) {
    const double b = flange == 1 ? f.b1 : f.b2;
    const double t = flange == 1 ? f.t1 : f.t2;
    if (r.qyFlange == 0) return WholeSectionFlangeMinorAxis(r.Mz, r.Qy, b, t, f.net.Iy);
    FlangeMinorAxis m;
    if (r.qyFlange != flange || !(b > 0) || !(t > 0)) return m;
    // The flange alone: σ = Mz/(b² t/6), τ = 1.5 Qy/(b t) (formula (42)).
    m.tipStress = std::fabs(r.Mz) / (b * b * t / 6);
    m.moment = std::fabs(r.Mz);
    m.shear = 1.5 * std::fabs(r.Qy) / (b * t);
    return m;
}

double MinorAxisMomentOfStability(const ISectionFrame& f, const BentIRow& r) {
    // Formula (116) reads m_y = |Mz/N| A/Wy with Wy = 2 Iy/B of the whole
    // section: the moment that gives the loaded flange's stress there.
    if (r.qyFlange == 0) return r.Mz;
    const double WySection = 2 * f.gross.Iy / f.gross.B;
    return r.Mz * WySection / r.WyMin;
}

void NetFaceStresses(const ISectionFrame& f, const BentIRow& r, double& sf1, double& sf2) {
    const SectionProps& pn = f.net;
    const double Hn = r.H;
    sf1 = r.N / pn.A - r.My * pn.y0 / pn.Ix;
    sf2 = r.N / pn.A + r.My * (Hn - pn.y0) / pn.Ix;
}

double PlasticWebRatio(const ISectionFrame& f, const BentIRow& r, double gc) {
    const double hw = f.hw;
    const double tw = f.tw;
    const double Ry = f.Ry;
    const double alpha = Fun_alpha_tab(r.lambdaW, r.tau / f.Rs);
    const double absM = std::fabs(r.My);
    if (f.b1 == f.b2 && f.t1 == f.t2 && f.Af1 == f.Af2) {
        // Equal flanges: formula (54) with β = max(Ry/Ry_w, 1).
        const double beta = std::max(Ry / f.Ryw, 1.0);
        return absM / ((beta * f.Af1 / (hw * tw) + alpha) * Ry * gc * r.hef * r.hef * tw);
    }
    // Unequal flanges: the compressed flange c (flange 2 when both faces are
    // compressed) and the other flange o, each at most at Ry.
    double sc = 0, so = 0, Ac = 0, Ao = 0;
    const double s1 = r.sigma[0];
    const double s3 = r.sigma[2];
    if (s1 < 0) {
        sc = std::min(std::fabs(s1), Ry);
        so = std::min(std::fabs(s3), Ry);
        Ac = f.Af1;
        Ao = f.Af2;
    }
    if (s3 < 0) {
        sc = std::min(std::fabs(s3), Ry);
        so = std::min(std::fabs(s1), Ry);
        Ac = f.Af2;
        Ao = f.Af1;
    }
    if (!(s1 < 0) && !(s3 < 0)) return 0.0;  // no compressed flange: no limit from the web
    // The web's normal resistance sqrt(Ry_w² - 3τ²); with none left the
    // neutral axis stays at mid-height and the web carries no normal stress.
    const double D = f.Ryw * f.Ryw - 3 * r.tau * r.tau;
    double Mpl = 0;
    if (D > 0) {
        const double S = std::sqrt(D);
        const double a = (Ao * so - Ac * sc) / (2 * tw * S) + hw / 2;
        Mpl =
            0.5 * S * (hw - 2 * a) * hw * tw + so * Ao * (hw - a) + sc * Ac * a + 4 * a * a * tw * alpha * Ry;
    } else {
        const double a = hw / 2;
        Mpl = so * Ao * (hw - a) + sc * Ac * a + 4 * a * a * tw * alpha * Ry;
    }
    // A plastic moment of 0 or less is no capacity.
    return Mpl > 0 ? absM / (Mpl * gc) : 999.0;
}

double FlangeRatio(const ISectionFrame& f, const BentIRow& r) {
    double sf1 = 0, sf2 = 0;
    NetFaceStresses(f, r, sf1, sf2);
    double ratio = 0;
    if (sf1 < 0) ratio = r.lambdaF1Bar / (0.5 * std::sqrt(f.Ry / std::fabs(sf1)));
    if (sf2 < 0) ratio = std::max(ratio, r.lambdaF2Bar / (0.5 * std::sqrt(f.Ry / std::fabs(sf2))));
    return ratio;
}

int CheckBentIStrength(BentIRun& run, const BentIRow& r, double plasticWeb) {
    const ISectionFrame& f = run.f;
    const CheckInput& in = run.input;
    GoverningCaseBlock& g = run.g;
    const SectionProps& pn = f.net;
    const double gc = in.gamma_c;
    const double Ry = f.Ry;
    const double absN = std::fabs(r.N);
    const double sigmaN = absN / pn.A;

    // Limited plastic deformations (п. 9.1.1): steel up to 440 MPa, class 2
    // or 3, a moderate shear, and either a notable axial stress or a web and
    // flanges that stay stable in the plastic state.
    const bool formula105 = f.Ryn <= 440 && in.element_class != 1 && r.tau < 0.5 * f.Rs &&
                            in.reserved_flag_a == 0 &&
                            (sigmaN > 0.1 * Ry || (plasticWeb <= 1 && FlangeRatio(f, r) <= 1));
    if (formula105) {
        // Formula (105) with n, cx, cy of table Е.1 and β = 1.
        double n = 1, cx = 1, cy = 1;
        Fun_cx_cy_n(0, f.type, f.coefficientSection, n, cx, cy);
        run.n105 = n;
        run.cx105 = cx;
        run.cy105 = cy;
        const double beta = 1.0;
        const double u = std::pow(sigmaN / (Ry * gc), n) + std::fabs(r.My) / (cx * beta * r.WxMin * Ry * gc) +
                         std::fabs(r.Mz) / (cy * r.WyMin * Ry * gc);
        if (run.keep.Rises(0, u)) {
            g.Set(286, n);
            g.Set(281, beta);
            g.Set(282, cx);
            g.Set(283, cy);
            g.Set(285, absN);
            // One Ry carries the whole section (of a composed beam the less
            // of its parts').
            run.record.strength = {Ry, 0, 0, Ry, Ry};
            run.strengthFormulaFlag = 1;
            run.keep.Replace(0, u, r.e);
        }
        return 1;
    }

    // Formula (106): the largest stress of the four corners. The net section
    // of a perforated web is the expanded one through an opening: its fibres
    // lie at its own faces, beyond those of the parent section.
    const double s0 = r.N / pn.A;
    const bool expanded = run.input.perforated != 0;
    const double y0 = expanded ? pn.y0 : f.gross.y0;
    const double H = expanded ? pn.H : r.H;
    const double s1 = s0 - r.My * y0 / pn.Ix;
    const double s2 = s0 + r.My * (H - y0) / pn.Ix;
    // Mz at each fibre where it acts: a flange that carries the transverse
    // load alone takes all of it (WyMin is its own modulus), the other none.
    const double sz = std::fabs(r.Mz) / r.WyMin;
    const int loaded = LoadedFlange(f, run.input.qy_index);
    const double sz1 = loaded == 2 ? 0.0 : sz, sz2 = loaded == 1 ? 0.0 : sz;
    // Of equal magnitudes the earlier corner stays; the face is the distance
    // of the fibre where the largest lies.
    const double corners[4] = {std::fabs(s1 + sz1), std::fabs(s1 - sz1), std::fabs(s2 + sz2),
                               std::fabs(s2 - sz2)};
    double sMax = corners[0];
    int side = 1;
    for (int c = 1; c < 4; ++c) {
        if (corners[c] > sMax) {
            sMax = corners[c];
            side = c < 2 ? 1 : 2;
        }
    }
    const double u = sMax / (Ry * gc);
    if (run.keep.Rises(0, u)) {
        g.Set(257, absN);
        g.Set(287, side == 1 ? y0 : H - y0);
        g.Set(288, pn.Iy / r.WyMin);
        run.record.strength = {Ry, side, 0, 0, 0};
        run.strengthFormulaFlag = 0;
        run.keep.Replace(0, u, r.e);
    }
    return 0;
}

void CheckBentIWebShear(BentIRun& run, const BentIRow& r, int k, bool reportQz) {
    const ISectionFrame& f = run.f;
    GoverningCaseBlock& g = run.g;
    // Formula (42) at the neutral axis of the net section.
    const double tau = MaxShearStressI(r.N, r.My, std::fabs(r.Qz), f.s, f.net, run.input.flange_slope);
    const double u = tau / (f.Rs * run.input.gamma_c);
    if (run.keep.Rises(k, u)) {
        if (reportQz) g.Set(258, r.Qz);
        g.Set(261, f.net.Sx);
        g.Set(262, f.gross.Ix);
        g.Set(263, f.gross.Iy);
        g.Set(264, f.tw);
        g.Set(265, f.t1);
        run.keep.Replace(k, u, r.e);
    }
}

void CheckBentIWebEquivalent(BentIRun& run, const BentIRow& r, int k) {
    const ISectionFrame& f = run.f;
    const CheckInput& in = run.input;
    const SectionProps& pn = f.net;
    const double tw = f.tw;
    const double gc = in.gamma_c;
    // Normal stresses at the web edges of the net section.
    const double nA = r.N / pn.A;
    const double sx1 = nA - (pn.y0 - f.t1) * r.My / pn.Ix;
    const double sx2 = nA + (r.H - pn.y0 - f.t2) * r.My / pn.Ix;
    // A local load on flange 1 (no local load is modelled, so only the
    // input's distributed value acts); another position code gives none.
    double sy1 = 0;
    const double sy2 = 0;
    if (in.reserved_int_a >= 0 && in.reserved_int_a <= 2) sy1 = -1000.0 * in.reserved_real_a / tw;
    // Shear at the neutral axis and at both web edges.
    const double q = std::fabs(r.Qz) / (pn.Ix * tw);
    const double t0 = q * pn.Sx;
    const double t1 = q * pn.SxF1;
    const double t2 = q * pn.SxF2;
    const double root1 = std::sqrt(sx1 * sx1 - sx1 * sy1 + sy1 * sy1 + 3 * t1 * t1);
    const double root2 = std::sqrt(sx2 * sx2 - sx2 * sy2 + sy2 * sy2 + 3 * t2 * t2);
    const double e1 = 0.87 * root1 / (f.Ryw * gc);
    const double e2 = 0.87 * root2 / (f.Ryw * gc);
    const double u = std::max({e1, e2, t0 / (f.Rs * gc)});
    if (run.keep.Rises(k, u)) {
        const bool edge1 = root1 > root2;
        run.g.Set(268, RoundTo(edge1 ? sx1 : sx2, 2));
        run.g.Set(269, RoundTo(edge1 ? sy1 : sy2, 2));
        run.g.Set(270, RoundTo(edge1 ? t1 : t2, 2));
        run.keep.Replace(k, u, r.e);
    }
}

void CheckBentITensileFibre(BentIRun& run, const BentIRow& r, int k, bool rounded) {
    const ISectionFrame& f = run.f;
    const SectionProps& pn = f.net;
    // Wt of the tensioned face; δ = 1 - 0.1 N λ̄x² / (A Ry) (п. 9.1.3), the
    // growth of the moment under a compressive force. A tensile force
    // straightens the member and never raises its moment: δ = 1 (the
    // compressive formula would fall to 0 and below for a long member in
    // tension, failing it by its length alone).
    double Wt = r.My < 0 ? pn.Ix / pn.y0 : pn.Ix / (r.H - pn.y0);
    double delta = r.N > 0 ? 1.0 : 1 - 0.1 * std::fabs(r.N) * r.lambdaXBar * r.lambdaXBar / (f.A * f.Ry);
    if (rounded) {
        Wt = RoundTo(Wt, 0);
        delta = RoundTo(delta, 3);
    }
    // A δ of 0 or less: the member's own axial force alone exceeds its
    // capacity, never a pass.
    const double u = delta > 0 ? kGammaU / (f.Ru * run.input.gamma_c) *
                                     std::fabs(r.N / pn.A + std::fabs(r.My) / (delta * Wt))
                               : 999.0;
    if (run.keep.Rises(k, u)) {
        run.g.Set(197, kGammaU);
        run.g.Set(199, f.Ru);
        run.g.Set(310, delta);
        run.g.Set(277, Wt);
        run.keep.Replace(k, u, r.e);
    }
}

void WriteBentIForceRecord(GoverningCaseBlock& g, int first, const DesignRow& d, double MyLim) {
    g.Set(first, d.N);
    g.Set(first + 2, d.My);
    g.Set(first + 3, d.Qz);
    g.Set(first + 4, d.Mz);
    g.Set(first + 5, d.Qy);
    g.Set(first + 6, MyLim * 1e-6);
}

void WriteBentISteelSlots(GoverningCaseBlock& g, const ISectionFrame& f) {
    g.Set(198, f.Ryn);
    g.Set(200, f.Ry);
    g.Set(201, f.Ryw);
    g.Set(202, f.Rs);
    g.Set(204, f.lambdaW);
}

void WriteBentIElementSlots(GoverningCaseBlock& g, const ISectionFrame& f, int e, const BentIRow& last) {
    const std::size_t ei = static_cast<std::size_t>(e);
    g.Set(212, f.lambdaX[ei]);
    g.Set(213, f.lambdaXBar[ei]);
    g.Set(214, f.lambdaY[ei]);
    g.Set(215, f.lambdaYBar[ei]);
    g.Set(222, last.lambdaUx);
    g.Set(223, last.lambdaUy);
    g.Set(228, f.phiX[ei]);
    g.Set(230, f.phiY[ei]);
}

void FillRestraintSteps(CheckInput& input, const ConditionRecord& record, int i) {
    const std::size_t ei = static_cast<std::size_t>(RowElement(record, i));
    if (input.restraint_step_1[ei] == 0 || input.restraint_step_2[ei] == 0) {
        input.restraint_step_1[ei] = input.lef_xy[ei];
        input.restraint_step_2[ei] = input.lef_xy[ei];
    }
}

bool BentIStiffnessMissing(const ISectionFrame& f) {
    if (f.gross.Ix >= 1) return false;
    platform::MessageBox("Программная ошибка Check_Execute%Compression_Bending: Izz = 0",
                         kCompressionBendingCaption, platform::kMbOk | platform::kMbIconError);
    return true;
}

bool BentITooSlender(const BentIRow& r, bool inPlaneChecked) {
    // c is no measure of it: unrounded, N/c = N (1 + mx φy/φb) stays finite
    // for every φb > 0 however large mx is. A row bent beyond m_ef = 20
    // keeps (111) alone, and φe is no measure of it either.
    const bool inPlaneFine = !inPlaneChecked || r.phiE > 0.01;
    if (r.phiB > 0.01 && r.phiYPrime > 0.01 && inPlaneFine) return false;
    // Not a fault of the program: a member this slender fails its stability.
    platform::MessageBox(kTooSlenderText, kCompressionBendingCaption,
                         platform::kMbOk | platform::kMbIconError);
    return true;
}

}  // namespace checks
