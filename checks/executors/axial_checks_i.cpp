#include "checks/executors/axial_checks_i.h"

#include <algorithm>
#include <cmath>

#include "checks/coefficients/limiting_slenderness.h"
#include "checks/executors/factor_keeper.h"
#include "checks/executors/stiffeners.h"
#include "sectiondata/common/numeric.h"

namespace checks {

using common::RoundTo;

namespace {

// Positions of list 1 (centrally tensioned).
enum TensionCheck : int { kTStrength = 0, kTSlendernessYZ = 1, kTSlendernessXZ = 2 };
// Positions of list 3 (centrally compressed).
enum CompressionCheck : int {
    kCStrength = 0,
    kCStabilityYZ = 1,
    kCStabilityXZ = 2,
    kCWebLocal = 3,
    kCStiffeners = 4,
    kCStiffenerStep = 5,
    kCStiffenerWidth = 6,
    kCStiffenerThickness = 7,
    kCFlange1Local = 8,
    kCFlange2Local = 9,
    kCSlendernessYZ = 10,
    kCSlendernessXZ = 11,
};

// α of the limiting slenderness A - B α (table 32): taken not below 0.5.
constexpr double kAlphaFloor = 0.5;

}  // namespace

double AxialStrengthResistance(const ISectionFrame& f) {
    return f.Ryn <= 440 ? f.Ry : f.Ru / kGammaU;
}

double SlendernessLimitFactor(const CheckInput& input) {
    const bool ordinary = (input.gamma_n_item == 0 || input.gamma_n_item == 1) && input.structure_group < 3;
    return ordinary ? 1.0 : 1.1;
}

void CheckTensionI(ConditionRecord& record, CheckInput& input, const ISectionFrame& f,
                   ExecutorResults& results, ExecutorElements& elements) {
    GoverningCaseBlock& g = record.governing;
    FactorKeeper keep(input, results, elements, record.check_rows);
    const double R = AxialStrengthResistance(f);
    const double factor = SlendernessLimitFactor(input);
    const double limit = input.lambda_u_tension;

    for (int i = 0; i < record.row_count; ++i) {
        if (!RowOfKind(record, i, kCentrallyTensioned)) continue;
        keep.SetRow(i);
        const int e = RowElement(record, i);
        const std::size_t ei = static_cast<std::size_t>(e);
        const double N = record.rows[static_cast<std::size_t>(i)].N * 1000.0;

        if (keep.Perform(kTStrength)) {
            // п. 7.1.1, formula (5) (formula (6) with Ru/γu for Ryn > 440 MPa).
            const double u = std::fabs(N) / (f.Anet * R * input.gamma_c);
            if (keep.Rises(kTStrength, u)) {
                g.Set(256, std::fabs(N));
                g.Set(200, R);
                record.axial_compression.strength_resistance = R;
                keep.Replace(kTStrength, u, e);
            }
        }
        if (keep.Perform(kTSlendernessYZ)) {
            const double u = f.lambdaYOfLimit[ei] / (factor * limit);
            if (keep.Rises(kTSlendernessYZ, u)) {
                g.Set(214, f.lambdaYOfLimit[ei]);
                keep.Replace(kTSlendernessYZ, u, e);
            }
        }
        if (keep.Perform(kTSlendernessXZ)) {
            const double u = f.lambdaXOfLimit[ei] / (factor * limit);
            if (keep.Rises(kTSlendernessXZ, u)) {
                g.Set(212, f.lambdaXOfLimit[ei]);
                keep.Replace(kTSlendernessXZ, u, e);
            }
        }
        keep.TrackGoverning(i);
    }

    const int gov = keep.Governing();
    if (gov >= 0) {
        const int e = RowElement(record, gov);
        const std::size_t ei = static_cast<std::size_t>(e);
        g.SetTensionElement(e);
        g.Set(125, record.rows[static_cast<std::size_t>(gov)].N);
        g.Set(198, f.Ryn);
        g.Set(114, f.h);
        g.Set(115, f.sectionWidth);
        g.Set(123, f.b1);
        g.Set(120, f.hwEf);
        g.Set(124, f.A);  // no reduced area in tension: the gross one
        g.Set(289, f.Anet);
        g.Set(316, factor);
        g.Set(213, f.lambdaXBar[ei]);
        g.Set(215, f.lambdaYBar[ei]);
        g.Set(204, f.lambdaW);
        g.Set(205, f.lambdaUwC[ei]);
        g.Set(206, f.lambdaF1);
        g.Set(222, limit);
        g.Set(223, limit);
        g.Set(210, f.lambdaF1);
        g.Set(211, f.lambdaF2);
        g.Set(228, f.phiX[ei]);
        g.Set(230, f.phiY[ei]);
        WriteFrameSlots(record, f);
    }
    record.input = input;
}

void CheckCompressionI(ConditionRecord& record, CheckInput& input, const ISectionFrame& f,
                       ExecutorResults& results, ExecutorElements& elements) {
    GoverningCaseBlock& g = record.governing;
    FactorKeeper keep(input, results, elements, record.check_rows);
    const double R = AxialStrengthResistance(f);
    const double factor = SlendernessLimitFactor(input);
    const double Ry = f.Ry;
    const double gc = input.gamma_c;
    record.stiffener_step_min = 1e6;

    double kx = 1.0;
    bool webBeyondTwice = false;
    double Aef = f.A;
    g.Set(289, f.Anet);
    g.Set(290, f.A);

    for (int i = 0; i < record.row_count; ++i) {
        if (!RowOfKind(record, i, kCentrallyCompressed)) continue;
        keep.SetRow(i);
        const int e = RowElement(record, i);
        const std::size_t ei = static_cast<std::size_t>(e);
        const DesignRow& row = record.rows[static_cast<std::size_t>(i)];
        const double N = row.N * 1000.0;
        const double absN = std::fabs(N);

        // 1. Limits of the web and the flange overhangs (tables 9 and 10) of
        //    an I-section; a tee with a plate is the I-section it forms (the
        //    plate is its second flange).
        const double lambdaMax = std::max(f.lambdaXBar[ei], f.lambdaYBar[ei]);
        const double lambdaUw = Fun_lambda_uw_cent(f.curveType, lambdaMax);
        const double lambdaUf = Fun_lambda_uf_cent(f.type, lambdaMax);

        // 2. Reduced area of a web beyond its limit (п. 7.3.6, formula (34)):
        //    of the calculated height h_ef (the fillets of a rolled section
        //    are no part of it) only h_d counts; λ̄ is the element's
        //    conditional slenderness that gave λ̄uw, at most 3.5. The formula
        //    falls with λ̄w past zero: a very slender web keeps no part of
        //    its height, never less (h_d in [0, h_ef], A_d at least the area
        //    without the web's h_ef), as in the bent kinds. A perforated
        //    web's A is that through an opening, whose web is its stems:
        //    of their height only what exceeds h_d is lost.
        Aef = f.A;
        if (f.lambdaW / lambdaUw > 1) {
            const double lambdaBar = std::min(lambdaMax, 3.5);
            const double hd = f.tw * std::sqrt(f.E / Ry) *
                              (lambdaUw - (lambdaUw - 1.2 - 0.15 * lambdaBar) * (f.lambdaW / lambdaUw - 1));
            Aef = f.A - (f.hwEfOfArea - std::clamp(hd, 0.0, f.hwEfOfArea)) * f.tw;
        }

        // 3. α and the limiting slenderness of both planes (table 32), and the
        //    factor k by which a less stressed member raises the web limit,
        //    sqrt(φ A Ry γc / N) at most 1.25 (п. 7.3.2; N with its γn).
        const double alphaX = std::max(absN / (f.phiX[ei] * f.A * Ry * gc), kAlphaFloor);
        const double lambdaUx =
            std::max(input.lambda_u_a - input.lambda_u_b * LimitingSlendernessAlpha(alphaX), 1.0);
        kx = (f.lambdaX[ei] / lambdaUx <= alphaX && N != 0)
                 ? 1.0
                 : std::min(std::sqrt(f.phiX[ei] * f.A * Ry * gc / absN), 1.25);
        const double alphaY = std::max(absN / (f.phiY[ei] * f.A * Ry * gc), kAlphaFloor);
        const double lambdaUy =
            std::max(input.lambda_u_a - input.lambda_u_b * LimitingSlendernessAlpha(alphaY), 1.0);
        const double ky = (f.lambdaY[ei] / lambdaUy <= alphaY && N != 0)
                              ? 1.0
                              : std::min(std::sqrt(f.phiY[ei] * f.A * Ry * gc / absN), 1.25);

        if (keep.Perform(kCStrength)) {
            const double u = absN / (f.Anet * R * gc);
            if (keep.Rises(kCStrength, u)) {
                g.Set(257, absN);
                record.axial_compression.strength_resistance = R;
                keep.Replace(kCStrength, u, e);
            }
        }
        // The area of the stability checks: reduced when the web exceeds its
        // raised limit. Without checks 1 and 2 the test of the plane XZ holds.
        const double AcY = (ky * lambdaUw < f.lambdaW) ? Aef : f.A;
        const double AcX = (kx * lambdaUw < f.lambdaW) ? Aef : f.A;
        if (keep.Perform(kCStabilityYZ)) {
            const double u = absN / (f.phiY[ei] * AcY * Ry * gc);
            if (keep.Rises(kCStabilityYZ, u)) {
                record.axial_compression.stability_area[0] = AcY;
                record.axial_compression.stability_phi[0] = f.phiY[ei];
                keep.Replace(kCStabilityYZ, u, e);
            }
        }
        if (keep.Perform(kCStabilityXZ)) {
            const double u = absN / (f.phiX[ei] * AcX * Ry * gc);
            if (keep.Rises(kCStabilityXZ, u)) {
                record.axial_compression.stability_area[1] = AcX;
                record.axial_compression.stability_phi[1] = f.phiX[ei];
                keep.Replace(kCStabilityXZ, u, e);
            }
        }
        if (keep.Perform(kCWebLocal)) {
            // λ̄w over the raised limit k λ̄uw of the plane whose area the
            // last stability check took: one quantity on both sides of the
            // limit. Above 1 the web is supercritical: the stability checks
            // take A_d (п. 7.3.6), and the web takes their status.
            const double kWeb = (keep.Perform(kCStabilityXZ) || !keep.Perform(kCStabilityYZ)) ? kx : ky;
            const double u = RoundTo(f.lambdaW / (kWeb * lambdaUw), 2);
            if (u > 1 && RoundTo(f.lambdaW / (2 * lambdaUw), 2) > 1) webBeyondTwice = true;
            if (keep.Rises(kCWebLocal, u)) {
                g.Set(205, lambdaUw);
                g.Set(317, kWeb);
                keep.Replace(kCWebLocal, u, e);
            }
        }
        if (keep.Perform(kCStiffeners)) {
            if (!input.stiffener_step_given) {
                // Or a web beyond twice its limit so far (a row of check 3).
                const bool needed = f.lambdaW >= kStiffenedWebSlenderness || webBeyondTwice;
                if (needed) {
                    const double step = StiffenerStepForElement(input.length[ei], f.hwEf);
                    record.stiffener_step_min = std::min(record.stiffener_step_min, step);
                    input.stiffener_step = record.stiffener_step_min;
                    if (keep.Result(kCStiffeners) < 1.0) keep.Replace(kCStiffeners, 1.0, e);
                }
            } else if (f.lambdaW >= kStiffenedWebSlenderness) {
                const double u = input.stiffener_step / (3 * f.hwEf);
                if (keep.Rises(kCStiffeners, u)) keep.Replace(kCStiffeners, u, e);
            }
        }
        if (keep.Perform(kCStiffenerStep) && input.stiffener_step_given &&
            f.lambdaW >= kStiffenedWebSlenderness) {
            const double u = input.stiffener_step / (3 * f.hwEf);
            if (keep.Rises(kCStiffenerStep, u)) keep.Replace(kCStiffenerStep, u, e);
        }
        if (keep.Perform(kCStiffenerWidth)) {
            const double u =
                RequiredStiffenerWidth(f.hwEf, input.stiffener_arrangement) / input.stiffener_width;
            if (keep.Rises(kCStiffenerWidth, u)) keep.Replace(kCStiffenerWidth, u, e);
        }
        if (keep.Perform(kCStiffenerThickness)) {
            const double u = 2 * input.stiffener_width * f.sqrtRyE / input.stiffener_thickness;
            if (keep.Rises(kCStiffenerThickness, u)) keep.Replace(kCStiffenerThickness, u, e);
        }
        // 4. N compresses both flanges: the moments of a centrally
        //    compressed row lie within their zero bands (a row without any
        //    force beyond its band counts as compressed), and the sign of
        //    their stress is no reason to leave a flange unchecked.
        if (keep.Perform(kCFlange1Local)) {
            const double u = f.lambdaF1 / (ky * lambdaUf);
            if (keep.Rises(kCFlange1Local, u)) {
                g.Set(207, lambdaUf);
                g.Set(318, ky);
                record.axial_compression.flange_lambda[0] = f.lambdaF1;
                record.axial_compression.flange_limit[0] = lambdaUf;
                record.axial_compression.flange_k[0] = ky;
                keep.Replace(kCFlange1Local, u, e);
            }
        }
        if (keep.Perform(kCFlange2Local)) {
            const double u = f.lambdaF2 / (ky * lambdaUf);
            if (keep.Rises(kCFlange2Local, u)) {
                g.Set(207, lambdaUf);
                g.Set(318, ky);
                record.axial_compression.flange_lambda[1] = f.lambdaF2;
                record.axial_compression.flange_limit[1] = lambdaUf;
                record.axial_compression.flange_k[1] = ky;
                keep.Replace(kCFlange2Local, u, e);
            }
        }
        if (keep.Perform(kCSlendernessYZ)) {
            const double u = f.lambdaYOfLimit[ei] / (factor * lambdaUy);
            if (keep.Rises(kCSlendernessYZ, u)) {
                g.Set(223, lambdaUy);
                g.Set(214, f.lambdaYOfLimit[ei]);
                keep.Replace(kCSlendernessYZ, u, e);
            }
        }
        if (keep.Perform(kCSlendernessXZ)) {
            const double u = f.lambdaXOfLimit[ei] / (factor * lambdaUx);
            if (keep.Rises(kCSlendernessXZ, u)) {
                g.Set(222, lambdaUx);
                g.Set(212, f.lambdaXOfLimit[ei]);
                keep.Replace(kCSlendernessXZ, u, e);
            }
        }
        // Positions 12 to 14 (restraining elements and the web under Qfic)
        // are not computed for centrally compressed elements.
        keep.TrackGoverning(i);
    }

    // A supercritical web takes the status of the stability checks that
    // took its A_d (the larger of them), where one was made.
    if (keep.Perform(kCWebLocal) && keep.Result(kCWebLocal) > 1) {
        int status = -1;
        for (const int k : {kCStabilityYZ, kCStabilityXZ})
            if (keep.Perform(k) && (status < 0 || keep.Result(k) > keep.Result(status))) status = k;
        record.status_of_check[kCWebLocal] = status;
    }

    // Stiffeners to advise for a web that needs them.
    if (f.lambdaW >= kStiffenedWebSlenderness && input.stiffener_arrangement >= 0) {
        const StiffenerGroup advice = AdvisedStiffeners(f.hw, f.hwEf, input.stiffener_arrangement, Ry, f.E);
        record.stiffener_groups[0] = advice;
        g.SetStiffenerGroup(0, advice.step, advice.width, advice.thickness);
    }

    const int gov = keep.Governing();
    if (gov >= 0) {
        const int e = RowElement(record, gov);
        const std::size_t ei = static_cast<std::size_t>(e);
        g.SetRowOrRecordCount(record.row_count);
        g.Set(132, record.rows[static_cast<std::size_t>(gov)].N);
        g.SetCompressionElement(e);
        g.Set(198, f.Ryn);
        g.Set(123, f.b1);
        g.Set(200, Ry);
        g.Set(201, f.Ryw);
        g.Set(202, f.Rs);
        g.Set(114, f.h);
        g.Set(115, f.sectionWidth);
        g.Set(316, factor);  // k of the slenderness limits, as the checks 8 and 9 used it
        g.Set(315, input.stiffener_step);
        g.Set(213, f.lambdaXBar[ei]);
        g.Set(215, f.lambdaYBar[ei]);
        g.Set(204, f.lambdaW);
        g.Set(206, f.lambdaF1);
        g.Set(210, f.lambdaF1);
        g.Set(211, f.lambdaF2);
        g.Set(228, f.phiX[ei]);
        g.Set(230, f.phiY[ei]);
        WriteFrameSlots(record, f);
        g.Set(218, f.b1 > 0 ? input.restraint_step_1[ei] / f.b1 * f.sqrtRyE : 0.0);
        g.Set(221, f.b2 > 0 ? input.restraint_step_2[ei] / f.b2 * f.sqrtRyE : 0.0);
        g.Set(124, Aef);
        g.Set(120, f.hwEf);
        g.Set(203, f.AfMin / (f.tw * f.hw));
        g.Set(117, f.hw);
        g.Set(264, record.governing_thickness);
        g.Set(265, record.governing_thickness);
    }
    record.input = input;
}

}  // namespace checks
