#include "checks/condition_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/check_status.h"
#include "checks/coefficients/stability_coefficients.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"
#include "sectiondata/steels.h"

namespace checks {

using common::RoundTo;
using sectiondata::SectionProps;

namespace {

// A shear force above this counts for a row without normal force (N).
constexpr double kShearOnly = 500.0;
// The relative eccentricity above which a row is a bent element.
constexpr double kMefBending = 20.0;
// The effective length taken when the element has none in the plane XZ, mm.
constexpr double kDefaultLef = 5000.0;

void ShowError(const std::string& text) {
    platform::MessageBox(text, "", platform::kMbOk | platform::kMbIconError);
}

}  // namespace

double GoverningThickness(const SectionSlot& slot, const CheckInput& input) {
    const sectiondata::SectionRecord& s = slot.section;
    switch (slot.section_type) {
        case kTypeSquareTube:
        case kTypeRoundTube:
            return s.tw;
        case kTypeRectTube:
            return s.b1;  // the wall of a rectangular tube is held in b1
        default: {
            double t = std::max(s.t1, s.t2);
            if (input.composed && input.plate_thickness >= t) t = input.plate_thickness;
            return t;
        }
    }
}

int SlotSectionProps(const ConditionRecord& record, SectionProps& p) {
    const SectionSlot& slot = record.sections[0];
    p = SectionProps{};
    return sectiondata::Get_param_sect_comm(slot.section_type, slot.section, p);
}

int ClassifyDesignRow(const CheckInput& input, double N, double M, double i, double lef, double mEf) {
    const double nTension = input.n_zero * 1000.0;          // N
    const double nCompression = input.n_zero_neg * 1000.0;  // N
    const double mZero = input.m_zero * 1e6;                // N*mm
    const double ea = i / 20.0 + lef / 750.0;               // random eccentricity, mm
    const double e = std::fabs(M / N);
    const double absM = std::fabs(M);
    int kind = -1;
    if (N >= nTension && absM < mZero) kind = kCentrallyTensioned;
    if (N <= nCompression && e <= ea) kind = kCentrallyCompressed;
    if (absM > mZero && mEf > kMefBending) kind = kBending;
    if (N >= nTension && absM >= mZero && mEf <= kMefBending) kind = kTensionBent;
    if (N <= nCompression && absM >= mZero && e > ea && mEf <= kMefBending) kind = kCompressedBent;
    return kind;
}

void MarkElementKind(ConditionRecord& record, int row, int kind, const CheckInput& input,
                     KindFlags& kindPresent) {
    if (kind < 0 || kind >= kElementKindCount) return;
    if (kind == kBending && (input.element_class < 1 || input.element_class > 3)) return;
    kindPresent[static_cast<std::size_t>(kind)] = 1;
    record.row_kinds[static_cast<std::size_t>(row)][static_cast<std::size_t>(kind)] = 1;
}

int SetConditionCheck(ConditionRecord& record, const CheckInput& input, KindFlags& kindPresent) {
    // Flags of an earlier run never survive a run that stops early.
    kindPresent.fill(0);
    for (auto& flags : record.row_kinds) flags.fill(0);

    const SectionSlot& slot = record.sections[0];
    const double t = GoverningThickness(slot, input);
    const std::string key = record.steel.GradeKeyBytes();
    record.SetSteelGrade(key);
    record.governing_thickness = t;

    double range[2] = {0, 0};
    const int rangeStatus = sectiondata::RangeForThickness(key, t, range);
    if (rangeStatus == sectiondata::kUnknownGrade) {
        ShowError("Стали " + platform::Cp1251ToUtf8(sectiondata::GradeOfKey(key)) + " нет в списке сталей");
        return kStatusUnknownGrade;
    }
    record.range_from = range[0];
    record.range_to = range[1];
    if (rangeStatus == sectiondata::kRangeBelow) return kStatusThicknessBelow;
    if (rangeStatus == sectiondata::kRangeAbove) return kStatusThicknessAbove;

    sectiondata::SteelRecord steel;
    const int steelStatus = sectiondata::GetSteel(key, &steel);
    if (steelStatus > 0) return steelStatus;
    sectiondata::SteelRangeRecord values;
    sectiondata::FindRangeValues(&steel, t, &values);
    const double Ry = values.Ry;
    const double E = record.steel.E;

    if (record.row_count <= 0) return kStatusPassed;

    // The properties are the same for every row.
    SectionProps p;
    if (SlotSectionProps(record, p) != sectiondata::kPropsOk) return kStatusAborted;
    if (!(p.A > 0)) {
        ShowError("SetConditionCheck:Программная ошибка. Площадь сечения равна нулю");
        return kStatusAborted;
    }
    const double radius = std::sqrt(p.Ix / p.A);
    const double ix = RoundTo(radius, 1);
    const double h = p.H;

    const double nTension = input.n_zero * 1000.0;
    const double nCompression = input.n_zero_neg * 1000.0;
    const double mZero = input.m_zero * 1e6;

    // m_ef = η m with m = |M/N| A (h/2) / Ix (п. 9.2.2).
    auto relativeEccentricity = [&](double N, double M, double lambdaBar) {
        const double m = std::fabs(M / N) * p.A * (h / 2) / p.Ix;
        const double eta = Fun_eta_composed(slot.section_type, slot.section, lambdaBar, m, 0,
                                            input.plate_width, input.plate_thickness, input.composed_kind);
        return eta * m;
    };

    for (int i = 0; i < record.row_count; ++i) {
        const int e = record.row_element[static_cast<std::size_t>(i)];
        double lef = (e >= 0 && e < kMaxElements) ? input.lef_xz[static_cast<std::size_t>(e)] : 0.0;
        if (!(lef > 0)) {
            platform::MessageBox("Не определена расчетная длина в плоскости XZ", "",
                                 platform::kMbOk | platform::kMbIconWarning);
            lef = kDefaultLef;
        }
        const double lambdaBar = RoundTo(std::sqrt(Ry / E) * lef / radius, 2);

        const DesignRow& row = record.rows[static_cast<std::size_t>(i)];
        const double N = row.N * 1000.0;
        const double My = row.My * 1e6;
        const double Qz = row.Qz * 1000.0;
        const double Mz = row.Mz * 1e6;
        const double Qy = row.Qy * 1000.0;
        const double Npos = N > 0 ? N : 0.0;
        const double Nneg = N < 0 ? N : 0.0;

        // First kind: N and My together.
        int k1 = -1;
        if (My != 0) {
            if (std::fabs(N) <= nTension) {
                k1 = std::fabs(My) > mZero ? kBending : -1;
            } else {
                k1 = ClassifyDesignRow(input, N, My, ix, lef, relativeEccentricity(N, My, lambdaBar));
            }
        }
        // Shear only.
        if (std::fabs(Qz) > kShearOnly && Npos == 0 && Nneg == 0 && My == 0) k1 = kBending;
        // Second kind: the tensile force with My.
        int k2 = -1;
        if (Npos > nTension)
            k2 = ClassifyDesignRow(input, Npos, My, ix, lef, relativeEccentricity(Npos, My, lambdaBar));
        // Third kind: the compressive force with My.
        int k3 = -1;
        if (Nneg < nCompression)
            k3 = ClassifyDesignRow(input, Nneg, My, ix, lef, relativeEccentricity(Nneg, My, lambdaBar));

        if (k1 < 0 && k2 < 0 && k3 < 0) {
            // A row whose only forces act in the plane of the flanges (Mz, Qy)
            // is bent about the minor axis: the bending checks take it, it is
            // never passed as a centrally compressed element.
            const bool flangePlaneForces = std::fabs(Mz) > mZero || std::fabs(Qy) > kShearOnly;
            if (flangePlaneForces || input.beam_model_rows)
                k1 = kBending;
            else
                k3 = kCentrallyCompressed;  // no force above the zero bands
        }

        if (input.beam_model_rows && k1 != kBending) {
            ShowError(
                "РСУ на балке не соответствует изгибаемому элементу. \nДля того, чтобы выполнить проверки на "
                "заданные РСУ, необходимо переключить опцию на панели \"Расчетные сочетания усилий\", и "
                "задать "
                "расчетные длины");
            return kStatusBeamModelRow;
        }

        MarkElementKind(record, i, k1, input, kindPresent);
        MarkElementKind(record, i, k2, input, kindPresent);
        MarkElementKind(record, i, k3, input, kindPresent);
    }
    return kStatusPassed;
}

}  // namespace checks
