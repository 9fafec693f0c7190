#include "checks/design/column_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/coefficients/stability_coefficients.h"
#include "checks/design/beam_design.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/plates.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/steels.h"

namespace checks {

using common::RoundTo;
using common::RoundUpToStep;
using project::WeldedSectionSettings;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

// Ix of the section, 0 when its properties cannot be formed.
double SecondMoment(const SectionRecord& s) {
    SectionProps p;
    return sectiondata::Get_param_sect(s, p) == sectiondata::kPropsOk ? p.Ix : 0.0;
}

void SetPlates(SectionRecord& s, double tw, double hw, double bf, double tf) {
    s.tw = tw;
    s.hw = hw;
    s.b1 = s.b2 = bf;
    s.t1 = s.t2 = tf;
}

}  // namespace

double Eta_Column(double r, double lambdaBar, double m, double out[4]) {
    // Family A of table Д.2 at the ratio r (Fun_eta_box of the areas r and 1).
    const double eta = Fun_eta_box(r, 1, lambdaBar, m);
    constexpr double kRatios[3] = {0.25, 0.5, 1};
    if (r > kRatios[0] && r < kRatios[2]) {
        const int upper = r > kRatios[1] ? 2 : 1;
        const double lowerRatio = kRatios[upper - 1];
        const double upperRatio = kRatios[upper];
        out[0] = out[1] = out[2] = out[3] = 0;
        out[0] = Fun_eta_box(lowerRatio, 1, lambdaBar, m);
        out[1] = Fun_eta_box(upperRatio, 1, lambdaBar, m);
        out[2] = lowerRatio;
        out[3] = upperRatio;
    }
    return eta;
}

int Alg_Column_Weld(const WeldedSectionSettings& settings, SectionRecord& section, double lXZ, double lXY,
                    const DesignForces& forces, int /*unused*/, const DesignSteel& steel,
                    ColumnDesignTrace* trace) {
    const std::string& key = steel.key;
    const double E = steel.E;
    const int list = PlateListOf(settings);
    auto round = [list](double t) { return sectiondata::RoundToPlateThickness(t, list); };
    const bool limits = settings.OwnLimits != 0;
    const double gc = settings.gamma_c;
    if (trace != nullptr) *trace = ColumnDesignTrace{};

    // Preparation. The eccentricity of a bent element is out of reach.
    const double N = std::max(std::abs(forces.N), 1.0);
    const double e = std::abs(forces.My) / N;
    if (e > 100000) return kDesignBentElement;

    sectiondata::SteelRecord grade;
    int status = sectiondata::GetSteel(key, &grade);
    if (status > 0) return status;
    double span[2] = {0, 0};
    sectiondata::RangeForThickness(key, std::max(section.t1, section.t2), span);
    const double lo = span[0];
    int lookup = 0;
    const double Ry0 = sectiondata::GetRy(key, lo, &lookup, true);
    if (lookup > 0) return kDesignThicknessOutside;
    const double k = std::sqrt(E / Ry0);

    // Load parameters in both planes and the start estimate of the
    // conditional slenderness.
    const double pXZ = N * E / (gc * Ry0 * Ry0 * lXZ * lXZ);
    const double pXY = N * E / (gc * Ry0 * Ry0 * lXY * lXY);
    const double r = lXZ / (2 * lXY);
    const double s = 1.3 * e * k / lXZ;
    const double shape = (1 + 0.26 * r * r) * (1 + 0.26 * r * r);
    const double q1 = 5 * shape / (k * (1 + 1.8 * s));
    const double q2 = shape / (k * (1 + 2.9 * s));
    double lambdaBar = pXY > q1 ? 1 : (pXY >= q2 ? 2 : 3);
    double lambdaY = lambdaBar;
    int refinements = 0;
    if (trace != nullptr) {
        trace->Ry0 = Ry0;
        trace->k = k;
        trace->pXZ = pXZ;
        trace->pXY = pXY;
        trace->q1 = q1;
        trace->q2 = q2;
        trace->startLambda = lambdaBar;
    }

    double thickness = lo;
    for (int pass = 0; pass < 2; ++pass) {
        double Ry = 0;
        double lambdaF = 0, h = 0, bf = 0, tf = 0, tw = 0, v = 0, B = 0, F = 0, G = 0, p = 0, sRed = 0;
        for (;;) {
            if (trace != nullptr) ++trace->bodies;
            // 1. Resistance at the thickness of the pass.
            status = sectiondata::GetSteel(key, &grade);
            if (status > 0) return status;
            // A flange thinner than the steel's first bound is taken at that
            // bound: the design raises it there before any check.
            double span[2] = {0, 0};
            if (sectiondata::RangeForThickness(key, thickness, span) == sectiondata::kRangeBelow)
                thickness = span[0];
            Ry = sectiondata::GetRy(key, thickness, &lookup, true);
            if (lookup > 0) return kDesignThicknessOutside;

            // 2-4. Limiting ratios of flange (v) and web (B) at λ̄
            // (СП 16.13330.2017 п. 7.3.2, 7.3.8) and the proportions F = h/bf,
            // G = Aw / (2 Af) from the ratio of the two lengths.
            const double lambdaC = HeldBetween(lambdaBar, 0.8, 4);
            v = 2 * (0.36 + 0.1 * lambdaC) * k;
            B = lambdaBar < 2 ? (1.3 + 0.15 * lambdaBar * lambdaBar) * k
                              : std::min(1.2 + 0.35 * lambdaBar, 2.3) * k;
            const double R = (lXZ * lambdaY) / (lXY * lambdaBar);
            const double P = std::sqrt(1 + 2 * v * R * R / (9 * B));
            F = std::sqrt(3 * B * (P - 1) / v);
            G = v * F * F / (2 * B);

            // 5-7. Load parameter, reduced eccentricity and the slenderness
            // of the approximate stability equation.
            p = pXZ * G * (G + 3) * B / (12 * (1 + G) * (1 + G));
            sRed = e * k * std::sqrt(3 * (1 + G) / (G + 3)) / lXZ;
            const double U1 = p * (1 + 3 * std::pow(sRed, 0.75) / (4 * std::pow(p, 0.3333)));
            const double U2 = p * (1 + sRed * U1 / std::pow(U1 + 0.04, 1.5));
            const double U = std::max(U2, 0.03);
            const double lambdaN = 1 / std::sqrt(U + 0.04);

            // 8. Refinement, at most 5 in the whole call.
            if (std::abs(lambdaN - lambdaBar) / lambdaBar > 0.05 && refinements < 5) {
                lambdaY = lambdaY * lambdaN / lambdaBar;
                lambdaBar = (lambdaBar + 2 * lambdaN) / 3;
                ++refinements;
                continue;
            }
            lambdaBar = lambdaN;
            break;
        }

        // 9-11. Shape coefficient η (table Д.2), m_ef and the slenderness at
        // which the section is sized.
        const double m = RoundTo(sRed * lambdaBar, 2);
        double unusedOut[4] = {0, 0, 0, 0};
        const double eta = Eta_Column(1 / (2 * G), lambdaBar, m, unusedOut);
        const double me = eta * sRed;
        const double Z = p > 0.1 ? 0.16 * (2 + p) / (0.3 + p) : (p >= 0.03 ? 0.84 : 11 * p + 0.51);
        lambdaF = p >= 0.03 ? 1 / std::sqrt((1 + Z * std::pow(me, 0.8)) * (p + 0.035))
                            : 1.67 / std::sqrt((1 + Z * std::pow(me, 0.8)) * std::sqrt(p));

        // 12. Dimensions from the radius of gyration that λ̄f needs.
        const double ix = lXZ * std::sqrt(Ry / E) / lambdaF;
        h = ix / std::sqrt((3 + G) / (12 * (1 + G)));
        bf = h / F;
        tf = bf / v;
        tw = (h - 2 * tf) / B;

        // 13. Size limits (no maximum web height): each plate held by its
        // own limits. A web raised to its least height raises its thickness
        // with it, and a flange raised to its least width its thickness (the
        // ratios B and v of their local stability); the flanges keep the
        // width their own steps gave, or they would grow with a height the
        // stability did not ask for.
        if (limits) {
            bf = HeldBetween(bf, settings.MinFlangeWidth, settings.MaxFlangeWidth);
            tf = HeldBetween(bf / v, settings.MinFlangeThickness, settings.MaxFlangeThickness);
            const double hw = std::max(h - 2 * tf, settings.MinWebHeight);
            h = hw + 2 * tf;
            tw = HeldBetween(hw / B, settings.MinWebThickness, settings.MaxWebThickness);
        }
        // A web of no height or thickness takes the least the settings allow.
        if (!(h - 2 * tf > 0)) h = settings.MinWebHeight + 2 * tf;
        if (!(tw > 0)) tw = settings.MinWebThickness;
        if (trace != nullptr) {
            trace->Ry[static_cast<std::size_t>(pass)] = Ry;
            trace->lambdaF[static_cast<std::size_t>(pass)] = lambdaF;
            trace->height[static_cast<std::size_t>(pass)] = h;
        }

        // 14. The unrounded section.
        SetPlates(section, tw, RoundUpToStep(h - 2 * tf, settings.RoundHeight), bf, tf);
        const double Ix0 = SecondMoment(section);

        // 15. Rounding; with the list that carries widths, a flange wider
        // than the list allows is thickened while the narrowed section keeps
        // less than 99 % of the stiffness.
        tf = round(tf);
        if (list == sectiondata::kPlateListWithWidths) {
            for (int attempt = 0; attempt < 4; ++attempt) {
                const double widest = sectiondata::MaxPlateWidth(tf, list);
                if (bf <= widest) break;
                section.b1 = section.b2 = widest;
                section.t1 = section.t2 = tf;
                if (SecondMoment(section) >= 0.99 * Ix0) break;
                tf = round(tf + 1);
            }
        }
        bf = sectiondata::RoundToPlateWidth(tf, bf, settings.RoundWidth, list);
        tw = round(tw);
        double hw = RoundUpToStep(h - 2 * tf, settings.RoundHeight);
        if (!(hw > 0)) hw = settings.MinWebHeight;
        SetPlates(section, tw, hw, bf, tf);

        // 16. The next pass at the thickness of these flanges.
        thickness = tf;
    }
    if (trace != nullptr) trace->refinements = refinements;
    return 0;
}

}  // namespace checks
