/*
 * Holds the machinery that every tube check shares. PrepareTubeFrame turns the record's section
 * and steel into a TubeFrame: design strengths, geometry, wall slenderness, and per-element
 * slenderness, φ and reduced area. A TubeRun then carries that frame, the input and the result
 * arrays through one kind's checks. Its Offer keeps the largest finite factor of each check
 * together with its element and row, and its Slot writes report values into the governing block.
 * The free functions compute single quantities that the kind routines combine: reduced walls,
 * eccentric-row values, equivalent stresses, and brace, web and wall stability factors.
 * PrepareTubeFrame must fill the frame before a TubeRun reads it.
 */
#include "checks/executors/tube_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/check_status.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/phi_b.h"
#include "checks/coefficients/plastic_coefficients.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/report_slots.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"
#include "sectiondata/steels.h"

namespace checks {

using common::RoundTo;

namespace {

// Coefficient φ of the buckling curve, to 3 decimals and at least 0.001.
double PhiOf(int type, double lambdaBar, int plane) {
    // The 0.001 floor keeps later divisions by φ finite, such as N/(φ A Ry γc), when the rounded
    // curve value is zero.
    return std::max(RoundTo(Fun_phi(type, lambdaBar, plane), 3), 0.001);
}

// The working section: a square tube rebuilt as a rectangular one (both
// sides the size, both walls the square record's wall); other tubes as they are.
sectiondata::SectionRecord WorkingSection(int type, const sectiondata::SectionRecord& slot) {
    if (type != kTypeSquareTube) return slot;
    // The fields follow the rectangular layout that PrepareTubeFrame reads. tw and hw take the
    // square's size (slot.hw), and b1 and t1 take its wall (slot.tw), which become t and tp. Every
    // other field starts zeroed.
    sectiondata::SectionRecord s{};
    s.tw = slot.hw;
    s.hw = slot.hw;
    s.b1 = slot.tw;
    s.t1 = slot.tw;
    s.group = slot.group;
    s.index = slot.index;
    s.filled = slot.filled;
    return s;
}

}  // namespace

double SlenderWallFactor(double lambdaU, double lambdaWall, double lambdaX) {
    return lambdaU -
           (lambdaWall / lambdaU - 1) * (lambdaU - 2.9 - 0.2 * std::min(lambdaX, 2.3) + 0.7 * lambdaU);
}

ReducedWalls ReducedWallArea(const TubeFrame& f, double lambdaUw, double lambdaUf, double lambdaX) {
    ReducedWalls w;
    w.area = f.A;
    // A round tube, or a box whose wall ratios λ̄/λ̄u are both at most 1, returns the gross area
    // with slender left false.
    if (f.round) return w;
    w.slender = f.lambdaW / lambdaUw > 1 || f.lambdaF / lambdaUf > 1;
    if (!w.slender) return w;
    // Computes sqrt(E/Ry), which turns the dimensionless factor into a width per unit of wall
    // thickness.
    const double sqrtERy = 1.0 / f.sqrtRyE;
    // The flat parts between the corners: the catalogue's R is the outer
    // radius of the bend (ГОСТ 30245: 350 x 350 x 6 with R = 12 has A =
    // 350² − 338² − (4 − π)(12² − 6²) = 8163 mm²), so a wall is flat over
    // H − 2R, as its λ̄w takes it; a box of sharp corners over H − 2t.
    w.hc = f.r > 0 ? f.H - 2 * f.r : f.H - 2 * f.t;
    w.bc = f.r > 0 ? f.B - 2 * f.r : f.B - 2 * f.tp;
    // The kept width is capped at the flat width, so a wall is never counted wider than it is.
    w.hEf = std::min(SlenderWallFactor(lambdaUw, f.lambdaW, lambdaX) * f.t * sqrtERy, w.hc);
    w.bEf = std::min(SlenderWallFactor(lambdaUf, f.lambdaF, lambdaX) * f.tp * sqrtERy, w.bc);
    // Each wall size appears twice in the box. Example: t = 6, hc = 326, hEf = 300 removes 2·6·26
    // = 312 mm² for the walls of height H.
    w.area = f.A - 2 * f.t * (w.hc - w.hEf) - 2 * f.tp * (w.bc - w.bEf);
    return w;
}

int TubeRowElement(const ConditionRecord& record, int row) {
    // Clamping lets the result index the per-element frame arrays; an out-of-range entry maps to
    // the nearest end.
    return std::clamp(record.row_element[static_cast<std::size_t>(row)], 0, kMaxElements - 1);
}

bool TubeRowOfKind(const ConditionRecord& record, int row, int kind) {
    // Counts only an exact flag of 1; row and kind are not range-checked here.
    return record.row_kinds[static_cast<std::size_t>(row)][static_cast<std::size_t>(kind)] == 1;
}

int PrepareTubeFrame(ConditionRecord& record, const CheckInput& input, TubeFrame& f, ExecutorResults& results,
                     ExecutorElements& elements) {
    // Results start at −1 here, so the first offered factor of 0 or more replaces them.
    results.fill(-1.0);
    elements.fill(-1);

    // Only the record's first section is checked, and it must be one of the three tube types.
    const SectionSlot& slot = record.sections[0];
    f.type = slot.section_type;
    f.slot = slot.section;
    if (f.type != kTypeSquareTube && f.type != kTypeRectTube && f.type != kTypeRoundTube) {
        common::Show_program_error("CheckExecuteTube: сечение типа " + std::to_string(f.type) +
                                   " не является трубой");
        return kStatusAborted;
    }
    f.round = f.type == kTypeRoundTube;
    if (sectiondata::Get_thick_sect(f.type, f.slot, f.tg) != sectiondata::kPropsOk) return kStatusAborted;
    // The governing thickness is stored before the steel lookup, so the record keeps it even when
    // the steel refuses the wall.
    record.governing_thickness = f.tg;

    // The steel: its grade and the lowest and highest bound of its ranges.
    f.grade = record.steel.GradeKeyBytes();
    sectiondata::SteelRecord steel;
    int status = sectiondata::GetSteel(f.grade, &steel);
    // A positive status from the steel lookup is returned as it is.
    if (status > 0) return status;
    record.SetSteelGrade(f.grade);
    record.range_from = steel.bounds[0];
    // The upper bound is bounds[count], with count clamped to 1..kSteelMaxRanges, so a zero or
    // oversized count still reads inside the table.
    record.range_to =
        steel.bounds[static_cast<std::size_t>(std::clamp(steel.count, 1, sectiondata::kSteelMaxRanges))];
    // A wall outside the bounds puts the marker in result 0 and returns the below or above status
    // before Ry is looked up.
    if (f.tg < record.range_from || f.tg > record.range_to) {
        results[0] = kThicknessMarker;
        return f.tg < record.range_from ? kStatusThicknessBelow : kStatusThicknessAbove;
    }

    f.Ry = sectiondata::GetRy(f.grade, f.tg, &status, false);
    if (status > 0) return status;
    f.Run = sectiondata::GetRun(f.grade, f.tg, &status, false);
    if (status > 0) return status;
    sectiondata::SteelRangeRecord range;
    status = sectiondata::CheckThickness(f.grade, f.tg, &range, false);
    if (status > 0) return status;
    f.Ryn = range.Ryn;
    f.Ru = range.Ru;
    f.E = record.steel.E;
    // Rs is 0.58·Ry; for example Ry = 240 gives Rs = 139.2.
    f.Rs = 0.58 * f.Ry;

    // The working section and the properties of the section under check.
    f.s = WorkingSection(f.type, f.slot);
    f.p = sectiondata::SectionProps{};
    if (sectiondata::Get_param_sect_comm(f.type, f.slot, f.p) != sectiondata::kPropsOk) return kStatusAborted;
    const sectiondata::SectionProps& p = f.p;
    // Each value that a later division or square root uses must be positive, and y0 and z0 must
    // lie inside H and B, so that W, WMin, i and sqrt(Ry/E) are finite. The negated comparisons
    // also reject NaN.
    if (!(p.A > 0) || !(p.Ix > 0) || !(p.Iy > 0) || !(p.y0 > 0) || !(p.z0 > 0) || !(p.H > p.y0) ||
        !(p.B > p.z0) || !(f.E > 0) || !(f.Ry > 0)) {
        common::Show_program_error("CheckExecuteTube: площадь или момент инерции сечения равны нулю");
        return kStatusAborted;
    }
    f.A = p.A;
    f.Ix = p.Ix;
    f.Iy = p.Iy;
    f.H = p.H;
    f.B = p.B;
    f.y0 = p.y0;
    f.z0 = p.z0;
    // Only boxes count the corner radius. A round tube keeps r = 0, and its single wall tw serves
    // as both t and tp.
    f.r = f.round ? 0.0 : p.R;
    f.t = f.round ? f.s.tw : f.s.t1;
    f.tp = f.round ? f.s.tw : f.s.b1;
    f.Wx = f.Ix / f.y0;
    f.Wy = f.Iy / f.z0;
    // Wx and Wy use the y0 and z0 fibres only; WxMin and WyMin take the lesser modulus of the two
    // fibres.
    f.WxMin = std::min(f.Ix / f.y0, f.Ix / (f.H - f.y0));
    f.WyMin = std::min(f.Iy / f.z0, f.Iy / (f.B - f.z0));
    f.ix = std::sqrt(f.Ix / f.A);
    f.iy = std::sqrt(f.Iy / f.A);
    f.sqrtRyE = std::sqrt(f.Ry / f.E);
    if (f.round) {
        // A round tube has no flat walls: both flat widths take the diameter, and λw and λf are
        // not set here.
        f.hFlat = f.bFlat = f.H;
    } else {
        // Both walls are measured by the wall t of the walls of height H.
        f.lambdaW = (f.H - 2 * f.r) / f.t * f.sqrtRyE;
        // Example: H = 350, r = 12, t = 6, sqrt(240/206000) ≈ 0.0341 gives (350 − 24)/6 = 54.3,
        // and 54.3·0.0341 ≈ 1.85.
        f.lambdaF = (f.B - 2 * f.r) / f.t * f.sqrtRyE;
        f.hFlat = f.H - 2 * f.r;
        f.bFlat = f.B - 2 * f.r;
    }

    // Per element of the design rows; the flat height of the report is that
    // of the last row's element.
    std::array<std::uint8_t, kMaxElements> done{};
    std::array<std::uint8_t, kMaxElements> slender{};
    // done[] makes the frame values of an element be computed once, even when several rows share
    // it. slender[] keeps that element's result for the hFlat update that runs on every row.
    for (int i = 0; i < record.row_count; ++i) {
        const std::size_t e = static_cast<std::size_t>(TubeRowElement(record, i));
        if (!done[e]) {
            done[e] = 1;
            // Plane 0 pairs lef_xz with ix and plane 1 pairs lef_xy with iy; each λ̄ is
            // λ·sqrt(Ry/E).
            f.lambdaX[e] = input.lef_xz[e] / f.ix;
            f.lambdaY[e] = input.lef_xy[e] / f.iy;
            f.lambdaXBar[e] = f.lambdaX[e] * f.sqrtRyE;
            f.lambdaYBar[e] = f.lambdaY[e] * f.sqrtRyE;
            f.phiX[e] = PhiOf(f.type, f.lambdaXBar[e], 0);
            f.phiY[e] = PhiOf(f.type, f.lambdaYBar[e], 1);
            const double lambdaMax = std::max(f.lambdaXBar[e], f.lambdaYBar[e]);
            // The wall limits of central compression take the larger λ̄ of the two planes.
            f.lambdaUw[e] = Fun_lambda_uw_cent(f.type, lambdaMax);
            f.lambdaUf[e] = Fun_lambda_uf_cent(f.type, lambdaMax);
            const ReducedWalls walls = ReducedWallArea(f, f.lambdaUw[e], f.lambdaUf[e], f.lambdaXBar[e]);
            slender[e] = walls.slender ? 1 : 0;
            f.Ad0[e] = walls.area;
            // λ = l sqrt(12) / B: the wall between restraints as a strip.
            f.lambdaP1[e] = input.restraint_step_1[e] * 3.4641 / f.B * f.sqrtRyE;
            // 3.4641 is √12. Example: a step of 1000 with B = 200 gives 17.3 before the factor
            // sqrt(Ry/E).
            f.lambdaP2[e] = input.restraint_step_2[e] * 3.4641 / f.B * f.sqrtRyE;
        }
        // For a box, the flat height is H − 2t only when this row's element is slender and the
        // corners are sharp (r ≤ 0); otherwise it is H − 2r.
        if (!f.round) f.hFlat = slender[e] && f.r <= 0 ? f.H - 2 * f.t : f.H - 2 * f.r;
    }
    return 0;
}

TubeRun::TubeRun(ConditionRecord& rec, CheckInput& in, const TubeFrame& frame, ExecutorResults& results,
                 ExecutorElements& elements)
    : record(rec), input(in), f(frame), results_(results), elements_(elements), count_(ResultCount(in)) {
    MarkResultsNotComputed(in, results, elements);
}

bool TubeRun::RowPosition(int k) const {
    // With no position mask every check is open. Otherwise check k needs a '1' at index k, and an
    // index at or past the mask's length counts as closed.
    return rowPositions_ == nullptr ||
           (k >= 0 && static_cast<std::size_t>(k) < std::strlen(rowPositions_) && rowPositions_[k] == '1');
}

bool TubeRun::Perform(int k) const {
    // A check runs only when it lies within count_, input.perform[k] is 1 and the row mask leaves
    // it open. A round tube with a round mask set also needs '1' there.
    if (k < 0 || k >= count_ || input.perform[static_cast<std::size_t>(k)] != 1) return false;
    if (!RowPosition(k)) return false;
    if (!f.round || roundPositions_ == nullptr) return true;
    return static_cast<std::size_t>(k) < std::strlen(roundPositions_) && roundPositions_[k] == '1';
}

bool TubeRun::Rises(int k, double u) const {
    // Tells whether u would replace the current result without offering it; NaN and infinity never
    // do.
    return std::isfinite(u) && u > results_[static_cast<std::size_t>(k)];
}

// A non-finite factor marks the run faulty and is dropped, and a factor outside the row mask is
// ignored. Any other factor reaches offers_ with the current row before the comparison. It becomes
// the result only if strictly greater, so a tie keeps the earlier element. The row is recorded
// only when a current row is set and k is below kMaxChecksPerKind. The return value is true only
// on replacement, and callers use it to write the slots of the new governing value.
bool TubeRun::Offer(int k, double u, int element) {
    if (!std::isfinite(u)) {
        faulty_ = true;
        return false;
    }
    if (!RowPosition(k)) return false;
    offers_.Offer(k, row_, u);
    if (!(u > results_[static_cast<std::size_t>(k)])) return false;
    results_[static_cast<std::size_t>(k)] = u;
    elements_[static_cast<std::size_t>(k)] = element;
    if (row_ >= 0 && k < kMaxChecksPerKind) {
        record.check_rows[static_cast<std::size_t>(k)] = row_;
        recorded_[static_cast<std::size_t>(k)] = true;
    }
    return true;
}

// Sets the result of k unconditionally, even to a lower value, bypassing the row mask, offers_ and
// the row bookkeeping.
void TubeRun::Fix(int k, double u) {
    if (!std::isfinite(u)) {
        faulty_ = true;
        return;
    }
    results_[static_cast<std::size_t>(k)] = u;
}

void TubeRun::TrackGoverning(int row) {
    // The row whose results first lift the running maximum becomes governing. A later row that
    // lifts nothing leaves it unchanged, and the first call with no governing row yet takes its
    // row anyway.
    for (int k = 0; k < count_; ++k) {
        const double r = results_[static_cast<std::size_t>(k)];
        if (r > runningMax_) {
            runningMax_ = r;
            governing_ = row;
        }
    }
    if (governing_ < 0) governing_ = row;
}

void TubeRun::Slot(int slot, double value) {
    // A non-finite value writes 0 and marks the run faulty, so the report holds no NaN while the
    // executor then aborts.
    if (!std::isfinite(value)) {
        faulty_ = true;
        value = 0;
    }
    record.governing.Set(slot, value);
}

void TubeRun::FrameSlots() {
    GoverningCaseBlock& g = record.governing;
    g.SetSectionType(f.type);
    g.SetSection(f.slot);
    g.SetGrossProps(f.p);
    // The net properties are written from the same gross properties f.p.
    g.SetNetProps(f.p);
}

double TubeLocalStress(const TubeFrame& f, const CheckInput& input) {
    // The local stress spreads the concentrated load over lLoc. With reserved_int_a == 0, lLoc is
    // reserved_int_d + 2tp; otherwise it is 3.25·cbrt(1000·reserved_real_c + tp³B/(12t)). A length
    // of zero or less gives no stress. Example: reserved_int_d = 100, tp = t = 6, reserved_int_c =
    // 30 gives lLoc = 112 and 30000/(112·6) ≈ 44.6.
    const double lLoc =
        input.reserved_int_a == 0
            ? input.reserved_int_d + 2 * f.tp
            : 3.25 * std::pow(1000 * input.reserved_real_c + f.tp * f.tp * f.tp * f.B / (12 * f.t), 0.33333);
    return lLoc > 0 ? 1000.0 * input.reserved_int_c / (lLoc * f.t) : 0.0;
}

void TubeTransverseStresses(const TubeFrame& f, const CheckInput& input, double sigmaLoc, int base,
                            double& sigmaY1, double& sigmaY2) {
    // The code reserved_int_a minus base picks the pattern. With 0, both the local stress and the
    // spread stress act as compression at end 1. With 1, the spread acts at end 1 and +σloc at end
    // 2. With 2, only the spread acts. The XZ plane calls with base 0 and the XY plane with base
    // 3.
    const double spread = 1000 * input.reserved_real_a / f.t;
    sigmaY1 = 0;
    sigmaY2 = 0;
    switch (input.reserved_int_a - base) {
        case 0:
            sigmaY1 = -sigmaLoc - spread;
            break;
        case 1:
            sigmaY1 = -spread;
            sigmaY2 = sigmaLoc;
            break;
        case 2:
            sigmaY1 = -spread;
            break;
        default:
            break;  // a code of another wall: no transverse stress
    }
}

int RequireBraceCapacity(const CheckInput& input, const char* checkNumbers, const char* caption) {
    // Uses brace_force_b when both brace flags are set and brace_force_a otherwise. Only an exact
    // zero counts as missing; it is shown in a message box and returns kStatusInputFault.
    const double capacity =
        (input.brace_flag_1 != 0 && input.brace_flag_2 != 0) ? input.brace_force_b : input.brace_force_a;
    if (capacity != 0) return 0;
    platform::MessageBox(std::string("Для выполнения проверок ") + checkNumbers +
                             " должны быть заданы предельные значения несущей способности закрепляющих "
                             "элементов",
                         caption, platform::kMbOk | platform::kMbIconError);
    return kStatusInputFault;
}

double TubeBraceFactor(const TubeFrame& f, const CheckInput& input, double lambdaBar, double Nf, bool byStep,
                       double length) {
    // п. 8.4.5 with the conditional shear force of п. 7.2.7.
    const double phi = RoundTo(Fun_phi(kTypeSolidRect, lambdaBar, 0), 3);
    const double Q = Fun_Q_fic(f.E, f.Ry, Nf, phi);
    return byStep ? 3 * Q / (length * input.brace_force_b * 1000) : Q / (1000 * input.brace_force_a);
}

EquivalentStress TubeEquivalentStress(const double sigmaX[2], const double sigmaY[2], double tau0,
                                      const double tau[2], double Ry, double Rs, double gammaC) {
    // Each point's equivalent stress is sqrt(σx² − σxσy + σy² + 3τ²). The factor is the largest of
    // 0.87·s/(Ry γc) at either point and τ0/(Rs γc). Example: s = 200 and 150, Ry = 240, τ0 = 50,
    // Rs = 139.2, γc = 1 gives 0.725, 0.544 and 0.359, so the factor is 0.725.
    double s[2];
    for (int i = 0; i < 2; ++i)
        s[i] = std::sqrt(sigmaX[i] * sigmaX[i] - sigmaX[i] * sigmaY[i] + sigmaY[i] * sigmaY[i] +
                         3 * tau[i] * tau[i]);
    EquivalentStress out;
    out.factor = std::max({0.87 * s[0] / (Ry * gammaC), 0.87 * s[1] / (Ry * gammaC), tau0 / (Rs * gammaC)});
    // The reported side is the point of larger s, with a tie going to point 1, even when τ0
    // governs the factor.
    const int side = s[0] > s[1] ? 0 : 1;
    out.side = side;
    out.sigmaX = sigmaX[side];
    out.sigmaY = sigmaY[side];
    out.tau = tau[side];
    out.tau0 = tau0;
    return out;
}

EccentricRow EccentricRowQuantities(const TubeRun& run, int row, int element) {
    const TubeFrame& f = run.f;
    const CheckInput& in = run.input;
    const std::size_t e = static_cast<std::size_t>(element);
    const DesignRow& d = run.record.rows[static_cast<std::size_t>(row)];
    EccentricRow q;
    q.N = d.N * 1000.0;
    q.Qz = d.Qz * 1000.0;
    q.Qy = d.Qy * 1000.0;
    q.My = d.My * 1e6;
    q.Mz = d.Mz * 1e6;
    q.planeMy = q.My;
    q.planeMz = q.Mz;
    if (f.round) {
        // Each plane's stability with the whole resultant.
        q.planeMy = q.planeMz = std::hypot(q.My, q.Mz);
        RoundTubeResultant(q.My, q.Mz);
    }
    q.absN = std::fabs(q.N);
    // Takes λ̄ of the plane with the smaller central φ; a tie takes plane XZ.
    q.lambdaG = f.phiX[e] <= f.phiY[e] ? f.lambdaXBar[e] : f.lambdaYBar[e];
    // m = |M/N|·A/W in each plane; a zero axial force is given m = 20 instead of a division by
    // zero.
    q.mX = q.N == 0 ? 20.0 : std::fabs(q.planeMy / q.N) * f.A / f.Wx;
    q.mY = q.N == 0 ? 20.0 : std::fabs(q.planeMz / q.N) * f.A / f.Wy;

    // φe of both planes (п. 9.2.2, table Д.3) with the shape coefficient η
    // of the tube's own kind; Mz bends in the plane of the flanges.
    std::array<double, 2> out{};
    // Fun_phi_e returns mEf in out[0] and φe in out[1], plane 0 with lef_xz and plane 1 with
    // lef_xy.
    Fun_phi_e(f.type, f.s, q.planeMy, q.N, 0, in.lef_xz[e], f.p, f.Ry, f.E, out, &q.phiETermsX);
    q.mEfX = out[0];
    q.phiEX = out[1];
    Fun_phi_e(f.type, f.s, q.planeMz, q.N, 1, in.lef_xy[e], f.p, f.Ry, f.E, out, &q.phiETermsY);
    q.mEfY = out[0];
    q.phiEY = out[1];

    // Out-of-plane stability (п. 9.2.4 to 9.2.6): 1 for closed sections.
    const double phiB = Fun_phi_b_simple(kTypeRectTube, f.s, q.My, q.N, in.lef_xy[e], in.restraint_step_1[e],
                                         in.restraint_step_2[e], f.p, f.Ry, f.E, in.m_zero * 1e6);
    Fun_c(kTypeRectTube, f.s, q.My, q.N, in.lef_xy[e], in.restraint_step_1[e], in.restraint_step_2[e], f.p,
          f.Ry, f.E, q.cRecord, phiB);
    q.phiB = q.cRecord[0];
    q.phiC = q.cRecord[1];
    q.c = q.cRecord[2];

    const double ARyGc = f.A * f.Ry * in.gamma_c;
    // α of table 32 in each plane, N/(φ A Ry γc), with the φ of that plane:
    // φe of its moment (п. 9.2.2), its central φ without one (п. 7.1.3).
    // Both planes by the same rule, so a tube turned by 90° under the
    // exchanged moments has the same limits (the plane XY once took φc,
    // which is 1 for a closed section, whatever its moment).
    const double phiPlaneX = MomentCounted(in, q.planeMy) ? q.phiEX : f.phiX[e];
    const double phiPlaneY = MomentCounted(in, q.planeMz) ? q.phiEY : f.phiY[e];
    // Example: |N| = 500000, φ = 0.8, A = 8163, Ry = 240, γc = 1 gives 500000/(0.8·1959120) ≈
    // 0.319.
    q.uX = q.absN / (phiPlaneX * ARyGc);
    q.uY = q.absN / (phiPlaneY * ARyGc);
    // Table 32 with α = u, held within 0.5 to 1; the limit at 1.0 at least.
    q.lambdaUx = std::max(1.0, in.lambda_u_a - in.lambda_u_b * LimitingSlendernessAlpha(q.uX));
    // Example: lambda_u_a = 180, lambda_u_b = 60 and a held α of 0.5 give λu = 150.
    q.lambdaUy = std::max(1.0, in.lambda_u_a - in.lambda_u_b * LimitingSlendernessAlpha(q.uY));
    // The walls' limits are raised where neither plane's α (not below 0.5,
    // as in λu and in central compression) reaches λ/λu (п. 9.4.7).
    if (LocalLimitsRaised(f.lambdaX[e], q.lambdaUx, q.uX) &&
        LocalLimitsRaised(f.lambdaY[e], q.lambdaUy, q.uY)) {
        const double cPhi = q.c * q.phiC;
        // γ is 1.25 when |N| ≤ 0.1; otherwise it is sqrt(min(cφc, φe)·A Ry γc/|N|), capped at
        // 1.25. γw uses φe of XZ and γf uses φe of XY. When the limits are not raised, γw and γf
        // are not set here.
        auto raised = [&](double phiE) {
            if (q.absN <= 0.1) return 1.25;
            return std::min(1.25, std::sqrt(std::min(cPhi, phiE) * ARyGc / q.absN));
        };
        q.gammaW = raised(q.phiEX);
        q.gammaF = raised(q.phiEY);
    }

    // The second force is 0. Only the stresses at points 1 and 3 are kept, and the brace checks
    // test their sign.
    const double forces[6] = {q.N, 0.0, q.My, q.Qz, q.Mz, q.Qy};
    double sigma[4];
    common::SigmaAtPoints(&f.p, forces, sigma);
    q.sigmaP1 = sigma[0];
    q.sigmaP3 = sigma[2];
    return q;
}

double EccentricWallArea(const TubeFrame& f, double lambdaE, double lambdaWall, double lambdaBar,
                         double flat) {
    // The kept width of one wall is (λe − (λwall/λe − 1)(λe − 1.2 − 0.15·min(λ̄,
    // 3.5)))·t·sqrt(E/Ry), capped at the flat width. At λwall = λe it equals λe·t·sqrt(E/Ry). Only
    // one wall's loss t·(flat − kept) is removed.
    const double kept =
        std::min((lambdaE - (lambdaWall / lambdaE - 1) * (lambdaE - 1.2 - 0.15 * std::min(lambdaBar, 3.5))) *
                     f.t / f.sqrtRyE,
                 flat);
    return f.A - f.t * (flat - kept);
}

void TubeEquivalentParts(const TubeFrame& f, const CheckInput& in, double N, double My, double Qz, double Mz,
                         double Qy, double sigmaLoc, EquivalentStress& xz, EquivalentStress& xy) {
    const double absQz = std::fabs(Qz), absQy = std::fabs(Qy);
    double sy[2];
    TubeTransverseStresses(f, in, sigmaLoc, 0, sy[0], sy[1]);
    // σx is taken at the inner faces of the walls across My, that is y0 − tp and H − y0 − tp from
    // the axis.
    double sx[2] = {N / f.A - (f.y0 - f.tp) * My / f.Ix, N / f.A + (f.H - f.y0 - f.tp) * My / f.Ix};
    // For each point, AddOtherPlaneStress chooses the sign of the other plane's extreme stress
    // that gives the larger equivalent stress with σy.
    AddOtherPlaneStress(sx, sy, OtherPlaneStress(Mz, f.Iy, f.z0, f.B - f.z0));
    // Both walls of a closed section carry the shear (formula (43) with the
    // thickness of the cut, 2t), as in the shear check (42).
    const double tx[2] = {absQz * f.p.SxF1 / (f.Ix * 2 * f.t), absQz * f.p.SxF2 / (f.Ix * 2 * f.t)};
    // τ0 at the neutral axis uses the full static moment Sx, while the two points use SxF1 and
    // SxF2.
    xz = TubeEquivalentStress(sx, sy, absQz * f.p.Sx / (f.Ix * 2 * f.t), tx, f.Ry, f.Rs, in.gamma_c);
    TubeTransverseStresses(f, in, sigmaLoc, 3, sy[0], sy[1]);
    // Plane XY mirrors plane XZ with Mz, Iy and z0, taking its transverse stresses with base 3.
    double sxy[2] = {N / f.A - (f.z0 - f.tp) * Mz / f.Iy, N / f.A + (f.B - f.z0 - f.tp) * Mz / f.Iy};
    AddOtherPlaneStress(sxy, sy, OtherPlaneStress(My, f.Ix, f.y0, f.H - f.y0));
    const double ty[2] = {absQy * f.p.SyW1 / (f.Iy * 2 * f.t), absQy * f.p.SyW2 / (f.Iy * 2 * f.t)};
    xy = TubeEquivalentStress(sxy, sy, absQy * f.p.Sy / (f.Iy * 2 * f.t), ty, f.Ry, f.Rs, in.gamma_c);
}

void RecordTubeEquivalent(ConditionRecord& record, const TubeFrame& f, int walls, const EquivalentStress& e,
                          double absQ) {
    ConditionRecord::TubeEquivalentOfCheck& r = record.tube_equivalent;
    // walls is 0 for the XZ part and 1 for the XY part; end is the point whose equivalent stress
    // was reported.
    r.walls = walls;
    r.end = e.side;
    // The ends of the walls as TubeEquivalentParts takes them: the inner
    // faces of the walls across them.
    if (walls == 0)
        r.distance = e.side == 0 ? f.y0 - f.tp : f.H - f.y0 - f.tp;
    else
        r.distance = e.side == 0 ? f.z0 - f.tp : f.B - f.z0 - f.tp;
    r.q = absQ;
    r.s = walls == 0 ? f.p.Sx : f.p.Sy;
    r.i = walls == 0 ? f.Ix : f.Iy;
    r.t = f.t;
}

void OfferTubeEquivalentParts(TubeRun& run, int k, const EquivalentStress& xz, const EquivalentStress& xy,
                              double Qz, double Qy, int element) {
    // Both planes are offered to the same check, XZ first. Slots and the record are written only
    // when a part raises the result, so an XY part that merely ties keeps the XZ data.
    for (const EquivalentStress* part : {&xz, &xy})
        if (run.Offer(k, part->factor, element)) {
            run.Slot(268, RoundTo(part->sigmaX, 2));
            run.Slot(269, RoundTo(part->sigmaY, 2));
            run.Slot(270, RoundTo(part->tau, 2));
            run.Slot(273, RoundTo(part->tau0, 2));
            const bool walls = part == &xy;
            RecordTubeEquivalent(run.record, run.f, walls ? 1 : 0, *part,
                                 walls ? std::fabs(Qy) : std::fabs(Qz));
        }
}

void OfferTubeEquivalent(TubeRun& run, int k, const EccentricRow& q, double sigmaLoc, int element) {
    EquivalentStress xz, xy;
    TubeEquivalentParts(run.f, run.input, q.N, q.My, q.Qz, q.Mz, q.Qy, sigmaLoc, xz, xy);
    OfferTubeEquivalentParts(run, k, xz, xy, q.Qz, q.Qy, element);
}

double RoundTubeShearFactor(const TubeFrame& f, double Qz, double Qy, double gammaC) {
    // Uses τmax = 2Q/A of a thin round tube with Q the resultant of both shears. Example: Qz =
    // 30000, Qy = 40000, A = 5000, Rs = 139.2 gives 2·50000/5000/139.2 ≈ 0.144.
    return 2 * std::hypot(Qz, Qy) / f.A / (f.Rs * gammaC);
}

bool OfferTubeShearXY(TubeRun& run, int k, double Qy, int element) {
    const TubeFrame& f = run.f;
    // Both webs take the shear of plane XY, hence 2t. The slots are written, and true is returned,
    // only when the factor raises the result.
    if (!run.Offer(k, std::fabs(Qy) * f.p.Sy / (f.Iy * 2 * f.t) / (f.Rs * run.input.gamma_c), element))
        return false;
    run.Slot(report_slots::kTubeShearXySy, f.p.Sy);
    run.Slot(report_slots::kTubeShearXyIy, f.Iy);
    run.Slot(report_slots::kTubeShearXyT, f.t);
    return true;
}

double TubeDelta(const TubeFrame& f, double absN, double lambdaBar) {
    // Example: |N| = 0.5·A·Ry and λ̄ = 2 give 1 − 0.1·0.5·4 = 0.8. Large forces or slenderness can
    // bring δ to zero or below.
    return 1 - 0.1 * absN * lambdaBar * lambdaBar / (f.A * f.Ry);
}

double TubeInPlaneStability(const TubeFrame& f, double gammaC, double M, double c, double delta, double W,
                            double absN, double phiE, double A) {
    // A δ of zero or below returns kTubeNoResistance instead of dividing by it. A is a parameter
    // rather than f.A, so callers may pass a reduced area.
    if (delta <= 0) return kTubeNoResistance;
    return (std::fabs(M) / (c * delta * W) + absN / (phiE * A)) / (f.Ry * gammaC);
}

void BeginBentReport(TubeRun& run, double slot203) {
    // Zeroes the accumulating slots and sets the count to 3 before the rows. RowFlatSlots relies
    // on slot 121 being 0 to recognise the first row.
    run.Slot(246, 0);
    run.Slot(247, 0);
    run.Block().SetRowOrRecordCount(3);
    run.Slot(203, slot203);
    run.Slot(121, 0);
    run.Slot(118, 0);
}

void RowFlatSlots(TubeRun& run) {
    // Slots 121 and 118 keep the first row's flat and overall height, and slots 122 and 119 keep
    // the latest row's.
    if (run.Block().Get(121) == 0) {
        run.Slot(121, run.f.hFlat);
        run.Slot(118, run.f.H);
    }
    run.Slot(122, run.f.hFlat);
    run.Slot(119, run.f.H);
}

void ExtremeRowSlots(TubeRun& run, int first, const DesignRow& row, bool withReserved, double last) {
    // Writes seven consecutive slots from first: N, reserved (only when asked; otherwise the slot
    // is left untouched), My, Qz, Mz, Qy, then last.
    run.Slot(first, row.N);
    if (withReserved) run.Slot(first + 1, row.reserved);
    run.Slot(first + 2, row.My);
    run.Slot(first + 3, row.Qz);
    run.Slot(first + 4, row.Mz);
    run.Slot(first + 5, row.Qy);
    run.Slot(first + 6, last);
}

void MomentRecordSlots(TubeRun& run, int element, const MomentRecord& m) {
    const TubeFrame& f = run.f;
    const std::size_t e = static_cast<std::size_t>(element);
    GoverningCaseBlock& g = run.Block();
    // Writes the element's slenderness and φ and the frame's strengths, moduli and section, then
    // the values of the moment record m.
    g.SetMomentRowElement(element);
    g.SetGradeText(f.grade);
    run.Slot(117, f.H);
    run.Slot(120, f.hFlat);
    run.Slot(198, f.Ryn);
    run.Slot(200, f.Ry);
    run.Slot(201, f.Ry);
    run.Slot(202, f.Rs);
    run.Slot(212, f.lambdaX[e]);
    run.Slot(213, f.lambdaXBar[e]);
    run.Slot(214, f.lambdaY[e]);
    run.Slot(215, f.lambdaYBar[e]);
    run.Slot(204, f.lambdaW);
    run.Slot(206, f.lambdaF);
    run.Slot(210, 0);
    run.Slot(211, 0);
    run.Slot(228, f.phiX[e]);
    run.Slot(242, f.Wx);
    run.Slot(243, f.Wx);
    run.Slot(244, f.WxMin);
    run.Slot(245, f.WyMin);
    // FrameSlots runs between the frame values and those of m.
    run.FrameSlots();
    run.Slot(229, m.phiEX);
    run.Slot(226, m.mEfX);
    run.Slot(232, m.phiB);
    run.Slot(230, m.phiC);
    run.Slot(231, m.cPhi);
    run.Slot(218, run.input.restraint_step_1[e] * f.sqrtRyE / f.B);
    run.Slot(221, run.input.restraint_step_2[e] * f.sqrtRyE / f.B);
    run.Slot(224, m.mX);
    run.Slot(227, m.mX);
    run.Slot(249, m.plasticCx);
    run.Slot(250, m.plasticCy);
    run.Slot(251, m.plasticN);
}

void EccentricGoverningSlots(TubeRun& run, const DesignRow& row, const EccentricRow& q, int element,
                             bool compressed, const MomentRecord& m, double AdX) {
    const TubeFrame& f = run.f;
    // These σ are the stresses at the outer fibres y = 0 and y = H of plane XZ, unlike the inner
    // faces used in TubeEquivalentParts. Their ratio goes to slot 241 and the larger magnitude to
    // slot 246.
    const double sigma1 = q.N / f.A - q.My * f.y0 / f.Ix;
    const double sigma2 = q.N / f.A + q.My * (f.H - f.y0) / f.Ix;
    ExtremeRowSlots(run, 139, row, compressed, row.My);
    run.Slot(254, q.My);
    run.Slot(255, q.Mz);
    run.Slot(258, q.Qz);
    run.Slot(259, q.Qy);
    if (compressed) run.Slot(257, q.absN);
    run.Slot(264, run.record.governing_thickness);
    run.Slot(265, run.record.governing_thickness);
    MomentRecordSlots(run, element, m);
    run.Slot(124, AdX);
    run.Slot(241, TubeStressRatio(sigma1, sigma2));
    run.Slot(246, std::max(std::fabs(sigma1), std::fabs(sigma2)));
}

void EveryRowSlots(TubeRun& run, int formula, double flatWidth) {
    const TubeFrame& f = run.f;
    // Writes the per-row geometry, strength and formula flag; slots 114 and 116 both take H.
    run.Block().SetFormulaFlag(formula);
    run.Slot(198, f.Ryn);
    run.Slot(114, f.H);
    run.Slot(116, f.H);
    run.Slot(115, f.B);
    run.Slot(123, flatWidth);
    run.Slot(120, f.hFlat);
    run.Slot(200, f.Ry);
}

void EccentricSlendernessChecks(TubeRun& run, const EccentricRow& q, int element, double k, int first) {
    const TubeFrame& f = run.f;
    const std::size_t e = static_cast<std::size_t>(element);
    // Check first is XZ and first + 1 is XY, each λ/(k·λu); λ = 120, k = 1, λu = 150 gives 0.8.
    // The slots are written only when the factor raises the result.
    if (run.Perform(first) && run.Offer(first, f.lambdaX[e] / (k * q.lambdaUx), element)) {
        run.Slot(212, f.lambdaX[e]);
        run.Slot(222, q.lambdaUx);
    }
    if (run.Perform(first + 1) && run.Offer(first + 1, f.lambdaY[e] / (k * q.lambdaUy), element)) {
        run.Slot(214, f.lambdaY[e]);
        run.Slot(223, q.lambdaUy);
    }
}

void EccentricSlendernessOfChecks(TubeRun& run, int first) {
    const TubeFrame& f = run.f;
    for (int plane = 0; plane < 2; ++plane) {
        // After the rows, each plane's λ slot is rewritten from the element of the row that
        // governs that check. A check with no recorded row is skipped.
        const int row = run.RecordedRow(first + plane);
        if (row < 0) continue;
        const std::size_t e = static_cast<std::size_t>(TubeRowElement(run.record, row));
        run.Slot(plane == 0 ? 212 : 214, plane == 0 ? f.lambdaX[e] : f.lambdaY[e]);
    }
}

int EccentricBraceChecks(TubeRun& run, const EccentricRow& q, int element, int braces) {
    const TubeFrame& f = run.f;
    const CheckInput& in = run.input;
    const std::size_t e = static_cast<std::size_t>(element);
    // Neither brace check requested returns 0 without asking for capacities. Otherwise a missing
    // capacity returns kStatusInputFault, even when only one check would apply.
    if (!run.Perform(braces) && !run.Perform(braces + 1)) return 0;
    const int status = RequireBraceCapacity(in, "15 и 16", "Сжато-изгибаемые элементы");
    if (status != 0) return status;
    // The force of a compressed face: the wall of width B with a quarter of
    // the walls of height H.
    const double Nf = f.B * f.tp * f.Ry + 0.25 * f.t * f.H * f.Ry;
    // Each brace check runs only when its point (1 or 3) is in compression; a point in tension
    // offers nothing.
    if (run.Perform(braces) && q.sigmaP1 < 0) {
        // 0.2887·B ≈ B/√12, the radius of gyration of a strip of width B.
        const double lambdaBar = in.restraint_step_1[e] / (0.2887 * f.B) * f.sqrtRyE;
        run.Offer(braces, TubeBraceFactor(f, in, lambdaBar, Nf, in.brace_flag_1 != 0, in.brace_length_a),
                  element);
    }
    if (run.Perform(braces + 1) && q.sigmaP3 < 0) {
        const double lambdaBar = in.restraint_step_2[e] / (0.2887 * f.B) * f.sqrtRyE;
        run.Offer(braces + 1, TubeBraceFactor(f, in, lambdaBar, Nf, in.brace_flag_2 != 0, in.brace_length_b),
                  element);
    }
    return 0;
}

namespace {

// The webs of a plane and the flange they are held against: of the plane
// XZ (0) the walls of height H under My, of the plane XY (1) those of width
// B under Mz. Flat height, wall, overall height (of τ), slenderness λ̄ of
// the webs and the area Af of the plane's flange.
struct PlaneWebs {
    double flat, t, height, lambda, Af;
};
PlaneWebs WebsOfPlane(const TubeFrame& f, int plane) {
    if (plane == 0) return {f.hFlat, f.t, f.H, f.lambdaW, f.B * f.tp};
    return {f.bFlat, f.tp, f.B, f.lambdaF, f.H * f.t};
}

// α of formula (80) of the webs under the shear Q of their plane.
double PlaneWebAlpha(const TubeFrame& f, const PlaneWebs& w, double Q) {
    // The mean shear |Q|/(2t·height) of both webs, taken as a fraction of Rs, is given with the
    // webs' λ̄ to the α table.
    return Fun_alpha_tab(w.lambda, std::fabs(Q) / (2 * w.t * w.height) / f.Rs);
}

// Formula (80) of the two webs of a plane under its moment M and shear Q.
double PlaneWebRatio(const TubeFrame& f, const PlaneWebs& w, double M, double Q, double gammaC) {
    // The ratio is |M|/((Af/Aw + α)·Ry γc·flat²·2t), with Aw the area of both webs; a zero moment
    // gives 0.
    const double websArea = 2 * w.t * w.flat;
    return std::fabs(M) /
           ((w.Af / websArea + PlaneWebAlpha(f, w, Q)) * f.Ry * gammaC * w.flat * w.flat * 2 * w.t);
}

// The flanges of a plane (slenderness λ̄) at each outer fibre that is compressed.
double PlaneFlangeRatio(const TubeFrame& f, double lambdaWall, double sigma1, double sigma2,
                        double lambdaUw) {
    double rho = 0;
    // Only fibres in compression count, so with both fibres in tension the ratio stays 0.
    for (double sigma : {sigma1, sigma2})
        if (sigma < 0) rho = std::max(rho, lambdaWall / Fun_lambda_uw_bend_box(1, f.Ry, sigma, lambdaUw));
    return rho;
}

}  // namespace

PlasticWallRatios TubePlasticWallRatios(const TubeFrame& f, double N, double My, double Qz, double Mz,
                                        double Qy, double lambdaUwB, double lambdaUfB, double gammaC) {
    // A plane is evaluated when its moment is nonzero, and both planes are evaluated when neither
    // moment is. Each ratio is the larger over the evaluated planes; a plane not evaluated leaves
    // its ratio untouched.
    const bool none = My == 0 && Mz == 0;
    PlasticWallRatios r;
    if (My != 0 || none) {
        r.web = PlaneWebRatio(f, WebsOfPlane(f, 0), My, Qz, gammaC);
        r.flange = PlaneFlangeRatio(f, f.lambdaF, N / f.A - My * f.y0 / f.Ix,
                                    N / f.A + (f.H - f.y0) * My / f.Ix, lambdaUwB);
    }
    if (Mz != 0 || none) {
        r.web = std::max(r.web, PlaneWebRatio(f, WebsOfPlane(f, 1), Mz, Qy, gammaC));
        r.flange = std::max(r.flange, PlaneFlangeRatio(f, f.lambdaW, N / f.A - Mz * f.z0 / f.Iy,
                                                       N / f.A + (f.B - f.z0) * Mz / f.Iy, lambdaUfB));
    }
    return r;
}

bool TubePlasticFormulaApplies(const TubeFrame& f, const CheckInput& in, double N, double My, double Qz,
                               double Mz, double Qy, double lambdaUwB, double lambdaUfB, double Ry, double Rs,
                               double gammaC) {
    // A round tube gets ratios of 2 because it has no wall ratios, so it qualifies only through
    // the axial stress.
    double rhoW = 2, rhoF = 2;  // a round tube: not met
    if (!f.round) {
        const PlasticWallRatios walls =
            TubePlasticWallRatios(f, N, My, Qz, Mz, Qy, lambdaUwB, lambdaUfB, gammaC);
        rhoW = walls.web;
        rhoF = walls.flange;
    }
    // The mean shear of the two walls of each plane, with the larger taken.
    const double tau2 = std::max(std::fabs(Qz) / (2 * f.t * f.H), std::fabs(Qy) / (2 * f.tp * f.B));
    const double sigmaN = std::fabs(N) / f.A;
    // The plastic formula needs all of: Ryn ≤ 440, an element class other than 1, τ below 0.5·Rs,
    // and reserved_flag_a clear. It also needs either N/A above 0.1·Ry or both wall ratios at most
    // 1.
    return f.Ryn <= 440 && in.element_class != 1 && tau2 < 0.5 * Rs && in.reserved_flag_a == 0 &&
           (sigmaN > 0.1 * Ry || (rhoW <= 1 && rhoF <= 1));
}

double OtherPlaneStress(double M, double I, double c1, double c2) {
    // Gives the extreme fibre stress of the other plane's moment without its sign;
    // AddOtherPlaneStress chooses the sign.
    return std::fabs(M) * std::max(c1, c2) / I;
}

void AddOtherPlaneStress(double sigmaX[2], const double sigmaY[2], double other) {
    for (int i = 0; i < 2; ++i) {
        auto reduced = [&](double s) { return s * s - s * sigmaY[i] + sigmaY[i] * sigmaY[i]; };
        const double plus = sigmaX[i] + std::fabs(other), minus = sigmaX[i] - std::fabs(other);
        // Example: σx = 100, σy = −50, other 30 gives 25900 for 130 and 10900 for 70, so 130 is
        // kept; a tie keeps the plus value.
        sigmaX[i] = reduced(minus) > reduced(plus) ? minus : plus;
    }
}

void RoundTubeResultant(double& My, double& Mz) {
    const double M = std::hypot(My, Mz);
    // The larger component takes the resultant with its own sign and the other becomes 0; equal
    // magnitudes go to My. Example: My = −3, Mz = 4 gives Mz = 5, My = 0.
    if (std::fabs(My) >= std::fabs(Mz)) {
        My = std::copysign(M, My);
        Mz = 0;
    } else {
        Mz = std::copysign(M, Mz);
        My = 0;
    }
}

std::array<TubeWall, 4> TubeWalls(const TubeFrame& f, double N, double My, double Mz) {
    const double nA = N / f.A;
    const double face1 = nA - My * f.y0 / f.Ix;
    const double face2 = nA + My * (f.H - f.y0) / f.Ix;
    const double sideA = -Mz * f.z0 / f.Iy;
    const double sideB = Mz * (f.B - f.z0) / f.Iy;
    std::array<TubeWall, 4> w;
    // Walls 0 and 1 (of width) run across the faces y = 0 and y = H. Walls 2 and 3 (of height) run
    // along the sides z = 0 and z = B. Each end is a corner stress.
    w[0] = {false, face1 + sideA, face1 + sideB};
    w[1] = {false, face2 + sideA, face2 + sideB};
    w[2] = {true, face1 + sideA, face2 + sideA};
    w[3] = {true, face1 + sideB, face2 + sideB};
    return w;
}

CompressedWall CompressedWallCheck(int formula, double Ry, double lambdaWall, double end1, double end2,
                                   double lambdaUw, double threshold) {
    CompressedWall c;
    const double s1 = std::min(end1, end2);
    const double s2 = std::max(end1, end2);
    // A wall counts only when its more compressed end lies below threshold; otherwise c keeps
    // compressed false.
    if (!(s1 < threshold)) return c;
    c.compressed = true;
    c.sigma = s1;
    const double psi = s2 / s1;
    double k = 4.0;
    // With ψ = s2/s1, k is 4 for ψ ≥ 0, 4 − 10.1ψ + 9.78ψ² for −1 ≤ ψ < 0, and 5.97(1 − ψ)² below
    // −1. At ψ = −1 both branches give 23.88.
    if (psi < -1)
        k = 5.97 * (1 - psi) * (1 - psi);
    else if (psi < 0)
        k = 4 - 10.1 * psi + 9.78 * psi * psi;
    c.psi = psi;
    c.k = k;
    // Scaling by sqrt(k/4) leaves the base limit unchanged under uniform compression (k = 4).
    c.limit = Fun_lambda_uw_bend_box(formula, Ry, s1, lambdaUw) * std::sqrt(k / 4);
    c.factor = lambdaWall / c.limit;
    return c;
}

std::array<CompressedWall, 2> OfferCompressedWalls(TubeRun& run, int ofHeight, int ofWidth, int formula,
                                                   const std::array<TubeWall, 4>& walls, double My, double Mz,
                                                   double lambdaUwB, double lambdaUfB, int element) {
    const TubeFrame& f = run.f;
    std::array<CompressedWall, 2> entered{};
    for (const TubeWall& w : walls) {
        const int k = w.ofHeight ? ofHeight : ofWidth;
        if (!run.Perform(k)) continue;
        const double lambda = w.ofHeight ? f.lambdaW : f.lambdaF;
        // A wall's λuw is chosen through WebLimitOfPlane by the moment of the other plane.
        const double lambdaUw = w.ofHeight ? WebLimitOfPlane(Mz, lambdaUfB) : WebLimitOfPlane(My, lambdaUwB);
        const CompressedWall c =
            CompressedWallCheck(formula, f.Ry, lambda, w.end1, w.end2, lambdaUw, run.input.n_zero_large_neg);
        if (!c.compressed || !run.Offer(k, c.factor, element)) continue;
        // entered holds, per kind (0 height, 1 width), the last wall that raised its check.
        // local_stability keeps the latest raise of either kind.
        entered[w.ofHeight ? 0 : 1] = c;
        entered[w.ofHeight ? 0 : 1].lambdaUw = lambdaUw;
        ConditionRecord::LocalStabilityOfCheck& r = run.record.local_stability;
        r.wall_made = 1;
        r.wall_plastic = formula == 1 ? 1 : 0;
        r.wall_lambda = lambda;
        r.wall_width = w.ofHeight ? f.H : f.B;
        r.wall_sigma = c.sigma;
        r.wall_psi = c.psi;
        r.wall_k = c.k;
        r.wall_limit = c.limit;
        r.wall_lambda_uw = lambdaUw;
    }
    return entered;
}

double OfferTubeWebs(TubeRun& run, int k, int formula, const std::array<TubeWall, 4>& walls, double My,
                     double Qz, double Mz, double Qy, double sigmaLoc, bool onlyCompressed, int element) {
    const TubeFrame& f = run.f;
    const CheckInput& in = run.input;
    // Plane XZ is checked when My counts or Mz does not, so a row with neither moment still checks
    // XZ; plane XY is checked only when Mz counts.
    const bool planeXZ = MomentCounted(in, My) || !MomentCounted(in, Mz);
    const bool planeXY = MomentCounted(in, Mz);
    auto compressed = [&](bool ofHeight) {
        // With onlyCompressed, a plane's webs count only if a wall of that kind has an end below
        // n_zero_large_neg.
        if (!onlyCompressed) return true;
        for (const TubeWall& w : walls)
            if (w.ofHeight == ofHeight && std::min(w.end1, w.end2) < in.n_zero_large_neg) return true;
        return false;
    };
    double largest = 0;
    auto web = [&](int plane, double M, double Q) {
        if (!compressed(plane == 0)) return;
        const PlaneWebs w = WebsOfPlane(f, plane);
        ConditionRecord::LocalStabilityOfCheck& r = run.record.local_stability;
        if (formula == 1) {
            // п. 8.5.8, formula (80): both webs of the plane against its flanges.
            if (!run.Offer(k, PlaneWebRatio(f, w, M, Q, in.gamma_c), element)) return;
            r.web_form = 2;
            r.web_plane = plane;
            r.web_size = w.height;
            r.web_moment = std::fabs(M);
            r.web_flat = w.flat;
            r.web_thickness = w.t;
            r.web_flange_ratio = w.Af / (2 * w.t * w.flat);
            r.web_alpha = PlaneWebAlpha(f, w, Q);
            r.web_lambda = w.lambda;
            return;
        }
        // п. 8.5.1: λ̄ of a web without stiffeners, which a closed profile
        // cannot have.
        const double limit = sigmaLoc < 1.0 ? 3.5 : 2.5;
        largest = std::max(largest, w.lambda / limit);
        if (!run.Offer(k, w.lambda / limit, element)) return;
        r.web_form = 1;
        r.web_plane = plane;
        r.web_size = w.height;
        r.web_lambda = w.lambda;
        r.web_limit = limit;
    };
    if (planeXZ) web(0, My, Qz);
    if (planeXY) web(1, Mz, Qy);
    return largest;
}

double TubeStressRatio(double s1, double s2) {
    const double lo = std::min(s1, s2);
    const double hi = std::max(s1, s2);
    // The ratio is (σmin − σmax)/σmin, and 1 when σmin is within 1e-6 of zero. Example: −200 and
    // 100 give 1.5, and a uniform −150 gives 0.
    if (std::fabs(lo) <= 1e-6) return 1.0;
    return (lo - hi) / lo;
}

}  // namespace checks
