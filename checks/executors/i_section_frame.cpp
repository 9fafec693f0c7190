#include "checks/executors/i_section_frame.h"

#include <algorithm>
#include <cmath>

#include "checks/check_status.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/condition_check.h"
#include "checks/executors/perforation.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/steels.h"

namespace checks {

using common::RoundTo;
using sectiondata::SectionProps;

namespace {

// The flange overhang slenderness ((b - tw)/2 - r)/t sqrt(Ry/E); a flange
// the section does not have gives 0.
double FlangeSlenderness(double b, double t, double tw, double r, double sqrtRyE) {
    if (!(t > 0)) return 0.0;
    return ((b - tw) / 2 - r) / t * sqrtRyE;
}

// Coefficient φ of the buckling curve, to 3 decimals and at least 0.001.
double PhiOf(int type, double lambdaBar, int plane) {
    return std::max(RoundTo(Fun_phi(type, lambdaBar, plane), 3), 0.001);
}

}  // namespace

int RowElement(const ConditionRecord& record, int row) {
    return std::clamp(record.row_element[static_cast<std::size_t>(row)], 0, kMaxElements - 1);
}

bool RowOfKind(const ConditionRecord& record, int row, int kind) {
    return record.row_kinds[static_cast<std::size_t>(row)][static_cast<std::size_t>(kind)] == 1;
}

int PrepareISectionFrame(ConditionRecord& record, CheckInput& input, ISectionFrame& f,
                         ExecutorResults& results) {
    // 1. Results and the stiffener groups start afresh.
    results.fill(0.0);
    record.governing.ResetStiffenerSlots();
    for (StiffenerGroup& g : record.stiffener_groups) g = StiffenerGroup{};

    const SectionSlot& slot = record.sections[0];
    f.s = slot.section;
    f.type = slot.section_type;
    f.curveType = (f.type == kTypeTeeComposed && input.composed) ? kTypeISection : f.type;
    f.grade = record.steel.GradeKeyBytes();
    f.t = std::max(f.s.t1, f.s.t2);
    f.E = record.steel.E;
    f.gammaM = input.gamma_m;

    // 2. The steel at the governing thickness.
    sectiondata::SteelRecord steel;
    int status = sectiondata::GetSteel(f.grade, &steel);
    if (status > 0) return status;
    f.Ry = sectiondata::GetRy(f.grade, f.t, &status, true);
    if (status > 0) return status;

    // 3. The web of a welded section has a resistance of its own thickness.
    if (f.s.group == -1) {
        f.Ryw = sectiondata::GetRy(f.grade, f.s.tw, &status, true);
        if (status > 0) {
            results[0] = kThicknessMarker;
            return status;
        }
    } else {
        f.Ryw = f.Ry;
    }
    f.Rs = 0.58 * f.Ryw;

    // 4. Ryn and Ru.
    sectiondata::SteelRangeRecord range;
    status = sectiondata::CheckThickness(f.grade, f.t, &range, false);
    if (status > 0) return status;
    f.Ryn = range.Ryn;
    f.Ru = range.Ru;
    f.Run = range.Run;

    // 5. The perforated web.
    if (input.perforated) PerforationGeometry(input, f.s);

    // 6. Gross and net sections.
    status = SlotSectionProps(record, f.gross);
    if (status != sectiondata::kPropsOk) return status;
    f.net = f.gross;
    if (input.holes_present) {
        status = sectiondata::NetSectionWithHoles(f.s, f.net, input.holes_diameter, input.holes_count,
                                                  input.holes_first, input.holes_pitch);
        if (status != sectiondata::kPropsOk) return status;
    } else if (input.perforated) {
        // The net section of a perforated beam is the one through an opening:
        // the two tees without the strip of web the cut gives away (п. 7.1.1
        // takes the net area An).
        sectiondata::PerforatedTeeProps tees;
        status = sectiondata::PerforatedSectionProps(f.s, f.net, input.perforation_c, tees);
        if (status != sectiondata::kPropsOk) return status;
    }
    if (!(f.gross.Ix >= 1) || !(f.gross.Iy >= 1) || !(f.gross.A > 0) || !(f.net.A > 0)) {
        common::Show_program_error("Check_Execute: момент инерции или площадь сечения равны нулю");
        return kStatusAborted;
    }

    // Frame quantities.
    f.A = f.gross.A;
    f.Anet = f.net.A;
    f.Ix = f.gross.Ix;
    f.Iy = f.gross.Iy;
    f.ix = std::sqrt(f.Ix / f.A);
    f.iy = std::sqrt(f.Iy / f.A);
    f.hw = f.s.hw;
    f.tw = f.s.tw;
    f.b1 = f.s.b1;
    f.t1 = f.s.t1;
    f.b2 = f.s.b2;
    f.t2 = f.s.t2;
    f.h = f.hw + f.t1 + f.t2;
    f.r = f.gross.R;
    f.hwEf = f.hw - 2 * f.r;
    f.AfMin = std::min(f.b1 * f.t1, f.b2 * f.t2);
    f.sqrtRyE = std::sqrt(f.Ry / f.E);
    f.lambdaW = f.hwEf / f.tw * std::sqrt(f.Ryw / f.E);
    f.lambdaF1 = FlangeSlenderness(f.b1, f.t1, f.tw, f.r, f.sqrtRyE);
    f.lambdaF2 = FlangeSlenderness(f.b2, f.t2, f.tw, f.r, f.sqrtRyE);

    // 7. Per element of the design rows.
    f.hasRow.fill(0);
    for (int i = 0; i < record.row_count; ++i) {
        const std::size_t e = static_cast<std::size_t>(RowElement(record, i));
        if (f.hasRow[e]) continue;
        f.hasRow[e] = 1;
        f.lambdaX[e] = input.lef_xz[e] / f.ix;
        f.lambdaY[e] = input.lef_xy[e] / f.iy;
        f.lambdaXBar[e] = f.lambdaX[e] * f.sqrtRyE;
        f.lambdaYBar[e] = f.lambdaY[e] * f.sqrtRyE;
        f.phiX[e] = PhiOf(f.type, f.lambdaXBar[e], 0);
        f.phiY[e] = PhiOf(f.curveType, f.lambdaYBar[e], 1);
        const double lambdaMax = std::max(f.lambdaXBar[e], f.lambdaYBar[e]);
        f.lambdaUwC[e] = Fun_lambda_uw_cent(f.curveType, lambdaMax);
        f.lambdaUfC[e] = Fun_lambda_uf_cent(f.curveType, lambdaMax);
        // λ = l sqrt(12) / b: the flange between restraints as a strip.
        f.lambda1[e] = f.b1 > 0 ? input.restraint_step_1[e] * 3.4641 / f.b1 : 0.0;
        f.lambda2[e] = f.b2 > 0 ? input.restraint_step_2[e] * 3.4641 / f.b2 : 0.0;
        f.lambda1Bar[e] = f.lambda1[e] * f.sqrtRyE;
        f.lambda2Bar[e] = f.lambda2[e] * f.sqrtRyE;
    }
    return 0;
}

void WriteFrameSlots(ConditionRecord& record, const ISectionFrame& f) {
    GoverningCaseBlock& g = record.governing;
    g.SetSectionType(record.sections[0].section_type);
    g.SetSection(record.sections[0].section);
    g.SetGrossProps(f.gross);
    g.SetNetProps(f.net);
    g.SetGradeText(f.grade);
}

bool ComposedPanelSection(int type, const sectiondata::SectionRecord& s, const CheckInput& input,
                          sectiondata::SectionRecord& panel, SectionProps& props) {
    const double bp = input.plate_width, tp = input.plate_thickness;
    props = SectionProps{};
    if (sectiondata::AddPlateToSection(type, s, bp, tp, props, input.composed_kind) != sectiondata::kPropsOk)
        return false;
    panel = s;
    switch (input.composed_kind) {
        case 1:
            panel.b2 = s.b1;
            panel.t2 = s.t1;
            panel.b1 = bp;
            panel.t1 = tp;
            break;
        case 2:
            panel.b2 = bp;
            panel.t2 = s.t2 + tp;
            break;
        default:
            panel.b2 = bp;
            panel.t2 = tp;
            break;
    }
    return props.A > 0 && props.Ix > 0;
}

FlangeMinorAxis WholeSectionFlangeMinorAxis(double Mz, double Qy, double b, double t, double Iy) {
    FlangeMinorAxis f;
    if (!(Iy > 0) || !(b > 0)) return f;
    f.tipStress = std::fabs(Mz) * (b / 2) / Iy;
    f.moment = std::fabs(Mz) * (t * b * b * b / 12) / Iy;
    f.shear = std::fabs(Qy) * b * b / (8 * Iy);
    return f;
}

}  // namespace checks
