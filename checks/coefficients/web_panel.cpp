#include "checks/coefficients/web_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/coefficients/plastic_coefficients.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"

namespace checks {

using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

// Table 12: c_cr by δ.
constexpr double kDeltaKeys[] = {0.8, 1, 2, 4, 6, 10, 30};
constexpr double kCcr[] = {30.0, 31.5, 33.3, 34.6, 34.8, 35.1, 35.5};

// Table 13: c1 by ρ = 1.04 l_ef/h_ef (rows) and a/h_ef (columns).
constexpr double kRhoKeys[] = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4};
constexpr double kC1Ratio[] = {0.5, 0.6, 0.67, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2};
constexpr double kC1[] = {
    56.7, 46.6, 41.8, 34.9, 28.5, 24.5, 21.7, 19.5, 17.7, 16.2,  //
    38.9, 31.3, 27.9, 23,   18.6, 16.2, 14.6, 13.6, 12.7, 12,    //
    33.9, 26.7, 23.5, 19.2, 15.4, 13.3, 12.1, 11.3, 10.7, 10.2,  //
    30.6, 24.9, 20.3, 16.2, 12.9, 11.1, 10,   9.4,  9,    8.7,   //
    28.9, 21.6, 18.5, 14.5, 11.3, 9.6,  8.7,  8.1,  7.8,  7.6,   //
    28,   20.6, 17.4, 13.4, 10.2, 8.6,  7.7,  7.2,  6.9,  6.7,   //
    27.4, 20,   16.8, 12.7, 9.5,  7.9,  7,    6.6,  6.3,  6.1,   //
};

// Table 14: c2 by δ (rows) and a/h_ef (columns).
constexpr double kC2Delta[] = {1, 2, 4, 6, 10, 30};
constexpr double kC2Ratio[] = {0.5, 0.6, 0.67, 0.8, 1, 1.2, 1.4, 1.6};
constexpr double kC2[] = {
    1.56, 1.56, 1.56, 1.56, 1.56, 1.56, 1.56, 1.56,  //
    1.64, 1.64, 1.64, 1.67, 1.76, 1.82, 1.84, 1.85,  //
    1.66, 1.67, 1.69, 1.75, 1.88, 2.01, 2.09, 2.12,  //
    1.67, 1.68, 1.7,  1.77, 1.92, 2.08, 2.19, 2.26,  //
    1.68, 1.69, 1.71, 1.78, 1.96, 2.14, 2.28, 2.38,  //
    1.68, 1.7,  1.72, 1.8,  1.99, 2.2,  2.38, 2.52,  //
};

double Cube(double x) {
    return x * x * x;
}

// Effective web height by the stress ratio α of the two web edges (п. 8.5.2):
// 2 hw/α for 1.4 <= α <= 4 and hw otherwise, but never less than twice the
// compressed part h_c = hw/α (all of the web at α <= 1). Below α = 1.4 the
// compressed part is more than 71 % of the web, and a web compressed over
// more of its height buckles at a lower stress: σcr of a web in pure bending
// would double as the tension flange grows past α = 1.4. `hwRule` is the
// height the rule doubles, `hw` the web's own.
double EffectiveHeight(double hwRule, double hw, double alpha) {
    const double rule = (alpha >= 1.4 && alpha <= 4) ? 2 * hwRule / alpha : hw;
    const double compressed = alpha > 1 ? hw / alpha : hw;
    return std::max(rule, 2 * compressed);
}
double EffectiveHeight(double hw, double alpha) {
    return EffectiveHeight(hw, hw, alpha);
}

// Web-edge stresses, tension positive: at flange 1 and at flange 2.
struct EdgeStresses {
    double atFlange1;
    double atFlange2;
};
EdgeStresses WebEdges(const SectionProps& p, const SectionRecord& s, double M, double sigmaN) {
    return {-M * (p.y0 - s.t1) / p.Ix + sigmaN, M * (p.H - p.y0 - s.t2) / p.Ix + sigmaN};
}

bool Properties(const SectionRecord& s, SectionProps& p) {
    p = SectionProps{};
    return sectiondata::Get_param_sect_comm(1, s, p) == sectiondata::kPropsOk && p.A > 0 && p.Ix > 0;
}

// Steps 5 to 8 of a panel section: the compressed edge, the critical
// stresses and the combined utilisation (formula (79) and п. 8.5.5).
double SectionRatio(const SectionRecord& s, double hw, const EdgeStresses& edges, double sigmaLoc, double lEf,
                    double Q, double Ry, double Rs, double E, double a, int loadFlange, double gammaC,
                    bool roundAlpha, WebPanelResult* out) {
    const double s1 = edges.atFlange1;
    const double s2 = edges.atFlange2;
    double bf, tf, sigma, sigmaOther;
    if (s2 <= s1) {
        bf = s.b2;
        tf = s.t2;
        sigma = -s2;
        sigmaOther = -s1;
    } else {
        bf = s.b1;
        tf = s.t1;
        sigma = -s1;
        sigmaOther = -s2;
    }
    double hEf = hw;
    if (sigma > 0) {
        double alpha = (sigma - sigmaOther) / sigma;
        if (roundAlpha) alpha = common::RoundTo(alpha, 4);
        hEf = EffectiveHeight(hw, alpha);
    } else {
        // No compressed edge: the normal stress takes no part; shear and the
        // local stress are still checked.
        sigma = 0;
    }
    const double tau = std::fabs(Q) / (s.tw * hw);
    WebBucklingTerms terms;
    const double sigmaCr = Fun_sigma_cr(Ry, E, hEf, bf, tf, s.tw, &terms);
    // Shear buckling is a property of the panel as it stands, hw by a
    // (п. 8.5.3: d the smaller of its sides): the part of the web that the
    // normal stress compresses (hef of σcr) neither shortens nor lengthens
    // it, or a tension added to the member would raise τcr.
    const double tauCr = Fun_tau_cr(Ry, Rs, E, hw, s.tw, a, &terms);
    const double sigmaLocCr = Fun_sigma_loc_cr(Ry, E, hEf, lEf, 0.8, bf, tf, s.tw, a, &terms);
    const double rSigma = sigma / sigmaCr;
    const double rTau = tau / tauCr;
    const double rLoc = sigmaLoc / sigmaLocCr;
    const bool loadOnCompressedFlange = (s1 < s2 && loadFlange == 0) || (s1 > s2 && loadFlange == 1);
    double ratio;
    if (loadOnCompressedFlange) {
        ratio = std::sqrt((rSigma + rLoc) * (rSigma + rLoc) + rTau * rTau) / gammaC;
    } else {
        ratio =
            std::max(std::sqrt(rSigma * rSigma + rTau * rTau), std::sqrt(rLoc * rLoc + rTau * rTau)) / gammaC;
    }
    if (out) {
        out->HEf = hEf;
        out->Tw = s.tw;
        out->A = a;
        out->Bf = bf;
        out->Tf = tf;
        out->LambdaW = terms.LambdaW;
        out->Delta = terms.Delta;
        out->CCr = terms.CCr;
        out->D = terms.D;
        out->LambdaD = terms.LambdaD;
        out->Mu = terms.Mu;
        out->Rho = terms.Rho;
        out->C1 = terms.C1;
        out->C2 = terms.C2;
        out->Ry = Ry;
        out->Rs = Rs;
        out->E = E;
        out->Ratio = ratio;
        out->Sigma = sigma;
        out->SigmaCr = sigmaCr;
        out->Tau = tau;
        out->TauCr = tauCr;
        out->SigmaLoc = sigmaLoc;
        out->SigmaLocCr = sigmaLocCr;
    }
    return ratio;
}

}  // namespace

namespace {

// δ = 0.8 (bf/h_ef)(tf/tw)³ and c_cr of table 12 by it.
double SigmaCrDelta(double hEf, double bf, double tf, double tw) {
    return 0.8 * (bf / hEf) * Cube(tf / tw);
}
double CCrOfDelta(double delta) {
    if (delta < 0.8) return 30.0;
    if (delta > 30) return 35.5;
    return common::Interpolate(kDeltaKeys, kCcr, delta, 7);
}

}  // namespace

double Fun_c_cr(double hEf, double bf, double tf, double tw, float* deltaOut) {
    const double delta = SigmaCrDelta(hEf, bf, tf, tw);
    if (deltaOut && !(delta < 0.8) && !(delta > 30)) *deltaOut = static_cast<float>(delta);
    return CCrOfDelta(delta);
}

double Fun_sigma_cr(double Ry, double E, double hEf, double bf, double tf, double tw,
                    WebBucklingTerms* terms) {
    const double lambdaW = (hEf / tw) * std::sqrt(Ry / E);
    const double delta = SigmaCrDelta(hEf, bf, tf, tw);
    const double cCr = CCrOfDelta(delta);
    if (terms) {
        terms->LambdaW = lambdaW;
        terms->Delta = delta;
        terms->CCr = cCr;
    }
    return cCr * Ry / (lambdaW * lambdaW);
}

double Fun_tau_cr(double Ry, double Rs, double E, double hw, double tw, double a, WebBucklingTerms* terms) {
    const double d = std::min(hw, a);
    const double lambdaD = (d / tw) * std::sqrt(Ry / E);
    double mu = a / hw;
    if (mu < 1) mu = 1 / mu;
    if (terms) {
        terms->D = d;
        terms->LambdaD = lambdaD;
        terms->Mu = mu;
    }
    if (lambdaD == 0) return 1e6;
    return 10.3 * (1 + 0.76 / (mu * mu)) * Rs / (lambdaD * lambdaD);
}

double Fun_sigma_loc_cr(double Ry, double E, double hEf, double lEf, double beta, double bf, double tf,
                        double tw, double a, WebBucklingTerms* terms) {
    const double lambdaW = (hEf / tw) * std::sqrt(Ry / E);
    const double ratio = a / hEf;
    const double rho = 1.04 * lEf / hEf;
    const double c1 = Interpolate2D(kC1, 7, 10, kRhoKeys, kC1Ratio, ratio, rho);
    const double delta = beta * (bf / hEf) * Cube(tf / tw);
    const double c2 = Interpolate2D(kC2, 6, 8, kC2Delta, kC2Ratio, ratio, delta);
    if (terms) {
        terms->Rho = rho;
        terms->C1 = c1;
        terms->C2 = c2;
    }
    return c1 * c2 * Ry / (lambdaW * lambdaW);
}

double Fun_web_panel(const SectionRecord& s, const SectionRecord& sEnd, double sigmaLoc, double lEf,
                     double M1, double M2, double Q, double N, double Ry, double Rs, double E, double a,
                     int loadFlange, double gammaC, WebPanelResult& out, const SectionProps* props) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SectionProps p;
    if (props != nullptr) {
        p = *props;
        if (!(p.A > 0) || !(p.Ix > 0)) {
            out.Ratio = nan;
            return nan;
        }
    } else if (!Properties(s, p)) {
        out.Ratio = nan;
        return nan;
    }
    double sigmaN = N / p.A;

    // Effective heights at both ends of the panel and their mean.
    auto endHeight = [&](double M, double ownHw) {
        const EdgeStresses e = WebEdges(p, s, M, sigmaN);
        const double sigma = -std::min(e.atFlange1, e.atFlange2);
        const double other = -std::max(e.atFlange1, e.atFlange2);
        // No compressed edge: the height is the web's own.
        if (!(sigma > 0)) return ownHw;
        const double alpha = common::RoundTo((sigma - other) / sigma, 4);
        return EffectiveHeight(s.hw, ownHw, alpha);
    };
    const double hMean = 0.5 * (endHeight(M1, s.hw) + endHeight(M2, sEnd.hw));

    // The governing section of the panel (п. 8.5.3).
    const double mMax = std::max(std::fabs(M1), std::fabs(M2));
    const double r = mMax == 0 ? 0 : std::fabs((M1 - M2) / mMax);
    double x;
    if (r <= 1) {
        if (a <= hMean) {
            x = a / 2;
        } else {
            x = std::fabs(M1) <= std::fabs(M2) ? a - hMean / 2 : hMean / 2;
        }
    } else {
        // The moment passes zero inside the panel.
        const double x0 = -M1 * a / (M2 - M1);
        if (std::fabs(M1) <= std::fabs(M2)) {
            const double rest = a - x0;
            x = rest <= hMean ? x0 + rest / 2 : a - hMean / 2;
        } else {
            x = std::min(x0, hMean) / 2;
        }
    }

    const double M = M1 + (M2 - M1) * x / a;
    SectionRecord sx = s;
    sx.hw = s.hw + (sEnd.hw - s.hw) * x / a;
    SectionProps px;
    if (props != nullptr || sx.hw == s.hw) {
        // A panel of one height (every panel but a tapered one's) has the
        // properties of its end.
        px = p;
    } else if (!Properties(sx, px)) {
        out.Ratio = nan;
        return nan;
    }
    sigmaN = N / px.A;
    const EdgeStresses edges = WebEdges(px, sx, M, sigmaN);
    const double ratio =
        SectionRatio(sx, sx.hw, edges, sigmaLoc, lEf, Q, Ry, Rs, E, a, loadFlange, gammaC, true, &out);
    out.M1 = M1;
    out.M2 = M2;
    out.Q = Q;
    out.N = N;
    return ratio;
}

double Fun_web_panel_tapered(const SectionRecord& s, const SectionRecord& sEnd, double sigmaLoc, double lEf,
                             double M1, double M2, double Q, double Ry, double Rs, double E, double a,
                             int loadFlange, double gammaC) {
    static constexpr double kWeights[5] = {0.5, 1, 1, 1, 0.5};
    double sum = 0;
    for (int i = 0; i < 5; ++i) {
        SectionRecord si = s;
        si.hw = s.hw - i * (s.hw - sEnd.hw) / 4;
        const double M = M1 - i * (M1 - M2) / 4;
        SectionProps p;
        if (!Properties(si, p)) return std::numeric_limits<double>::quiet_NaN();
        const EdgeStresses edges = WebEdges(p, si, M, 0.0);
        sum += kWeights[i] * SectionRatio(si, si.hw, edges, sigmaLoc, lEf, Q, Ry, Rs, E, a, loadFlange,
                                          gammaC, false, nullptr);
    }
    return sum / 4;
}

}  // namespace checks
