#include "checks/executors/i_section_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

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

namespace {

// The steel of the plate of a composed beam at its own thickness, by its own
// grade (that of the member unless the plate has a steel of its own): Ry,
// Ru and Ryn. A thickness outside the grade's ranges ends the run with the
// thickness marker in result 0, as the bending run ends it.
int PlateSteelOfComposedBeam(const ConditionRecord& record, double tp, ExecutorResults& results, double& Ry,
                             double& Ru, double& Ryn) {
    std::string grade = record.plate_steel.GradeKeyBytes();
    if (grade.empty()) grade = record.steel.GradeKeyBytes();
    sectiondata::SteelRecord steel;
    int status = sectiondata::GetSteel(grade, &steel);
    if (status > 0) return status;
    double bounds[2] = {0, 0};
    status = sectiondata::RangeForThickness(grade, tp, bounds);
    if (status == sectiondata::kRangeBelow || status == sectiondata::kRangeAbove) {
        results[0] = kThicknessMarker;
        return status == sectiondata::kRangeBelow ? kStatusThicknessBelow : kStatusThicknessAbove;
    }
    if (status != 0) return status;
    Ry = sectiondata::GetRy(grade, tp, &status, false);
    if (status > 0) return status;
    sectiondata::SteelRangeRecord range;
    status = sectiondata::CheckThickness(grade, tp, &range, false);
    if (status > 0) return status;
    Ru = range.Ru;
    Ryn = range.Ryn;
    return 0;
}

// The composed beam as the I-section it forms: its flanges (the plate a
// flange of its own, or flange 2 with the plate under it), the root radii
// at each flange (a plate welded to a tee's stem or flange has none), the
// equivalent section of the coefficient routines and the properties of the
// whole section. Returns the status of the property routine.
int TakeComposedSection(const CheckInput& input, ISectionFrame& f) {
    f.composed = true;
    f.rolled = f.s;
    f.rolledType = f.type;
    f.composedKind = input.composed_kind;
    f.plateWidth = input.plate_width;
    f.plateThickness = input.plate_thickness;
    f.gross = SectionProps{};
    // (A refused plate or section has shown its box.)
    if (sectiondata::AddPlateToSection(f.rolledType, f.rolled, f.plateWidth, f.plateThickness, f.gross,
                                       f.composedKind) != sectiondata::kPropsOk)
        return kStatusAborted;
    f.s = ComposedPanelRecord(f.rolled, input);
    // Curve c of a tee in the plane of its web (its CheckSectionType), b of
    // an I-beam; the I-section the plate makes of either buckles in the
    // plane of its flanges by curve c.
    f.webCurveType = f.rolledType;
    f.type = kTypeISection;
    f.curveType = kTypeISection;
    f.coefficientSection = EquivalentSectionKeepingPlateThickness(f.rolledType, f.rolled, f.plateWidth,
                                                                  f.plateThickness, f.composedKind);
    return 0;
}

}  // namespace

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
    f.webCurveType = f.type;
    f.grade = record.steel.GradeKeyBytes();
    f.t = std::max(f.s.t1, f.s.t2);
    f.E = record.steel.E;
    f.gammaM = input.gamma_m;
    // A composed beam of an axial kind is checked whole (the bending run
    // adds the plate itself).
    const bool wholeComposed = input.composed != 0 && input.element_kind != kBending &&
                               (f.type == kTypeISection || f.type == kTypeTeeComposed);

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

    // 4a. The plate of a composed beam taken whole: one resistance for both
    //     parts, the less favourable of each (the web keeps its own steel,
    //     the rolled part's).
    if (wholeComposed) {
        double RyPlate = 0, RuPlate = 0, RynPlate = 0;
        status = PlateSteelOfComposedBeam(record, input.plate_thickness, results, RyPlate, RuPlate, RynPlate);
        if (status != 0) return status;
        f.Ry = std::min(f.Ry, RyPlate);
        f.Ru = std::min(f.Ru, RuPlate);
        f.Ryn = std::max(f.Ryn, RynPlate);
    }

    // 5. The perforated web.
    if (input.perforated) PerforationGeometry(input, f.s);

    // 6. Gross and net sections.
    if (wholeComposed) {
        // (No holes are modelled in a composed beam: its net section is the
        // gross one.)
        status = TakeComposedSection(input, f);
        if (status != 0) return status;
        f.net = f.gross;
    } else if (input.perforated) {
        // A perforated web: every check takes the member's own section, the
        // one through an opening (п. 7.1.1 its net area An; the stability
        // its A, i, φ, m_ef and c), not the solid parent's.
        PerforatedMember member;
        status = PerforatedMemberOf(f.s, input.perforation_c, member);
        if (status != sectiondata::kPropsOk) return status;
        f.perforation = input.perforation_c;
        f.gross = member.opening;
        f.net = member.opening;
        f.coefficientSection = member.coefficients;
        f.ixLimit = member.ixBetween;
        f.iyLimit = member.iyBetween;
    } else {
        f.coefficientSection = f.s;
        status = SlotSectionProps(record, f.gross);
        if (status != sectiondata::kPropsOk) return status;
        f.net = f.gross;
        if (input.holes_present) {
            status = sectiondata::NetSectionWithHoles(f.s, f.net, input.holes_diameter, input.holes_count,
                                                      input.holes_first, input.holes_pitch);
            if (status != sectiondata::kPropsOk) return status;
        }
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
    if (f.perforation == 0) {
        f.ixLimit = f.ix;
        f.iyLimit = f.iy;
    }
    // A perforated web stands c higher between the flanges.
    f.hw = f.s.hw + f.perforation;
    f.tw = f.s.tw;
    f.b1 = f.s.b1;
    f.t1 = f.s.t1;
    f.b2 = f.s.b2;
    f.t2 = f.s.t2;
    f.h = f.hw + f.t1 + f.t2;
    f.sectionWidth = f.composed ? f.rolled.b1 : f.b1;
    f.r = f.gross.R;
    // The root fillets lie where the rolled part's web meets its own
    // flanges: a tee's plate, welded to the end of its stem (composed kind
    // 0) or over its flange (kind 1, the plate then flange 1), has none.
    f.r1 = f.r;
    f.r2 = f.r;
    if (f.composed && f.rolledType == kTypeTeeComposed) {
        if (f.composedKind == 1)
            f.r1 = 0;
        else
            f.r2 = 0;
    }
    f.hwEf = f.hw - f.r1 - f.r2;
    // At an opening the web is its two stems, 2c lower in all.
    f.hwEfOfArea = std::max(f.hwEf - 2 * f.perforation, 0.0);
    f.Af1 = f.b1 * f.t1;
    f.Af2 = f.b2 * f.t2;
    // Flange 2 of an I-beam with its plate: the flange and the plate as they
    // are, whatever width the flange of the section takes.
    if (f.composed && f.composedKind == 2)
        f.Af2 = f.rolled.b2 * f.rolled.t2 + f.plateWidth * f.plateThickness;
    f.AfMin = std::min(f.Af1, f.Af2);
    f.sqrtRyE = std::sqrt(f.Ry / f.E);
    f.lambdaW = f.hwEf / f.tw * std::sqrt(f.Ryw / f.E);
    f.lambdaF1 = FlangeSlenderness(f.b1, f.t1, f.tw, f.r1, f.sqrtRyE);
    f.lambdaF2 = FlangeSlenderness(f.b2, f.t2, f.tw, f.r2, f.sqrtRyE);

    // 7. Per element of the design rows.
    f.hasRow.fill(0);
    for (int i = 0; i < record.row_count; ++i) {
        const std::size_t e = static_cast<std::size_t>(RowElement(record, i));
        if (f.hasRow[e]) continue;
        f.hasRow[e] = 1;
        f.lambdaX[e] = input.lef_xz[e] / f.ix;
        f.lambdaY[e] = input.lef_xy[e] / f.iy;
        f.lambdaXOfLimit[e] = input.lef_xz[e] / f.ixLimit;
        f.lambdaYOfLimit[e] = input.lef_xy[e] / f.iyLimit;
        f.lambdaXBar[e] = f.lambdaX[e] * f.sqrtRyE;
        f.lambdaYBar[e] = f.lambdaY[e] * f.sqrtRyE;
        f.phiX[e] = PhiOf(f.webCurveType, f.lambdaXBar[e], 0);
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

sectiondata::SectionRecord ComposedPanelRecord(const sectiondata::SectionRecord& s, const CheckInput& input) {
    const double bp = input.plate_width, tp = input.plate_thickness;
    sectiondata::SectionRecord panel = s;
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
    return panel;
}

bool ComposedPanelSection(int type, const sectiondata::SectionRecord& s, const CheckInput& input,
                          sectiondata::SectionRecord& panel, SectionProps& props) {
    props = SectionProps{};
    if (sectiondata::AddPlateToSection(type, s, input.plate_width, input.plate_thickness, props,
                                       input.composed_kind) != sectiondata::kPropsOk)
        return false;
    panel = ComposedPanelRecord(s, input);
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
