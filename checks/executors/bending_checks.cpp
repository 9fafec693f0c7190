// The numbered checks of bent I-sections, each a step of Bending_CV over one
// design row (bending.cpp runs them in their order).
#include <algorithm>
#include <cmath>

#include "checks/check_status.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/plastic_coefficients.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/coefficients/web_panel.h"
#include "checks/executors/bending.h"
#include "checks/executors/bending_state.h"
#include "checks/executors/shear_stress.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"

namespace checks::bending {

using common::RoundTo;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

constexpr const char* kBendingCaption = "Изгибаемые элементы";

// σy of the web edges at flange 1 and flange 2 under a local load (п. 8.2.2):
// the load F (kN) acting over the web and the local stress σloc.
void LocalLoadStresses(const Run& run, double& sy1, double& sy2) {
    const double sigmaF = run.input.reserved_real_a * 1000 / run.s.tw;
    sy1 = 0;
    sy2 = 0;
    switch (run.input.reserved_int_a) {
        case 0:
            sy1 = -run.sigmaLoc - sigmaF;
            break;
        case 1:
            sy1 = -sigmaF;
            sy2 = run.sigmaLoc;
            break;
        case 2:
            sy1 = -sigmaF;
            break;
        default:  // no known load position: no transverse stress
            break;
    }
}

// The section whose table Е.1 coefficients formula (105) takes: a composed
// beam counts as the I-section it forms (a tee with its plate as the second
// flange, an I-beam with flange 2 and the plate as one flange).
SectionRecord PlasticCoefficientSection(const Run& run) {
    if (run.composed)
        return EquivalentSectionKeepingPlateThickness(run.type, run.s, run.input.plate_width,
                                                      run.input.plate_thickness, run.input.composed_kind);
    return run.s;
}

// Checks 14 to 16: the beam with a perforated web at its openings (appendix
// М). Each tee over an opening carries its share of M as a chord and, as a
// frame member over the straight edge e of the opening, the local moment
// Q·e/4 at the ends of that edge: at the cut edge of its stem (points 1 and
// 3, formula (М.20): the tee's smaller modulus W_T2, the section's I_p/c)
// and at the face of its flange (points 2 and 4, formula (М.21): the tee's
// larger modulus W_T1, the section's W_min). A row that carries qz takes
// M(x) and Q(x) of the simple beam under q0, raised by 1.02, each point at
// the position of its own largest stress among the openings: the vertex of
// its parabola σ(x), or the first opening (whose straight edge begins e + s
// from the support) when the vertex lies nearer the support. A row without
// qz takes its own forces at every opening.
void CheckPerforatedWeb(Run& run, const Row& row) {
    const CheckInput& in = run.input;
    GoverningCaseBlock& g = run.g;
    const double gc = in.gamma_c;
    const double e = in.perforation_e;
    const double s = in.perforation_s;
    const double WT1 = run.tees.Wf;  // tee modulus at its flange face
    const double WT2 = run.tees.Ww;  // tee modulus at the cut edge of its web
    const double Wflange = row.Wmin;
    const double Wcut = run.tees.Ip / in.perforation_c;
    const double L = row.L;
    const double q0 = row.q0;
    const bool distributed = q0 > 0;

    // σ(x) = Q(x)·e/(4·W_T) + M(x)/W peaks at x = L/2 - W·e/(4·W_T).
    auto position = [&](double W, double WT) {
        return std::min(std::max(L / 2 - W * e / (4 * WT), e + s), L / 2);
    };
    auto moment = [&](double x) { return distributed ? 1.02 * q0 * x * (L - x) / 2 : row.M; };
    auto shear = [&](double x) { return distributed ? 1.02 * q0 * (L / 2 - x) : row.Qz; };
    const double xCut = position(Wcut, WT2);
    const double xFlange = position(Wflange, WT1);

    g.Set(335, WT2);
    g.Set(336, WT1);
    g.Set(334, Wflange);
    g.Set(337, 2 * (e + s));
    if (run.Perform(kPerforatedPoints13)) {
        const double u = (shear(xCut) * e / (4 * WT2) + moment(xCut) / Wcut) / (run.Ry * gc);
        if (run.Rises(kPerforatedPoints13, u)) {
            g.Set(329, moment(xCut));
            g.Set(331, shear(xCut));
            run.Replace(kPerforatedPoints13, u, row.e);
        }
    }
    if (run.Perform(kPerforatedPoints24)) {
        // By Ru/γu, γu = 1.3.
        const double u = (shear(xFlange) * e / (4 * WT1) + moment(xFlange) / Wflange) / (run.Ru * gc / 1.3);
        if (run.Rises(kPerforatedPoints24, u)) {
            g.Set(330, moment(xFlange));
            g.Set(332, shear(xFlange));
            run.Replace(kPerforatedPoints24, u, row.e);
        }
    }
    if (run.Perform(kPerforatedShear)) {
        const double u = row.Qz * 2 * (e + s) / (run.s.tw * e * row.hef) / (run.Rs * gc);
        if (run.Rises(kPerforatedShear, u)) {
            g.Set(333, row.Qz);
            run.Replace(kPerforatedShear, u, row.e);
        }
    }
}

}  // namespace

double PlasticWebUtilisation(const Run& run, const Row& row, PlasticFlangeState& st, double tau, double alpha,
                             double* plasticMoment) {
    // п. 8.5.8 states the web condition for 2.2 < λ̄w <= 5.5 (α of table 19
    // starts at 2.2): a stockier web is stable in the plastic state, and the
    // condition would cap the moment below the elastic one.
    if (row.lambdaW <= kPlasticWebSlendernessFrom) {
        if (plasticMoment) *plasticMoment = 0;
        return 0.0;
    }
    const Flanges& fl = row.fl;
    const double tw = run.s.tw;
    const double hw = row.hw;
    const double Ry = run.Ry;
    const double gc = run.input.gamma_c;
    const double betaR = std::max(Ry / run.Ryw, 1.0);
    if (fl.b1 == fl.b2 && fl.t1 == fl.t2 && fl.Ry1 == fl.Ry2) {
        // Equal flanges, п. 8.2.3 formula (54) with α of table 19.
        const double Mpl = Ry * row.hef * row.hef * tw * (betaR * fl.b1 * fl.t1 / (hw * tw) + alpha);
        if (plasticMoment) *plasticMoment = Mpl;
        return row.M / (Mpl * gc);
    }
    // Unequal flanges (or flanges of two steels): the plastic neutral axis
    // at z from the compressed flange, each flange's stress held at the Ry
    // of its own steel.
    const double s1 = row.sigma[0];
    const double s3 = row.sigma[2];
    if (s1 < 0) {
        st = {std::min(std::fabs(s1), fl.Ry1), std::min(std::fabs(s3), fl.Ry2), fl.A1, fl.A2};
    }
    if (s3 < 0) {
        st = {std::min(std::fabs(s3), fl.Ry2), std::min(std::fabs(s1), fl.Ry1), fl.A2, fl.A1};
    }
    const double D = run.Ryw * run.Ryw - 3 * tau * tau;
    double Mpl = 0;
    if (D > 0) {
        const double root = std::sqrt(D);
        const double z = std::min((st.Ab * st.sb - st.Aa * st.sa) / (2 * tw * root) + hw / 2, hw);
        Mpl = 0.5 * root * (hw - 2 * z) * hw * tw + st.sb * st.Ab * (hw - z) + st.sa * st.Aa * z +
              4 * z * z * tw * alpha * Ry;
    } else {
        const double z = hw / 2;
        Mpl = st.sb * st.Ab * (hw - z) + st.sa * st.Aa * z + 4 * z * z * tw * alpha * Ry;
    }
    // A plastic moment of 0 or less is no capacity.
    if (plasticMoment) *plasticMoment = Mpl;
    return Mpl > 0 ? row.M / (Mpl * gc) : 999.0;
}

void CheckStrength(Run& run, const Row& row) {
    const CheckInput& in = run.input;
    GoverningCaseBlock& g = run.g;
    const SectionProps& p = run.p;
    const double tw = run.s.tw;
    const double gc = in.gamma_c;
    const double Rs = run.Rs;

    // 1, 2. The plastic bending utilisation with the web's α (п. 8.2.3).
    const double tau = row.Qz / (tw * row.hw);
    const double alpha = Fun_alpha_tab(row.lambdaW, tau / Rs);
    const double uPl = PlasticWebUtilisation(run, row, run.strengthFlanges, tau, alpha);

    // 3. Stresses at the outer faces of the flanges, by the sign of the
    //    moment.
    const double sa = row.N / p.A - row.My * p.y0 / p.Ix;
    const double sb = row.N / p.A + row.My * (p.H - p.y0) / p.Ix;

    // 4. The flange overhangs: elastic limit 0.5 sqrt(Ry/|σ|) for class 1,
    //    the plastic one 0.17 + 0.06 λ̄uw for classes 2 and 3 (п. 8.5.18);
    //    each flange's limit with the Ry of its own λ̄f.
    const Flanges& fl = row.fl;
    double uf = 0;
    if (in.element_class == 1) {
        const double largest = std::max(std::fabs(sa), std::fabs(sb));
        if (g.Get(246) < largest) {
            const double lo = std::min(sa, sb);
            const double hi = std::max(sa, sb);
            g.Set(246, largest);
            g.Set(241, lo == 0 ? 1.0 : (lo - hi) / lo);
        }
        if (sa < 0) uf = row.lambdaF1Bar / (0.5 * std::sqrt(fl.Ry1 / std::fabs(sa)));
        if (sb < 0) uf = std::max(uf, row.lambdaF2Bar / (0.5 * std::sqrt(fl.Ry2 / std::fabs(sb))));
    } else if (uPl <= 1 && row.lambdaUw >= 2.2 && row.lambdaUw <= 5.5) {
        const double kf = 0.17 + 0.06 * row.lambdaUw;
        if (sa < 0) uf = row.lambdaF1Bar / kf;
        if (sb < 0) uf = std::max(uf, row.lambdaF2Bar / kf);
    } else {
        uf = -1;
    }

    // 5. The plastic criteria of the row, under the member's permission.
    const double tauF = row.Qy / row.AfY;
    run.S = (run.P == 1 && uPl <= 1 && uf <= 1 && tau <= 0.9 * Rs && tauF <= 0.9 * Rs) ? 1 : 0;

    // 6. Formula (105) with the coefficients of table Е.1, each term by the
    //    steel it loads: N over the whole section by the weaker part's Ry,
    //    Mx at the fibre it brings to its Ry first (Wmin, RyWmin), My by the
    //    Ry of the flange that carries it (of both, the weaker).
    const double RyN = std::min(fl.Ry1, fl.Ry2);
    const double RyMy = row.RyMy;
    double u105 = 0;
    double beta = 1;
    if (run.S == 1) {
        beta = tau <= 0.5 * Rs ? 1.0 : 1 - 0.2 * std::pow(tau / Rs, 4) / (row.AfMin / (tw * row.hw) + 0.25);
        double n = 0, cx = 0, cy = 0;
        Fun_cx_cy_n(0, kTypeISection, PlasticCoefficientSection(run), n, cx, cy);
        u105 = std::pow(std::fabs(row.N) / (p.A * RyN * gc), n) +
               row.M / (cx * beta * row.Wmin * row.RyWmin * gc) + row.Mz / (cy * row.Wy * RyMy * gc);
        run.beta105 = beta;
        run.cx105 = cx;
        run.cy105 = cy;
        run.n105 = n;
    }

    // 7. Formula (106), the elastic state, at each fibre with the stresses
    //    that act there, over the Ry of the part it lies in: My bends the
    //    flange that carries it alone (its Wy is that flange's, and the
    //    other flange takes none of it), or both with the section. A
    //    composed beam's profile face against its plate takes the stress of
    //    My of its side's outer face (a tee's stem end, near the web's axis,
    //    has less; an I-beam's flange 2 bends with its plate).
    const double sy = row.Mz / row.Wy;
    const double syA = in.qy_index == 1 ? 0.0 : sy;
    const double syB = in.qy_index == 0 ? 0.0 : sy;
    // The plate under the local load of the beam model between its welds.
    double sp = 0, tauP = 0;
    if (run.composed) {
        const double tp = in.plate_thickness;
        const double Wp = run.type == kTypeTeeComposed ? tp * tp / 6 : tp * tp / 6 + run.s.t2 * run.s.t2 / 6;
        sp = in.model_local_max[2] / Wp;
        tauP = 0.5 * in.model_local_max[1] / tp;
    }
    double u106 = 0;
    const Fibre* fibre = &row.fibres[0];
    for (int k = 0; k < row.fibreCount; ++k) {
        const Fibre& f = row.fibres[static_cast<std::size_t>(k)];
        const double sx = row.N / p.A + (f.side == 1 ? -1 : 1) * row.My * f.d / p.Ix;
        const double syF = f.side == 1 ? syA : syB;
        double sigma = std::max(std::fabs(sx + syF), std::fabs(sx - syF));
        if (run.composed) sigma = std::sqrt(sigma * sigma + sigma * sp + sp * sp + 3 * tauP * tauP);
        // Of equal factors the earlier fibre stays; a factor that is no
        // number stays to end the run.
        const double u = sigma / (f.Ry * gc);
        if (k == 0 || u > u106 || !std::isfinite(u)) {
            u106 = u;
            fibre = &f;
        }
        if (!std::isfinite(u106)) break;
    }

    // 8. The row is decided by (106) when it passes elastically or may not
    //    work plastically, by (105) otherwise: by its own conditions alone,
    //    so that the order of the rows changes nothing.
    double u = u106;
    const bool plastic = run.S == 1 && u106 > 1;
    // The fibre of the factor's row and the modulus that carries My, for
    // the report's line of (106): y with the My of that fibre, and its
    // steel.
    ConditionRecord::StrengthOfCheck& recorded = run.record.strength;
    if (!plastic && run.Rises(kStrength, u106)) {
        g.Set(287, fibre->d);
        g.Set(288, p.Iy / row.Wy);
        recorded = {fibre->Ry, fibre->side, fibre->plate ? 2 : 1, 0, 0};
    }
    const std::size_t ri = static_cast<std::size_t>(row.index);
    run.rowPlastic[ri] = plastic ? 1 : 0;
    run.rowBeta[ri] = beta;
    run.S = plastic ? 1 : 0;
    if (plastic) {
        u = u105;
        if (run.Rises(kStrength, u105)) {
            g.Set(286, run.n105);
            g.Set(281, run.beta105);
            g.Set(282, run.cx105);
            g.Set(283, run.cy105);
            g.Set(285, std::fabs(row.N));
            recorded = {row.RyWmin, 0, 1, RyN, RyMy};
        }
    }
    run.Enter(kStrength, u, row.e);

    if (run.perforated) CheckPerforatedWeb(run, row);
}

void CheckShearAndLocal(Run& run, const Row& row) {
    const CheckInput& in = run.input;
    GoverningCaseBlock& g = run.g;
    const SectionProps& p = run.p;
    const double tw = run.s.tw;
    const double gc = in.gamma_c;
    const double Rs = run.Rs;

    // Check 1, п. 8.2.1 formula (42): τ = Qz S/(Ix tw).
    if (run.Perform(kWebShear)) {
        const double tau = MaxShearStressI(row.N, row.M, row.Qz, run.s, p, in.flange_slope);
        if (tau > g.Get(247)) {
            g.Set(247, tau);
            g.Set(258, row.Qz);
        }
        const double u = tau / (Rs * gc);
        run.Enter(kWebShear, u, row.e);
    }
    // Check 2: the flanges in their own plane.
    if (run.Perform(kFlangeShear)) {
        const double tauF = row.Qy * row.Sfy / (row.Ify * row.tfy);
        if (tauF > g.Get(248)) {
            g.Set(248, tauF);
            g.Set(259, row.Qy);
        }
        run.Enter(kFlangeShear, tauF / (Rs * gc), row.e);
    }
    // Check 3, п. 8.2.3 formula (54): the web in the support section.
    if (run.Perform(kWebShearSupport)) {
        const double u = row.Qz / (row.Aw * Rs * gc);
        run.Enter(kWebShearSupport, u, row.e);
    }
    // Check 4, formula (55): Qy over the area of the flanges that carry it.
    // The formula's 2·Af is both flanges of an I-section that share Qy; a
    // flange that carries Qy alone has its own area only (as check 2 takes
    // it), never twice.
    if (run.Perform(kFlangeShearSupport)) {
        const double u = row.Qy / (row.AfY * Rs * gc);
        run.Enter(kFlangeShearSupport, u, row.e);
    }

    double sy1 = 0, sy2 = 0;
    LocalLoadStresses(run, sy1, sy2);
    // Check 5, п. 8.2.2 formula (46): only a web of class 1 without given
    // stiffeners is checked; classes 2 and 3 need stiffeners (999).
    if (run.Perform(kWebLocalLoad)) {
        if (!in.stiffener_step_given && in.element_class > 1) {
            run.results[kWebLocalLoad] = 999.0;
        } else if (!in.stiffener_step_given && in.element_class == 1) {
            run.Enter(kWebLocalLoad, std::max(std::fabs(sy1), std::fabs(sy2)) / (run.Ry * gc), row.e);
        } else {
            run.results[kWebLocalLoad] = 0.0;
        }
    }
    // Check 6, п. 8.2.1 formula (44): the web's edges and its middle.
    if (run.Perform(kWebEquivalent)) {
        const Flanges& fl = row.fl;
        const double nA = row.N / p.A;
        const double sx1 = nA - row.My * (p.y0 - fl.t1) / p.Ix;
        const double sx2 = nA + row.My * (p.H - p.y0 - fl.t2) / p.Ix;
        const double tau1 = row.Qz * p.SxF1 / (p.Ix * tw);
        const double tau2 = row.Qz * p.SxF2 / (p.Ix * tw);
        const double tau0 = row.Qz * p.Sx / (p.Ix * tw);
        auto equivalent = [](double sx, double sy, double t) {
            return std::sqrt(sx * sx - sx * sy + sy * sy + 3 * t * t);
        };
        const double s1 = equivalent(sx1, sy1, tau1);
        const double s2 = equivalent(sx2, sy2, tau2);
        // The edges by formula (44) with the web's Ryw (a hybrid section's
        // web is of its own steel); the middle, where τ is largest and σx is
        // N/A alone, by τ0/(Rs·γc).
        const double R = run.Ryw * gc;
        const double uEdge = std::max(0.87 * s1 / R, 0.87 * s2 / R);
        const double uMiddle = tau0 / (Rs * gc);
        const double u = std::max(uEdge, uMiddle);
        if (run.Rises(kWebEquivalent, u)) {
            const bool middle = uMiddle > uEdge;
            const bool edge2 = s1 <= s2;
            g.SetHighInt(296, middle ? 1 : 0);
            g.Set(268, RoundTo(middle ? nA : edge2 ? sx2 : sx1, 0));
            g.Set(269, RoundTo(middle ? 0.0 : edge2 ? sy2 : sy1, 0));
            g.Set(270, RoundTo(middle ? tau0 : edge2 ? tau2 : tau1, 0));
            run.Replace(kWebEquivalent, u, row.e);
        }
    }
}

void ComputeFlangeStresses(const Run& run, Row& row) {
    const SectionProps& p = run.p;
    const Flanges& fl = row.fl;
    FlangeStresses& fs = row.fs;
    // By the sign of the moment: a negative one compresses flange 2.
    const double nA = row.N / p.A;
    const double face1 = nA - row.My * p.y0 / p.Ix;
    const double face2 = nA + row.My * (p.H - p.y0) / p.Ix;
    const double d1 = p.y0 - fl.t1 / 2;
    fs.mid1 = nA - row.My * d1 / p.Ix;
    fs.mid2 = nA + row.My * (p.hf - d1) / p.Ix;

    // Mz and Qy over the flanges by qy_index: a flange that carries them
    // alone bends about its own axis (modulus b² t/6, τ = 1.5 Qy/(b t)); on
    // the whole section each flange bends with the section, to the tip
    // stress Mz (b/2)/Iy that the strength check of the same row takes.
    double add1 = 0, add2 = 0;
    switch (run.input.qy_index) {
        case 0:
            fs.Mz1 = row.Mz;
            fs.Mz2 = 0;
            add1 = row.Mz / row.Wy;
            fs.tau1 = row.Qy * row.Sfy / (row.Ify * row.tfy);
            fs.tau2 = 0;
            break;
        case 1:
            fs.Mz1 = 0;
            fs.Mz2 = row.Mz;
            add2 = row.Mz / row.Wy;
            fs.tau1 = 0;
            fs.tau2 = row.Qy * row.Sfy / (row.Ify * row.tfy);
            break;
        default: {
            const FlangeMinorAxis f1 = WholeSectionFlangeMinorAxis(row.Mz, row.Qy, fl.b1, fl.t1, p.Iy);
            const FlangeMinorAxis f2 = WholeSectionFlangeMinorAxis(row.Mz, row.Qy, fl.b2, fl.t2, p.Iy);
            fs.Mz1 = f1.moment;
            fs.Mz2 = f2.moment;
            add1 = f1.tipStress;
            add2 = f2.tipStress;
            fs.tau1 = f1.shear;
            fs.tau2 = f2.shear;
            break;
        }
    }
    // Each outer face carries its tip stress with both signs: one tip is the
    // more compressed (the overhang of check 17), and the larger magnitude
    // is that of formula (44). A flange's force is that of its mid-plane:
    // Mz bends the flange without changing its force.
    fs.tip1 = face1 - add1;
    fs.tip2 = face2 - add2;
    fs.outer1 = std::fabs(face1) + add1;
    fs.outer2 = std::fabs(face2) + add2;
    if (face1 < 0) fs.outer1 = -fs.outer1;
    if (face2 < 0) fs.outer2 = -fs.outer2;
    // An I-beam's own flange 2 under its plate: its face against the plate,
    // with the Mz and the shear of the flange it makes with the plate.
    if (run.composed && run.input.composed_kind == 2) {
        const double inner = nA + row.My * (p.H - p.y0 - run.input.plate_thickness) / p.Ix;
        fs.inner2 = std::copysign(std::fabs(inner) + add2, inner);
    }
    fs.Nf1 = fl.b1 * fl.t1 * fs.mid1;
    fs.Nf2 = fl.b2 * fl.t2 * fs.mid2;
}

// The least φb formula (69) divides by: a φb of 0 (a beam without
// lateral-torsional resistance) fails the check by a finite factor.
constexpr double kLeastPhiB = 0.001;

void CheckLateralTorsional(Run& run, const Row& row) {
    const CheckInput& in = run.input;
    GoverningCaseBlock& g = run.g;
    const double gc = in.gamma_c;
    // Checks 8 and 9, п. 8.4.1 (formula (69) with φb of appendix Ж; a beam
    // without lateral-torsional resistance has φb = 0 and fails) and in the
    // plastic state п. 8.4.6: λ̄b against δ reduced by formula (77).
    if (run.Perform(kLateralTorsional)) {
        double k = 1.0;
        double c1 = 0;
        if (run.S == 1) {
            // c1x of formula (77): the plastic reserve the row uses,
            // M/(Wn,min·Ry·γc), at most β·cx (β < 1 when τ > 0.5·Rs); δ = 1
            // at the elastic limit.
            c1 = std::min(row.M / (row.Wmin * row.RyWmin * gc), run.beta105 * run.cx105);
            k = PlasticStabilityReduction(c1, run.cx105);
        }
        if (run.delta == 0) run.delta = 1.0;
        // My bends the flange that carries it, or the whole section: the Ry
        // of the steels that carry it, the weaker (a composed beam's plate
        // may be of another grade or thickness range).
        const double RyMy = row.RyMy;
        const double phiB = std::max(row.phiB, kLeastPhiB);
        const double u = run.S == 0 ? row.M / (phiB * row.Wc * row.RyC * gc) + row.Mz / (row.Wy * RyMy * gc)
                                    : run.lambdaB / (k * run.delta);
        // φb and its quantities of the row that governs the check, so that
        // the report's explanation gives the factor it stands beside.
        if (run.Result(kLateralTorsional) < 0 || run.Rises(kLateralTorsional, u)) {
            g.Set(275, RoundTo(row.Wc, 0));
            g.Set(276, RoundTo(row.Wy, 0));
            g.Set(232, row.phiBRecord.PhiB);
            g.Set(291, row.phiBRecord.Phi1);
            g.Set(292, row.phiBRecord.Psi);
            g.Set(293, row.phiBRecord.Height);
            g.Set(294, row.phiBRecord.Length);
            PhiBResult& kept = run.record.lateral_torsional;
            kept = row.phiBRecord;
            kept.Ry = row.RyC;
            kept.RyMy = RyMy;
            // The moments of this reading, which the factor divides: M as
            // the check takes it (at least 100 N·mm), Mz with the sign of
            // its design row (a combination of the model bends the web's
            // plane alone).
            const bool ownRow = run.rowIndex >= 0 && run.rowIndex < run.record.row_count;
            kept.CheckMx = row.My;
            kept.CheckMz =
                ownRow ? std::copysign(row.Mz, run.record.rows[static_cast<std::size_t>(run.rowIndex)].Mz)
                       : row.Mz;
            kept.CheckPhiB = phiB;
            kept.CheckMoments = 1;
            // The branch that gives the factor, with the values of п. 8.4.6.
            ConditionRecord::PlasticBending& pb = run.record.plastic_bending;
            pb.lateral = run.S == 1 ? 1 : 0;
            pb.lambda_b = run.lambdaB;
            pb.lambda_ub = run.delta;
            pb.c1x = c1;
            pb.cx = run.cx105;
            pb.delta = k;
        }
        run.Enter(kLateralTorsional, u, row.e);
        if (run.Perform(kStability)) run.Enter(kStability, u, row.e);
    }
}

void CheckFlanges(Run& run, const Row& row) {
    const CheckInput& in = run.input;
    GoverningCaseBlock& g = run.g;
    const FlangeStresses& fs = row.fs;
    const Flanges& fl = row.fl;
    const double gc = in.gamma_c;
    const double Ry = run.Ry;

    // Check 7, formula (44) for the flanges (no transverse stress), each
    // flange by the Ry of its own steel (the plate of a composed beam may be
    // of another grade or thickness range); an I-beam's flange 2 under its
    // plate at both faces of their flange, the plate's and its own.
    if (run.Perform(kFlangeEquivalent)) {
        struct Face {
            double sigma, tau, Ry;
        };
        const bool underPlate = run.composed && in.composed_kind == 2;
        const Face faces[3] = {
            {fs.outer1, fs.tau1, fl.Ry1}, {fs.outer2, fs.tau2, fl.Ry2}, {fs.inner2, fs.tau2, Ry}};
        int governing = 0;
        double u = -1;
        for (int k = 0; k < (underPlate ? 3 : 2); ++k) {
            const Face& f = faces[k];
            const double uk = 0.87 * std::sqrt(f.sigma * f.sigma + 3 * f.tau * f.tau) / (f.Ry * gc);
            // Of equal factors flange 2 (its outer face) gives the report's values.
            if (uk > u || (k == 1 && uk == u)) {
                u = uk;
                governing = k;
            }
        }
        if (run.Rises(kFlangeEquivalent, u)) {
            const Face& f = faces[governing];
            g.Set(271, RoundTo(f.sigma, 0));
            g.Set(272, 0);
            g.Set(273, RoundTo(f.tau, 0));
            g.Set(300, f.Ry);
            run.Replace(kFlangeEquivalent, u, row.e);
        }
    }

    CheckLateralTorsional(run, row);

    // Check 17, п. 8.5.18: the overhangs of a compressed flange.
    if (run.Perform(kFlangeLocal)) {
        // Each flange's limit with the Ry of its own λ̄f.
        auto flangeLocal = [&](double outer, double lambdaF, double RyF) {
            if (!(outer < in.n_zero_large_neg)) return;
            const double limit = Fun_lambda_uf_bend(run.S, RyF, outer, row.lambdaUwB);
            const double u = lambdaF / limit;
            if (run.Rises(kFlangeLocal, u)) {
                g.Set(206, lambdaF);
                g.Set(207, limit);
                run.Replace(kFlangeLocal, u, row.e);
            }
        };
        flangeLocal(fs.tip1, row.lambdaF1Bar, fl.Ry1);
        flangeLocal(fs.tip2, row.lambdaF2Bar, fl.Ry2);
    }

    // Checks 18 and 19, п. 9.4 and table 32: a compressed flange between its
    // restraints as a strut (of its own steel, as its φf), the others by the
    // limit 400.
    const double factor = FlangeSlendernessFactor(in);
    const std::size_t ei = static_cast<std::size_t>(row.e);
    auto flangeLimit = [&](double Nf, double Mzf, double phiF, double b, double t, double lc, double RyF) {
        if (!(Nf < -100)) return 400.0;
        double phi = phiF;
        if (Mzf >= 1000) {
            SectionRecord rect;
            rect.tw = t;
            rect.hw = b;
            SectionProps rp;
            sectiondata::Get_param_sect_comm(kTypeSolidRect, rect, rp);
            std::array<double, 2> out{};
            Fun_phi_e(kTypeSolidRect, rect, Mzf, Nf, 0, lc, rp, RyF, run.E, out);
            phi = out[1];
        }
        const double alpha = std::fabs(Nf) / (phi * b * t * RyF * gc);
        return CompressedFlangeSlendernessLimit(alpha);
    };
    if (run.Perform(kUpperFlangeSlenderness)) {
        const double limit =
            flangeLimit(fs.Nf1, fs.Mz1, row.phiF1, fl.b1, fl.t1, in.restraint_step_1[ei], fl.Ry1);
        run.Enter(kUpperFlangeSlenderness, row.lambdaF1 / (factor * limit), row.e);
    }
    if (run.Perform(kLowerFlangeSlenderness)) {
        const double limit =
            flangeLimit(fs.Nf2, fs.Mz2, row.phiF2, fl.b2, fl.t2, in.restraint_step_2[ei], fl.Ry2);
        run.Enter(kLowerFlangeSlenderness, row.lambdaF2 / (factor * limit), row.e);
    }
}

void CheckDeflection(Run& run, const Row& row) {
    if (!run.Perform(kDeflection)) return;
    const CheckInput& in = run.input;
    double f = 0;
    const double fu = row.fu;  // l/N of the row's span, or of the model's
    if (in.model_span == 0) {
        // Typed forces: the beam under q, simply supported 5 q L⁴/(384 E I),
        // a cantilever q L⁴/(8 E I).
        const double L4 = std::pow(row.L, 4);
        const double EI = run.E * run.p.Ix;
        f = in.support_scheme != 0 ? row.q * L4 / (8 * EI) : std::fabs(5 * row.q * L4 / (384 * EI));
        f -= in.camber;
    } else {
        // The deflection of the beam model.
        f = std::fabs(in.model_deflection) - in.camber;
    }
    if (!(f > 0)) return;
    const double u = std::fabs(f / fu);
    if (run.Rises(kDeflection, u)) {
        run.g.Set(279, f);
        run.g.Set(280, fu);
        // fu = l/N: the model's N with its span, else N of the row's l.
        run.record.deflection_limit = {fu * row.limitN, row.limitN};
        run.Replace(kDeflection, u, row.e);
    }
}

int CheckWebAndStiffeners(Run& run, const Row& row) {
    const CheckInput& in = run.input;
    GoverningCaseBlock& g = run.g;
    const Flanges& fl = row.fl;
    const std::size_t ei = static_cast<std::size_t>(row.e);
    const double gc = in.gamma_c;
    const double Ry = run.Ry;
    const double a = in.stiffener_step;
    const bool stepGiven = in.stiffener_step_given != 0;

    // The step limit of transverse stiffeners (п. 8.5.9): 2 h_ef for a
    // slender web, 2.5 h_ef otherwise, 3 h_ef beside an elastic flange that is
    // stable between its restraints. The clause measures the web by h_ef: a
    // rolled web's root radii do not lengthen the panel (h_ef = h_w of a
    // welded web).
    run.aMax = row.lambdaW >= 3.2 ? 2 * row.hef : 2.5 * row.hef;
    run.aMaxFlangeExamined = false;
    if (run.S == 0) {
        // A flange is compressed beyond the stress band (-0.5 MPa): the row
        // of a support without moment has none, whatever the sign of the
        // rounding residue of its forces, and keeps the limit of the web.
        auto flange = [&](double sw, std::uint8_t brace, double l, double b, double t) {
            if (!(sw < in.n_zero_large_neg) || brace != 0) return;
            double lambdaB = 0, delta = 0;
            FlangeLateralValues(run, l, b, t, lambdaB, delta);
            run.aMaxFlangeExamined = true;
            run.aMaxLambdaB = lambdaB;
            run.aMaxDelta = delta;
            if (lambdaB <= delta) run.aMax = 3 * row.hef;
        };
        flange(row.sw1, in.brace_flag_1, in.restraint_step_1[ei], fl.b1, fl.t1);
        flange(row.sw2, in.brace_flag_2, in.restraint_step_2[ei], fl.b2, fl.t2);
    }
    auto stepSlots = [&]() {
        g.Set(312, run.aMax);
        if (run.aMaxFlangeExamined) {
            g.Set(313, run.aMaxLambdaB);
            g.Set(314, run.aMaxDelta);
        }
    };

    // Check 10, п. 8.5.3: the web against 5.5 (plastic) or 6 sqrt(Ry/|σ|),
    // σ the compressive stress at its edge, beyond the band of 0.5 MPa (a
    // web that a tension-bent row leaves in tension has none, nor has the
    // support part of a beam).
    if (run.Perform(kWebSlenderness) && row.sMin < kCompressedStress) {
        const double limit = (run.S == 1 ? 5.5 : 6.0) * std::sqrt(Ry / std::fabs(row.sMin));
        const double u = row.lambdaW / limit;
        if (run.Rises(kWebSlenderness, u)) {
            g.Set(274, limit);
            g.Set(278, std::fabs(row.sMin));
            run.Replace(kWebSlenderness, u, row.e);
        }
    }

    // Check 11, п. 8.5.3, 8.5.6, 8.5.7: the panel between stiffeners, the
    // web without stiffeners against 3.5 (rolled) or 3.2 (welded), or the
    // plastic bending resistance.
    if (run.Perform(kWebStability)) {
        double u = 0;
        if (run.S == 0 && stepGiven && a != 0) {
            // The panel is a plate of the web: its critical stresses take
            // the web's steel (Ry and Rs at tw; λ̄d of τcr by the web's Ry).
            // A composed beam's panel lies between the flanges its plate
            // makes, in the section with the plate.
            WebPanelResult panel;
            SectionRecord panelSection = run.s;
            SectionProps panelProps;
            const bool composedPanel = run.composed;
            if (composedPanel && !ComposedPanelSection(run.type, run.s, in, panelSection, panelProps)) {
                run.nonFinite = true;
                return 0;
            }
            // An I-section neither composed nor perforated: the panel's
            // properties are the run's own.
            const bool ownProps = !composedPanel && !run.perforated && run.type == kTypeISection;
            u = Fun_web_panel(panelSection, panelSection, run.sigmaLoc, in.lef_xz[ei], row.My, row.My, row.Qz,
                              row.N, run.Ryw, run.Rs, run.E, a, in.reserved_int_e, gc, panel,
                              composedPanel ? &panelProps
                              : ownProps    ? &run.p
                                            : nullptr);
            // The case and the stresses of the panel of the row that gives
            // the factor.
            if (run.Rises(kWebStability, u)) {
                g.SetLowInt(296, 1);
                g.Set(297, 0);
                g.Set(301, panel.Sigma);
                g.Set(302, panel.SigmaCr);
                g.Set(303, panel.Tau);
                g.Set(304, panel.TauCr);
                g.Set(305, panel.SigmaLoc);
                g.Set(306, panel.SigmaLocCr);
                run.record.web_panel = panel;
                run.Replace(kWebStability, u, row.e);
            }
        } else if (run.S == 0) {
            const double limit = run.sigmaLoc >= 1 ? 2.5 : (run.s.group >= 0 ? 3.5 : 3.2);
            u = row.lambdaW / limit;
            if (u >= 1 && !run.stiffenerWarningShown) {
                run.stiffenerWarningShown = true;
                platform::MessageBox("Шаг ребер не задан. Устойчивость стенки оценивается по п. 8.5.1",
                                     kBendingCaption, platform::kMbOk | platform::kMbIconWarning);
            }
            if (run.Rises(kWebStability, u)) {
                g.SetLowInt(296, 0);
                g.Set(297, limit);
                run.Replace(kWebStability, u, row.e);
            }
        } else if (row.lambdaW <= kPlasticWebSlendernessFrom) {
            // A stocky web in the plastic state: stable without the condition
            // of п. 8.5.8, reported as the slenderness against its bound.
            u = row.lambdaW / kPlasticWebSlendernessFrom;
            if (run.Rises(kWebStability, u)) {
                g.SetLowInt(296, 0);
                g.Set(297, kPlasticWebSlendernessFrom);
                run.Replace(kWebStability, u, row.e);
            }
        } else {
            const double tau = row.Qz / (run.s.tw * row.hw);
            const double betaR = std::max(Ry / run.Ryw, 1.0);
            const double alpha = Fun_alpha_tab(row.lambdaW, tau / run.Rs);
            double Mpl = 0;
            u = PlasticWebUtilisation(run, row, run.webStabilityFlanges, tau, alpha, &Mpl);
            if (run.Rises(kWebStability, u)) {
                g.SetLowInt(296, 2);
                run.record.plastic_bending.M = row.M;
                run.record.plastic_bending.Mpl = Mpl;
                g.Set(203, fl.b1 * fl.t1 / (row.hw * run.s.tw));
                g.Set(307, betaR);
                g.Set(308, alpha);
                run.Replace(kWebStability, u, row.e);
            }
        }
    }

    // Check 12, п. 8.5.9: whether the web needs transverse stiffeners, or
    // the given step against its limit.
    if (run.Perform(kStiffeners)) {
        // A bent web needs transverse stiffeners above λ̄w = 3.2 (п. 8.5.9),
        // whatever the row's N: the limit 2.3 of п. 7.3.3 belongs to
        // compressed members, which their own kinds check. The limit goes
        // with the row that governs the check, for the report whichever way
        // the check is made.
        const double limit = 3.2;
        // In the zone of plastic deformations п. 8.5.9 asks for stiffeners
        // under every concentrated load; without one the web needs them as
        // an elastic one does.
        const bool localLoad = run.sigmaLoc > 0 || in.reserved_real_a != 0;
        if (!stepGiven) {
            if (run.S == 1 && localLoad) {
                if (run.Rises(kStiffeners, 2.0)) {
                    g.Set(309, limit);
                    run.Replace(kStiffeners, 2.0, row.e);
                }
            } else {
                const double u = row.lambdaW / limit;
                if (run.Rises(kStiffeners, u)) {
                    g.Set(309, limit);
                    run.Replace(kStiffeners, u, row.e);
                }
            }
        } else {
            if (a < 1) {
                platform::MessageBox(
                    "Для выполнения проверки шага поперечных ребер необходимо задать реальную величину шага",
                    kBendingCaption, platform::kMbOk | platform::kMbIconError);
                return kStatusInputFault;
            }
            const double u = a / run.aMax;
            if (run.Rises(kStiffeners, u)) {
                stepSlots();
                g.Set(309, limit);
                run.Replace(kStiffeners, u, row.e);
            }
        }
    }

    // Check 13, п. 8.5.9: the given step of the stiffeners.
    if (run.Perform(kStiffenerStep) && stepGiven) {
        g.SetByte(311, 1, 0);
        if (a < 1) {
            platform::MessageBox(
                "Для выполнения проверки шага поперечных ребер необходимо задать величину шага",
                kBendingCaption, platform::kMbOk | platform::kMbIconError);
            return kStatusInputFault;
        }
        g.SetByte(311, 1, 1);
        const double u = a / run.aMax;
        if (run.Rises(kStiffenerStep, u)) {
            stepSlots();
            run.Replace(kStiffenerStep, u, row.e);
        }
    }
    return 0;
}

}  // namespace checks::bending
