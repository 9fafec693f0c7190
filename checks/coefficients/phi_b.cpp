#include "checks/coefficients/phi_b.h"

#include <algorithm>
#include <cmath>

#include "checks/coefficients/stability_coefficients.h"
#include "sectiondata/common/numeric.h"

namespace checks {

using common::RoundTo;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

double Square(double x) {
    return x * x;
}
double Cube(double x) {
    return x * x * x;
}

// Which flange is compressed under N and M alone, and its restraint step
// (lef when not given). Equal stresses take flange 2.
struct CompressedFlange {
    int flange;  // 1 or 2
    double length;
    bool typed;  // the restraint step was given
};
CompressedFlange FindCompressedFlange(const SectionProps& p, double M, double N, double lef, double l1,
                                      double l2) {
    const double forces[6] = {N, 0, M, 0, 0, 0};
    double sigma[4];
    common::SigmaAtPoints(&p, forces, sigma);
    if (sigma[0] < sigma[2]) return {1, l1 == 0 ? lef : l1, l1 != 0};
    return {2, l2 == 0 ? lef : l2, l2 != 0};
}

}  // namespace

double Fun_psi_braced(double alpha) {
    if (alpha <= 40) return 2.25 + 0.07 * alpha;
    return 3.6 + 0.04 * alpha - 0.000035 * alpha * alpha;
}

namespace {

// φb of a rule bounded by the elastic critical moment of the section of
// `plates` under a uniform moment over l, flange `compressed` compressed:
// out takes φb of the rule and of the bound.
double BoundByUniformMoment(const std::vector<SectionPlate>& plates, const SectionProps& p, int compressed,
                            double l, double Ry, double E, double phiB, PhiBResult& out);

// φb of the short rule with flange `compressed` (1 or 2) compressed and free
// over l between its restraints; `out` receives the steps of the rule and
// of the bound.
double SimplePhiB(const SectionRecord& s, const SectionProps& p, int compressed, double l, double Ry,
                  double E, PhiBResult& out) {
    double phiB;
    out = PhiBResult{};
    if (s.t1 != s.t2 || s.b1 != s.b2) {
        // Unequal flanges: a beam with two or more restraints of its
        // compressed flange as the bending check takes it (table Ж.1 with α
        // of formula (Ж.3) of the compressed flange, φ1 of formula (Ж.4)
        // with the height of that flange over the centroid), for a moment
        // of the sense that compresses it.
        phiB = Fun_phi_b(1, s, compressed == 1 ? 1.0 : -1.0, 0, l, l, l, p, Ry, E, kSchemeBeam,
                         kRestraintsEqualParts, 0, 0, out);
    } else {
        double alpha;
        // h of formula (Ж.1): the overall height of a rolled section, the
        // distance between the flanges' axes of a welded one (as in its α).
        double h = p.H;
        if (s.group < 0) {
            // Welded section, formula (Ж.3).
            h = s.hw + s.t1;
            alpha = 8 * Square(l * s.t1 / (h * s.b1)) * (1 + 0.5 * h * Cube(s.tw) / (s.b1 * Cube(s.t1)));
        } else {
            // Rolled section, formula (Ж.2).
            alpha = 1.54 * (p.It / p.Iy) * Square(l / p.H);
        }
        alpha = RoundTo(alpha, 2);
        const double psi = RoundTo(Fun_psi_braced(alpha), 2);
        const double phi1 = RoundTo(psi * (p.Iy / p.Ix) * Square(h / l) * (E / Ry), 2);
        phiB = phi1 <= 0.85 ? phi1 : RoundTo(std::min(0.68 + 0.21 * phi1, 1.0), 2);
        out.RuleKind = PhiBResult::kDoublySymmetric;
        out.Alpha = alpha;
        out.Psi = psi;
        out.Phi1 = phi1;
        out.Height = h;
        out.Length = l;
    }
    return BoundByUniformMoment(PhiBPlates(1, s, 0, 0, p, false, 0), p, compressed, l, Ry, E, phiB, out);
}

double BoundByUniformMoment(const std::vector<SectionPlate>& plates, const SectionProps& p, int compressed,
                            double l, double Ry, double E, double phiB, PhiBResult& out) {
    out.PhiB = phiB;
    out.RulePhiB = phiB;
    // Never above the elastic critical moment of the least favourable load
    // between the restraints, a uniform moment over l between forks: φ1 ≤
    // Mcr/(Wc·Ry), rounded down, φb of it by п. Ж.1.
    const ElasticLtbSection sec = ElasticSectionOfPlates(plates, p, E);
    const double mcr = UniformMomentMcr(sec, l, compressed == 1 ? 1.0 : -1.0);
    const double wc = p.Ix / (compressed == 1 ? p.y0 : p.H - p.y0);
    if (!(mcr > 0) || !(wc > 0) || !(l > 0)) return phiB;
    const double phi1 = std::floor(mcr / (wc * Ry) * 1000) / 1000;
    out.Reading = kReadingUniformMoment;
    out.ElasticMcr = mcr;
    out.ElasticPhi1 = phi1;
    out.Wc = wc;
    if (PhiBOfPhi1(phi1) < phiB) {
        out.ElasticBound = 1;
        out.PhiB = PhiBOfPhi1(phi1);
    }
    return out.PhiB;
}

// The short rule by `rule`(compressed flange, its free length, out): with
// the flange the moment compresses, or without a moment beyond its band
// the less favourable of both.
template <typename Rule>
double ShortRule(Rule rule, const SectionProps& p, double M, double N, double lef, double l1, double l2,
                 double mZero, PhiBResult* out) {
    const double forces[6] = {N, 0, M, 0, 0, 0};
    double sigma[4];
    common::SigmaAtPoints(&p, forces, sigma);
    const double lengths[2] = {l1 == 0 ? lef : l1, l2 == 0 ? lef : l2};
    const bool moment = std::fabs(M) > mZero;
    PhiBResult first, second;
    PhiBResult& record = out ? *out : first;
    if (moment && sigma[0] < sigma[2]) return rule(1, lengths[0], record);
    if (moment && sigma[0] > sigma[2]) return rule(2, lengths[1], record);
    // No moment beyond its band (a rounding residue has no sign to go by):
    // which flange a moment would compress is not told; the less favourable.
    const double one = rule(1, lengths[0], first);
    const double two = rule(2, lengths[1], second);
    if (out) *out = two < one ? second : first;
    return std::min(one, two);
}

}  // namespace

double Fun_phi_b_simple(int type, const SectionRecord& s, double M, double N, double lef, double l1,
                        double l2, const SectionProps& p, double Ry, double E, double mZero,
                        PhiBResult* out) {
    if (type != 1) return 1.0;
    const auto rule = [&](int compressed, double l, PhiBResult& record) {
        return SimplePhiB(s, p, compressed, l, Ry, E, record);
    };
    return ShortRule(rule, p, M, N, lef, l1, l2, mZero, out);
}

double Fun_phi_b_simple_composed(int type, const SectionRecord& s, double plateWidth, double plateThickness,
                                 double M, double N, double lef, double l1, double l2, const SectionProps& p,
                                 double Ry, double E, int composedKind, double mZero, PhiBResult* out) {
    if (type != 1 && type != 7) return 1.0;
    // The composed beam is monosymmetric: the full rule of a beam whose
    // compressed flange is restrained at two or more points (table Ж.1), of
    // the equivalent I-section of the bending checks (the plate keeps its
    // width, flange 2 of an I-beam with it its lateral stiffness), bounded by
    // the critical moment of the whole section with its plate.
    const std::vector<SectionPlate> plates =
        PhiBPlates(type, s, plateWidth, plateThickness, p, true, composedKind);
    const auto rule = [&](int compressed, double l, PhiBResult& record) {
        const double phiB =
            Fun_phi_b_composed(type, s, plateWidth, plateThickness, compressed == 1 ? 1.0 : -1.0, 0, l, l, l,
                               p, Ry, E, kSchemeBeam, kRestraintsEqualParts, 0, 0, record, composedKind);
        return BoundByUniformMoment(plates, p, compressed, l, Ry, E, phiB, record);
    };
    return ShortRule(rule, p, M, N, lef, l1, l2, mZero, out);
}

namespace {

// α = 8·(l·t/(h·b))²·(1 + 0.5·h·tw³/(b·t³)) of formula (Ж.3) for a flange
// b x t at the height h between the flanges' mid-planes, to two decimals.
double FlangeAlpha(double l, double h, double b, double t, double tw) {
    return RoundTo(8 * Square(l * t / (h * b)) * (1 + 0.5 * h * Cube(tw) / (b * Cube(t))), 2);
}

// α of formulas (Ж.2), (Ж.3) of a doubly symmetric section with flanges b x t.
// A simple beam without restraints takes the α of its ψ (the whole height,
// factors 4 and 1); a beam with restraints and a cantilever (table Ж.2
// takes the code's α, whatever the restraints setting holds) the code's.
double DoublySymmetricAlpha(bool welded, bool codeAlpha, double l, double b, double t, double hw, double tw,
                            double It, double Iy, double H) {
    double alpha;
    if (welded) {
        const double h = codeAlpha ? hw + t : hw + 2 * t;
        alpha = (codeAlpha ? 8.0 : 4.0) * Square(l * t / (h * b)) * (1 + 0.5 * h * Cube(tw) / (b * Cube(t)));
    } else {
        alpha = (codeAlpha ? 1.54 : 1.0) * (It / Iy) * Square(l / H);
    }
    return RoundTo(alpha, 2);
}

// ψ of tables Ж.1 and Ж.2. flange: the side of the load, 0 the side it
// comes from (of a simple beam the compressed flange, of a cantilever the
// tension flange: the tables' upper flange under a downward load), 1 the
// other side; centre: the load at the centre of the section, which the
// tables give for a simple beam without restraints only (ψ without the
// load-height terms); elsewhere it takes the value of side 0. welded: α is
// that of formula (Ж.3), else of (Ж.2). c1 receives C1 of the centre form,
// line the line of table Ж.2 that gave ψ of a cantilever.
// A beam with an unknown restraints code gives 0.
// ψ1 of restraints in the span (table Ж.1), its two formulas joined so that
// φ1, which goes as ψ1/α with the length, never rises with the step: at α =
// 40 the second formula starts 1.9 % above the first (5.144 against 5.05),
// and a step just beyond it gave more than a shorter one; from there ψ1 is
// not above 5.05·α/40 (the first formula's φ1 at α = 40), which it meets at
// α = 41.1.
double BracedPsi(double alpha) {
    const double psi = Fun_psi_braced(alpha);
    return alpha > 40 ? std::min(psi, 5.05 * alpha / 40) : psi;
}

double TablePsi(std::uint8_t scheme, std::uint8_t restraints, std::uint8_t load, int flange, bool centre,
                bool welded, double alpha, double& c1, int& line) {
    line = PhiBResult::kPsiNotTable2;
    if (scheme == kSchemeBeam) {
        if (restraints == kNoRestraints) {
            c1 = load == 0 ? 1.37 : 1.13;
            const double c2 = load == 0 ? 0.55 : 0.46;
            if (centre) return c1 * std::sqrt(0.95 * alpha + 5.78);
            const double root = std::sqrt(0.95 * alpha + 6.09 * c2 * c2 + 5.78);
            return flange == 0 ? c1 * (root - 2.47 * c2) : c1 * (root + 2.47 * c2);
        }
        if (restraints == kRestraintsEqualParts) return BracedPsi(alpha);
        if (restraints == kRestraintMidSpan) {
            // Table Ж.1, one restraint in mid-span; loads beyond the
            // offered ones count as a uniform load.
            const double psi0 = BracedPsi(alpha);
            if (load == 0) return 1.75 * psi0;
            if (load == 1) return flange == 0 ? 1.14 * psi0 : 1.6 * psi0;  // at the quarter point
            return flange == 0 ? 1.14 * psi0 : 1.3 * psi0;                 // uniform
        }
        return 0;
    }
    // Cantilever, table Ж.2 (printed for 4 <= α <= 28, the tip load also
    // for 28 < α <= 100): a load at the tip on the upper flange gives the
    // smaller ψ, one on the lower flange the larger. The upper flange's
    // 1 + 0.16α is not extrapolated below α = 4; below it a line that meets
    // it without a step and stays under elastic buckling takes over. Welded
    // sections (α of (Ж.3)): 0.7 + 0.2α, up to α = 7.5 where the two lines
    // meet, since 1 + 0.16α lies above elastic buckling there. Rolled
    // sections (α of (Ж.2)), whose table values lie well below it:
    // 0.68 + 0.24α, which meets 1 + 0.16α at α = 4.
    if (load == 0) {
        if (flange == 0) {
            if (alpha > 28) {
                line = PhiBResult::kPsiTip4Plus005;
                return 4 + 0.05 * alpha;
            }
            const double table = 1 + 0.16 * alpha;
            const double below = welded ? 0.7 + 0.2 * alpha : 0.68 + 0.24 * alpha;
            if (table <= below) {
                line = PhiBResult::kPsiTip1Plus016;
                return table;
            }
            line = welded ? PhiBResult::kPsiTip07Plus02 : PhiBResult::kPsiTip068Plus024;
            return below;
        }
        if (alpha <= 28) {
            line = PhiBResult::kPsiTip62Plus008;
            return 6.2 + 0.08 * alpha;
        }
        line = PhiBResult::kPsiTip7Plus005;
        return 7 + 0.05 * alpha;
    }
    line = PhiBResult::kPsiSpread142;
    return 1.42 * std::sqrt(alpha);
}

}  // namespace

double Fun_psi_largest(std::uint8_t scheme, std::uint8_t restraints, bool welded, double alpha) {
    double largest = 0;
    double c1 = 0;
    int line = 0;
    // The loads of either scheme: codes 0 to 2.
    for (std::uint8_t load = 0; load <= 2; ++load)
        for (const int flange : {0, 1})
            for (const bool centre : {false, true})
                largest = std::max(
                    largest, TablePsi(scheme, restraints, load, flange, centre, welded, alpha, c1, line));
    return largest;
}

double PhiBOfPhi1(double phi1) {
    return phi1 <= 0.85 ? phi1 : RoundTo(std::min(0.68 + 0.21 * phi1, 1.0), 3);
}

namespace {

// φb of a cantilever under a moment at its free end: a constant moment over
// its length. Clamped at the root against lateral bending, twist and
// warping and free at the tip, it buckles as half of a simply supported
// beam of lef = 2l in pure bending, whose elastic critical moment is
// closed: Mcr = π²E·Iy/lef²·(zj + √(zj² + Iw/Iy + lef²·G·It/(π²E·Iy))), with
// Iw = Ic·Ib·h²/(Ic + Ib) of the flanges' lateral second moments and zj the
// Wagner term of unequal flanges, zs − ∫z(x² + z²)dA/(2·Ix), z from the
// centroid toward the compressed flange (0 at equal flanges, where Mcr is
// (π/lef)·√(E·Iy·G·It)·√(1 + π²E·Iw/(G·It·lef²))). φ1 = Mcr/(Wc·Ry) and φb
// of φ1 as in п. Ж.1. G = 0.78·10⁵ MPa at E = 2.06·10⁵ (table Г.10).
double EndMomentPhiB(const SectionRecord& s, const SectionProps& p, int compressedFlange, double l, double Ry,
                     double E, double if1, double if2, PhiBResult& out) {
    constexpr double kPi = 3.14159265358979323846;
    const double h = s.hw + (s.t1 + s.t2) / 2;  // between the mid-planes of the flanges
    const bool first = compressedFlange == 1;
    // Heights above the centroid toward the compressed flange.
    const double d1 = p.y0 - s.t1 / 2;
    const double z1 = first ? d1 : -d1;
    const double z2 = first ? d1 - h : h - d1;
    const double zw = first ? p.y0 - (s.t1 + s.hw / 2) : s.t1 + s.hw / 2 - p.y0;
    const double ic = first ? if1 : if2;
    const double ib = first ? if2 : if1;
    const double hc = first ? z1 : z2;
    const double zs = hc - h * ib / (ic + ib);  // the shear centre
    const double iw = ic * ib * h * h / (ic + ib);
    // ∫z(x² + z²)dA of the three plates: a plate b x t at height z gives
    // b·t·(z³ + z·t²/4) + z·I, I its second moment about the web's axis.
    const auto wagner = [](double b, double t, double z, double i) {
        return b * t * (z * z * z + z * t * t / 4) + z * i;
    };
    const double integral = wagner(s.b1, s.t1, z1, if1) + wagner(s.tw, s.hw, zw, s.hw * Cube(s.tw) / 12) +
                            wagner(s.b2, s.t2, z2, if2);
    const double zj = zs - integral / (2 * p.Ix);
    const double G = E * 0.78 / 2.06;
    const double lef = 2 * l;
    const double pi2 = kPi * kPi;
    const double mcr = pi2 * E * p.Iy / (lef * lef) *
                       (zj + std::sqrt(zj * zj + iw / p.Iy + lef * lef * G * p.It / (pi2 * E * p.Iy)));
    const double wc = p.Ix / (first ? p.y0 : p.H - p.y0);
    const double phi1 = RoundTo(mcr / (wc * Ry), 3);
    out.RuleKind = PhiBResult::kEndMoment;
    out.Phi1 = phi1;
    out.Length = l;
    out.Height = h;
    out.Lef = lef;
    out.I1 = ic;
    out.I2 = ib;
    out.Zs = zs;
    out.Wagner = integral;
    out.Iw = iw;
    out.Zj = zj;
    out.G = G;
    out.It = p.It;
    out.Mcr = mcr;
    out.Wc = wc;
    return PhiBOfPhi1(phi1);
}

// The full rule; iL1, iL2 the lateral second moments of flange 1 and 2 when
// they are not those of their plates (a flange and a plate as one flange).
double PhiBOf(const SectionRecord& s, double M, double N, double lef, double l1, double l2,
              const SectionProps& p, double Ry, double E, std::uint8_t scheme, std::uint8_t restraints,
              std::uint8_t load, std::uint8_t loadFlange, PhiBResult& out, const double* iL1,
              const double* iL2, double span, std::uint8_t direction) {
    if (scheme == kSchemeBeam && restraints > kRestraintMidSpan) return 1.0;
    out = PhiBResult{};
    const CompressedFlange compressed = FindCompressedFlange(p, M, N, lef, l1, l2);
    const bool cantilever = scheme != kSchemeBeam;
    // One restraint in mid-span divides the span: without a given step the
    // compressed flange is free over half of the element (table Ж.1 gives
    // ψ of that half), whatever its effective length.
    const double spanLength = span > 0 ? span : lef;
    const bool halfSpan = !cantilever && restraints == kRestraintMidSpan && !compressed.typed;
    const double l = halfSpan ? spanLength / 2 : compressed.length;
    // By the sign of the moment the load acts downward where it sags a
    // simple beam (flange 1, the upper one, compressed) or hogs a cantilever
    // under transverse loads alone (flange 2 compressed), upward otherwise;
    // the caller may know the direction from elsewhere, or know that the
    // sign cannot tell it (then the load is taken on the side it comes
    // from). Applied on the side it comes from it destabilises: the tables'
    // load on the upper flange (of a simple beam the compressed flange, of a
    // cantilever the tension one) under a downward load. A load at the
    // centre of the section has no height above the shear centre; where a
    // table gives flange values only, it takes those of that side.
    const bool centre = loadFlange > 1;
    const int loaded = loadFlange == 0 ? 1 : 2;
    bool down = cantilever ? compressed.flange == 2 : compressed.flange == 1;
    if (direction == kDirectionDown) down = true;
    if (direction == kDirectionUp) down = false;
    if (direction == kDirectionUnknown && !centre) down = loaded == 1;
    const bool onItsSide = down ? loaded == 1 : loaded == 2;
    const int flange = centre || onItsSide ? 0 : 1;
    const bool welded = s.group < 0;
    const double if1 = iL1 ? *iL1 : s.t1 * Cube(s.b1) / 12;
    const double if2 = iL2 ? *iL2 : s.t2 * Cube(s.b2) / 12;
    double phiB;
    double c1 = 0;
    int line = PhiBResult::kPsiNotTable2;

    if (cantilever && load == kCantileverMoment) {
        phiB = EndMomentPhiB(s, p, compressed.flange, l, Ry, E, if1, if2, out);
    } else if (s.t1 == s.t2 && s.b1 == s.b2) {
        // Doubly symmetric section.
        const double alpha = DoublySymmetricAlpha(welded, cantilever || restraints != kNoRestraints, l, s.b1,
                                                  s.t1, s.hw, s.tw, p.It, p.Iy, p.H);
        const double psi = TablePsi(scheme, restraints, load, flange, centre, welded, alpha, c1, line);
        const double hPrime = welded ? p.H - s.t1 : p.H;
        const double phi1 = RoundTo(psi * (p.Iy / p.Ix) * Square(hPrime / l) * (E / Ry), 3);
        phiB = PhiBOfPhi1(phi1);
        out.RuleKind = PhiBResult::kDoublySymmetric;
        out.Psi = psi;
        out.Alpha = alpha;
        out.Phi1 = phi1;
        out.Height = hPrime;
        out.Length = l;
    } else {
        // Unequal flanges. Index 1 of the appendix (b1, I1, h1) is the more
        // developed flange and index 2 the less developed one, whichever of
        // them is flange 1 here and whichever is compressed: the section
        // turned over under the opposite moment is the same beam. I1 and I2
        // are the second moments of the flanges about the axis of symmetry
        // of the section (the web's axis), t·b³/12; the more developed
        // flange is the one of the larger of them (equal: of the larger area).
        const double a1 = s.b1 * s.t1;
        const double a2 = s.b2 * s.t2;
        const int larger = if1 > if2 || (if1 == if2 && a1 > a2) ? 1 : 2;
        const bool largerCompressed = compressed.flange == larger;
        const double bL = larger == 1 ? s.b1 : s.b2;
        const double bS = larger == 1 ? s.b2 : s.b1;
        const double tS = larger == 1 ? s.t2 : s.t1;
        const double iL = larger == 1 ? if1 : if2;
        const double iS = larger == 1 ? if2 : if1;
        const double t = (s.t1 + s.t2) / 2;
        const double h = s.hw + t;  // between the mid-planes of the flanges
        // The centroid from the mid-plane of flange 1 and of the compressed flange.
        const double d1 = p.y0 - s.t1 / 2;
        const double hc = compressed.flange == 1 ? d1 : h - d1;
        out.LargerCompressed = largerCompressed ? 1 : 0;
        out.I1 = iL;
        out.I2 = iS;
        out.Length = l;
        out.Height = h;

        if (!cantilever && restraints != kNoRestraints) {
            // Restraints in the span: table Ж.1 of a doubly symmetric beam
            // with α of the compressed flange; the lateral stiffness is that
            // of the section, or of the section with both flanges equal to
            // the smaller one when the smaller is compressed.
            // φ1 = ψ (Iy/Ix)(2 h hc/l²) E/Ry, (Ж.1) at equal flanges.
            const double bc = compressed.flange == 1 ? s.b1 : s.b2;
            const double tc = compressed.flange == 1 ? s.t1 : s.t2;
            const double alpha = FlangeAlpha(l, h, bc, tc, s.tw);
            const double psi = TablePsi(scheme, restraints, load, flange, centre, true, alpha, c1, line);
            const double iy = largerCompressed ? p.Iy : 2 * iS + s.hw * Cube(s.tw) / 12;
            const double phi1 = RoundTo(psi * (iy / p.Ix) * (2 * h * hc / (l * l)) * (E / Ry), 3);
            phiB = PhiBOfPhi1(phi1);
            out.RuleKind = PhiBResult::kRestrained;
            out.Psi = psi;
            out.Alpha = alpha;
            out.Phi1 = phi1;
            out.EqB = bc;
            out.EqT = tc;
            out.EqIy = iy;
            out.Hc = hc;
            out.Tw = s.tw;
        } else if (cantilever) {
            // A cantilever: the section S_min with both flanges equal to the
            // weaker flange and the same web by table Ж.2 as a doubly
            // symmetric one; its critical moment φ1,min·Ry·W_min over the
            // real modulus of the compressed flange gives φ1.
            const double hm = s.hw + tS;  // between the mid-planes of S_min
            const double ixm = s.tw * Cube(s.hw) / 12 + 2 * (bS * Cube(tS) / 12 + bS * tS * Square(hm / 2));
            const double iym = 2 * iS + s.hw * Cube(s.tw) / 12;
            const double wm = ixm / (hm / 2 + tS / 2);
            const double alpha = FlangeAlpha(l, hm, bS, tS, s.tw);
            const double psi = TablePsi(scheme, restraints, load, flange, centre, true, alpha, c1, line);
            const double phi1m = RoundTo(psi * (iym / ixm) * Square(hm / l) * (E / Ry), 3);
            const double wc = p.Ix / (compressed.flange == 1 ? p.y0 : p.H - p.y0);
            const double mcr = phi1m * Ry * wm;
            const double phi1 = RoundTo(mcr / (Ry * wc), 3);
            phiB = PhiBOfPhi1(phi1);
            out.RuleKind = PhiBResult::kCantilever;
            out.Psi = psi;
            out.Alpha = alpha;
            out.Phi1 = phi1;
            out.EqB = bS;
            out.EqT = tS;
            out.EqIy = iym;
            out.EqIx = ixm;
            out.EqHeight = hm;
            out.Height = hm;
            out.EqW = wm;
            out.Tw = s.tw;
            out.EqPhi1 = phi1m;
            out.Mcr = mcr;
            out.Wc = wc;
        } else {
            // A simple beam without restraints, п. Ж.3.
            const double n = iL / (iL + iS);
            const double hL = larger == 1 ? d1 : h - d1;
            const double hS = h - hL;
            const double beta = bL / h;
            const double B = (2 * n - 1) * (0.47 - 0.035 * beta * (1 + beta - 0.072 * beta * beta));
            const double c = (load == 0 ? 0.734 : 1.145) * B + n;
            // D rises by 1 from the compressed flange's mid-plane to the
            // other one's, linearly with the height of the load; a load at the
            // centre of the section takes the centroid's height hc/h below
            // the compressed flange.
            double D = largerCompressed ? c - 1 : -c;
            if (centre) {
                out.CentroidTerm = (largerCompressed ? hL : hS) / h;
                D += out.CentroidTerm;
            } else if (flange == 1) {
                D += 1;
            }
            const double K = load == 0 ? 3.265 : 2.247;
            // ψ at the length len, whose α and C grow with it.
            // C and its weighted term ev are kept for the report's line of ψ.
            auto psiAt = [&](double len, double& alphaOut, double& cOut, double& evOut) {
                alphaOut = FlangeAlpha(len, h, bL, t, s.tw);
                const double C = (1 - n) * (9.87 * n + 0.385 * (p.It / iS) * Square(len / h));
                const double e1 = (load == 0 ? 0.33 : 0.481) * C;
                const double e2 = (load == 0 ? 0.0826 : 0.1202) * alphaOut;
                double ev;
                if (n <= 0.9) {
                    ev = e1;
                } else if (n >= 1) {
                    ev = e2;
                } else {
                    ev = e1 + (n - 0.9) * (e2 - e1) / 0.1;
                }
                cOut = C;
                evOut = ev;
                return K * (D + std::sqrt(D * D + ev));
            };
            double alpha;
            double C;
            double ev;
            const double psiMono = psiAt(l, alpha, C, ev);
            const double shared = psiMono * (p.Iy / p.Ix) * (E / Ry) * 2 * h / (l * l);
            const double phi1 = RoundTo(shared * hL, 2);
            const double phi2Formula = RoundTo(shared * hS, 2);
            double phi2 = phi2Formula;

            // Table Ж.5: the less developed flange compressed takes φ2, reduced by
            // l/b2 with b2 its own width. Above l/b2 = 25 the rule is extrapolated:
            // the reduction is phased out without a step and without φ2 rising
            // with the length, φ2 not above the reduced φ2 of the same beam at
            // l/b2 = 25.
            if (!largerCompressed) {
                const double lb = l / bS;
                out.LengthToWidth = lb;
                out.Extrapolated = lb > 25 ? 1 : 0;
                if (n > 0.7 && lb >= 5 && lb <= 25) {
                    out.Reduction = 1.025 - 0.015 * lb;
                    phi2 = std::min(out.Reduction * phi2, 0.95);
                } else if (n > 0.7 && lb > 25) {
                    const double l25 = 25 * bS;
                    double alpha25;
                    double c25;
                    double ev25;
                    const double psi25 = psiAt(l25, alpha25, c25, ev25);
                    const double phi2At25 =
                        RoundTo(psi25 * (p.Iy / p.Ix) * (E / Ry) * 2 * h * hS / (l25 * l25), 2);
                    out.Phi2At25 = std::min((1.025 - 0.015 * 25) * phi2At25, 0.95);
                    phi2 = std::min(phi2, out.Phi2At25);
                }
                phiB = phi2 <= 0.85 ? phi2 : std::min(0.68 + 0.21 * phi2, 1.0);
            } else if (phi2 <= 0.85) {
                phiB = std::min(phi1, 1.0);
            } else {
                // φ1 (0.21 + 0.68 (n/φ1 + (1 - n)/φ2)) multiplied out, so that a
                // φ1 rounded to 0 divides nothing. With φ1 still elastic it
                // would lie above φ1, the elastic buckling of the compressed
                // flange: never above φ1 (continuous at φ2 = 0.85).
                phiB = std::min({0.21 * phi1 + 0.68 * n + 0.68 * (1 - n) * phi1 / phi2, phi1, 1.0});
            }
            out.RuleKind = PhiBResult::kMonosymmetric;
            out.PsiMono = psiMono;
            out.Alpha = alpha;
            out.NRatio = n;
            out.H1 = hL;
            out.H2 = hS;
            out.Phi1 = phi1;
            out.Phi2Formula = phi2Formula;
            out.Phi2 = phi2;
            out.TermB = D;
            out.TermC = ev;
            out.TermD = K;
            out.Delta = c;
            out.Beta = B;
            out.Mu = C;
            out.B1 = bL;
            out.It = p.It;
            out.AlphaT = t;
            out.Tw = s.tw;
        }
    }

    // A moment at the free end has no load height.
    out.CentreLoad = centre && out.RuleKind != PhiBResult::kEndMoment ? 1 : 0;
    out.C1 = centre && !cantilever && restraints == kNoRestraints ? c1 : 0;
    out.Side = centre        ? PhiBResult::kLoadAtCentre
               : flange == 0 ? PhiBResult::kLoadOnItsSide
                             : PhiBResult::kLoadOnFarSide;
    out.LoadUpward = down ? 0 : 1;
    out.Direction = direction;
    out.PsiLine = line;
    out.TableLoad = load;
    out.PhiB = phiB;

    // A restraint never makes a beam weaker: the beam with restraints in
    // its span against the same beam without them (the restrained rule of
    // unequal flanges takes the lateral stiffness of the smaller flange when
    // it is compressed, a step of its own), and restraints dividing the span
    // into parts of at most half of it against one restraint in mid-span.
    // Where the restrained item tells the load the free beam takes the same
    // load (in mid-span; a spread load), else («Любая», a load at the
    // quarter points, which the free beam's list lacks) the less favourable
    // of its loads.
    // Restraints dividing the span take part when they divide it at all
    // (parts of at most half of it): a step as long as the span leaves the
    // beam free, and «Любая» then includes a uniform moment over it, below
    // the free beam's rule of transverse loads. The element table keeps its
    // lengths to the mm: a step of half an odd span is kept half a mm over
    // or under it (7.315 m / 2 as 3658 mm), and the span itself within half
    // a mm, so a step within 0.5 + 0.25 mm of half the span halves it.
    constexpr double kHalfSpanRounding = 0.75;  // mm
    const bool divided =
        restraints != kRestraintsEqualParts || l <= spanLength / 2 * (1 + 1e-9) + kHalfSpanRounding;
    if (!cantilever && restraints != kNoRestraints && divided) {
        PhiBResult best = out;
        int from = 0;
        const auto lowest = [&](std::uint8_t items, std::initializer_list<std::uint8_t> loads,
                                PhiBResult& rec) {
            double low = 2;
            for (const std::uint8_t k : loads) {
                PhiBResult r;
                const double v = PhiBOf(s, M, N, spanLength, 0, 0, p, Ry, E, kSchemeBeam, items, k,
                                        loadFlange, r, iL1, iL2, spanLength, direction);
                if (v < low) {
                    low = v;
                    rec = r;
                }
            }
            return low;
        };
        PhiBResult free;
        double none;
        if (restraints == kRestraintMidSpan && load != 1)
            none = lowest(kNoRestraints, {static_cast<std::uint8_t>(load == 0 ? 0 : 1)}, free);
        else
            none = lowest(kNoRestraints, {0, 1}, free);
        if (none > phiB) {
            best = free;
            phiB = none;
            from = 1;
        }
        if (restraints == kRestraintsEqualParts) {
            PhiBResult mid;
            const double one = lowest(kRestraintMidSpan, {0, 1, 2}, mid);
            if (one > phiB) {
                best = mid;
                phiB = one;
                from = 2;
            }
        }
        if (from != 0) {
            out = best;
            out.WithoutRestraints = from;
        }
    }
    return phiB;
}

}  // namespace

double Fun_phi_b(int type, const SectionRecord& s, double M, double N, double lef, double l1, double l2,
                 const SectionProps& p, double Ry, double E, std::uint8_t scheme, std::uint8_t restraints,
                 std::uint8_t load, std::uint8_t loadFlange, PhiBResult& out, double span,
                 std::uint8_t direction) {
    if (type != 1) return 1.0;
    return PhiBOf(s, M, N, lef, l1, l2, p, Ry, E, scheme, restraints, load, loadFlange, out, nullptr, nullptr,
                  span, direction);
}

PhiBResult::LoadRule LoadRuleOf(const PhiBResult& load) {
    return {load.RuleKind, load.PsiLine, load.Side, load.LoadUpward, load.Alpha,    load.Psi,
            load.Height,   load.EqB,     load.EqT,  load.Tw,         load.EqHeight, load.EqPhi1,
            load.EqIy,     load.EqIx,    load.EqW,  load.Mcr,        load.Wc};
}

void SetLoadRule(const PhiBResult::LoadRule& q, PhiBResult& out) {
    out.RuleKind = q.RuleKind;
    out.PsiLine = q.PsiLine;
    out.Side = q.Side;
    out.LoadUpward = q.LoadUpward;
    out.Alpha = q.Alpha;
    out.Psi = q.Psi;
    out.Height = q.Height;
    out.EqB = q.EqB;
    out.EqT = q.EqT;
    out.Tw = q.Tw;
    out.EqHeight = q.EqHeight;
    out.EqPhi1 = q.EqPhi1;
    out.EqIy = q.EqIy;
    out.EqIx = q.EqIx;
    out.EqW = q.EqW;
    out.Mcr = q.Mcr;
    out.Wc = q.Wc;
}

double Fun_phi_b_end_moment(const PhiBResult& load, double share, PhiBResult& moment) {
    const double m = std::clamp(share, 0.0, 1.0);
    moment.MomentShare = m;
    moment.LoadPhi1 = load.Phi1;
    moment.Load = LoadRuleOf(load);
    moment.MomentPhi1 = moment.Phi1;
    // A φ1 of 0 is a resistance of 0, whatever the other.
    double phi1 = 0;
    if (load.Phi1 > 0 && moment.MomentPhi1 > 0)
        phi1 = RoundTo(1 / ((1 - m) / load.Phi1 + m / moment.MomentPhi1), 3);
    else if (m == 1)
        phi1 = moment.MomentPhi1;
    moment.Phi1 = phi1;
    moment.PhiB = PhiBOfPhi1(phi1);
    return moment.PhiB;
}

double Fun_phi_b_composed(int type, const SectionRecord& s, double plateWidth, double plateThickness,
                          double M, double N, double lef, double l1, double l2, const SectionProps& p,
                          double Ry, double E, std::uint8_t scheme, std::uint8_t restraints,
                          std::uint8_t load, std::uint8_t loadFlange, PhiBResult& out, int composedKind,
                          double span, std::uint8_t direction) {
    SectionRecord e = s;
    if (type == 1) {
        // Flange 2 and the plate become one flange of the plate's width; its
        // lateral second moment is that of the flange and the plate as they
        // are, not of a plate-wide equivalent.
        if (plateWidth > 0) {
            e.t2 = (s.b2 * s.t2 + plateWidth * plateThickness) / plateWidth;
            e.b2 = plateWidth;
            const double i1 = s.t1 * Cube(s.b1) / 12;
            const double i2 = s.t2 * Cube(s.b2) / 12 + plateThickness * Cube(plateWidth) / 12;
            return PhiBOf(e, M, N, lef, l1, l2, p, Ry, E, scheme, restraints, load, loadFlange, out, &i1, &i2,
                          span, direction);
        }
    } else if (type == 7) {
        e = TeeWithPlateAsISection(s, plateWidth, plateThickness, composedKind);
    }
    return Fun_phi_b(1, e, M, N, lef, l1, l2, p, Ry, E, scheme, restraints, load, loadFlange, out, span,
                     direction);
}

std::vector<SectionPlate> PhiBPlates(int type, const SectionRecord& s, double plateWidth,
                                     double plateThickness, const SectionProps& p, bool composed,
                                     int composedKind) {
    if (!composed) {
        SectionRecord e = s;
        e.hw = std::max(p.H - s.t1 - s.t2, s.hw);
        return IPlates(e);
    }
    if (type == 7) return IPlates(TeeWithPlateAsISection(s, plateWidth, plateThickness, composedKind));
    std::vector<SectionPlate> plates = IPlates(s);
    plates.push_back({plateWidth, plateThickness, s.t1 + s.hw + s.t2 + plateThickness / 2, 2});
    return plates;
}

}  // namespace checks
