#include "checks/design/beam_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/plates.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/steels.h"

namespace checks {

using common::RoundDownToStep;
using common::RoundUpToStep;
using project::WeldedSectionSettings;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

// The cube roots of the estimates are taken with this exponent.
constexpr double kThird = 0.33333333;
double CubeRoot(double x) {
    return std::pow(x, kThird);
}

// Ry of the grade at thickness t, or kDesignThicknessOutside after the
// lookup's box when t lies above the grade's thickness span. A plate
// thinner than the span's first bound is taken at that bound: the design
// raises it there before any check.
int ResistanceAt(const std::string& key, double t, double& Ry) {
    double span[2] = {0, 0};
    if (sectiondata::RangeForThickness(key, t, span) == sectiondata::kRangeBelow) t = span[0];
    int status = 0;
    Ry = sectiondata::GetRy(key, t, &status, true);
    return status > 0 ? kDesignThicknessOutside : 0;
}

// The compressed flange (bc x tc) from its required area Ac, then the other
// flange (bo x to) from At. Returns 0 or kDesignLimitsNotMet.
struct FlangePair {
    double& bc;
    double& tc;
    double& bo;
    double& to;
    bool keepBc, keepTc, keepTo;
};
int SizeFlanges(FlangePair f, double Ac, double At, double k, double deltaF, bool equalWidths, bool limits,
                const WeldedSectionSettings& s) {
    if (!f.keepTc) {
        f.tc = deltaF * std::sqrt(Ac / k);
        if (limits) f.tc = HeldBetween(f.tc, s.MinFlangeThickness, s.MaxFlangeThickness);
    }
    if (!f.keepBc) {
        f.bc = Ac / f.tc;
        if (limits) {
            f.bc = std::max(f.bc, s.MinFlangeWidth);
            if (f.bc > s.MaxFlangeWidth) {
                f.bc = s.MaxFlangeWidth;
                f.tc = Ac / f.bc;
                if (f.tc > s.MaxFlangeThickness) return kDesignLimitsNotMet;
            }
        }
    }
    if (equalWidths) f.bo = f.bc;
    if (!f.keepTo) {
        f.to = At / f.bo;
        if (limits) {
            f.to = std::max(f.to, s.MinFlangeThickness);
            if (f.to > s.MaxFlangeThickness) {
                f.to = s.MaxFlangeThickness;
                f.bo = At / f.to;
                f.bc = f.bo;
                if (f.bo > s.MaxFlangeWidth) return kDesignLimitsNotMet;
            }
        }
    }
    return 0;
}

}  // namespace

int PlateListOf(const WeldedSectionSettings& settings) {
    if (settings.PlateList == 1.0) return sectiondata::kPlateListReduced;
    if (settings.PlateList == 2.0) return sectiondata::kPlateListWithWidths;
    return sectiondata::kPlateListFull;
}

int Alg_Beam_Weld(WeldedSectionSettings& settings, SectionRecord& section, const DesignForces& forces,
                  const KeepFlags& keep, int sectionForm, bool equalWidths, bool forceHeightLimits,
                  const DesignSteel& steel, BeamDesignTrace* trace) {
    const std::string& key = steel.key;
    const int list = PlateListOf(settings);
    auto round = [list](double t) { return sectiondata::RoundToPlateThickness(t, list); };

    // Preparation. Pass 1 takes the resistance at the lower bound of the
    // range that holds the thicker start flange (the bound belongs to the
    // thinner range).
    sectiondata::SteelRecord grade;
    int status = sectiondata::GetSteel(key, &grade);
    if (status > 0) return status;
    double span[2] = {0, 0};
    sectiondata::RangeForThickness(key, std::max(section.t1, section.t2), span);
    const double lo = span[0];
    double Ry = 0;
    if (ResistanceAt(key, lo, Ry) != 0) return kDesignThicknessOutside;
    const double Ry0 = Ry;

    const double deltaF = std::max(settings.delta_f, 1.15);
    if (!(settings.RoundHeight > 0)) settings.RoundHeight = 10;
    if (!(settings.RoundWidth > 0)) settings.RoundWidth = 10;
    const double hStep = settings.RoundHeight;
    const double bStep = settings.RoundWidth;

    double My = std::abs(forces.My);
    if (My < 1) return kDesignNothingToDo;
    const double N = std::abs(forces.N);
    const double Q = std::abs(forces.Qz);
    const double lambda0 = settings.lambda0;
    const double k = std::sqrt(steel.E / Ry0);

    // Share of the axial force; above 1 the section is sized for the raised
    // moment at which ψ of pass 1 is 0.98.
    const double psi0 = 0.375 * N * CubeRoot(lambda0 / (My * My * Ry0));
    if (psi0 > 1) {
        common::LogInfo("В сечении ψ > 1.0");
        My = std::sqrt(N * N * N * 0.052734 * lambda0 / Ry0) / 0.9703;
    }

    // Stresses at the outer faces of the flanges of the start section, from
    // the row's own signed forces.
    SectionProps props;
    if (sectiondata::Get_param_sect(section, props) != sectiondata::kPropsOk) return kDesignNothingToDo;
    double sigma1 = forces.N / props.A - forces.My / props.Ix * props.y0;
    double sigma2 = forces.N / props.A + forces.My / props.Ix * (props.H - props.y0);
    if (trace != nullptr) {
        *trace = BeamDesignTrace{};
        trace->Ry0 = Ry0;
        trace->k = k;
        trace->psi0 = psi0;
        trace->My = My;
        trace->sigma1 = sigma1;
        trace->sigma2 = sigma2;
    }

    SectionRecord w = section;  // the working plates
    const bool limits = settings.OwnLimits != 0;
    const bool heightLimits = limits || forceHeightLimits;
    const double a = settings.EdgeStep;
    const double gc = settings.gamma_c;
    double lambda = lambda0;
    double hf = 0;
    for (int pass = 0; pass < 3; ++pass) {
        // 1. Resistances at the flange and at the web.
        const double tFlange = pass == 0 ? lo : std::max(w.t1, w.t2);
        const double tWeb = pass == 0 ? lo : w.tw;
        status = sectiondata::GetSteel(key, &grade);
        if (status > 0) return status;
        if (ResistanceAt(key, tFlange, Ry) != 0) return kDesignThicknessOutside;
        double Ryw = 0;
        if (ResistanceAt(key, tWeb, Ryw) != 0) return kDesignThicknessOutside;
        const double Rs = 0.58 * Ryw;  // shear resistance, СП 16.13330.2017 table 2

        // 2-3. Axial share ψ, shear ratio ρ, web height over the stiffener
        // step μ, required section modulus m.
        const double sigmaN = N / (w.t1 * w.b1 + w.t2 * w.b2 + w.hw * w.tw);
        const double root = CubeRoot(lambda / (My * My * Ry));
        double rho = 1.316 * Q * root;
        const double mu = pass == 0 ? CubeRoot(My * lambda / Ry) / a : hf / a;
        double psi = 0.375 * N * root;
        if (psi > 1) psi = sigmaN / Ry;
        const double m = My / (Ry * gc);

        // 4. With the height limits, ρ over the height that shear needs.
        const double hQ = RoundUpToStep(Q / (Rs * gc * w.tw), hStep);
        if (heightLimits) rho = hQ < 0.0001 ? 0.0001 : rho * hQ / std::max(hQ, settings.MinWebHeight);

        // 5. Target web slenderness.
        const double shear = 1 + 12 * rho * rho / ((1 + 0.76 * mu) * (1 + 0.76 * mu));
        const double alpha =
            std::max((1 - 0.5 * psi) * 6 * settings.delta_lambda / std::pow(shear, 0.25), 1.0);
        const double lambdaW = alpha * k;

        // 6. Height from the modulus; only below ψ = 0.99 (it divides by 1 - ψ).
        double hM = 0;
        if (psi < 0.99) {
            hM = sectionForm == 0 ? CubeRoot(1.5 * m * lambdaW / (1 - psi)) : CubeRoot(1.5 * m * lambdaW);
            if (heightLimits) hM = HeldBetween(hM, settings.MinWebHeight, settings.MaxWebHeight);
        }

        // 7. Web height: from the modulus, at least what shear needs.
        if (keep[kKeepHw] == 0) {
            if (psi < 0.99) {
                w.hw = std::max(RoundDownToStep(hM, hStep), hQ);
            } else {
                common::LogInfo(
                    std::string("Подбор высоты стенки производится из условия прочности на срез") +
                    " (ψ ≥ 0.99)");
                w.hw = hQ;
            }
            // Without shear (or below one step) no height would be left.
            if (!(w.hw > 0)) w.hw = settings.MinWebHeight;
            if (heightLimits) w.hw = std::max(w.hw, settings.MinWebHeight);
        }

        // 8. Both faces compressed: the less compressed one counts as not
        // compressed. Neither compressed (a tension that outweighs the
        // moment at the start section): the face the moment compresses
        // takes the flange of a compressed one, as in any bent row; the
        // flange's overhang is not bound below, where it is not compressed.
        if (sigma1 < 0 && sigma2 < 0) {
            if (sigma1 >= sigma2)
                sigma1 = 0;
            else
                sigma2 = 0;
        }
        // At most one face is compressed now: the flanges are sized from the
        // face of the lower stress (of equal ones, flange 1).
        const bool sizeFirst = sigma1 <= sigma2;
        const bool sizeSecond = sigma2 < sigma1;

        // 9-12. Flange distance, web thickness, web slenderness, web share.
        hf = (w.t1 + w.t2) / 2 + w.hw;
        if (keep[kKeepTw] == 0) w.tw = round(w.hw / lambdaW);
        if (limits) w.tw = HeldBetween(w.tw, settings.MinWebThickness, settings.MaxWebThickness);
        lambda = w.hw / w.tw;
        double betaW = settings.delta_w;
        if (betaW == 0) {
            const double y = lambda / k;
            betaW = 5.1 * (1 / y - 1 / (y * y));
        }

        // 13. Required flange areas.
        const double W = w.tw * w.hw * w.hw * betaW / (6 * hf);
        double Ac = 0;
        double At = 0;
        if (psi > 0.5) {
            Ac = At = m / hf - W;
        } else if (sectionForm == 0) {
            Ac = At = m / ((1 - psi) * hf) - W;
        } else {
            Ac = m / ((1 - psi) * hf) - W * (1 - 3 * psi) / (1 - psi);
            At = m / ((1 + psi) * hf) - W * (1 + 3 * psi) / (1 + psi);
        }
        Ac = std::max(Ac, 5 * w.tw);
        At = std::max(At, 5 * w.tw);

        // 14-15. The compressed flange, then the other one.
        if (sizeFirst) {
            status = SizeFlanges(
                {w.b1, w.t1, w.b2, w.t2, keep[kKeepB1] != 0, keep[kKeepT1] != 0, keep[kKeepT2] != 0}, Ac, At,
                k, deltaF, equalWidths, limits, settings);
            if (status != 0) return status;
        }
        if (sizeSecond) {
            status = SizeFlanges(
                {w.b2, w.t2, w.b1, w.t1, keep[kKeepB2] != 0, keep[kKeepT2] != 0, keep[kKeepT1] != 0}, Ac, At,
                k, deltaF, equalWidths, limits, settings);
            if (status != 0) return status;
        }

        if (trace != nullptr) {
            trace->passes = pass + 1;
            trace->pass[static_cast<std::size_t>(pass)] = {
                Ry, Ryw, psi, rho, mu, alpha, lambdaW, hM, w.hw, w.tw, betaW, Ac, At, w.b1, w.t1, w.b2, w.t2};
        }
    }

    // Finishing: flange thicknesses to the assortment; with the list that
    // carries widths, flanges wider than the list allows are thickened
    // while the narrowed section keeps less than 99 % of the stiffness.
    if (sectiondata::Get_param_sect(w, props) != sectiondata::kPropsOk) return kDesignNothingToDo;
    const double Ix0 = props.Ix;
    w.t1 = round(w.t1);
    w.t2 = round(w.t2);
    if (list == sectiondata::kPlateListWithWidths) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            const double widest =
                std::min(sectiondata::MaxPlateWidth(w.t1, list), sectiondata::MaxPlateWidth(w.t2, list));
            if (w.b1 <= widest && w.b2 <= widest) break;
            SectionRecord narrowed = w;
            narrowed.b1 = narrowed.b2 = widest;
            if (sectiondata::Get_param_sect(narrowed, props) != sectiondata::kPropsOk ||
                props.Ix >= 0.99 * Ix0)
                break;
            if (w.t1 == w.t2) {
                w.t1 = w.t2 = round(w.t1 + 1);
            } else if (w.t1 < w.t2) {
                w.t1 = round(w.t1 + 1);
            } else {
                w.t2 = round(w.t2 + 1);
            }
        }
    }
    w.b1 = sectiondata::RoundToPlateWidth(w.t1, w.b1, bStep, list);
    w.b2 = sectiondata::RoundToPlateWidth(w.t2, w.b2, bStep, list);

    // Overhang of a compressed flange: b/t not above k = √(E/Ry0).
    if (sigma1 < -0.01 * Ry) {
        w.t1 = std::max(w.t1, round((w.b1 - w.tw) / k));
        if (equalWidths) w.b2 = w.b1;
    }
    if (sigma2 < -0.01 * Ry) {
        w.t2 = std::max(w.t2, round((w.b2 - w.tw) / k));
        if (equalWidths) w.b1 = w.b2;
    }

    section.tw = w.tw;
    section.hw = w.hw;
    section.b1 = w.b1;
    section.t1 = w.t1;
    section.b2 = w.b2;
    section.t2 = w.t2;
    section.filled = 1;
    return 0;
}

}  // namespace checks
