#include "project/entry_ranges.h"

#include <array>
#include <cmath>

#include "platform/core/number_text.h"

namespace project {
namespace {

// The message of a stored value outside its range; `value` in the stored unit.
std::string Refusal(const std::string& label, const EntryRange& range, double value) {
    return "Значение поля \"" + label + "\" в проекте (" + platform::FormatGeneral(value / range.toStored) +
           ") выходит за рамки допустимого диапазона (" + range.Text() + ")";
}

// A factor μ kept beside a length given as lef is lef / L, which may exceed
// the range of a typed μ (lef 100 m of an element of 0.5 m): such a factor
// holds as the quotient it is.
bool IsProduct(double lef, double mu, double L) {
    return std::fabs(mu * L - lef) <= 1e-9 * std::fabs(lef);
}
bool MuHolds(double mu, double lef, double L) {
    if (kMuRange.Holds(mu)) return true;
    return L > 0 && kEffectiveLengthRange.Holds(lef) && IsProduct(lef, mu, L);
}
// Likewise an effective length given as μ·L may exceed the range of a typed
// lef (μ 10 of an element of 500 m).
bool LefHolds(double lef, double mu, double L) {
    if (kEffectiveLengthRange.Holds(lef)) return true;
    return kMuRange.Holds(mu) && kLengthRange.Holds(L) && IsProduct(lef, mu, L);
}

}  // namespace

bool EntryRange::Holds(double stored) const {
    if (!std::isfinite(stored)) return false;
    if (zeroAllowed && stored == 0) return true;
    const double shown = stored / toStored;
    return shown >= min && shown <= max;
}

std::string EntryRange::Text() const {
    return platform::FormatFixed(min, 2) + " : " + platform::FormatFixed(max, 2);
}

std::optional<std::string> OutOfRangeField(const SelectProfData& d) {
    const struct {
        const EntryRange& range;
        double value;
    } settings[] = {
        {kGammaNRange, d.gamma_n},      {kGammaCRange, d.gamma_c},      {kKrnRange, d.Krn},
        {kFlexCompARange, d.FlexCompA}, {kFlexCompBRange, d.FlexCompB}, {kFlexTensRange, d.FlexTens},
    };
    for (const auto& s : settings)
        if (!s.range.Holds(s.value)) return Refusal(s.range.field, s.range, s.value);
    if (d.SectionKind == kSectionPerforated && !kPerforAlfaRange.Holds(d.PerforAlfa))
        return Refusal(kPerforAlfaRange.field, kPerforAlfaRange, d.PerforAlfa);
    // The step is read for every kind but the tubes.
    if (d.SectionKind != kSectionTube && !kEdgeStepRange.Holds(d.EdgeStep))
        return Refusal(kEdgeStepRange.field, kEdgeStepRange, d.EdgeStep);

    const int elements = d.ElementCount < 0              ? 0
                         : d.ElementCount > kMaxElements ? kMaxElements
                                                         : d.ElementCount;
    for (int i = 0; i < elements; ++i) {
        const auto e = static_cast<std::size_t>(i);
        const std::string element = "Элемент №" + std::to_string(i + 1) + ": ";
        if (!kLengthRange.Holds(d.L[e])) return Refusal(element + "Длина L, м", kLengthRange, d.L[e]);
        if (!LefHolds(d.lef_XZ[e], d.mu_XZ[e], d.L[e]))
            return Refusal(element + "lef_XZ, м", kEffectiveLengthRange, d.lef_XZ[e]);
        if (!LefHolds(d.lef_XY[e], d.mu_XY[e], d.L[e]))
            return Refusal(element + "lef_XY, м", kEffectiveLengthRange, d.lef_XY[e]);
        if (!kRestraintStepRange.Holds(d.l_c[e]))
            return Refusal(element + "l_с*, м", kRestraintStepRange, d.l_c[e]);
        if (!MuHolds(d.mu_XZ[e], d.lef_XZ[e], d.L[e])) return Refusal(element + "μ_XZ", kMuRange, d.mu_XZ[e]);
        if (!MuHolds(d.mu_XY[e], d.lef_XY[e], d.L[e])) return Refusal(element + "μ_XY", kMuRange, d.mu_XY[e]);
    }

    if (d.RsuSource != kRsuTyped) return std::nullopt;
    static constexpr std::array<const char*, 6> kTitles = {"N, кН",    "My, кН*м", "Qz, кН",
                                                           "Mz, кН*м", "Qy, кН",   "qz, кН/м"};
    for (int i = 0; i < elements; ++i) {
        const auto e = static_cast<std::size_t>(i);
        const int rows = d.RsuCount[e] < 0 ? 0 : d.RsuCount[e] > kMaxRsuRows ? kMaxRsuRows : d.RsuCount[e];
        for (int r = 0; r < rows; ++r) {
            const auto ri = static_cast<std::size_t>(r);
            for (std::size_t c = 0; c < kTitles.size(); ++c) {
                const double v = c < static_cast<std::size_t>(kRsuForces) ? d.Rsu[e][ri][c] : d.qz[e][ri];
                if (!kDesignForceRange.Holds(v))
                    return Refusal("Элемент №" + std::to_string(i + 1) + ", РСУ №" + std::to_string(r + 1) +
                                       ": " + kTitles[c],
                                   kDesignForceRange, v);
            }
        }
    }
    return std::nullopt;
}

}  // namespace project
