#include "checks/executors/tension_bent_i.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "checks/check_status.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/coefficients/web_panel.h"
#include "checks/executors/bent_i_rows.h"
#include "checks/executors/shear_stress.h"
#include "checks/executors/stiffeners.h"
#include "platform/core/message_box.h"
#include "sectiondata/section_props.h"

namespace checks {

namespace {

// Positions of the tension-bent list.
enum Check : int {
    kStrength = 0,
    kWebShear = 1,
    kWebEquivalent = 2,
    kTensileFibre = 3,
    kFlangeStrut = 4,
    kStiffenersNeeded = 5,
    kWebStability = 6,
    kFlange1 = 7,
    kSlendernessYZ = 8,
    kSlendernessXZ = 9,
};

// The slenderness limits of this kind are not raised (k = 1).
constexpr double kSlendernessFactor = 1.0;

// Table 33: a tensioned row is held to the limiting slenderness of
// tensioned elements (the project's value, 400 by default), not to the
// 180 - 60 α of compressed ones that the row quantities carry. The row then
// carries the limit used, which the closing writes for the report; μ of the
// walls has already been formed.
void UseTensionSlendernessLimits(BentIRow& r, const CheckInput& in) {
    if (r.N > 0) r.lambdaUx = r.lambdaUy = in.lambda_u_tension;
}

// The report values of the governing row.
void WriteMomentRecord(BentIRun& run, const BentIRow& r, double tau1) {
    const ISectionFrame& f = run.f;
    GoverningCaseBlock& g = run.g;
    const std::size_t ei = static_cast<std::size_t>(r.e);
    g.SetMomentRowElement(r.e);
    g.Set(117, f.hw);
    g.Set(120, r.hef);
    g.Set(123, f.b1);
    g.Set(124, r.Ad);
    WriteBentIForceRecord(g, 139, run.record.rows[static_cast<std::size_t>(r.row)], r.MyLim);
    WriteBentISteelSlots(g, f);
    g.Set(205, r.lambdaUwE);
    g.Set(210, r.lambdaF1Bar);
    g.Set(211, r.lambdaF2Bar);
    g.Set(212, r.lambdaX);
    g.Set(213, r.lambdaXBar);
    g.Set(214, r.lambdaY);
    g.Set(215, r.lambdaYBar);
    g.Set(216, r.lambdaF1);
    g.Set(217, r.lambdaF1c);
    g.Set(219, r.lambdaF2);
    g.Set(220, r.lambdaF2c);
    g.Set(218, f.sqrtRyE * run.input.restraint_step_1[ei] / f.b1);
    g.Set(221, r.flange2 ? f.sqrtRyE * run.input.restraint_step_2[ei] / f.b2 : 0.0);
    g.Set(224, r.m);
    g.Set(226, r.mEf);
    g.Set(227, r.mLim);
    g.Set(228, r.phiX);
    g.Set(229, r.phiE);
    g.Set(230, r.phiYPrime);
    g.Set(231, r.c * r.phiYPrime);
    g.Set(232, r.phiBPrime);
    double sf1 = 0, sf2 = 0;
    NetFaceStresses(f, r, sf1, sf2);
    const double sa = std::min(sf1, sf2);
    const double sb = std::max(sf1, sf2);
    g.Set(241, sa == 0 ? 1.0 : (sa - sb) / sa);
    const double W1 = f.gross.Ix / f.gross.y0;
    const double W2 = f.gross.Ix / (r.H - f.gross.y0);
    const bool flange2Compressed = r.sigma[2] <= r.sigma[0];
    g.Set(242, r.Wc);
    g.Set(243, flange2Compressed ? W1 : W2);
    g.Set(244, r.WxMin);
    g.Set(245, r.WyMin);
    g.Set(246, std::max(std::fabs(sf1), std::fabs(sf2)));
    g.Set(247, tau1);
    g.Set(249, run.cx105);
    g.Set(250, run.cy105);
    g.Set(251, run.n105);
    g.Set(254, r.My);
    g.Set(255, r.Mz);
    g.Set(258, r.Qz);
    g.Set(259, r.Qy);
    g.Set(289, f.Anet);
    WriteFrameSlots(run.record, f);
}

// Check 4: the compressed flange as a strut between its restraints
// (п. 7.1.3 with the flange force at its mid-plane). The flange of the
// smaller force counts with its own area, restraint step and φ; bent in its
// own plane by its share of Mz (the whole section bends about the web's
// axis; a flange that carries the transverse load takes all of Mz, the other
// none), it takes φe of the flange plate. Mz bends a flange without changing
// its force.
void CheckFlangeStrut(BentIRun& run, const BentIRow& r) {
    const ISectionFrame& f = run.f;
    const auto& pn = f.net;
    const double nA = r.N / pn.A;
    const double s1 = nA - r.My * (pn.y0 - f.t1 / 2) / pn.Ix;
    const double s2 = nA + r.My * (r.H - pn.y0 - f.t2 / 2) / pn.Ix;
    const double F1 = f.Af1 * s1;
    const double F2 = r.flange2 ? f.Af2 * s2 : 0.0;
    const bool second = r.flange2 && F2 < F1;
    const double Nf = second ? F2 : F1;
    if (!(Nf < 0)) return;
    const std::size_t ei = static_cast<std::size_t>(r.e);
    const double b = second ? f.b2 : f.b1;
    const double t = second ? f.t2 : f.t1;
    const double Af = second ? f.Af2 : f.Af1;
    const double Mzf = FlangeMinorAxisOfRow(f, r, second ? 2 : 1).moment;
    double phi = second ? r.phiF2 : r.phiF1;
    if (Mzf >= 1000) {
        // Bent in its own plane: φe of the flange plate (kind 5, width b).
        sectiondata::SectionRecord plate;
        plate.kind = kTypeSolidRect;
        plate.tw = t;
        plate.hw = b;
        plate.filled = 1;
        sectiondata::SectionProps pp;
        if (sectiondata::Get_param_sect_comm(kTypeSolidRect, plate, pp) != sectiondata::kPropsOk) {
            phi = 0;  // no properties: no capacity
        } else {
            std::array<double, 2> pe{};
            const double lc = second ? run.input.restraint_step_2[ei] : run.input.restraint_step_1[ei];
            Fun_phi_e(kTypeSolidRect, plate, Mzf, Nf, 0, lc, pp, f.Ry, f.E, pe);
            phi = pe[1];
        }
    }
    run.keep.Enter(kFlangeStrut, -Nf / (phi * Af * f.Ry * run.input.gamma_c), r.e);
}

// The height of the section for the report: a composed beam's includes its
// plate, which the I-section record of its rolled part leaves out.
double SectionHeight(const BentIRun& run) {
    return run.input.composed != 0 ? run.f.gross.H : run.f.h;
}

// Check 6: stability of the web as that of a bent element (п. 8.5.1 to
// 8.5.3), whatever the formula of the row's strength and the sign of N: the
// panel between the given stiffeners under the row's σ and τ (a web that
// tension leaves without a compressed edge still buckles in shear), or
// without them λ̄w against 3.2 (welded) or 3.5 (rolled) of п. 8.5.1, as the
// bending checks take it, so that a row at the bound of bending (m_ef = 20)
// is judged alike on either side of it. Beyond that limit the warning asks
// for the step, once in a run.
void CheckWebStability(BentIRun& run, const BentIRow& r, bool& warningShown) {
    const ISectionFrame& f = run.f;
    const CheckInput& in = run.input;
    const double a = in.stiffener_step;
    if (in.stiffener_step_given != 0 && a != 0) {
        // The critical stresses of the panel take the web's steel (Ry and Rs
        // at tw). A composed beam's panel lies between the flanges its plate
        // makes, in the section with the plate; a perforated web's is its
        // raised web hw + c, in the member's section.
        WebPanelResult out;
        sectiondata::SectionRecord panel = f.s;
        panel.hw = f.hw;
        const bool memberProps = f.composed || f.perforation > 0;
        const double u = Fun_web_panel(panel, panel, 0, in.lef_xz[static_cast<std::size_t>(r.e)], r.My, r.My,
                                       std::fabs(r.Qz), r.N, f.Ryw, f.Rs, f.E, a, in.reserved_int_e,
                                       in.gamma_c, out, memberProps ? &f.gross : nullptr);
        if (run.keep.Rises(kWebStability, u)) {
            ConditionRecord::LocalStabilityOfCheck& l = run.record.local_stability;
            l.web_form = 3;
            run.record.web_panel = out;
            run.keep.Replace(kWebStability, u, r.e);
        }
        return;
    }
    const double limit = f.s.group < 0 ? 3.2 : 3.5;
    const double u = r.lambdaW / limit;
    if (u >= 1 && !warningShown) {
        warningShown = true;
        platform::MessageBox("Для выполнения проверки устойчивости стенки необходимо задать шаг ребер",
                             "Изгибаемые элементы", platform::kMbOk | platform::kMbIconWarning);
    }
    if (run.keep.Rises(kWebStability, u)) {
        ConditionRecord::LocalStabilityOfCheck& l = run.record.local_stability;
        l.web_form = 1;
        l.web_lambda = r.lambdaW;
        l.web_limit = limit;
        run.keep.Replace(kWebStability, u, r.e);
    }
}

// Check 7: local stability of the compressed flange overhangs as in a bent
// element (п. 8.5.18): tension only lessens their compression. Each flange
// at the more compressed tip of its outer face, with N, My and Mz (the tip
// stress Mz (b/2)/Iy over the whole section, or Mz/(b² t/6) on the flange
// that carries the transverse load alone), against 0.5 sqrt(Ry/|σ|), or
// 0.17 + 0.06 λ̄uw with plastic deformations.
void CheckFlange(BentIRun& run, const BentIRow& r, int formulaFlag) {
    const ISectionFrame& f = run.f;
    const auto& p = f.gross;
    const double nA = r.N / p.A;
    auto overhang = [&](double face, int flange, double b, double lambdaF) {
        const double tip = face - FlangeMinorAxisOfRow(f, r, flange).tipStress;
        if (!(tip < run.input.n_zero_large_neg)) return;
        const double limit = Fun_lambda_uf_bend(formulaFlag, f.Ry, tip, r.lambdaUwB);
        if (!run.keep.Rises(kFlange1, lambdaF / limit)) return;
        ConditionRecord::LocalStabilityOfCheck& l = run.record.local_stability;
        l.wall_made = 1;
        l.wall_plastic = formulaFlag == 1 ? 1 : 0;
        l.wall_lambda = lambdaF;
        l.wall_width = b;
        l.wall_sigma = tip;
        l.wall_limit = limit;
        l.wall_lambda_uw = r.lambdaUwB;
        run.keep.Replace(kFlange1, lambdaF / limit, r.e);
    };
    overhang(nA - r.My * p.y0 / p.Ix, 1, f.b1, r.lambdaF1Bar);
    if (r.flange2) overhang(nA + r.My * (p.H - p.y0) / p.Ix, 2, f.b2, r.lambdaF2Bar);
}

// The report values of the closing: the governing row's element and N, the
// per-element values of that element, the limits of the last row.
void WriteClosingSlots(BentIRun& run, int governingRow, const BentIRow& last) {
    const ISectionFrame& f = run.f;
    GoverningCaseBlock& g = run.g;
    const int ge = RowElement(run.record, governingRow);
    const std::size_t gi = static_cast<std::size_t>(ge);
    WriteFrameSlots(run.record, f);
    g.Set(125, run.record.rows[static_cast<std::size_t>(governingRow)].N);
    g.SetTensionElement(ge);
    g.Set(114, SectionHeight(run));
    g.Set(115, f.sectionWidth);
    g.Set(120, f.hwEf);
    g.Set(123, f.b1);
    WriteBentISteelSlots(g, f);
    g.Set(205, f.lambdaUwC[gi]);
    g.Set(206, f.lambdaF1);
    g.Set(207, f.lambdaUfC[gi]);
    g.Set(210, f.lambdaF1);
    g.Set(211, last.lambdaF2Bar);
    WriteBentIElementSlots(g, f, ge, last);
}

}  // namespace

int CheckTensionBentI(ConditionRecord& record, CheckInput& input, const ISectionFrame& f,
                      ExecutorResults& results, ExecutorElements& elements) {
    BentIRun run(record, input, f, results, elements);
    FactorKeeper& keep = run.keep;
    record.local_stability = ConditionRecord::LocalStabilityOfCheck{};
    GoverningCaseBlock& g = record.governing;
    g.Set(246, 0);
    g.Set(247, 0);
    g.Set(118, 0);
    g.Set(121, 0);
    g.SetRowOrRecordCount(3);
    g.Set(203, f.AfMin / (f.tw * f.hw));

    // First pass: the restraint steps, the guards, check 0 and the records
    // of the extreme rows.
    int formulaFlag = 1;
    // The formula each row's strength took (check 0 off: 1, as the run starts).
    std::array<std::uint8_t, kMaxDesignRows> rowFormula{};
    rowFormula.fill(1);
    double largestN = 0, largestQz = 0;
    bool firstOfKind = true;
    BentIRow r;
    for (int i = 0; i < record.row_count; ++i) {
        FillRestraintSteps(input, record, i);
        if (!RowOfKind(record, i, kTensionBent)) continue;
        if (BentIStiffnessMissing(f)) return kStatusAborted;
        ComputeBentIRow(f, input, record, i, kTensionBentRow, r);
        keep.SetRow(i);
        // (No slenderness refuses a tensioned row: its φ of the planes and
        // φb enter no check of this kind, and its bending run keeps the
        // lateral-torsional stability.)
        if (firstOfKind) {
            g.Set(118, f.hw);
            g.Set(121, r.hef);
            firstOfKind = false;
        }
        g.Set(119, f.hw);
        g.Set(122, r.hef);
        if (keep.Perform(kStrength))
            formulaFlag = CheckBentIStrength(run, r, PlasticWebRatio(f, r, input.gamma_c));
        rowFormula[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(formulaFlag);

        const DesignRow& d = record.rows[static_cast<std::size_t>(i)];
        if (r.N > largestN) {
            largestN = r.N;
            g.Set(114, SectionHeight(run));
            g.Set(115, f.sectionWidth);
            WriteBentIForceRecord(g, 125, d, r.MyLim);
        }
        if (std::fabs(r.Qz) > largestQz) {
            largestQz = std::fabs(r.Qz);
            WriteBentIForceRecord(g, 132, d, r.MyLim);
        }
        if (keep.NonFinite()) return kStatusAborted;
    }
    // The formula of the strength factor's own row (not of the last row).
    g.SetFormulaFlag(run.strengthFormulaFlag);

    // Second pass: checks 1 to 9.
    BentIRow last;
    bool webWarningShown = false;
    // λ and λu beside each slenderness factor: those of the element of its
    // row (a member of several elements takes them from another element
    // than the governing one).
    struct Slenderness {
        double lambda = 0, limit = 0;
    } slendernessY, slendernessX;
    for (int i = 0; i < record.row_count; ++i) {
        if (!RowOfKind(record, i, kTensionBent)) continue;
        ComputeBentIRow(f, input, record, i, kTensionBentRow, r);
        keep.SetRow(i);
        UseTensionSlendernessLimits(r, input);
        if (keep.Perform(kWebShear)) CheckBentIWebShear(run, r, kWebShear, true);
        if (keep.Perform(kWebEquivalent)) CheckBentIWebEquivalent(run, r, kWebEquivalent);
        if (keep.Perform(kTensileFibre) && f.Ryn > 440) CheckBentITensileFibre(run, r, kTensileFibre, false);
        if (keep.Perform(kFlangeStrut)) CheckFlangeStrut(run, r);
        if (keep.Perform(kStiffenersNeeded))
            keep.Enter(kStiffenersNeeded, r.lambdaW / kStiffenedWebSlenderness, r.e);
        const int flag = rowFormula[static_cast<std::size_t>(i)];
        if (keep.Perform(kWebStability)) CheckWebStability(run, r, webWarningShown);
        if (keep.Perform(kFlange1)) CheckFlange(run, r, flag);
        if (keep.Perform(kSlendernessYZ) &&
            keep.Enter(kSlendernessYZ, r.lambdaYOfLimit / (kSlendernessFactor * r.lambdaUy), r.e))
            slendernessY = {r.lambdaYOfLimit, r.lambdaUy};
        if (keep.Perform(kSlendernessXZ) &&
            keep.Enter(kSlendernessXZ, r.lambdaXOfLimit / (kSlendernessFactor * r.lambdaUx), r.e))
            slendernessX = {r.lambdaXOfLimit, r.lambdaUx};
        g.Set(316, kSlendernessFactor);
        g.Set(309, kStiffenedWebSlenderness);  // the limit of λ̄w for the report
        keep.TrackGoverning(i);
        if (keep.NonFinite()) return kStatusAborted;
        last = r;
    }

    // The governing case of the report: the row of the largest factor of
    // every check, whatever plane its moment lies in.
    const int governingRow = keep.Governing();
    if (governingRow >= 0) {
        BentIRow gr;
        ComputeBentIRow(f, input, record, governingRow, kTensionBentRow, gr);
        WriteMomentRecord(run, gr,
                          MaxShearStressI(gr.N, gr.My, std::fabs(gr.Qz), f.s, f.net, input.flange_slope));
        WriteClosingSlots(run, governingRow, last);
        if (slendernessY.limit > 0) {
            g.Set(214, slendernessY.lambda);
            g.Set(223, slendernessY.limit);
        }
        if (slendernessX.limit > 0) {
            g.Set(212, slendernessX.lambda);
            g.Set(222, slendernessX.limit);
        }
    }
    record.input = input;
    return 0;
}

}  // namespace checks
