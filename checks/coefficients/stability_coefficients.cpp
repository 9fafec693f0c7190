#include "checks/coefficients/stability_coefficients.h"

#include <algorithm>
#include <cmath>

#include "checks/coefficients/plastic_coefficients.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"

namespace checks {

using common::Interpolate;
using common::RoundTo;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

struct BucklingCurve {
    double alpha;
    double beta;
    double boundFrom;  // λ̄ above which φ is at most 7.6/λ̄²
};
// Table 7 and formula (8) of СП 16.13330.2017.
constexpr BucklingCurve kCurveA{0.03, 0.06, 3.8};
constexpr BucklingCurve kCurveB{0.04, 0.09, 4.4};
constexpr BucklingCurve kCurveC{0.04, 0.14, 5.8};

const BucklingCurve& CurveOf(int type, int plane) {
    switch (type) {
        case 2:
        case 3:
        case 4:
            return kCurveA;
        case 5:
            return kCurveB;
        case 1:
            return plane == 0 ? kCurveB : kCurveC;
        default:
            return kCurveC;
    }
}

// Table Д.3: φe by λ̄ (rows) and m_ef (columns).
constexpr int kPhiERows = 21;
constexpr int kPhiECols = 26;
constexpr double kPhiELambda[kPhiERows] = {0.5, 1,   1.5, 2, 2.5, 3,  3.5, 4,  4.5, 5, 5.5,
                                           6,   6.5, 7,   8, 9,   10, 11,  12, 13,  14};
constexpr double kPhiEMef[kPhiECols] = {0.1, 0.25, 0.5, 0.75, 1,   1.25, 1.5, 1.75, 2,  2.5, 3,  3.5, 4,
                                        4.5, 5,    5.5, 6,    6.5, 7,    8,   9,    10, 12,  14, 17,  20};
// clang-format off
constexpr double kPhiETable[kPhiERows * kPhiECols] = {
    // λ̄ = 0.5
    0.967, 0.922, 0.850, 0.782, 0.722, 0.669, 0.620, 0.577, 0.538, 0.469, 0.417, 0.370, 0.337,
    0.307, 0.280, 0.260, 0.237, 0.222, 0.210, 0.183, 0.164, 0.150, 0.125, 0.106, 0.090, 0.077,
    // λ̄ = 1
    0.925, 0.854, 0.778, 0.711, 0.653, 0.600, 0.563, 0.520, 0.484, 0.427, 0.382, 0.341, 0.307,
    0.283, 0.259, 0.240, 0.225, 0.209, 0.196, 0.175, 0.157, 0.142, 0.121, 0.103, 0.086, 0.074,
    // λ̄ = 1.5
    0.875, 0.804, 0.716, 0.647, 0.593, 0.548, 0.507, 0.470, 0.439, 0.388, 0.347, 0.312, 0.283,
    0.262, 0.240, 0.223, 0.207, 0.195, 0.182, 0.163, 0.148, 0.134, 0.114, 0.099, 0.082, 0.070,
    // λ̄ = 2
    0.813, 0.742, 0.653, 0.587, 0.536, 0.496, 0.457, 0.425, 0.397, 0.352, 0.315, 0.286, 0.260,
    0.240, 0.222, 0.206, 0.193, 0.182, 0.170, 0.153, 0.138, 0.125, 0.107, 0.094, 0.079, 0.067,
    // λ̄ = 2.5
    0.742, 0.672, 0.587, 0.526, 0.480, 0.442, 0.410, 0.383, 0.357, 0.317, 0.287, 0.262, 0.238,
    0.220, 0.204, 0.190, 0.178, 0.168, 0.158, 0.144, 0.130, 0.118, 0.101, 0.090, 0.076, 0.065,
    // λ̄ = 3
    0.667, 0.597, 0.520, 0.465, 0.425, 0.395, 0.365, 0.342, 0.320, 0.287, 0.260, 0.238, 0.217,
    0.202, 0.187, 0.175, 0.166, 0.156, 0.147, 0.135, 0.123, 0.112, 0.097, 0.086, 0.073, 0.063,
    // λ̄ = 3.5
    0.587, 0.522, 0.455, 0.408, 0.375, 0.350, 0.325, 0.303, 0.287, 0.258, 0.233, 0.216, 0.198,
    0.183, 0.172, 0.162, 0.153, 0.145, 0.137, 0.125, 0.115, 0.106, 0.092, 0.082, 0.069, 0.060,
    // λ̄ = 4
    0.505, 0.447, 0.394, 0.356, 0.330, 0.309, 0.289, 0.270, 0.256, 0.232, 0.212, 0.197, 0.181,
    0.168, 0.158, 0.149, 0.140, 0.135, 0.127, 0.118, 0.108, 0.098, 0.088, 0.078, 0.066, 0.057,
    // λ̄ = 4.5
    0.418, 0.382, 0.342, 0.310, 0.288, 0.272, 0.257, 0.242, 0.229, 0.208, 0.192, 0.178, 0.165,
    0.155, 0.146, 0.137, 0.130, 0.125, 0.118, 0.110, 0.101, 0.093, 0.083, 0.075, 0.064, 0.055,
    // λ̄ = 5
    0.354, 0.326, 0.295, 0.273, 0.253, 0.239, 0.225, 0.215, 0.205, 0.188, 0.175, 0.162, 0.150,
    0.143, 0.135, 0.126, 0.120, 0.117, 0.111, 0.103, 0.095, 0.088, 0.079, 0.072, 0.062, 0.053,
    // λ̄ = 5.5
    0.302, 0.280, 0.256, 0.240, 0.224, 0.212, 0.200, 0.192, 0.184, 0.170, 0.158, 0.148, 0.138,
    0.132, 0.124, 0.117, 0.112, 0.108, 0.104, 0.095, 0.089, 0.084, 0.075, 0.069, 0.060, 0.051,
    // λ̄ = 6
    0.258, 0.244, 0.223, 0.210, 0.198, 0.190, 0.178, 0.172, 0.166, 0.153, 0.145, 0.137, 0.128,
    0.120, 0.115, 0.109, 0.104, 0.100, 0.096, 0.089, 0.084, 0.079, 0.072, 0.066, 0.057, 0.049,
    // λ̄ = 6.5
    0.223, 0.213, 0.196, 0.185, 0.176, 0.170, 0.160, 0.155, 0.149, 0.140, 0.132, 0.125, 0.117,
    0.112, 0.106, 0.101, 0.097, 0.094, 0.089, 0.083, 0.080, 0.074, 0.068, 0.062, 0.054, 0.047,
    // λ̄ = 7
    0.194, 0.186, 0.173, 0.163, 0.157, 0.152, 0.145, 0.141, 0.136, 0.127, 0.121, 0.115, 0.108,
    0.102, 0.098, 0.094, 0.091, 0.087, 0.083, 0.078, 0.074, 0.070, 0.064, 0.059, 0.052, 0.045,
    // λ̄ = 8
    0.152, 0.146, 0.138, 0.133, 0.128, 0.121, 0.117, 0.115, 0.113, 0.106, 0.100, 0.095, 0.091,
    0.087, 0.083, 0.081, 0.078, 0.076, 0.074, 0.068, 0.065, 0.062, 0.057, 0.053, 0.047, 0.041,
    // λ̄ = 9
    0.122, 0.117, 0.112, 0.107, 0.103, 0.100, 0.098, 0.096, 0.093, 0.088, 0.085, 0.082, 0.079,
    0.075, 0.072, 0.069, 0.066, 0.065, 0.064, 0.061, 0.058, 0.055, 0.051, 0.048, 0.043, 0.038,
    // λ̄ = 10
    0.100, 0.097, 0.093, 0.091, 0.090, 0.085, 0.081, 0.080, 0.079, 0.075, 0.072, 0.070, 0.069,
    0.065, 0.062, 0.060, 0.059, 0.058, 0.057, 0.055, 0.052, 0.049, 0.046, 0.043, 0.039, 0.035,
    // λ̄ = 11
    0.083, 0.079, 0.077, 0.076, 0.075, 0.073, 0.071, 0.069, 0.068, 0.063, 0.062, 0.061, 0.060,
    0.057, 0.055, 0.053, 0.052, 0.051, 0.050, 0.048, 0.046, 0.044, 0.040, 0.038, 0.035, 0.032,
    // λ̄ = 12
    0.069, 0.067, 0.064, 0.063, 0.062, 0.060, 0.059, 0.059, 0.058, 0.055, 0.054, 0.053, 0.052,
    0.051, 0.050, 0.049, 0.048, 0.047, 0.046, 0.044, 0.042, 0.040, 0.037, 0.035, 0.032, 0.029,
    // λ̄ = 13
    0.062, 0.061, 0.054, 0.053, 0.052, 0.051, 0.051, 0.050, 0.049, 0.049, 0.048, 0.048, 0.047,
    0.045, 0.044, 0.043, 0.042, 0.041, 0.041, 0.039, 0.038, 0.037, 0.035, 0.033, 0.030, 0.027,
    // λ̄ = 14
    0.052, 0.049, 0.049, 0.048, 0.048, 0.047, 0.047, 0.046, 0.045, 0.044, 0.043, 0.043, 0.042,
    0.041, 0.040, 0.040, 0.039, 0.039, 0.038, 0.037, 0.036, 0.036, 0.034, 0.032, 0.029, 0.026,
};
// clang-format on

// Table Д.2: η at three area ratios, interpolated between them and held at the ends.
double AtRatios(const double (&keys)[3], const double (&values)[3], double r) {
    return Interpolate(keys, values, r, 3);
}

constexpr double kRatiosAC[3] = {0.25, 0.5, 1};
constexpr double kRatiosB[3] = {0.5, 1, 2};

// I-sections and tubes in the plane of the web.
double FamilyA(double r, double lb, double m) {
    double v[3];
    if (lb <= 5 && m <= 5) {
        v[0] = 1.45 - 0.05 * m - 0.01 * (5 - m) * lb;
        v[1] = 1.75 - 0.1 * m - 0.02 * (5 - m) * lb;
        v[2] = 1.9 - 0.1 * m - 0.02 * (6 - m) * lb;
    } else if (lb <= 5) {
        v[0] = 1.2;
        v[1] = 1.25;
        v[2] = 1.4 - 0.02 * lb;
    } else {
        v[0] = 1.2;
        v[1] = 1.25;
        v[2] = 1.3;
    }
    return AtRatios(kRatiosAC, v, r);
}

// I-sections with unequal flanges (the smaller flange half the larger).
double FamilyB(double r, double lb, double m) {
    double v[3];
    if (lb <= 5 && m <= 5) {
        v[0] = 1.4;
        v[1] = 1.6 - 0.01 * (5 - m) * lb;
        v[2] = 1.8 - 0.02 * (5 - m) * lb;
    } else if (m <= 5) {
        v[0] = 1.4;
        v[1] = 1.35 + 0.05 * m;
        v[2] = 1.3 + 0.1 * m;
    } else {
        v[0] = 1.4;
        v[1] = 1.6;
        v[2] = 1.8;
    }
    return AtRatios(kRatiosB, v, r);
}

// I-sections in the plane of the flanges.
double FamilyC(double r, double lb, double m) {
    double v[3];
    if (lb <= 5 && m <= 5) {
        v[0] = 0.75 + 0.05 * m + 0.01 * (5 - m) * lb;
        v[1] = 0.5 + 0.1 * m + 0.02 * (5 - m) * lb;
        v[2] = 0.25 + 0.15 * m + 0.03 * (5 - m) * lb;
    } else {
        v[0] = v[1] = v[2] = 1;
    }
    return AtRatios(kRatiosAC, v, r);
}

}  // namespace

double Fun_phi(int type, double lambdaBar, int plane) {
    if (lambdaBar < 0.4) return 1.0;
    const BucklingCurve& curve = CurveOf(type, plane);
    const double l2 = lambdaBar * lambdaBar;
    const double delta = 9.87 * (1 - curve.alpha + curve.beta * lambdaBar) + l2;
    double phi = 0.5 * (delta - std::sqrt(delta * delta - 39.48 * l2)) / l2;
    if (lambdaBar > curve.boundFrom) phi = std::min(phi, 7.6 / l2);
    // Formula (8) gives slightly more than 1 near λ̄ = 0.4; table Д.1 prints 1.000.
    return std::min(phi, 1.0);
}

double Fun_Q_fic(double E, double Ry, double N, double phi) {
    return 7.15e-6 * (2330 - E / Ry) * std::fabs(N) / phi;
}

double Fun_phi_e_tab(double lambdaBar, double mEf, double phi) {
    auto tabled = [&](double m) {
        const double fromTable = Interpolate2D(kPhiETable, kPhiERows, kPhiECols, kPhiELambda, kPhiEMef,
                                               std::min(m, 20.0), std::min(lambdaBar, 14.0));
        return std::min(fromTable, phi);
    };
    // Below the first column (m_ef = 0.1) φe runs linearly to φ of the
    // centrally compressed member at m_ef = 0: a vanishing moment gives the
    // stability of п. 7.1.3, not a step below it.
    const double first = kPhiEMef[0];
    if (mEf < first) return phi + (tabled(first) - phi) * std::max(mEf, 0.0) / first;
    return tabled(mEf);
}

double Fun_eta_box(double A1, double A2, double lambdaBar, double m) {
    return FamilyA(A1 / A2, lambdaBar, m);
}

double Fun_eta_I_flanges(double r, double lambdaBar, double m) {
    return FamilyC(r, lambdaBar, m);
}

double Fun_eta_round(double lambdaBar, double m) {
    if (lambdaBar <= 5 && m <= 5) return 1.35 - 0.05 * m - 0.01 * (5 - m) * lambdaBar;
    return 1.1;
}

double Fun_eta_I(double Af1, double Af2, double Aw, double lambdaBar, double m) {
    const double r = std::max(Af1, Af2) / Aw;
    const double etaA = FamilyA(r, lambdaBar, m);
    if (Af1 == Af2) return etaA;
    const double etaB = FamilyB(r, lambdaBar, m);
    // Linear in Af,min/Af,max through q = 1 (family A) and q = 0.5 (family
    // B). Table Д.2 ends at 0.5: a smaller ratio takes η at 0.5, never an
    // extrapolation (a smaller η would give a smaller m_ef and a larger φe).
    const double q = std::max(std::min(Af1, Af2) / std::max(Af1, Af2), 0.5);
    return etaA + (1 - q) * (etaB - etaA) / 0.5;
}

double Fun_eta(int type, const SectionRecord& s, double lambdaBar, double m, int plane) {
    const double af1 = s.b1 * s.t1;
    const double af2 = s.b2 * s.t2;
    const double aw = s.hw * s.tw;
    switch (type) {
        case 1:
            if (plane == 0) return Fun_eta_I(af1, af2, aw, lambdaBar, m);
            return Fun_eta_I_flanges(aw / (af1 + af2), lambdaBar, m);
        case 2:
            // One wall over the two walls perpendicular to it.
            return FamilyA(0.5, lambdaBar, m);
        case 3:
            // hw the height, tw the width, b1 = t1 the wall.
            if (plane == 0) return Fun_eta_box(s.tw * s.b1, 2 * s.hw * s.t1, lambdaBar, m);
            return Fun_eta_box(s.hw * s.t1, 2 * s.tw * s.b1, lambdaBar, m);
        case 4:
            return Fun_eta_round(lambdaBar, m);
        default:
            return 1.0;
    }
}

double Fun_eta_composed(int type, const SectionRecord& s, double lambdaBar, double m, int plane,
                        double plateWidth, double plateThickness, int composedKind) {
    const double plate = plateWidth * plateThickness;
    if (type == 1 && composedKind >= 0) {
        const double af1 = s.b1 * s.t1;
        const double af2 = s.b2 * s.t2 + plate;
        const double aw = s.hw * s.tw;
        if (plane == 0) return Fun_eta_I(af1, af2, aw, lambdaBar, m);
        return Fun_eta_I_flanges(aw / (af1 + af2), lambdaBar, m);
    }
    if (type == 7) return Fun_eta_I(s.b1 * s.t1, plate, s.hw * s.tw, lambdaBar, m);
    return Fun_eta(type, s, lambdaBar, m, plane);
}

int Fun_phi_e(int type, const SectionRecord& s, double M, double N, int plane, double lef,
              const SectionProps& p, double Ry, double E, std::array<double, 2>& out, PhiETerms* terms,
              int curveType) {
    const double second = plane == 0 ? p.Ix : p.Iy;
    if (second == 0 || p.A == 0) {
        // A section without area or second moment cannot be checked: the
        // error is shown and φe = 0 makes the stability check fail.
        platform::MessageBox("Программная ошибка. Izz = 0 или Ar = 0", " ",
                             platform::kMbOk | platform::kMbIconError);
        out = {0.0, 0.0};
        return 1;
    }
    const double forces[6] = {N, 0, plane == 0 ? M : 0, 0, plane == 0 ? 0 : M, 0};
    double sigma[4];
    common::SigmaAtPoints(&p, forces, sigma);
    double W;
    if (plane == 0) {
        // Section modulus of the more compressed fibre.
        W = sigma[0] < sigma[2] ? p.Ix / p.y0 : p.Ix / (p.H - p.y0);
    } else {
        W = 2 * p.Iy / p.B;
    }
    const double n = std::max(std::fabs(N), 0.01);
    const double m = RoundTo(std::fabs(M / n) * p.A / W, 3);
    const double i = std::sqrt(second / p.A);
    const double lambda = lef / i;
    const double lambdaBar = RoundTo(lambda * std::sqrt(Ry / E), 3);
    const double eta = Fun_eta(type, s, lambdaBar, m, plane);
    const double mEf = eta * m;
    const double phi = Fun_phi(curveType > 0 ? curveType : type, lambdaBar, plane);
    out = {mEf, Fun_phi_e_tab(lambdaBar, mEf, phi)};
    if (terms != nullptr) *terms = PhiETerms{m, eta, mEf, lambdaBar, out[1]};
    return 0;
}

SectionRecord EquivalentSectionKeepingPlateThickness(int type, const SectionRecord& s, double plateWidth,
                                                     double plateThickness, int composedKind) {
    SectionRecord e = s;
    if (type == 1) {
        // Flange 2 and the plate become one flange of the plate's thickness.
        if (plateThickness > 0) {
            e.b2 = (s.t2 * s.b2 + plateWidth * plateThickness) / plateThickness;
            e.t2 = plateThickness;
        }
    } else if (type == 7) {
        e = TeeWithPlateAsISection(s, plateWidth, plateThickness, composedKind);
    }
    return e;
}

SectionRecord TeeWithPlateAsISection(const SectionRecord& s, double plateWidth, double plateThickness,
                                     int composedKind) {
    SectionRecord e = s;
    if (composedKind == 1) {
        // Plate on top: the tee's flange becomes flange 2, the plate flange 1.
        e.b2 = s.b1;
        e.t2 = s.t1;
        e.b1 = plateWidth;
        e.t1 = plateThickness;
    } else {
        e.b2 = plateWidth;
        e.t2 = plateThickness;
    }
    return e;
}

int Fun_phi_e_composed(int type, const SectionRecord& s, double plateWidth, double plateThickness, double M,
                       double N, int plane, double lef, const SectionProps& p, double Ry, double E,
                       std::array<double, 2>& out, int composedKind) {
    const SectionRecord e =
        EquivalentSectionKeepingPlateThickness(type, s, plateWidth, plateThickness, composedKind);
    return Fun_phi_e(1, e, M, N, plane, lef, p, Ry, E, out);
}

double Fun_alpha_c(double mx) {
    return mx <= 1 ? 0.7 : 0.65 + 0.05 * mx;
}

double Fun_beta_c(double lambdaY, double lambdaC, double phiY, double phiC) {
    if (lambdaY <= lambdaC) return 1.0;
    return std::sqrt(phiC / phiY);
}

void Fun_c(int type, const SectionRecord& s, double M, double N, double lef, double l1, double l2,
           const SectionProps& p, double Ry, double E, std::array<double, 3>& out, double phiB,
           CTerms* terms) {
    if (type != 1) {
        out = {1.0, 1.0, 1.0};
        return;
    }
    // φc: curve c at λ̄c = 3.14 (table 21).
    const double phiC = Fun_phi(1, 3.141592653589793, 1);
    const double lambdaC = 3.14;
    // h of formula (114): the distance between the flanges' mid-planes.
    const double hf = s.hw + (s.t1 + s.t2) / 2;

    const double forces[6] = {N, 0, M, 0, 0, 0};
    double sigma[4];
    common::SigmaAtPoints(&p, forces, sigma);
    double W;
    double l;
    if (sigma[0] < sigma[2]) {
        W = p.Ix / p.y0;
        l = l1 == 0 ? lef : l1;
    } else {
        W = p.Ix / (p.H - p.y0);
        l = l2 == 0 ? lef : l2;
    }
    // mx and c stay unrounded: near N = 0, where mx is large and c small,
    // a rounded c would move N/(c φy A Ry γc) by a factor of several.
    const double n = std::max(std::fabs(N), 0.01);
    const double e = std::fabs(M / n);
    const double mx = e * p.A / W;

    const double iy = std::sqrt(p.Iy / p.A);
    const double root = std::sqrt(Ry / E);
    const double lambdaY = RoundTo(root * lef / iy, 3);
    const double lambdaYRestrained = l / iy;
    const double lambdaBarYRestrained = RoundTo(root * lambdaYRestrained, 3);

    const double phiY = RoundTo(Fun_phi(1, lambdaY, 1), 3);
    const double beta = Fun_beta_c(lambdaY, lambdaC, phiY, phiC);
    out[0] = phiB;
    out[1] = phiY;

    // c at mx >= 10 (formula (113)); φb = 0 is the limit of a beam that has
    // no lateral-torsional resistance: c -> 0.
    auto cLarge = [&](double m) { return phiB > 0 ? 1.0 / (1.0 + m * phiY / phiB) : 0.0; };
    double c;
    CTerms t;
    if (mx <= 5) {
        c = beta / (1 + Fun_alpha_c(mx) * mx);
        t.alpha = Fun_alpha_c(mx);
    } else if (mx >= 10) {
        c = cLarge(mx);
        t.form = 2;
    } else {
        // 5 < mx < 10: linear between the two formulas (п. 9.2.5).
        const double c5 = beta / (1 + 5 * Fun_alpha_c(5));
        const double c10 = cLarge(10);
        c = (0.2 * mx - 1) * c10 + (2 - 0.2 * mx) * c5;
        t.form = 1;
        t.alpha = Fun_alpha_c(5);
        t.c5 = c5;
        t.c10 = c10;
    }

    // Upper bound c_max (formula (114)), in force beyond λ̄y = 3.14 of the
    // compressed flange's free length, and wherever β of table 21 exceeds 1
    // (λ̄y of lef beyond λ̄c): there c = β/(1 + α·mx) would pass 1 as the
    // moment vanishes, and (111) would ask less of the member than (7) of
    // its central compression; c_max is 1 at e = 0 (δ < 1).
    const double rho = (p.Ix + p.Iy) / (p.A * hf * hf);
    // It = 0.43 Σ b t³ of the section's plates, each flange its own.
    const double itPlates =
        0.43 * (s.b1 * s.t1 * s.t1 * s.t1 + s.b2 * s.t2 * s.t2 * s.t2 + s.hw * s.tw * s.tw * s.tw);
    const double mu = 2 + 0.156 * itPlates * lambdaYRestrained * lambdaYRestrained / (p.A * hf * hf);
    const double delta = 4 * rho / mu;
    const double eh = e / hf;
    const double cMax = 2 / (1 + delta + std::sqrt((1 - delta) * (1 - delta) + 16 / mu * eh * eh));
    t.cFormula = c;
    t.betaAboveOne = lambdaY > lambdaC;
    if (lambdaBarYRestrained > 3.14 || t.betaAboveOne) {
        t.capped = cMax < c;
        c = std::min(c, cMax);
    }
    if (terms != nullptr) {
        t.mx = mx;
        t.beta = beta;
        t.phiB = phiB;
        t.phiY = phiY;
        t.cMax = cMax;
        t.c = c;
        t.rho = rho;
        t.mu = mu;
        t.deltaMax = delta;
        t.e = e;
        t.h = hf;
        t.It = itPlates;
        t.lambdaY = lambdaYRestrained;
        t.lambdaBarY = lambdaBarYRestrained;
        t.lambdaBarYOfLef = lambdaY;
        t.A = p.A;
        t.Ix = p.Ix;
        t.Iy = p.Iy;
        *terms = t;
    }

    // No floor: with φb > 0 c stays above 0, and N/c stays finite (for
    // mx >= 10 it is N + |M| A φy/(Wc φb)).
    out[2] = c;
}

void Fun_c_composed(int type, const SectionRecord& s, double plateWidth, double plateThickness, double M,
                    double N, double lef, double l1, double l2, const SectionProps& p, double Ry, double E,
                    std::array<double, 3>& out, double phiB, int composedKind) {
    const SectionRecord e =
        EquivalentSectionKeepingPlateThickness(type, s, plateWidth, plateThickness, composedKind);
    Fun_c(1, e, M, N, lef, l1, l2, p, Ry, E, out, phiB);
}

}  // namespace checks
