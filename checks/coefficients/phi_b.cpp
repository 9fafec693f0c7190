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
};
CompressedFlange FindCompressedFlange(const SectionProps& p, double M, double N, double lef, double l1,
                                      double l2) {
    const double forces[6] = {N, 0, M, 0, 0, 0};
    double sigma[4];
    common::SigmaAtPoints(&p, forces, sigma);
    if (sigma[0] < sigma[2]) return {1, l1 == 0 ? lef : l1};
    return {2, l2 == 0 ? lef : l2};
}

}  // namespace

double Fun_psi_braced(double alpha) {
    if (alpha <= 40) return 2.25 + 0.07 * alpha;
    return 3.6 + 0.04 * alpha - 0.000035 * alpha * alpha;
}

double Fun_phi_b_simple(int type, const SectionRecord& s, double M, double N, double lef, double l1,
                        double l2, const SectionProps& p, double Ry, double E) {
    if (type != 1) return 1.0;
    const double l = FindCompressedFlange(p, M, N, lef, l1, l2).length;
    double alpha;
    if (s.group < 0) {
        // Welded section, formula (Ж.3).
        const double h = s.hw + s.t1;
        alpha = 8 * Square(l * s.t1 / (h * s.b1)) * (1 + 0.5 * h * Cube(s.tw) / (s.b1 * Cube(s.t1)));
    } else {
        // Rolled section, formula (Ж.2).
        alpha = 1.54 * (p.It / p.Iy) * Square(l / p.H);
    }
    alpha = RoundTo(alpha, 2);
    const double psi = RoundTo(Fun_psi_braced(alpha), 2);
    const double phi1 = RoundTo(psi * (p.Iy / p.Ix) * Square(p.H / l) * (E / Ry), 2);
    if (phi1 <= 0.85) return phi1;
    return RoundTo(std::min(0.68 + 0.21 * phi1, 1.0), 2);
}

double Fun_phi_b(int type, const SectionRecord& s, double M, double N, double lef, double l1, double l2,
                 const SectionProps& p, double Ry, double E, std::uint8_t scheme, std::uint8_t restraints,
                 std::uint8_t load, std::uint8_t loadFlange, PhiBResult& out) {
    if (type != 1) return 1.0;
    const CompressedFlange compressed = FindCompressedFlange(p, M, N, lef, l1, l2);
    const double l = compressed.length;
    const int flange = loadFlange > 1 ? 1 : loadFlange;  // the whole section counts as the lower flange
    const bool welded = s.group < 0;
    double phiB;

    if (s.t1 == s.t2 && s.b1 == s.b2) {
        // Doubly symmetric section.
        const double t = s.t1;
        const double b = s.b1;
        double alpha;
        if (welded) {
            const double h = restraints == 0 ? s.hw + 2 * t : s.hw + t;
            const double factor = restraints == 0 ? 4.0 : 8.0;
            alpha = factor * Square(l * t / (h * b)) * (1 + 0.5 * h * Cube(s.tw) / (b * Cube(t)));
        } else {
            alpha = (restraints == 0 ? 1.0 : 1.54) * (p.It / p.Iy) * Square(l / p.H);
        }
        alpha = RoundTo(alpha, 2);

        double psi;
        if (scheme == kSchemeBeam) {
            if (restraints == kNoRestraints) {
                const double c1 = load == 0 ? 1.37 : 1.13;
                const double c2 = load == 0 ? 0.55 : 0.46;
                const double root = std::sqrt(0.95 * alpha + 6.09 * c2 * c2 + 5.78);
                psi = flange == 0 ? c1 * (root - 2.47 * c2) : c1 * (root + 2.47 * c2);
            } else if (restraints == kRestraintsEqualParts) {
                psi = Fun_psi_braced(alpha);
            } else if (restraints == kRestraintMidSpan) {
                // Table Ж.1, one restraint in mid-span; loads beyond the
                // offered ones count as a uniform load.
                const double psi0 = Fun_psi_braced(alpha);
                if (load == 0) {
                    psi = 1.75 * psi0;
                } else if (load == 1) {
                    psi = flange == 0 ? 1.14 * psi0 : 1.6 * psi0;  // at the quarter point
                } else {
                    psi = flange == 0 ? 1.14 * psi0 : 1.3 * psi0;  // uniform
                }
            } else {
                return 1.0;
            }
        } else {
            // Cantilever, table Ж.2: a load at the tip on the upper flange
            // gives the smaller ψ, one on the lower flange the larger.
            if (load == 0) {
                if (flange == 0) {
                    psi = alpha <= 28 ? 1 + 0.16 * alpha : 4 + 0.05 * alpha;
                } else {
                    psi = alpha <= 28 ? 6.2 + 0.08 * alpha : 7 + 0.05 * alpha;
                }
            } else {
                psi = 1.42 * std::sqrt(alpha);
            }
        }

        const double hPrime = welded ? p.H - s.t1 : p.H;
        const double phi1 = RoundTo(psi * (p.Iy / p.Ix) * Square(hPrime / l) * (E / Ry), 3);
        phiB = phi1 <= 0.85 ? phi1 : RoundTo(std::min(0.68 + 0.21 * phi1, 1.0), 3);
        out.Psi = psi;
        out.Alpha = alpha;
        out.Phi1 = phi1;
        out.Height = hPrime;
        out.Length = l;
    } else {
        // Monosymmetric section (п. Ж.3). Index 1 of the appendix (b1, I1, h1)
        // is the more developed flange and index 2 the less developed one,
        // whichever of them is flange 1 here and whichever is compressed: the
        // section turned over under the opposite moment is the same beam.
        const double a1 = s.b1 * s.t1;
        const double a2 = s.b2 * s.t2;
        // Equal areas: the wider flange has the larger lateral stiffness.
        const int larger = a1 > a2 || (a1 == a2 && s.b1 > s.b2) ? 1 : 2;
        const double bL = larger == 1 ? s.b1 : s.b2;
        const double bS = larger == 1 ? s.b2 : s.b1;
        const double t = (s.t1 + s.t2) / 2;
        const double h = s.hw + t;  // between the mid-planes of the flanges
        const double alpha =
            RoundTo(8 * Square(l * t / (h * bL)) * (1 + 0.5 * h * Cube(s.tw) / (bL * Cube(t))), 2);
        const double if1 = Cube(s.b1) * s.t1 / 12 + s.b1 * s.t1 * Square(s.hw + s.t1) / 4;
        const double if2 = Cube(s.b2) * s.t2 / 12 + s.b2 * s.t2 * Square(s.hw + s.t2) / 4;
        const double iL = larger == 1 ? if1 : if2;
        const double iS = larger == 1 ? if2 : if1;
        const double n = iL / (iL + iS);
        double hL, hS;
        if (larger == 1) {
            hL = p.y0 - s.t1 / 2;
            hS = h - hL;
        } else {
            hS = p.y0 - s.t1 / 2;
            hL = h - hS;
        }
        const double beta = bL / h;
        const double B = (2 * n - 1) * (0.47 - 0.035 * beta * (1 + beta - 0.072 * beta * beta));
        const double C = (1 - n) * (9.87 * n + 0.385 * (p.It / iS) * Square(l / h));
        const double c = (load == 0 ? 0.734 : 1.145) * B + n;
        double D;
        if (compressed.flange == larger) {
            D = flange == 0 ? c - 1 : c;
        } else {
            D = flange == 0 ? -c : 1 - c;
        }
        const double e1 = (load == 0 ? 0.33 : 0.481) * C;
        const double e2 = (load == 0 ? 0.0826 : 0.1202) * alpha;
        const double K = load == 0 ? 3.265 : 2.247;
        double ev;
        if (n <= 0.9) {
            ev = e1;
        } else if (n >= 1) {
            ev = e2;
        } else {
            ev = e1 + (n - 0.9) * (e2 - e1) / 0.1;
        }
        const double psiMono = K * (D + std::sqrt(D * D + ev));
        const double shared = psiMono * (p.Iy / p.Ix) * (E / Ry) * 2 * h / (l * l);
        const double phi1 = RoundTo(shared * hL, 2);
        double phi2 = RoundTo(shared * hS, 2);

        // Table Ж.5: the less developed flange compressed takes φ2, reduced by
        // lef/b2 with b2 its own width.
        if (compressed.flange != larger) {
            const double lb = l / bS;
            if (n > 0.7 && lb >= 5 && lb <= 25) phi2 = std::min((1.025 - 0.015 * lb) * phi2, 0.95);
            phiB = phi2 <= 0.85 ? phi2 : std::min(0.68 + 0.21 * phi2, 1.0);
        } else if (phi2 <= 0.85) {
            phiB = std::min(phi1, 1.0);
        } else {
            // φ1 (0.21 + 0.68 (n/φ1 + (1 - n)/φ2)) multiplied out, so that a
            // φ1 rounded to 0 divides nothing.
            phiB = std::min(0.21 * phi1 + 0.68 * n + 0.68 * (1 - n) * phi1 / phi2, 1.0);
        }
        out.PsiMono = psiMono;
        out.Alpha = alpha;
        out.NRatio = n;
        out.H1 = hL;
        out.H2 = hS;
        out.Phi1 = phi1;
        out.Phi2 = phi2;
        out.Height = h;
        out.Length = l;
    }

    out.PhiB = phiB;
    return phiB;
}

double Fun_phi_b_composed(int type, const SectionRecord& s, double plateWidth, double plateThickness,
                          double M, double N, double lef, double l1, double l2, const SectionProps& p,
                          double Ry, double E, std::uint8_t scheme, std::uint8_t restraints,
                          std::uint8_t load, std::uint8_t loadFlange, PhiBResult& out, int composedKind) {
    SectionRecord e = s;
    if (type == 1) {
        // Flange 2 and the plate become one flange of the plate's width.
        if (plateWidth > 0) {
            e.t2 = (s.b2 * s.t2 + plateWidth * plateThickness) / plateWidth;
            e.b2 = plateWidth;
        }
    } else if (type == 7) {
        e = TeeWithPlateAsISection(s, plateWidth, plateThickness, composedKind);
    }
    return Fun_phi_b(1, e, M, N, lef, l1, l2, p, Ry, E, scheme, restraints, load, loadFlange, out);
}

}  // namespace checks
