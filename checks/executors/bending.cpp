#include "checks/executors/bending.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "checks/check_status.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/phi_b.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/executors/bending_state.h"
#include "checks/executors/lateral_torsional_diagram.h"
#include "checks/executors/weld_checks.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/steels.h"

namespace checks {

using common::RoundTo;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

using bending::ElementValues;
using bending::Flanges;
using bending::Row;
using bending::Run;

constexpr const char* kBendingCaption = "Изгибаемые элементы";

bool BendingRow(const ConditionRecord& record, int i) {
    return record.row_kinds[static_cast<std::size_t>(i)][kBending] == 1;
}

// The thickness marker and the status of a thickness outside a grade's
// ranges; 0 when it lies within them.
int ThicknessOutsideRanges(const std::string& grade, double t, ExecutorResults& results) {
    double bounds[2] = {0, 0};
    const int status = sectiondata::RangeForThickness(grade, t, bounds);
    if (status == sectiondata::kRangeBelow || status == sectiondata::kRangeAbove) {
        results[0] = kThicknessMarker;
        return status == sectiondata::kRangeBelow ? kStatusThicknessBelow : kStatusThicknessAbove;
    }
    return status;  // 0, or 13 for a grade not in the tables
}

// The steel of the plate of a composed beam at its own thickness, by its own
// grade.
int PlateSteel(Run& run) {
    const std::string grade = run.record.plate_steel.GradeKeyBytes();
    sectiondata::SteelRecord steel;
    int status = sectiondata::GetSteel(grade, &steel);
    if (status > 0) return status;
    const double tp = run.input.plate_thickness;
    status = ThicknessOutsideRanges(grade, tp, run.results);
    if (status != 0) return status;
    run.RyPlate = sectiondata::GetRy(grade, tp, &status, false);
    if (status > 0) return status;
    sectiondata::SteelRangeRecord range;
    status = sectiondata::CheckThickness(grade, tp, &range, false);
    if (status > 0) return status;
    run.RuPlate = range.Ru;
    run.RynPlate = range.Ryn;
    run.RsPlate = 0.58 * run.RyPlate;
    return 0;
}

// The flanges by the kind of the section: a tee with its plate at the end of
// its stem (composed kind 0) keeps its flange on top, one turned over with
// the plate on top (kind 1) has the plate as flange 1, an I-beam with a plate
// under flange 2 (kind 2) has flange 2 and the plate as one flange of the
// plate's width.
Flanges AssignFlanges(const Run& run) {
    const SectionRecord& s = run.s;
    const double r = run.p.R;
    Flanges fl{s.b1, s.t1, run.Ry, r, s.b1 * s.t1, s.b2, s.t2, run.Ry, r, s.b2 * s.t2};
    if (!run.composed) return fl;
    const double bp = run.input.plate_width;
    const double tp = run.input.plate_thickness;
    switch (run.input.composed_kind) {
        case 1:
            fl = {bp, tp, run.RyPlate, 0, bp * tp, s.b1, s.t1, run.Ry, r, s.b1 * s.t1};
            break;
        case 2:
            fl.b2 = bp;
            fl.t2 = tp + s.t2;
            fl.Ry2 = run.RyPlate;
            fl.A2 = s.b2 * s.t2 + bp * tp;
            break;
        default:
            fl.b2 = bp;
            fl.t2 = tp;
            fl.Ry2 = run.RyPlate;
            fl.r2 = 0;
            fl.A2 = bp * tp;
            break;
    }
    if (run.type == kTypeTeeComposed && run.input.composed_kind != 1) fl.r2 = 0;
    return fl;
}

double Phi3(int type, double lambdaBar, int plane) {
    return RoundTo(Fun_phi(type, lambdaBar, plane), 3);
}

// The values of a row that depend on the section alone.
Row SectionRow(const Run& run) {
    const SectionProps& p = run.p;
    const double tw = run.s.tw;
    Row row;
    row.fl = AssignFlanges(run);
    const Flanges& fl = row.fl;
    const double c = run.perforated ? run.input.perforation_c : 0.0;
    row.hw = run.s.hw + c;
    row.hwn = run.s.hw - c;
    row.hef = row.hw - fl.r1 - fl.r2;  // h_w - 2r; a tee h_w - r
    // A_w of formula (54) is the web of the support section: a perforated
    // web is solid there (its openings begin a straight piece and a sloped
    // edge away from the end), at its full height h_w; the web between the
    // openings has formula (М.22).
    row.Aw = tw * row.hw;
    row.AfMin = std::min(fl.A1, fl.A2);
    row.lambdaW = row.hef / tw * std::sqrt(run.Ryw / run.E);
    row.lambdaF1Bar = std::sqrt(fl.Ry1 / run.E) * ((fl.b1 - tw) / 2 - fl.r1) / fl.t1;
    row.lambdaF2Bar = std::sqrt(fl.Ry2 / run.E) * ((fl.b2 - tw) / 2 - fl.r2) / fl.t2;
    row.W1 = p.Ix / p.y0;
    row.W2 = p.Ix / (p.H - p.y0);
    row.fibres = {bending::Fibre{1, p.y0, fl.Ry1, false}, bending::Fibre{2, p.H - p.y0, fl.Ry2, false}};
    row.fibreCount = 2;
    if (run.composed) {
        // The plate lies at the face of flange 2 (composed kinds 0 and 2) or
        // of flange 1 (kind 1); the profile's face against it is of the
        // profile's steel.
        const double tp = run.input.plate_thickness;
        const bool plateOnTop = run.input.composed_kind == 1;
        row.fibres[plateOnTop ? 0 : 1].plate = true;
        row.fibres[2] = plateOnTop ? bending::Fibre{1, p.y0 - tp, run.Ry, false}
                                   : bending::Fibre{2, p.H - p.y0 - tp, run.Ry, false};
        row.fibreCount = 3;
    }
    // The fibre a moment brings to its Ry first: the least W·Ry (of equal
    // steels the smaller modulus, flange 1's of equal moduli).
    int first = 0;
    for (int k = 1; k < row.fibreCount; ++k) {
        const bending::Fibre& a = row.fibres[static_cast<std::size_t>(k)];
        const bending::Fibre& b = row.fibres[static_cast<std::size_t>(first)];
        if (a.d * b.Ry > b.d * a.Ry) first = k;
    }
    row.Wmin = p.Ix / row.fibres[static_cast<std::size_t>(first)].d;
    row.RyWmin = row.fibres[static_cast<std::size_t>(first)].Ry;

    // The flange loading in the plane of the flanges: Mz and Qy carried by
    // flange 1, flange 2 or both.
    auto oneFlange = [&row](double b, double t, double Ry) {
        row.AfY = b * t;
        row.Wy = b * b * t / 6;
        row.Ify = t * b * b * b / 12;
        row.Sfy = b * t * b / 8;
        row.tfy = t;
        row.RyMy = Ry;
    };
    switch (run.input.qy_index) {
        case 0:
            oneFlange(fl.b1, fl.t1, fl.Ry1);
            break;
        case 1:
            if (run.composed && run.input.composed_kind == 2) {
                // An I-beam's flange 2 with the plate welded under it bends
                // in its plane as two plates of their own widths: the wider
                // one's tips lie farthest out (a flange wider than the plate
                // taken at the plate's width read its stress low), and both
                // steels carry My.
                const double b = run.s.b2, t = run.s.t2;
                const double bp = run.input.plate_width, tp = run.input.plate_thickness;
                row.AfY = b * t + bp * tp;
                row.Ify = (t * b * b * b + tp * bp * bp * bp) / 12;
                row.Wy = row.Ify / (std::max(b, bp) / 2);
                row.Sfy = b * t * b / 8 + bp * tp * bp / 8;
                row.tfy = t + tp;
                row.RyMy = std::min(run.Ry, run.RyPlate);
            } else {
                oneFlange(fl.b2, fl.t2, fl.Ry2);
            }
            break;
        default:
            row.AfY = fl.A1 + fl.A2;
            row.Wy = 2 * p.Iy / p.B;
            row.Ify = p.Iy;
            row.Sfy = fl.b1 * fl.t1 * fl.b1 / 8 + fl.b2 * fl.t2 * fl.b2 / 8;
            row.tfy = fl.t1 + fl.t2;
            row.RyMy = std::min(fl.Ry1, fl.Ry2);
            break;
    }
    return row;
}

void CompressedFlangeValues(Run& run, Row& row);

// A combination of the beam model read at its own largest moment of one
// sense: the forces there, and its diagram.
struct CombinationPeak {
    DesignRow forces;
    const MemberDiagram* diagram = nullptr;
    double factorToBeat = 0;  // check 8 so far: only a φb that raises it matters
    bool read = false;        // the diagram gave the row its φb
};

// Everything design row i gives (or, with `peak`, what check 8 reads of the
// forces of a combination at its largest moment, over row i's element); the
// deflection limit only in the stability pass. A row checked for its kept
// checks alone (`keptAlone`) skips what only the checks of its own kind and
// the report's last row read: φe and m_ef, c and φy of п. 9.2.5 (of an
// I-section, whose φb it passes on unchanged), the web's limits and its
// reduced area; `withoutPhiB` its φb as well, where no check reads it.
void ComputeRow(Run& run, int i, bool stabilityPass, const Row& section, Row& row,
                CombinationPeak* peak = nullptr, bool keptAlone = false, bool withoutPhiB = false) {
    const ConditionRecord& record = run.record;
    CheckInput& input = run.input;
    const SectionProps& p = run.p;
    const std::size_t ri = static_cast<std::size_t>(i);
    row = section;
    row.index = i;
    row.e = RowElement(record, i);
    const std::size_t ei = static_cast<std::size_t>(row.e);
    const ElementValues& ev = run.el[ei];
    const Flanges& fl = row.fl;
    const double E = run.E;
    const double gc = input.gamma_c;
    const double lc1 = input.restraint_step_1[ei];
    const double lc2 = input.restraint_step_2[ei];

    // The flanges as struts between their restraints (λ = l sqrt(12)/b);
    // check 8 of a combination reads none of them.
    if (peak == nullptr) {
        row.lambdaF1 = lc1 * 3.4641 / fl.b1;
        row.lambdaF2 = lc2 * 3.4641 / fl.b2;
        row.lambdaF1Bar2 = row.lambdaF1 * std::sqrt(fl.Ry1 / E);
        row.lambdaF2Bar2 = row.lambdaF2 * std::sqrt(fl.Ry2 / E);
        row.phiF1 = Phi3(kTypeSolidRect, row.lambdaF1Bar2, 0);
        row.phiF2 = Phi3(kTypeSolidRect, row.lambdaF2Bar2, 0);
    }

    // Forces.
    const DesignRow& d = peak ? peak->forces : record.rows[ri];
    row.N = d.N * 1000.0;
    const bool zeroN = row.N == 0;
    if (zeroN) row.N = -0.0001;
    row.M = std::max(std::fabs(d.My) * 1e6, 100.0);
    row.My = std::copysign(row.M, d.My);
    row.Qz = std::fabs(d.Qz) * 1000.0;
    row.Mz = std::fabs(d.Mz) * 1e6;
    row.Qy = std::fabs(d.Qy) * 1000.0;
    row.q = peak ? 0.0 : std::fabs(record.qz_krn[ri][0]);
    row.q0 = peak ? 0.0 : std::fabs(record.qz_rows[ri][0]);
    row.L = input.length[ei];

    // The deflection limit l/N: N given by the user, else by each row's own
    // span (СП 20.13330 table Д.1), so that an element of 12 m is not held
    // to the N of a 3 m element typed before it; a cantilever is limited as
    // a span of twice its length. The beam model gives its longest span: a
    // beam of several spans is limited by its span, not by its whole length.
    if (stabilityPass && peak == nullptr) {
        const bool cantilever = input.support_scheme != 0 && input.model_span == 0;
        const double span = input.model_span > 0 ? input.model_span : cantilever ? 2 * row.L : row.L;
        row.limitN = input.deflection_limit > 0 ? input.deflection_limit : DeflectionLimitN(span);
        row.fu = span / row.limitN;
    }

    // Stresses at the ends of the straight web, each on the side of its
    // flange (a positive moment compresses flange 1), and at the stress
    // points.
    const double nA = row.N / p.A;
    row.sw1 = nA - row.My * (p.y0 - fl.t1 - fl.r1) / p.Ix;
    row.sw2 = nA + row.My * (p.H - p.y0 - fl.t2 - fl.r2) / p.Ix;
    row.sMin = std::min(row.sw1, row.sw2);
    row.sMax = std::max(row.sw1, row.sw2);
    row.alphaW = row.sMin == 0 ? 1.0 : (row.sMin - row.sMax) / row.sMin;
    const double forces[6] = {row.N, 0.0, d.My * 1e6, d.Qz * 1000.0, d.Mz * 1e6, d.Qy * 1000.0};
    common::SigmaAtPoints(&p, forces, row.sigma.data());
    if (row.sigma[0] < row.sigma[2]) {
        row.Wc = row.W1;
        row.Wt = row.W2;
        row.RyC = fl.Ry1;
    } else {
        row.Wc = row.W2;
        row.Wt = row.W1;
        row.RyC = fl.Ry2;
    }
    row.m = zeroN ? 20.0 : std::fabs(row.M / row.N) * p.A / row.Wc;

    // Stability coefficients φe, m_ef (table Д.3), φb (appendix Ж) and c
    // (п. 9.2.5), with the signed moment: each finds the compressed flange
    // by it. A φb of 0 is a beam without lateral-torsional resistance: it
    // stays 0.
    const double lefXZ = input.lef_xz[ei];
    const double lefXY = input.lef_xy[ei];
    std::array<double, 2> pe{};
    std::array<double, 3> pc{};
    const double bp = input.plate_width;
    const double tp = input.plate_thickness;
    const int kind = input.composed_kind;
    // φb of appendix Ж read with the member's own moment diagram and
    // bounded by its elastic critical moment.
    const bool light = peak == nullptr && keptAlone && !run.composed && run.type == kTypeISection;
    if (peak == nullptr) {
        if (!(light && withoutPhiB)) bending::RowPhiB(run, row);
        if (light) {
            CompressedFlangeValues(run, row);
            return;
        }
    } else {
        const double beat = peak->factorToBeat * row.Wc * row.RyC * gc;
        const double ceiling = beat > 0 ? row.M / beat : std::numeric_limits<double>::infinity();
        peak->read = bending::CombinationPhiB(run, row, *peak->diagram, ceiling);
        // Check 8 reads φb (which Fun_c passes on unchanged) and the
        // compressed flange's moduli alone.
        if (peak->read) CompressedFlangeValues(run, row);
        return;
    }
    if (run.composed) {
        Fun_phi_e_composed(run.type, run.s, bp, tp, row.My, row.N, 0, lefXZ, p, run.Ry, E, pe, kind);
        Fun_c_composed(run.type, run.s, bp, tp, row.My, row.N, lefXY, lc1, lc2, p, run.Ry, E, pc, row.phiB,
                       kind);
    } else {
        Fun_phi_e(run.type, run.s, row.My, row.N, 0, lefXZ, p, run.Ry, E, pe);
        Fun_c(run.type, run.s, row.My, row.N, lefXY, lc1, lc2, p, run.Ry, E, pc, row.phiB);
    }
    row.mEf = pe[0];
    row.phiE = pe[1];
    row.phiB = pc[0];
    row.phiYc = pc[1];
    row.c = pc[2];

    // Limits of the web slenderness: bent (п. 8.5.18, table 19) and with the
    // stress ratio of the web (п. 9.4.2).
    const double tw = run.s.tw;
    row.lambdaUwB = Fun_lambda_uw_bend(row.M, row.Qz, run.Ry, run.Ryw, E, run.Rs, row.hef, tw, row.AfMin, gc);
    row.lambdaUw =
        Fun_lambda_uw_ecc(run.curveType, ev.lambdaXBar, row.m, row.sMin, row.sMax, row.Qz / (tw * row.hw),
                          row.c * row.phiYc - row.phiE, run.Ry, gc, row.lambdaUwB);
    // The reduced web of п. 7.3.6 for the report: only a web beyond its
    // limit loses the part of h_ef above h_d, and only its one web:
    // A_d = A - (h_ef - h_d) tw, never above A nor below A - h_ef tw.
    row.hd = row.hef;
    if (row.lambdaUw > 0 && row.lambdaW > row.lambdaUw) {
        const double hd = std::sqrt(E / run.Ry) * tw *
                          (row.lambdaUw - (row.lambdaUw - 1.2 - 0.15 * std::min(ev.lambdaXBar, 3.5)) *
                                              (row.lambdaW / row.lambdaUw - 1));
        row.hd = std::clamp(hd, 0.0, row.hef);
    }
    row.Ad = p.A - (row.hef - row.hd) * tw;
    CompressedFlangeValues(run, row);
}

// λ̄b and δ of the compressed flange of the row, and its moduli.
void CompressedFlangeValues(Run& run, Row& row) {
    const CheckInput& input = run.input;
    const std::size_t ei = static_cast<std::size_t>(row.e);
    const Flanges& fl = row.fl;
    const double lc1 = input.restraint_step_1[ei];
    const double lc2 = input.restraint_step_2[ei];
    // Where an axial force compresses both (a compressed-bent row), the
    // moment's: the more compressed one; flange 2 on a tie.
    const bool compressed1 = row.sigma[0] < bending::kCompressedStress;
    const bool compressed2 = row.sigma[2] < bending::kCompressedStress;
    if (compressed2 && (!compressed1 || row.sigma[2] <= row.sigma[0])) {
        bending::FlangeLateralValues(run, lc2, fl.b2, fl.t2, run.lambdaB, run.delta);
        row.Wc = row.W2;
        row.Wt = row.W1;
    } else if (compressed1) {
        bending::FlangeLateralValues(run, lc1, fl.b1, fl.t1, run.lambdaB, run.delta);
        row.Wc = row.W1;
        row.Wt = row.W2;
    } else {
        // No flange compressed (a tension-bent row that its axial force keeps
        // in tension): the moduli of the flange its moment compresses, not
        // of the face that Mz leaves the less tensioned at a tip.
        row.Wc = row.My >= 0 ? row.W1 : row.W2;
        row.Wt = row.My >= 0 ? row.W2 : row.W1;
    }
}

// Whether the combinations can change what the run is asked for. A
// selection's candidate that it will not take gains nothing by them, nor one
// that already fails, whose verdict they cannot change. Where the runs of a
// cantilever's two load kinds are compared by check 8, only a failing check
// 8 tells: the run kept fails whichever is kept.
bool CombinationsMatter(const Run& run) {
    const CheckInput& input = run.input;
    if (input.selection_candidate == kCandidateNotTaken) return false;
    if (input.selection_candidate != kCandidateVerdict) return true;
    if (input.both_cantilever_loads != 0) return !FactorFails(run.Result(bending::kLateralTorsional));
    for (int k = 0; k < run.count; ++k)
        if (FactorFails(run.Result(k))) return false;
    return true;
}

// Check 8 of the beam model's element reads every combination of the model
// at its own largest moment of each sense, with the rule's φb bounded by
// that combination's elastic critical moment: a combination whose forces lie
// inside the envelope (it gave no row, or lost a tie to a combination typed
// before it) may buckle first. The least favourable stands, whatever the
// order of the combinations. Each is read with its own axial force: a
// section that a force makes compressed- or tension-bent keeps check 8 in
// this run all the same (CheckKeptAlone; no axial force braces the
// compressed flange), and the force only tells which flange is compressed,
// as it does for a row.
void CheckCombinations(Run& run, const Row& section) {
    const CheckInput& input = run.input;
    const ConditionRecord& record = run.record;
    if (!input.combination_diagrams || !run.Perform(bending::kLateralTorsional)) return;
    // Of a candidate, only whether check 8 fails counts: the reading stops at
    // the first combination that fails it, and where the run stands alone
    // (no other run compares its check 8) a combination matters only where
    // it may take check 8 above 1.
    const bool verdict = input.selection_candidate == kCandidateVerdict;
    const double least = verdict && input.both_cantilever_loads == 0 ? 1.0 : 0.0;
    // The model's single element, by its first row of this run, whatever its
    // kind: a row kept here for its kept checks alone is of that element too.
    int reference = -1;
    for (int i = 0; i < record.row_count && reference < 0; ++i)
        if (BendingRow(record, i) && RowElement(record, i) == 0) reference = i;
    if (reference < 0) return;
    const double lambdaB = run.lambdaB;
    const double delta = run.delta;
    run.rowIndex = -1;  // no design row gives these factors
    run.S = 0;
    Row row;
    for (const MemberDiagram& d : *input.combination_diagrams) {
        if (d.x.size() < 2 || d.M.size() != d.x.size()) continue;
        // The largest magnitude, and the first station of the largest
        // moment of either sense.
        double largest = 0;
        std::array<double, 2> peaks{};
        std::array<std::size_t, 2> places{};
        for (std::size_t i = 0; i < d.M.size(); ++i) {
            const double m = d.M[i];
            largest = std::max(largest, std::fabs(m));
            if (m > peaks[0]) {
                peaks[0] = m;
                places[0] = i;
            }
            if (-m > peaks[1]) {
                peaks[1] = -m;
                places[1] = i;
            }
        }
        // A residue of the other sense (the solver's rounding near a free end
        // or a support) is no moment of that sense.
        const double band = std::max({1e4, 1e-3 * largest, input.m_zero * 1e6});
        for (const int s : {0, 1}) {
            const double sense = s == 0 ? 1.0 : -1.0;
            const std::size_t at = places[static_cast<std::size_t>(s)];
            const double peak = peaks[static_cast<std::size_t>(s)];
            if (!(peak > band)) continue;
            const double N = at < d.N.size() ? d.N[at] : 0.0;
            // The combination's design forces: the model's forces times γn,
            // as BuildDesignRows makes every design row of them (the diagram
            // holds the model's own forces).
            CombinationPeak p;
            p.forces.N = N / 1000 * input.gamma_n;
            p.forces.My = sense * peak / 1e6 * input.gamma_n;
            p.diagram = &d;
            p.factorToBeat = std::max(run.Result(bending::kLateralTorsional), least);
            ComputeRow(run, reference, true, section, row, &p);
            if (!p.read) continue;
            bending::CheckLateralTorsional(run, row);
            if (run.nonFinite || (verdict && FactorFails(run.Result(bending::kLateralTorsional)))) break;
        }
        if (run.nonFinite || (verdict && FactorFails(run.Result(bending::kLateralTorsional)))) break;
    }
    run.lambdaB = lambdaB;
    run.delta = delta;
}

// The per-element values of the report of element e.
void WriteElementSlots(Run& run, int e, const Row& last) {
    GoverningCaseBlock& g = run.g;
    const ElementValues& ev = run.el[static_cast<std::size_t>(e)];
    g.Set(212, ev.lambdaX);
    g.Set(213, ev.lambdaXBar);
    g.Set(214, ev.lambdaY);
    g.Set(215, ev.lambdaYBar);
    g.Set(228, ev.phiX);
    g.Set(230, ev.phiY);
    const std::size_t ei = static_cast<std::size_t>(e);
    g.Set(218, run.sqrtRyE * run.input.restraint_step_1[ei] / last.fl.b1);
    g.Set(221, run.sqrtRyE * run.input.restraint_step_2[ei] / last.fl.b2);
}

// Report values of a row that the strength pass and the closing both write.
void WriteRowSlots(Run& run, const Row& r) {
    GoverningCaseBlock& g = run.g;
    g.SetSectionType(run.type);
    g.SetSection(run.s);
    g.SetGrossProps(run.p);
    g.SetNetProps(run.p);
    g.SetGradeText(run.f.grade);
    g.Set(117, r.hw);
    g.Set(120, r.hef);
    g.Set(123, r.fl.b1);
    g.Set(124, r.Ad);
    g.Set(198, run.RynReport);
    g.Set(200, run.Ry);
    g.Set(201, run.Ryw);
    g.Set(202, run.Rs);
    g.Set(204, r.lambdaW);
    g.Set(205, r.lambdaUw);
    g.Set(210, r.lambdaF1Bar);
    g.Set(211, r.lambdaF2Bar);
    g.Set(216, r.lambdaF1);
    g.Set(217, r.lambdaF1Bar2);
    g.Set(219, r.lambdaF2);
    g.Set(220, r.lambdaF2Bar2);
    g.Set(224, r.m);
    g.Set(226, r.mEf);
    g.Set(229, r.phiE);
    g.Set(232, r.phiB);
    g.Set(231, r.phiYc * r.c);
    g.Set(242, r.Wc);
    g.Set(243, r.Wt);
    g.Set(244, r.Wmin);
    g.Set(245, r.Wy);
    g.Set(249, run.cx105);
    g.Set(250, run.cy105);
    g.Set(251, run.n105);
}

void WriteForces(GoverningCaseBlock& g, int first, const DesignRow& d) {
    g.Set(first, d.N);
    g.Set(first + 2, d.My);
    g.Set(first + 3, d.Qz);
    g.Set(first + 4, d.Mz);
    g.Set(first + 5, d.Qy);
    g.Set(first + 6, 0.0);
}

// The report values of the last row of the strength pass.
void WriteStrengthPassSlots(Run& run, const Row& r) {
    GoverningCaseBlock& g = run.g;
    const DesignRow& d = run.record.rows[static_cast<std::size_t>(r.index)];
    if (r.N < 0) WriteForces(g, 125, d);  // a row with N = 0 counts: it carries -0.0001 N
    if (r.Qz != 0) WriteForces(g, 132, d);
    g.Set(254, r.M);
    g.Set(255, r.Mz);
    g.Set(258, r.Qz);
    g.Set(259, r.Qy);
    g.Set(257, r.N);
    g.SetLowInt(112, r.e);
    WriteForces(g, 139, d);
    WriteRowSlots(run, r);
    g.Set(295, run.E);
    g.Set(199, run.Ru);
    WriteElementSlots(run, r.e, r);
    g.Set(230, r.phiYc);  // φy,c replaces φy
    g.Set(227, r.m);
    g.SetFormulaFlag(run.S);
    g.Set(289, run.p.A);
    g.Set(261, run.p.Sx);
}

// The report values of the closing steps: the governing row's forces and
// element, everything else of the last row of the stability pass.
void WriteClosingSlots(Run& run, const Row& last, int governingRow) {
    GoverningCaseBlock& g = run.g;
    const int eStar = RowElement(run.record, governingRow);
    g.SetHighInt(GoverningCaseBlock::kSlotGoverningElement, eStar);
    WriteForces(g, 139, run.record.rows[static_cast<std::size_t>(governingRow)]);
    WriteRowSlots(run, last);
    // φb beside the factor of check 8 (formula (69)) is the one that factor
    // was computed with, of its design row or of the beam model's
    // combination read at its own largest moment, as the other values of
    // its reading (275, 276, 291–294) are: not the last row's, whose φb may
    // not have been computed at all (a kept row after the last reader of
    // φb) or be that of a row that adds nothing (a cantilever's tip row).
    if (run.Perform(bending::kLateralTorsional) && run.Result(bending::kLateralTorsional) >= 0)
        g.Set(232, run.record.lateral_torsional.PhiB);
    WriteElementSlots(run, eStar, last);
    g.Set(230, last.phiYc);
    // A composed beam's height includes its plate; a perforated web's is
    // the expanded section's.
    g.Set(114, run.composed || run.perforated ? run.p.H : run.s.hw + run.s.t1 + run.s.t2);
    g.Set(115, run.s.b1);
}

// Set-up steps 1 to 10: the steels, the section with its plate or expanded
// web, the restraint steps and the per-element values. Returns 0 or the
// status that ends the run.
int SetUp(Run& run) {
    ConditionRecord& record = run.record;
    CheckInput& input = run.input;
    const ISectionFrame& f = run.f;
    const SectionSlot& slot = record.sections[0];
    run.type = slot.section_type;
    run.s = slot.section;
    run.curveType = f.curveType;
    run.composed = input.composed != 0;
    run.perforated = input.perforated != 0 && !run.composed;
    if (run.type == kTypeTeeComposed && !run.composed) {
        common::Show_program_error("Bending_CV: тавр без пластины не является балкой двутаврового сечения");
        return kStatusAborted;
    }

    // The member's steel at the governing thickness max(t1, t2) and the web's
    // come with the frame.
    const double tg = std::max(run.s.t1, run.s.t2);
    int status = ThicknessOutsideRanges(f.grade, tg, run.results);
    if (status != 0) return status;
    run.Ry = f.Ry;
    run.Ryw = f.Ryw;
    run.Rs = f.Rs;
    run.Ryn = f.Ryn;
    run.Ru = f.Ru;
    run.E = f.E;
    run.sqrtRyE = std::sqrt(run.Ry / run.E);
    run.RyPlate = run.Ry;
    run.RuPlate = run.Ru;
    run.RsPlate = run.Rs;
    run.RynPlate = run.Ryn;
    if (run.composed) {
        status = PlateSteel(run);
        if (status != 0) return status;
    }
    run.RynReport = run.composed ? run.RynPlate : run.Ryn;

    // Plastic deformations are permitted for elements of class 2 and 3, steel
    // with Ryn up to 440 MPa and simple beams (п. 8.2.3).
    run.P =
        (input.element_class == 1 || run.Ryn > 440 || input.simple_beam == 0 || input.reserved_flag_a != 0)
            ? 0
            : 1;

    // The section: with the plate, or expanded through its openings.
    SectionProps& p = run.p;
    p = SectionProps{};
    status = run.composed ? sectiondata::AddPlateToSection(run.type, run.s, input.plate_width,
                                                           input.plate_thickness, p, input.composed_kind)
                          : sectiondata::Get_param_sect_comm(run.type, run.s, p);
    if (status == sectiondata::kPropsOk && run.perforated)
        status = sectiondata::PerforatedSectionProps(run.s, p, input.perforation_c, run.tees);
    if (status != sectiondata::kPropsOk) return kStatusAborted;  // the property routine has shown its box
    if (!(p.A > 0) || !(p.Ix >= 1) || !(p.Iy >= 1) || !(p.y0 > 0) || !(p.H > p.y0)) {
        common::Show_program_error("Bending_CV: момент инерции или площадь сечения равны нулю");
        return kStatusAborted;
    }

    // Restraint steps of the flanges: without one both take lef_xy; then the
    // slenderness of each element with a design row.
    const double ix = std::sqrt(p.Ix / p.A);
    const double iy = std::sqrt(p.Iy / p.A);
    for (int i = 0; i < record.row_count; ++i) {
        const int e = RowElement(record, i);
        const std::size_t ei = static_cast<std::size_t>(e);
        if (input.restraint_step_1[ei] == 0 || input.restraint_step_2[ei] == 0) {
            input.restraint_step_1[ei] = input.lef_xy[ei];
            input.restraint_step_2[ei] = input.lef_xy[ei];
        }
        ElementValues& ev = run.el[ei];
        ev.lambdaX = input.lef_xz[ei] / ix;
        ev.lambdaY = input.lef_xy[ei] / iy;
        ev.lambdaXBar = ev.lambdaX * run.sqrtRyE;
        ev.lambdaYBar = ev.lambdaY * run.sqrtRyE;
        ev.phiX = Phi3(run.curveType, ev.lambdaXBar, 0);
        ev.phiY = Phi3(run.curveType, ev.lambdaYBar, 1);
    }
    return 0;
}

// A compressed-bent or tension-bent row, a bending row for the checks of
// its bending that its own kind's list lacks (ConditionRecord::row_kinds):
// the shear of the flanges in their plane (check 2, п. 8.2.1) and of the
// support section (3 and 4, formulas (54) and (55)), the reduced stresses of
// the flanges (7, formula (44)), the deflection (20) and, bent by My, its
// lateral-torsional stability (8 and 9, п. 8.4.1) in the elastic state,
// with the φb of the row as every bending row has it. A tension-bent row
// keeps as well the web's slenderness limit of п. 8.5.3 (10) and its
// transverse stiffeners by п. 8.5.9 (12, 13), which its list lacks (a
// compressed-bent row has its web and stiffeners by п. 9.4 and 7.3.3). Its
// own run checks the rest. Returns 0, or kStatusInputFault after the step
// boxes of checks 12 and 13.
int CheckKeptAlone(Run& run, Row& row) {
    using namespace bending;
    const ConditionRecord& record = run.record;
    const bool tension = RowOfKind(record, row.index, kTensionBent);
    const bool lateral = std::fabs(record.rows[static_cast<std::size_t>(row.index)].My) > run.input.m_zero;
    const auto perform = run.input.perform;
    for (std::size_t k = 0; k < perform.size(); ++k) {
        const int c = static_cast<int>(k);
        const bool kept = c == kFlangeShear || c == kWebShearSupport || c == kFlangeShearSupport ||
                          c == kFlangeEquivalent || c == kDeflection ||
                          (tension && (c == kWebSlenderness || c == kStiffeners || c == kStiffenerStep)) ||
                          (lateral && (c == kLateralTorsional || c == kStability));
        if (!kept) run.input.perform[k] = 0;
    }
    CheckShearAndLocal(run, row);
    ComputeFlangeStresses(run, row);
    CheckFlanges(run, row);
    CheckDeflection(run, row);
    const int status = tension ? CheckWebAndStiffeners(run, row) : 0;
    run.input.perform = perform;
    return status;
}

}  // namespace

namespace bending {
void FlangeLateralValues(const Run& run, double l, double b, double t, double& lambdaB, double& delta) {
    lambdaB = run.sqrtRyE * l / b;
    delta = 0.35 + 0.0032 * b / t + (0.76 - 0.02 * b / t) * b / run.p.hf;
}
}  // namespace bending

double PlasticStabilityReduction(double c1, double cx) {
    if (!(cx > 1)) return 1.0;
    const double held = std::clamp(c1, 1.0, cx);
    return 1 - 0.6 * (held - 1) / (cx - 1);
}

double CompressedFlangeSlendernessLimit(double alpha) {
    // α below 0.5 is taken as 0.5 (note to table 32).
    return 180 - 60 * std::clamp(alpha, 0.5, 2.0);
}

double FlangeSlendernessFactor(const CheckInput& input) {
    const bool ordinary = (input.gamma_n_item == 0 || input.gamma_n_item == 1) && input.structure_group <= 3;
    return ordinary ? 1.0 : 1.1;
}

double DeflectionLimitN(double span) {
    return common::SpanDeflectionLimitN(span);
}

int Bending_CV(ConditionRecord& record, CheckInput& input, const ISectionFrame& frame,
               ExecutorResults& results, ExecutorElements& elements) {
    Run run(record, input, frame, results, elements);
    GoverningCaseBlock& g = record.governing;

    int status = SetUp(run);
    if (status != 0) return status;
    const Row section = SectionRow(run);
    const double tw = run.s.tw;

    // The report values of the section.
    g.Set(262, run.p.Ix);
    g.Set(263, run.p.Iy);
    g.Set(264, tw);
    const bool flange1Smaller = section.fl.A1 <= section.fl.A2;
    g.Set(265, (run.composed && input.composed_kind == 2) || flange1Smaller ? section.fl.t1 : section.fl.t2);
    g.Set(266, section.Aw);
    g.Set(267, section.AfY);  // the flanges that carry Qy (formula (55))

    // φb needs the scheme: a beam with its restraints in span given.
    if (input.support_scheme == 0 && input.restraints_in_span > 2) {
        platform::MessageBox("Не определены необходимые данные для расчета fi_b", " ",
                             platform::kMbOk | platform::kMbIconError);
        return kStatusInputFault;
    }

    run.count = ResultCount(input);
    MarkResultsNotComputed(input, results, elements);

    // The local stress of the web under a local load (п. 8.2.2): l_ef by the
    // load's bearing or by the flange's stiffness.
    {
        const Flanges& fl = section.fl;
        const double lEf =
            input.reserved_int_a == 0
                ? input.reserved_int_d + 2 * fl.t1
                : 3.25 * std::pow(fl.t1 * fl.t1 * fl.t1 * fl.b1 / (12 * tw) + input.reserved_real_c * 1000,
                                  0.33333);
        run.sigmaLoc = lEf > 0 ? input.reserved_int_c * 1000.0 / (lEf * tw) : 0.0;
    }
    g.Set(246, 0);
    g.Set(247, 0);
    g.Set(248, 0);
    g.SetRowOrRecordCount(3);
    g.Set(203, section.AfMin / (tw * section.hw));
    g.Set(121, 0);
    g.Set(118, 0);

    // The last bending row gives the report's values of either pass: it is
    // computed whole, even when it is checked for its kept checks alone.
    // φb is read by the rows of the whole run and by the kept lateral-
    // torsional check of a row bent by My; the critical moments of its
    // elastic bound, kept for the rows that follow, are found in the order
    // of the rows: the kept rows after the last row that reads φb skip it.
    int lastRow = -1, lastPhiB = -1;
    const bool lateralKept = run.Perform(bending::kLateralTorsional);
    for (int i = 0; i < record.row_count; ++i) {
        if (!BendingRow(record, i)) continue;
        lastRow = i;
        if (!RowLimitedToKind(record, i, kBending) ||
            (lateralKept && std::fabs(record.rows[static_cast<std::size_t>(i)].My) > input.m_zero))
            lastPhiB = i;
    }
    const auto keptAlone = [&](int i) { return i != lastRow && RowLimitedToKind(record, i, kBending); };

    // The strength pass.
    Row row;
    Row lastStrength;
    bool anyRow = false;
    bool anyFullRow = false;  // a row of the whole bending run
    int firstRow = -1;
    for (int i = 0; i < record.row_count; ++i) {
        if (!BendingRow(record, i)) continue;
        const int e = RowElement(record, i);
        if (run.type >= 0 && run.s.hw < 1.0) {
            platform::MessageBox(
                "CheckExecute%Bending_CV:Программная ошибка. Высота стенки двутавра элемента " +
                    std::to_string(e + 1) + " < 1.0",
                "", platform::kMbOk | platform::kMbIconError);
            return kStatusAborted;
        }
        ComputeRow(run, i, false, section, row, nullptr, keptAlone(i), i > lastPhiB);
        run.rowIndex = i;
        if (!anyRow) {
            g.Set(121, row.hef);
            g.Set(118, row.hw);
            firstRow = i;
        }
        anyRow = true;
        g.Set(122, row.hef);
        g.Set(119, row.hw);
        lastStrength = row;
        // A compressed-bent or tension-bent row checks its strength in its
        // own run.
        if (RowLimitedToKind(record, i, kBending)) continue;
        anyFullRow = true;
        if ((row.Mz > 1000 || row.Qy > 10) && input.qy_index == -1) {
            platform::MessageBox(
                "Изгибающий момент в плоскости поясов не равен нулю. Необходимо задать распределение "
                "усилий по поясам",
                kBendingCaption, platform::kMbOk | platform::kMbIconError);
            return kStatusInputFault;
        }
        if (run.Perform(bending::kStrength)) bending::CheckStrength(run, row);
        if (run.nonFinite) return kStatusAborted;
        lastStrength = row;
    }
    if (!anyRow) {
        record.input = input;
        return 0;
    }
    // The plastic state of the run: every bending row decided by formula
    // (105) (none without check 0; a tension-bent row checks its strength in
    // its own run and counts as elastic).
    bool everyRowPlastic = run.Perform(bending::kStrength);
    for (int i = 0; i < record.row_count; ++i)
        if (BendingRow(record, i) &&
            (RowLimitedToKind(record, i, kBending) || run.rowPlastic[static_cast<std::size_t>(i)] == 0))
            everyRowPlastic = false;
    run.S = everyRowPlastic ? 1 : 0;
    const int runState = run.S;
    WriteStrengthPassSlots(run, lastStrength);

    // The stability pass.
    double largest = 0;
    int governingRow = -1;
    Row lastStability;
    for (int i = 0; i < record.row_count; ++i) {
        if (!BendingRow(record, i)) continue;
        ComputeRow(run, i, true, section, row, nullptr, keptAlone(i), i > lastPhiB);
        run.rowIndex = i;
        // The row in the state its strength was decided in.
        run.S = run.rowPlastic[static_cast<std::size_t>(i)];
        run.beta105 = run.rowBeta[static_cast<std::size_t>(i)];
        if (RowLimitedToKind(record, i, kBending)) {
            status = CheckKeptAlone(run, row);
            if (status != 0) return status;
        } else {
            bending::CheckShearAndLocal(run, row);
            bending::ComputeFlangeStresses(run, row);
            bending::CheckFlanges(run, row);
            bending::CheckDeflection(run, row);
            status = bending::CheckWebAndStiffeners(run, row);
            if (status != 0) return status;
        }
        if (run.nonFinite) return kStatusAborted;
        for (int k = 0; k < run.count; ++k) {
            if (results[static_cast<std::size_t>(k)] > largest) {
                largest = results[static_cast<std::size_t>(k)];
                governingRow = i;
            }
        }
        lastStability = row;
    }
    run.S = runState;
    if (runState == 0 && CombinationsMatter(run)) CheckCombinations(run, section);
    if (run.nonFinite) return kStatusAborted;
    run.rowIndex = -1;  // the welds below are checked over every row at once
    // Without a factor above 0 the first bending row stands for the run.
    if (governingRow < 0) governingRow = firstRow;
    // The row of the largest factor, each factor with the row that gave it
    // (the strength pass's too, which the running maximum above credits to
    // the first row of the stability pass); a factor every row gives alike
    // (the web's slenderness) names no row.
    governingRow =
        GoverningRowOfFactors(results, record.check_rows, run.recorded, run.count, governingRow, &run.offers);

    // Transverse stiffeners to propose (п. 8.5.9): the step limit, a width of
    // h_ef/24 + 40 mm one-sided or h_ef/30 + 25 mm paired, and the thickness
    // 2 b_s sqrt(Ry/E).
    if (run.Result(bending::kStiffeners) >= 1 && input.stiffener_arrangement >= 0) {
        StiffenerGroup proposal;
        proposal.step = RoundTo(run.aMax, 0);
        proposal.width =
            input.stiffener_arrangement == 0 ? lastStability.hef / 24 + 40 : lastStability.hef / 30 + 25;
        proposal.thickness = 2 * proposal.width * run.sqrtRyE;
        record.stiffener_groups[1] = proposal;
        g.SetStiffenerGroup(1, proposal.step, proposal.width, proposal.thickness);
    }
    WriteClosingSlots(run, lastStability, governingRow);

    // The flange-to-web welds (tension-bent rows alone leave them to the
    // check of the member's welds that closes the run).
    if (run.Perform(bending::kWelds) && input.web_welds >= 0 && anyFullRow) {
        const WeldCheckResult welds = CheckWeld_CV(record, input, 0, record.row_count - 1);
        if (welds.status != kStatusPassed) return welds.status;
        if (welds.factor > run.Result(bending::kWelds)) {
            run.Replace(bending::kWelds, welds.factor, welds.element);
            record.check_rows[bending::kWelds] = welds.row;
        }
    }

    record.input = input;
    return 0;
}

}  // namespace checks
