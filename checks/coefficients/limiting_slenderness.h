#pragma once
// Limits of the conditional slenderness of webs (λ̄uw) and flange overhangs
// (λ̄uf) for local stability, СП 16.13330.2017: centrally compressed
// elements (п. 7.3.2, 7.3.8, tables 9 and 10), bent elements (п. 8.5.18,
// 8.5.19 with a plastic web by table 19) and compressed-bent elements
// (п. 9.4.2 to 9.4.7). Pure functions; stresses in MPa, forces in N,
// moments in N*mm, lengths in mm. The first argument is the CheckSectionType
// (6 is accepted as a channel-like section).
#include <algorithm>

namespace checks {

// α of the limiting slenderness λu = A - B α of table 32 (α = N/(φ A Ry γc)):
// taken not below 0.5 (note 1 of the table) and not above 1, so that a
// member past its stability capacity is held to A - B (120 or 150), not to
// a limit that a failing stability check drives towards nothing.
inline double LimitingSlendernessAlpha(double alpha) {
    return std::clamp(alpha, 0.5, 1.0);
}

// Whether a compressed member may raise the limits of its web and flanges
// by sqrt(φ A Ry γc / N), at most 1.25 (п. 7.3.2, 7.3.8, 9.4.3, 9.4.7):
// where its slenderness rather than its stability chose the section, λ/λu
// above α of table 32, taken not below 0.5 (note 1 of the table) as in λu.
// The centrally compressed and the compressed-bent kinds read α alike, so
// a row whose moment vanishes keeps the limits of central compression.
inline bool LocalLimitsRaised(double lambda, double lambdaU, double alpha) {
    return lambda / lambdaU > std::max(alpha, 0.5);
}

double Fun_lambda_uw_cent(int type, double lambdaBar);
double Fun_lambda_uf_cent(int type, double lambdaBar);

// The web slenderness at which the bending resistance with a plastic web
// reaches |M| (fixed-point steps on the web thickness, at most 5.5).
double Fun_lambda_uw_bend(double M, double Q, double Ry, double Ryw, double E, double Rs, double hw,
                          double tw, double Af, double gammaC);

// Flange overhang of a bent element: selector 1 the plastic formula
// 0.17 + 0.06 λ̄uw, otherwise 0.5 sqrt(Ry/|σ|).
double Fun_lambda_uf_bend(int selector, double Ry, double sigma, double lambdaUw);
// Walls of a bent tube: selector 1 gives 0.675 + 0.15 λ̄uw, otherwise 1.5 sqrt(Ry/|σ|).
double Fun_lambda_uw_bend_box(int selector, double Ry, double sigma, double lambdaUw);

// Web of a compressed-bent element. σ is the larger compressive stress of
// the web edge, σ1 the stress at the opposite edge, τ the mean shear stress,
// m the relative eccentricity; side, P and Q as the calling check passes
// them; lambdaUwBend the limit of the bent element. The limit of central
// compression (table 9), which the web takes at a stress ratio below 0.5
// and towards which it runs as m -> 0, is that of lambdaBarCentral (the
// larger λ̄ of the two planes, as for a centrally compressed member; below
// 0: lambdaBar).
// What the web limit of a compressed-bent element is taken from, for the
// report. form: 1 the stress ratio α >= 1 (k of table 24, β = 0.15·k·τ/σ:
// min(2.4·α + 0.7, 1.42·√(k·P·Q/((2 − α + √(α² + 4·β²))·σ)))); 2 α < 0.5:
// `low`, the limit of table 9 at λ̄c (from m = 1 on not above the limit by
// the eccentricity); 3 0.5 <= α < 1: linear from `low` at α = 0.5 to
// `atOne` (form 1 at α = 1, whose k, β, byStress, cap are kept); by the
// eccentricity: 4 m < 1, linear from the limit of table 9 at m = 0 to λm at
// m = 1; 5 1 <= m <= 10: λm (1.3 + 0.15·λ̄² below λ̄ = 2, else 1.2 + 0.35·λ̄
// <= 3.1); 6 10 < m < 20: linear from λm to the bent web's limit; 7 m >= 20:
// the bent web's limit; 8 a section of no formula (1).
struct WebLimitTerms {
    int form = 0;
    double alpha = 0, sigmaEdge = 0, sigmaOther = 0;  // α from the web's edge stresses σ, σ1
    double k = 0, beta = 0, sigma = 0, tau = 0, byStress = 0, cap = 0;
    double central = 0, lambdaBarCentral = 0, lambdaBar = 0, m = 0, lambdaM = 0, bend = 0;
    double low = 0, atOne = 0, value = 0;
};

double Fun_lambda_uw_ecc(int type, double lambdaBar, double m, double sigma, double sigma1, double tau,
                         double side, double P, double Q, double lambdaUwBend, double lambdaBarCentral = -1,
                         WebLimitTerms* terms = nullptr);

// Flange overhang of a compressed-bent element.
double Fun_lambda_uf_ecc(int type, double lambdaBar, double lambdaBar2, double lambdaUfBend, double m);
// The same; some callers also pass Ry, which the limit does not depend on.
inline double Fun_lambda_uf_ecc(int type, double lambdaBar, double lambdaBar2, double lambdaUfBend, double m,
                                double /*Ry*/) {
    return Fun_lambda_uf_ecc(type, lambdaBar, lambdaBar2, lambdaUfBend, m);
}

}  // namespace checks
