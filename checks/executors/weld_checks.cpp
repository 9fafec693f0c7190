#include "checks/executors/weld_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checks/check_status.h"
#include "checks/engine_host.h"
#include "checks/report_slots.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"
#include "sectiondata/steels.h"

namespace checks {

using common::RoundTo;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

constexpr int kPositionsKept = 30;  // positions 24..29 stay -1

// Which joints the section has: the welds of flange 2 belong to flange 2 of
// a welded I-section, to the plate at the end of a tee's stem, or to the
// plate under flange 2 of an I-beam.
enum class Joints { kWeldedI, kTeeWithPlate, kIBeamWithPlate };

bool Positive(double x) {
    return std::isfinite(x) && x > 0;
}

void ShowAbort(int element, int type) {
    platform::MessageBox(
        "Неверный тип сечения элемента " + std::to_string(element) + ": " + std::to_string(type),
        "Программная ошибка в CheckWeld_CV", platform::kMbOk | platform::kMbIconError);
}

// The weld parameters the performed positions need; false after the box.
bool WeldParametersGiven(const CheckInput& input,
                         const std::array<std::uint8_t, kMaxChecksPerKind>& perform) {
    bool strength = false;
    bool any = false;
    for (int k = 0; k < kWeldPositions; ++k) {
        if (perform[static_cast<std::size_t>(k)] != 1) continue;
        any = true;
        if (k < 8) strength = true;
    }
    bool given = !any || Positive(input.weld_leg);
    if (strength) {
        for (const sectiondata::WeldParamRecord* w : {&input.weld_params, &input.weld_params_2})
            given =
                given && Positive(w->Rwf) && Positive(w->Rwz) && Positive(w->beta_f) && Positive(w->beta_z);
    }
    if (!given) {
        platform::MessageBox(
            "Проверка поясных сварных швов не выполняется: расчетные сопротивления Rwf, Rwz, коэффициенты "
            "βf, βz и катет шва kf должны быть больше нуля. Задайте параметры сварных швов.",
            "Проверка сварных швов", platform::kMbOk | platform::kMbIconError);
    }
    return given;
}

}  // namespace

WeldCheckResult CheckWeld_CV(ConditionRecord& record, const CheckInput& input, int firstRow, int lastRow) {
    WeldCheckResult out;
    const auto& perform = record.weld_perform;
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, record.row_count - 1);

    // 1. Every position starts as not computed; so do the smallest legs.
    std::array<double, kPositionsKept> factor;
    factor.fill(-1.0);
    std::array<int, kPositionsKept> element;
    element.fill(-1);
    std::array<int, kPositionsKept> row;  // the design row of each factor
    row.fill(-1);
    std::array<double, 4> legMin{};

    if (!WeldParametersGiven(input, perform)) {
        out.status = kStatusInputFault;
        return out;
    }

    // Every row has the section of slot 0: its family and its properties are
    // settled once, before the first row.
    const SectionSlot& slot = record.sections[0];
    const SectionRecord& s = slot.section;
    const int type = slot.section_type;
    const bool composed = input.composed != 0;
    const double bp = input.plate_width;
    const double tp = input.plate_thickness;
    SectionProps p;
    if (firstRow <= lastRow) {
        const int e = record.row_element[static_cast<std::size_t>(firstRow)];
        if (type != kTypeISection && type != kTypeTeeComposed) {
            ShowAbort(e, type);
            out.status = kStatusAborted;
            return out;
        }
        const int propsStatus = composed
                                    ? sectiondata::AddPlateToSection(type, s, bp, tp, p, input.composed_kind)
                                    : sectiondata::Get_param_sect_comm(type, s, p);
        if (propsStatus != sectiondata::kPropsOk) {  // the property routine has shown its box
            out.status = kStatusAborted;
            return out;
        }
        if (!(p.Ix > 1)) {
            ShowAbort(e, type);
            out.status = kStatusAborted;
            return out;
        }
    }

    const Joints joints = !composed                  ? Joints::kWeldedI
                          : type == kTypeTeeComposed ? Joints::kTeeWithPlate
                                                     : Joints::kIBeamWithPlate;
    const double nw = input.web_welds + 1;  // two fillet welds per joint, or one
    const double kf = input.weld_leg;
    const double gc = input.gamma_c;
    const sectiondata::WeldParamRecord& w1 = input.weld_params;    // first copy
    const sectiondata::WeldParamRecord& w2 = input.weld_params_2;  // second copy
    const std::string grade = record.steel.GradeKeyBytes();
    const double localLoad = input.model_local_max[0];

    // First moments of the welded parts about the centroid. A tee turned over
    // with its plate on top (composed kind 1) has the plate at the face from
    // which y0 is measured and its own flange at the other face.
    const bool turnedOver = joints == Joints::kTeeWithPlate && input.composed_kind == 1;
    double S1 = turnedOver ? (p.H - p.y0 - s.t1 / 2) * s.b1 * s.t1 : (p.y0 - s.t1 / 2) * s.b1 * s.t1;
    double S2 = 0;
    double F = 0;
    switch (joints) {
        case Joints::kWeldedI:
            S2 = (p.H - p.y0 - s.t2 / 2) * s.b2 * s.t2;
            F = localLoad;
            break;
        case Joints::kTeeWithPlate:
            S2 = turnedOver ? (p.y0 - tp / 2) * bp * tp : (p.H - p.y0 - tp / 2) * bp * tp;
            F = localLoad;
            break;
        case Joints::kIBeamWithPlate:
            // The plate is welded along its two edges to flange 2: the two
            // welds carry the shear flow of the plate's own first moment
            // about the composed axis, and the local load.
            S2 = (p.H - p.y0 - tp / 2) * bp * tp;
            F = localLoad;
            break;
    }
    // Fillet welds of the joint of flange 2 or of the plate: a cover plate
    // has one along each edge; the other joints have those of the web.
    const double nw2 = joints == Joints::kIBeamWithPlate ? 2.0 : nw;

    // The smallest legs (table 38) by the thicker part of each joint: pos 20
    // web to flange 1, 21 flange 1 to web, 22 and 23 the joint of flange 2
    // or of the plate; and the slot each one is reported in.
    auto legOf = [&](double ta, double tb) {
        int legStatus = 0;
        return sectiondata::MinFilletLegForGrade(grade, static_cast<short>(input.plate_welds),
                                                 static_cast<short>(input.reserved_int_b), ta, tb,
                                                 &legStatus);
    };
    double leg22 = 0;
    int slot22 = 0, slot23 = 0;
    switch (joints) {
        case Joints::kWeldedI:
            leg22 = legOf(s.t2, s.tw);
            slot22 = slot23 = 2;
            break;
        case Joints::kTeeWithPlate:
            leg22 = legOf(s.tw, tp);
            slot22 = 0;
            slot23 = 3;
            break;
        case Joints::kIBeamWithPlate:
            leg22 = legOf(s.t2, tp);
            slot22 = 2;
            slot23 = 3;
            break;
    }
    const std::array<double, 4> legs = {legOf(s.tw, s.t1), legOf(s.t1, s.tw), leg22, leg22};
    const std::array<int, 4> legSlots = {0, 1, slot22, slot23};
    // The largest legs: kf/(1.2 t) of the thinner part (п. 14.1.7а).
    const double largest16 = kf / (1.2 * s.tw);
    const double largest17 = kf / (1.2 * s.t1);
    const double largest18 = joints == Joints::kIBeamWithPlate ? kf / (1.2 * s.t2) : kf / (1.2 * s.tw);
    const double largest19 = composed ? kf / (1.2 * tp) : kf / (1.2 * s.t2);

    // 2. The rows.
    for (int r = firstRow; r <= lastRow; ++r) {
        const std::size_t ri = static_cast<std::size_t>(r);
        const int e = record.row_element[ri];
        const double Qz = 1000.0 * record.rows[ri].Qz;
        const double T1 = std::fabs(Qz) * S1 / p.Ix;  // shear flow at flange 1, N/mm
        const double T2 = std::fabs(Qz) * S2 / p.Ix;
        const double V2 = std::sqrt(T2 * T2 + F * F);

        WeldResultBlock& b = record.welds;
        b.Set(weld_slots::kS1, S1);
        b.Set(weld_slots::kS2, S2);
        b.Set(weld_slots::kIx, p.Ix);
        b.Set(weld_slots::kNw, nw2);  // of flange 2's joint, the one every weld list shows
        b.Set(weld_slots::kBetaF, w2.beta_f);
        b.Set(weld_slots::kBetaZ, w2.beta_z);
        b.Set(weld_slots::kKf, kf);
        b.Set(weld_slots::kRwf, w2.Rwf);
        b.Set(weld_slots::kRwz, w2.Rwz);
        b.Set(weld_slots::kTw, s.tw);
        b.Set(weld_slots::kT1Thickness, s.t1);
        b.Set(weld_slots::kT2Thickness, s.t2);
        b.Set(weld_slots::kTp, tp);

        auto enter = [&](int k, double u) {
            const std::size_t ki = static_cast<std::size_t>(k);
            if (perform[ki] != 1 || !(u > factor[ki])) return false;
            factor[ki] = u;
            element[ki] = e;
            row[ki] = r;
            return true;
        };
        // Formulas (193) and (194): the weld metal βf kf Rwf and the fusion
        // boundary βz kf Rwz of the welds of each joint, those of flange 1
        // (nw) and those of flange 2 or of the plate (nw2).
        auto metal = [&](double n, const sectiondata::WeldParamRecord& w) {
            return n * w.beta_f * kf * w.Rwf * gc;
        };
        auto fusion = [&](double n, const sectiondata::WeldParamRecord& w) {
            return n * w.beta_z * kf * w.Rwz * gc;
        };
        const std::array<double, 8> strength = {
            T1 / metal(nw, w2),  T1 / fusion(nw, w2),  T1 / metal(nw, w1),  T1 / fusion(nw, w1),
            V2 / metal(nw2, w2), V2 / fusion(nw2, w2), V2 / metal(nw2, w1), V2 / fusion(nw2, w1)};
        for (int k = 0; k < 8; ++k) {
            if (!enter(k, strength[static_cast<std::size_t>(k)])) continue;
            b.Set(weld_slots::kQz, Qz);
            if (k < 4) {
                b.Set(weld_slots::kT1, T1);
            } else {
                b.Set(weld_slots::kT2, T2);
                b.Set(weld_slots::kF, F);
                b.Set(weld_slots::kV2, V2);
            }
        }
        enter(16, largest16);
        enter(17, largest17);
        enter(18, largest18);
        enter(19, largest19);
        for (int j = 0; j < 4; ++j) {
            if (perform[static_cast<std::size_t>(20 + j)] != 1) continue;
            legMin[static_cast<std::size_t>(legSlots[static_cast<std::size_t>(j)])] =
                legs[static_cast<std::size_t>(j)];
            enter(20 + j, legs[static_cast<std::size_t>(j)] / kf);
        }
    }

    // A factor that is no number (a joined part without thickness) is never
    // a result.
    for (int k = 0; k < kWeldPositions; ++k) {
        if (!std::isfinite(factor[static_cast<std::size_t>(k)])) {
            out.status = kStatusAborted;
            return out;
        }
    }

    // 3. The factor slots and the largest factor.
    for (int j = 0; j < 4; ++j)
        record.welds.Set(weld_slots::kLegMin + j, legMin[static_cast<std::size_t>(j)]);
    for (int k = 0; k < kWeldPositions; ++k) {
        const std::size_t ki = static_cast<std::size_t>(k);
        record.welds.Set(weld_slots::kFactors + k, factor[ki]);
        record.welds.rows[ki] = row[ki];
        if (factor[ki] > out.factor) {
            out.factor = factor[ki];
            out.element = element[ki];
            out.row = row[ki];
        }
    }

    // 4. The weld result box: one line per listed position.
    if (record.weld_log != nullptr) {
        EngineHost& log = *record.weld_log;
        log.ClearWeldResults();
        const int listed = std::clamp(record.weld_check_count, 0, kPositionsKept);
        for (int k = 0; k < listed; ++k) {
            const std::size_t ki = static_cast<std::size_t>(k);
            if (perform[ki] != 1) continue;
            const double shown = RoundTo(factor[ki], 2);
            std::string line(1, ' ');
            line += platform::FormatShortest(shown);
            log.AddWeldResultLine(line, shown > 1);
        }
    }
    return out;
}

}  // namespace checks
