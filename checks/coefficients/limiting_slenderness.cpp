#include "checks/coefficients/limiting_slenderness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "checks/coefficients/plastic_coefficients.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/numeric.h"

namespace checks {

namespace {

// A compressive stress of zero has no limit of its own; it is taken as this
// small stress so that no limit divides by zero (the limits then take their
// upper bounds or very large values).
constexpr double kLeastStress = 0.01;

// Table 24: k of the compressed-bent web by the stress ratio α.
constexpr double kAlphaKeys[] = {1.0, 1.2, 1.4, 1.6, 1.8, 2.0};
constexpr double kK[] = {10.2, 12.7, 15.5, 20, 25, 30};
double KOfAlpha(double alpha) {
    return common::Interpolate(kAlphaKeys, kK, alpha, 6);
}

// A number in the general format: up to 15 significant digits with the
// user's decimal separator.
std::string GeneralNumber(double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    std::string text(buffer);
    for (char& c : text)
        if (c == '.') c = platform::DecimalSeparator();
    return text;
}

// λm of п. 9.4.2: the limit at m = 1 .. 10.
double LambdaM(double lambdaBar) {
    if (lambdaBar >= 2) return std::min(1.2 + 0.35 * lambdaBar, 3.1);
    return 1.3 + 0.15 * lambdaBar * lambdaBar;
}

// Types 2, 3, 4 and type 1 on the side that does not use the stress ratio;
// below m = 1 from the limit of central compression `central` at m = 0.
double ByEccentricity(double lambdaBar, double m, double lambdaUwBend, double central) {
    const double lm = LambdaM(lambdaBar);
    if (m < 1) return InterpolateBetween(0, 1, central, lm, m);
    if (m > 10 && m < 20) return InterpolateBetween(10, 20, lm, lambdaUwBend, m);
    if (m >= 20) return lambdaUwBend;
    return lm;
}

}  // namespace

double Fun_lambda_uw_cent(int type, double lambdaBar) {
    switch (type) {
        case 1:
            if (lambdaBar <= 2) return 1.3 + 0.15 * lambdaBar * lambdaBar;
            return std::min(1.2 + 0.35 * lambdaBar, 2.3);
        case 2:
        case 3:
        case 4:
            if (lambdaBar <= 1) return 1.2;
            return std::min(1.0 + 0.2 * lambdaBar, 1.6);
        case 6:
            if (lambdaBar <= 0.8) return 1.0;
            return std::min(0.85 + 0.19 * lambdaBar, 1.6);
        default: {
            const double value = (0.4 + 0.07 * lambdaBar) * 1.25;
            platform::MessageBox("Fun_lambda_uw_cent:Сечение типа " + std::to_string(type) +
                                     " не обрабатывается, принимается lambda_uw=" + GeneralNumber(value),
                                 " ", platform::kMbOk | platform::kMbIconWarning);
            return value;
        }
    }
}

double Fun_lambda_uf_cent(int type, double lambdaBar) {
    const double held = std::clamp(lambdaBar, 0.8, 4.0);
    switch (type) {
        case 1:
            return 0.36 + 0.1 * held;
        case 2:
        case 3:
        case 4:
            if (lambdaBar <= 1) return 1.2;
            return std::min(1.0 + 0.2 * lambdaBar, 1.6);
        default:
            return 0.43 + 0.08 * held;
    }
}

double Fun_lambda_uw_bend(double M, double Q, double Ry, double Ryw, double E, double Rs, double hw,
                          double tw, double Af, double gammaC) {
    const double v = std::max(Ry / Ryw, 1.0);
    const double moment = std::fabs(M);
    double t = tw;
    double lambdaW = 0;
    for (int step = 0; step < 10; ++step) {
        lambdaW = std::min((hw / t) * std::sqrt(Ryw / E), 5.5);
        if (moment < 0.1) break;
        const double aw = hw * t;
        const double tau = std::fabs(Q) / aw;
        const double alpha = Fun_alpha_tab(lambdaW, tau / Rs);
        const double k = moment / (Ry * gammaC * hw * hw * t * (v * Af / aw + alpha));
        if (k < 1 && lambdaW == 5.5) break;
        t *= k;
    }
    return lambdaW;
}

double Fun_lambda_uf_bend(int selector, double Ry, double sigma, double lambdaUw) {
    if (selector == 1) return 0.17 + 0.06 * lambdaUw;
    return 0.5 * std::sqrt(Ry / std::max(std::fabs(sigma), kLeastStress));
}

double Fun_lambda_uw_bend_box(int selector, double Ry, double sigma, double lambdaUw) {
    if (selector == 1) return 0.675 + 0.15 * lambdaUw;
    return 1.5 * std::sqrt(Ry / std::max(std::fabs(sigma), kLeastStress));
}

double Fun_lambda_uw_ecc(int type, double lambdaBar, double m, double sigma, double sigma1, double tau,
                         double side, double P, double Q, double lambdaUwBend, double lambdaBarCentral,
                         WebLimitTerms* terms) {
    const double alpha = sigma == 0 ? 1.0 : (sigma - sigma1) / sigma;
    // Evaluated first for every type: a type without a formula shows its box.
    const double lambdaC = lambdaBarCentral < 0 ? lambdaBar : lambdaBarCentral;
    const double central = Fun_lambda_uw_cent(type, lambdaC);
    WebLimitTerms t;
    t.alpha = alpha;
    t.sigmaEdge = sigma;
    t.sigmaOther = sigma1;
    t.tau = tau;
    t.central = central;
    t.lambdaBarCentral = lambdaC;
    t.lambdaBar = lambdaBar;
    t.m = m;
    t.lambdaM = LambdaM(lambdaBar);
    t.bend = lambdaUwBend;
    auto taken = [&](int form, double value) {
        t.form = form;
        t.value = value;
        if (terms != nullptr) *terms = t;
        return value;
    };

    if (type == 1 && side <= 0) {
        const double s = std::max(std::fabs(sigma), kLeastStress);
        // The limit of п. 9.4.2 at a stress ratio a >= 1.
        auto limitAt = [&](double a) {
            const double k = KOfAlpha(a);
            const double beta = 0.15 * k * tau / s;
            const double byStress =
                1.42 * std::sqrt(k * P * Q / ((2 - a + std::sqrt(a * a + 4 * beta * beta)) * s));
            t.k = k;
            t.beta = beta;
            t.sigma = s;
            t.byStress = byStress;
            t.cap = 2.4 * a + 0.7;
            return std::min(2.4 * a + 0.7, byStress);
        };
        if (alpha >= 1) return taken(1, limitAt(alpha));
        // Below α = 0.5 the web is that of central compression (table 9,
        // п. 9.4.2); the eccentric limit may bound it from m = 1 on.
        const double lowRatio =
            m < 1 ? central : std::min(central, ByEccentricity(lambdaBar, m, lambdaUwBend, central));
        t.low = lowRatio;
        if (alpha < 0.5) return taken(2, lowRatio);
        // 0.5 <= α < 1: linear from the value at α = 0.5 to the value at α = 1.
        t.atOne = limitAt(1.0);
        return taken(3, lowRatio + (alpha - 0.5) * (t.atOne - lowRatio) / 0.5);
    }
    if (type == 1 || type == 2 || type == 3 || type == 4) {
        const int form = m < 1 ? 4 : m <= 10 ? 5 : m < 20 ? 6 : 7;
        return taken(form, ByEccentricity(lambdaBar, m, lambdaUwBend, central));
    }
    return taken(8, 1.0);
}

double Fun_lambda_uf_ecc(int type, double lambdaBar, double lambdaBar2, double lambdaUfBend, double m) {
    const double held = std::clamp(lambdaBar, 0.8, 4.0);
    const double u0 = Fun_lambda_uf_cent(type, held);
    const double held2 = std::clamp(lambdaBar2, 0.8, 4.0);
    const double mc = std::min(m, 5.0);
    double u;
    if (type == 2 || type == 3 || type == 4) {
        u = u0 - (1.3 * held2 + 5.3) * 0.01 * mc;
    } else {
        u = u0 - (0.7 * held2 + 1.5) * 0.01 * mc;
    }
    if (m >= 20) return lambdaUfBend;
    if (m > 5) return u + (m - 5) * (lambdaUfBend - u) / 15;
    return u;
}

}  // namespace checks
