#include "checks/condition_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/check_status.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/executors/perforation.h"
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

int ClassifyDesignRow(const CheckInput& input, double N, double M, double i, double lef, double mEf,
                      bool randomEccentricity) {
    const double nTension = input.n_zero * 1000.0;          // N
    const double nCompression = input.n_zero_neg * 1000.0;  // N
    const double mZero = input.m_zero * 1e6;                // N*mm
    const double ea = i / 20.0 + lef / 750.0;               // random eccentricity, mm
    const double e = std::fabs(M / N);
    const double absM = std::fabs(M);
    // A compressed row without a moment above the zero band is centrally
    // compressed; with the random eccentricity (tubes), also one whose
    // eccentricity stays within e_a.
    const bool central = randomEccentricity ? e <= ea : absM <= mZero;
    int kind = -1;
    if (N >= nTension && absM < mZero) kind = kCentrallyTensioned;
    if (N <= nCompression && central) kind = kCentrallyCompressed;
    if (absM > mZero && mEf > kMefBending) kind = kBending;
    if (N >= nTension && absM >= mZero && mEf <= kMefBending) kind = kTensionBent;
    if (N <= nCompression && absM >= mZero && !central && mEf <= kMefBending) kind = kCompressedBent;
    return kind;
}

void MarkElementKind(ConditionRecord& record, int row, int kind, const CheckInput& input,
                     KindFlags& kindPresent) {
    if (kind < 0 || kind >= kElementKindCount) return;
    // Without an element class of 1 to 3 no kind of row is checked: the
    // bent kinds would choose between the plastic and the elastic formulas
    // by a class that is none, and the run is refused as a whole.
    if (input.element_class < 1 || input.element_class > 3) return;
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
        ShowError("Стали " + sectiondata::SteelName(key) + " нет в списке сталей");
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

    // The properties are the same for every row: of a composed beam, those
    // of the whole section with its plate, of a perforated web the section
    // through an opening with the coefficient section of its web, which
    // their checks take (their m_ef decides the bending kind beyond 20).
    SectionProps p;
    sectiondata::SectionRecord coefficientSection = slot.section;
    const bool composed =
        input.composed != 0 && (slot.section_type == kTypeISection || slot.section_type == kTypeTeeComposed);
    int propsStatus = sectiondata::kPropsOk;
    if (composed) {
        propsStatus = sectiondata::AddPlateToSection(slot.section_type, slot.section, input.plate_width,
                                                     input.plate_thickness, p, input.composed_kind);
    } else if (input.perforated != 0 && slot.section_type == kTypeISection) {
        PerforatedMember member;
        propsStatus =
            PerforatedMemberOf(slot.section, PerforationHeight(input.perforation_k, slot.section), member);
        p = member.opening;
        coefficientSection = member.coefficients;
    } else {
        propsStatus = SlotSectionProps(record, p);
    }
    if (propsStatus != sectiondata::kPropsOk) return kStatusAborted;
    if (!(p.A > 0)) {
        ShowError("SetConditionCheck:Программная ошибка. Площадь сечения равна нулю");
        return kStatusAborted;
    }
    const double radius = std::sqrt(p.Ix / p.A);
    const double ix = RoundTo(radius, 1);
    const double h = p.H;

    const double radiusY = std::sqrt(p.Iy / p.A);
    const double iy = RoundTo(radiusY, 1);

    const double nTension = input.n_zero * 1000.0;
    const double nCompression = input.n_zero_neg * 1000.0;
    const double mZero = input.m_zero * 1e6;
    // СП 16.13330.2017 п. 9.1.1, 9.2.2 - 9.2.5 exempt no moment, of an
    // I-section or of a tube: the imperfection inside φ (п. 7.1.3) comes on
    // top of an applied moment, so a moment within e_a is a moment (as it
    // tends to 0 every factor of the compressed-bent row tends to the
    // centrally compressed one).
    const bool iSection = slot.section_type == kTypeISection || slot.section_type == kTypeTeeComposed;
    const bool roundTube = slot.section_type == kTypeRoundTube;

    // m_ef = η m with m = |M/N| A c / I (п. 9.2.2): c the distance of the
    // extreme fibre in the plane of the moment, h/2 for My (plane XZ), the
    // half-width B/2 for Mz (plane XY).
    auto relativeEccentricity = [&](double N, double M, double lambdaBar, int plane) {
        const double m =
            plane == 0 ? std::fabs(M / N) * p.A * (h / 2) / p.Ix : std::fabs(M / N) * p.A * (p.B / 2) / p.Iy;
        const double eta = Fun_eta_composed(slot.section_type, coefficientSection, lambdaBar, m, plane,
                                            input.plate_width, input.plate_thickness, input.composed_kind);
        return eta * m;
    };

    for (int i = 0; i < record.row_count; ++i) {
        const int e = record.row_element[static_cast<std::size_t>(i)];
        const bool elementKnown = e >= 0 && e < kMaxElements;
        double lef = elementKnown ? input.lef_xz[static_cast<std::size_t>(e)] : 0.0;
        if (!(lef > 0)) {
            platform::MessageBox("Не определена расчетная длина в плоскости XZ", "",
                                 platform::kMbOk | platform::kMbIconWarning);
            lef = kDefaultLef;
        }
        // The plane XY takes its own length, that of XZ when it has none.
        double lefY = elementKnown ? input.lef_xy[static_cast<std::size_t>(e)] : 0.0;
        if (!(lefY > 0)) lefY = lef;
        const double lambdaBar = RoundTo(std::sqrt(Ry / E) * lef / radius, 2);
        const double lambdaBarY = RoundTo(std::sqrt(Ry / E) * lefY / radiusY, 2);

        const DesignRow& row = record.rows[static_cast<std::size_t>(i)];
        const double N = row.N * 1000.0;
        const double My = row.My * 1e6;
        const double Qz = row.Qz * 1000.0;
        const double Mz = row.Mz * 1e6;
        const double Qy = row.Qy * 1000.0;
        const double Npos = N > 0 ? N : 0.0;
        const double Nneg = N < 0 ? N : 0.0;

        // The kind of an axial force with the moment of each plane. A round
        // tube is bent by the resultant, whatever its direction: its
        // eccentricity is |M/N| of the resultant in either plane, as its
        // checks take it.
        const double planeMy = roundTube ? std::hypot(My, Mz) : My;
        const double planeMz = roundTube ? planeMy : Mz;
        auto kindWithMy = [&](double Nf) {
            return ClassifyDesignRow(input, Nf, planeMy, ix, lef,
                                     relativeEccentricity(Nf, planeMy, lambdaBar, 0));
        };
        auto kindWithMz = [&](double Nf) {
            return ClassifyDesignRow(input, Nf, planeMz, iy, lefY,
                                     relativeEccentricity(Nf, planeMz, lambdaBarY, 1));
        };

        // Every force is compared with its zero band, never with 0: the
        // split of a row with a span load leaves My - qz L²/8 as a rounding
        // residue of about 1e-14 kN*m where the user's moment is qz L²/8.
        const bool axial = Npos > nTension || Nneg < nCompression;
        const bool myCounts = std::fabs(planeMy) > mZero;
        const bool mzCounts = std::fabs(planeMz) > mZero;

        // First kind: N and My together.
        int k1 = -1;
        if (myCounts) k1 = axial ? kindWithMy(N) : kBending;
        // A shear beyond its band where no moment counts (the support part of
        // a row with a span load) is checked, п. 8.2.1: without an axial force
        // the row is bent; with one it is the compressed-bent or tension-bent
        // row of a vanishing moment (what a moment just above its band makes
        // of it), whose list checks the shear, beside the axial kind.
        const bool shear = std::fabs(Qz) > kShearOnly || std::fabs(Qy) > kShearOnly;
        int kShear = -1;
        if (shear && !myCounts && !mzCounts) {
            if (!axial)
                k1 = kBending;
            else
                kShear = Npos > nTension ? kTensionBent : kCompressedBent;
        }
        // Second kind: the tensile force with My, and with Mz: a moment in
        // either plane makes the row tension-bent (or bent, m_ef > 20).
        int k2 = -1, k2z = -1;
        if (Npos > nTension) {
            k2 = kindWithMy(Npos);
            k2z = kindWithMz(Npos);
        }
        // Third kind: the compressive force with My, and with Mz.
        int k3 = -1, k3z = -1;
        if (Nneg < nCompression) {
            k3 = kindWithMy(Nneg);
            k3z = kindWithMz(Nneg);
        }
        // A moment of the other plane outweighs the axial kind of one plane.
        auto merge = [](int& kind, int& other, int axial) {
            if (other == axial) other = -1;
            if (kind == axial && other >= 0) kind = -1;
        };
        merge(k2, k2z, kCentrallyTensioned);
        merge(k3, k3z, kCentrallyCompressed);
        // k1 repeats the kind of N with My: it goes where that kind went.
        if ((k1 == kCentrallyTensioned && k2 < 0) || (k1 == kCentrallyCompressed && k3 < 0)) k1 = -1;

        const bool spanLoad = record.qz_krn[static_cast<std::size_t>(i)][0] != 0;
        if (k1 < 0 && k2 < 0 && k3 < 0 && k2z < 0 && k3z < 0) {
            // A row whose only forces act in the plane of the flanges (Mz, Qy)
            // is bent about the minor axis: the bending checks take it, it is
            // never passed as a centrally compressed element. So is a part of
            // a row with a span load whose forces the split leaves within
            // their bands (the support part of a small load, its shear below
            // 500 N): the load bends the member.
            const bool flangePlaneForces = mzCounts || std::fabs(Qy) > kShearOnly;
            if (flangePlaneForces || spanLoad || input.beam_model_rows)
                k1 = kBending;
            else
                k3 = kCentrallyCompressed;  // no force above the zero bands
        }

        // A compressed row bent beyond m_ef = 20 (I-section or tube) is
        // checked as bending in the plane of its moment (п. 9.2.2) and keeps
        // the checks of a compressed member the bending checks do not make:
        // the stability out of the plane of the moment with its N term (of
        // an I-section п. 9.2.4, formula (111), which sets no upper bound on
        // mx; of a tube п. 9.2.10, the N term with φ of the other plane) and
        // the limiting slenderness of table 32. When no moment leaves it
        // within m_ef = 20 the compressed-bent run makes those checks alone.
        const bool compressedBent = k3 == kCompressedBent || k3z == kCompressedBent;
        const bool compressedBeyond = k3 == kBending || k3z == kBending;

        // The beam model's rows are bending rows alone.
        auto notBending = [](int k) { return k >= 0 && k != kBending; };
        if (input.beam_model_rows && (k1 != kBending || notBending(k2) || notBending(k2z) || notBending(k3) ||
                                      notBending(k3z) || notBending(kShear) || compressedBeyond)) {
            ShowError(
                "РСУ на балке не соответствует изгибаемому элементу. \nДля того, чтобы выполнить проверки на "
                "заданные РСУ, необходимо переключить опцию на панели \"Расчетные сочетания усилий\", и "
                "задать "
                "расчетные длины");
            return kStatusBeamModelRow;
        }

        // A tension-bent I-section keeps the lateral-torsional stability of
        // its bending by My (п. 8.4.1; the tension that makes the row
        // tension-bent does not brace the compressed flange): the row is a
        // bending row for the checks it keeps alone (below).
        auto& flags = record.row_kinds[static_cast<std::size_t>(i)];
        const bool bentInTension = iSection && k2 == kTensionBent && std::fabs(My) > mZero;
        if (bentInTension) {
            MarkElementKind(record, i, kBending, input, kindPresent);
            if (flags[kBending] == 1) flags[kRowLimitedKind] = kBending + 1;
        }
        MarkElementKind(record, i, k1, input, kindPresent);
        MarkElementKind(record, i, k2, input, kindPresent);
        MarkElementKind(record, i, k2z, input, kindPresent);
        MarkElementKind(record, i, k3, input, kindPresent);
        MarkElementKind(record, i, k3z, input, kindPresent);
        MarkElementKind(record, i, kShear, input, kindPresent);
        if (compressedBeyond) {
            MarkElementKind(record, i, kCompressedBent, input, kindPresent);
            // Without the bending run (no element class) the row keeps the
            // whole compressed-bent run.
            if (!compressedBent && flags[kBending] == 1) flags[kRowLimitedKind] = kCompressedBent + 1;
        }

        // A row that an axial force makes compressed-bent or tension-bent
        // keeps the checks of its bending that its own kind's list does not
        // make: the deflection under its span load (СП 20.13330 table Д.1),
        // and of an I-section the shear of the flanges in their plane
        // (п. 8.2.1), of the support section (п. 8.2.3, formulas (54) and
        // (55)), the reduced stresses of the flanges (formula (44) with the
        // shear of Qy) and, bent by My, the lateral-torsional stability of
        // п. 8.4.1 (no axial force braces the compressed flange: the
        // stability out of the plane of the moment of either kind is no less
        // than that of the moment alone); a tension-bent I-section also the
        // web's slenderness of п. 8.5.3 and its stiffeners by п. 8.5.9 (the
        // compressed-bent kind has its web and stiffeners by п. 9.4 and
        // 7.3.3). The row is a bending row for those checks alone. A tube's
        // kinds check the shear of both planes by formula (42), whose
        // largest stress is above the mean stress of (54) and (55), and
        // their walls by п. 9.4.7.
        const bool eccentric = flags[kCompressedBent] == 1 || flags[kTensionBent] == 1;
        const bool shearKept = iSection && (std::fabs(Qz) > kShearOnly || std::fabs(Qy) > kShearOnly);
        const bool lateralKept = iSection && std::fabs(My) > mZero;
        const bool webKept = iSection && flags[kTensionBent] == 1;
        if (eccentric && flags[kBending] == 0 && (spanLoad || shearKept || lateralKept || webKept)) {
            MarkElementKind(record, i, kBending, input, kindPresent);
            if (flags[kBending] == 1) flags[kRowLimitedKind] = kBending + 1;
        }
    }
    return kStatusPassed;
}

}  // namespace checks
