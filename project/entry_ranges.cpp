#include "project/entry_ranges.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/core/number_text.h"
#include "sectiondata/common/number_input.h"

namespace project {
namespace {

// The message of a stored value outside its range; `value` in the stored unit.
std::string Refusal(const std::string& label, const EntryRange& range, double value) {
    return "Значение поля \"" + label + "\" в проекте (" + platform::FormatGeneral(value / range.toStored) +
           ") выходит за рамки допустимого диапазона (" + range.Text() + ")";
}

// The message of a stored choice outside its list.
std::string Refusal(const std::string& label, const EntryChoice& choice, double value) {
    return "Значение поля \"" + label + "\" в проекте (" + platform::FormatGeneral(value) +
           ") не входит в список допустимых значений (" + choice.Text() + ")";
}
std::string Refusal(const EntryChoice& choice, double value) {
    return Refusal(choice.field, choice, value);
}

// The family base of the series list that the section kind reads, and
// whether the kind reads one: rolled and perforated beams and the I-beam of
// a composed beam take the rolled base, the tees of a composed beam theirs.
int SeriesBase(const SelectProfData& d) {
    if (d.SectionKind == kSectionComposed && d.ComposedKind != 2) return d.TavrBase;
    return d.DvutavrBase;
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

int ParseEntry(const EntryRange& range, const std::string& label, std::string_view text, double* value) {
    if (range.zeroAllowed) {
        double read = 0;
        if (common::ParseNumberField(label, text, &read) != 0) return 1;
        if (read == 0) {
            *value = 0;
            return 0;
        }
    }
    return common::ParseRange(label, text, range.min, range.max, value);
}

bool EntryChoice::Holds(double stored) const {
    if (!std::isfinite(stored)) return false;
    if (values == nullptr) return stored >= first && stored <= last && stored == std::floor(stored);
    for (int i = 0; i < count; ++i)
        if (stored == values[i]) return true;
    return false;
}

std::string EntryChoice::Text() const {
    if (values == nullptr && last - first >= 4) return std::to_string(first) + " : " + std::to_string(last);
    std::string text;
    const int n = values != nullptr ? count : last - first + 1;
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(values != nullptr ? values[i] : first + i);
    }
    return text;
}

EntryChoice G1LoadChoiceOf(int supportScheme, int restraints) {
    if (supportScheme != 0) return {"Вид нагрузки", 0, 1};
    if (restraints == 1) return {kG1LoadChoice.field, 0, 0};
    if (restraints == 2) return kG1LoadChoice;
    return {kG1LoadChoice.field, 0, 1};
}

std::optional<std::string> DamagedCountField(const SelectProfData& d) {
    if (!kElementCountChoice.Holds(d.ElementCount)) return Refusal(kElementCountChoice, d.ElementCount);
    for (std::size_t e = 0; e < d.RsuCount.size(); ++e)
        if (!kRsuCountChoice.Holds(d.RsuCount[e]))
            return Refusal("Элемент №" + std::to_string(e + 1) + ": " + kRsuCountChoice.field,
                           kRsuCountChoice, d.RsuCount[e]);
    for (std::int32_t n : d.CheckCount)
        if (!kCheckCountChoice.Holds(n)) return Refusal(kCheckCountChoice, n);
    if (!kWeldCheckCountChoice.Holds(d.WeldCheckCount))
        return Refusal(kWeldCheckCountChoice, d.WeldCheckCount);
    return std::nullopt;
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
    // The choices of the window's lists, read for every kind. The load
    // kinds are those of the list the scheme and the restraints make (both
    // judged before it): a code that only another state writes would open
    // with nothing chosen and be checked as some other kind.
    const EntryChoice loadKinds = G1LoadChoiceOf(d.SupportScheme, d.G1_Count);
    const struct {
        const EntryChoice& choice;
        double value;
    } choices[] = {
        {kElementClassChoice, static_cast<double>(d.ElementClass)},
        {kGruppaChoice, static_cast<double>(d.Gruppa)},
        {kSupportSchemeChoice, static_cast<double>(d.SupportScheme)},
        {kG1CountChoice, static_cast<double>(d.G1_Count)},
        {loadKinds, static_cast<double>(d.G1_Load)},
        {kQyPositionChoice, static_cast<double>(d.QyPosition)},
        {kGammaNItemChoice, static_cast<double>(d.GammaNItem)},
        {kEdgeStepGivenChoice, static_cast<double>(d.EdgeStepGiven)},
        {kEdgeArrangementChoice, static_cast<double>(d.EdgeArrangement)},
        {kWeldKindChoice, static_cast<double>(d.WeldKind)},
        {kDeltaLimitChoice, d.DeltaLimitN},
        {kDvutavrBaseChoice, static_cast<double>(d.DvutavrBase)},
        {kTavrBaseChoice, static_cast<double>(d.TavrBase)},
        {kSeriesItemChoice, static_cast<double>(d.SeriesItem)},
    };
    for (const auto& c : choices)
        if (!c.choice.Holds(c.value)) return Refusal(c.choice, c.value);
    if (d.SectionKind == kSectionComposed && !kComposedKindChoice.Holds(d.ComposedKind))
        return Refusal(kComposedKindChoice, d.ComposedKind);
    // The series code: the tubes' 8, 9, 10, none (-1) for a welded beam, and
    // a list item above its family's base for the others.
    const EntryChoice series = d.SectionKind == kSectionTube ? EntryChoice{"Серия профилей", 8, 10}
                               : d.SectionKind == kSectionWeldedI
                                   ? EntryChoice{"Серия профилей", -1, -1}
                                   : EntryChoice{"Серия профилей", SeriesBase(d) + kSeriesItemChoice.first,
                                                 SeriesBase(d) + kSeriesItemChoice.last};
    if (!series.Holds(d.Series)) return Refusal(series, d.Series);

    // The typed entries read for every kind.
    const struct {
        const EntryRange& range;
        double value;
    } entries[] = {
        {kCamberRange, d.Strela},
        {kLimitWidthRange, d.LimitWidth},
        {kLimitHeightRange, d.LimitHeight},
        {kRwfRange, d.Rwf},
    };
    for (const auto& e : entries)
        if (!e.range.Holds(e.value)) return Refusal(e.range.field, e.range, e.value);
    if (d.SectionKind == kSectionPerforated && !kPerforAlfaRange.Holds(d.PerforAlfa))
        return Refusal(kPerforAlfaRange.field, kPerforAlfaRange, d.PerforAlfa);
    if (d.SectionKind == kSectionPerforated && !kPerforKRange.Holds(d.PerforK))
        return Refusal(kPerforKRange.field, kPerforKRange, d.PerforK);
    if (d.SectionKind == kSectionComposed) {
        for (const auto& e :
             {std::pair{&kPlateThicknessRange, d.PlateThickness}, std::pair{&kPlateWidthRange, d.PlateWidth}})
            if (!e.first->Holds(e.second)) return Refusal(e.first->field, *e.first, e.second);
    }
    // The weld leg of a welded or composed beam; 0 until one is given.
    if ((d.SectionKind == kSectionWeldedI || d.SectionKind == kSectionComposed) && !kWeldLegRange.Holds(d.kf))
        return Refusal(kWeldLegRange.field, kWeldLegRange, d.kf);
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

std::optional<std::string> OutOfRangeField(const BeamModelHeader& h) {
    for (const auto& [range, value] :
         {std::pair{&kBeamStepXYRange, h.BracingStepXY}, std::pair{&kBeamStepUpperRange, h.BracingStepUpper},
          std::pair{&kBeamStepLowerRange, h.BracingStepLower}})
        if (!range->Holds(value)) return Refusal(range->field, *range, value);
    if (!kPointLoadPlaceChoice.Holds(h.PointLoadPlace))
        return Refusal(kPointLoadPlaceChoice, h.PointLoadPlace);
    return std::nullopt;
}

std::optional<std::string> OutOfRangeField(const RackModelHeader& h) {
    if (!kRackStepRange.Holds(h.Lc)) return Refusal(kRackStepRange.field, kRackStepRange, h.Lc);
    return std::nullopt;
}

}  // namespace project
