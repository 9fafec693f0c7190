#include "project/entry_ranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "loads/model/rack_regions.h"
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

// A model's bracing step is no longer than its member (m) when the member
// has a length: the window refuses a longer one, comparing within the
// rounding of a length shown with 15 digits.
bool StepWithinMember(double step, double length) {
    return !(length > 0) || step <= length + loads::kStepOverLengthTolerance;
}
// The range of such a step: from the least step to the member's length.
EntryRange StepRange(const EntryRange& range, double length) {
    return {range.field, range.min, length};
}

// A rack region's label prefix: "Участок №2: ".
std::string RegionLabel(int r) {
    return "Участок №" + std::to_string(r + 1) + ": ";
}
// The rounding of the sum of a rack's region lengths, each the difference
// of two tops typed (m): a few ulps of 100 m per region, far below this.
constexpr double kRegionSumRounding = 1e-9;

}  // namespace

bool EntryRange::Holds(double stored) const {
    if (!std::isfinite(stored)) return false;
    if (zeroAllowed && stored == 0) return true;
    const double shown = stored / toStored;
    if (positive) return shown > common::kPositiveFloor;
    return shown >= min && shown <= max;
}

std::string EntryRange::Text() const {
    // The positive factor's range as the parser's box states it.
    if (positive) return "больше 0";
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
    if (range.positive) return common::ParsePositive(label, text, value);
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
         {std::pair{&kBeamLengthRange, h.Length}, std::pair{&kBeamStepXYRange, h.BracingStepXY},
          std::pair{&kBeamStepUpperRange, h.BracingStepUpper},
          std::pair{&kBeamStepLowerRange, h.BracingStepLower}}) {
        if (!range->Holds(value)) return Refusal(range->field, *range, value);
        // The flange is restrained at the beam's ends at least: the window
        // takes no step longer than the beam (a step of 1000 m on a beam of
        // 6 m was reported with lef_XY 1000 m).
        if (range != &kBeamLengthRange && !StepWithinMember(value, h.Length))
            return Refusal(range->field, StepRange(*range, h.Length), value);
    }
    if (!kPointLoadPlaceChoice.Holds(h.PointLoadPlace))
        return Refusal(kPointLoadPlaceChoice, h.PointLoadPlace);
    return std::nullopt;
}

std::optional<std::string> OutOfRangeField(const RackModelHeader& h) {
    if (!kRackHeightRange.Holds(h.Height)) return Refusal(kRackHeightRange.field, kRackHeightRange, h.Height);
    // Accepted regions («Принять» beside them) are those the window's table
    // gave: they are judged by its rules, so the flag comes first.
    if (!kRackRegionsAppliedChoice.Holds(h.RegionsApplied))
        return Refusal(kRackRegionsAppliedChoice, h.RegionsApplied);
    const bool accepted = h.RegionsApplied == 1;
    // The regions the window reads: those of the count, at least the first.
    const int regions = std::clamp(h.RegionCount, 1, kRackMaxRegions);
    // Each region rises at least 0.01 m; 0 only in a rack whose regions
    // were never given, which none accepted is.
    EntryRange length = kRackRegionLengthRange;
    length.zeroAllowed = !accepted;
    double top = 0;
    for (int r = 0; r < regions; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (!length.Holds(h.RegionLengths[i]))
            return Refusal(RegionLabel(r) + kRackRegionLengthRange.field, length, h.RegionLengths[i]);
        top += h.RegionLengths[i];
    }
    // The top of the last accepted region is the rack's: the window takes
    // it within kRegionTopTolerance, and the lengths kept are the
    // differences of the tops typed (a rounding of each).
    if (accepted && !(std::fabs(top - h.Height) <= loads::kRegionTopTolerance + kRegionSumRounding))
        return "Значение поля \"" + RegionLabel(regions - 1) + "Отметка верха, м\" в проекте (" +
               platform::FormatGeneral(top) + ") не равно высоте стойки (" +
               platform::FormatGeneral(h.Height) +
               " м): отметка последнего участка стойки должна быть равна длине стойки";
    for (int r = 0; r < regions; ++r) {
        const auto i = static_cast<std::size_t>(r);
        for (const auto& [plane, mu] : {std::pair{"μ_XZ", h.MuXZ[i]}, std::pair{"μ_XY", h.MuXY[i]}}) {
            const std::string label = RegionLabel(r) + plane;
            if (!kRackMuRange.Holds(mu)) return Refusal(label, kRackMuRange, mu);
            // An accepted region's elements take lef = μ·l: the element
            // table refused one beyond its lengths and made every save fail.
            if (accepted && !loads::RegionMuHolds(mu, h.RegionLengths[i])) {
                const loads::MuBounds b = loads::RegionMuBounds(h.RegionLengths[i]);
                return Refusal(label, EntryRange{kRackMuRange.field, b.min, b.max}, mu) + ": " +
                       loads::RegionMuRule(h.RegionLengths[i]);
            }
        }
    }
    if (!kRackTopRestraintChoice.Holds(h.TopRestrainedXY))
        return Refusal(kRackTopRestraintChoice, h.TopRestrainedXY);
    if (!kRackStepRange.Holds(h.Lc)) return Refusal(kRackStepRange.field, kRackStepRange, h.Lc);
    // The window takes no l_c above the rack's height, nor above a region of
    // the regions it accepts with it («Принять»): the flange is restrained at
    // each region's ends at least.
    if (!StepWithinMember(h.Lc, h.Height))
        return Refusal(kRackStepRange.field, StepRange(kRackStepRange, h.Height), h.Lc);
    if (accepted) {
        const double shortest = *std::min_element(h.RegionLengths.begin(), h.RegionLengths.begin() + regions);
        if (!StepWithinMember(h.Lc, shortest))
            return Refusal(kRackStepRange.field, StepRange(kRackStepRange, shortest), h.Lc);
    }
    return std::nullopt;
}

namespace {

// The captions a model's tables give their columns.
struct ModelTitles {
    const char* member;  // the member's region: "участок балки"
    const char* q1;
    const char* q2;
    const char* place;   // of a point load and a support
    const char* length;  // the member's length: "длине балки"
};
constexpr ModelTitles kBeamTitles{"участок балки", "q1, кН/м", "q2, кН/м", "Позиция, м", "длине балки"};
constexpr ModelTitles kRackTitles{"участок стойки", "q_1, кН/м", "q_2, кН/м", "Отметка, м", "высоте стойки"};

using loads::OnMember;

// A place x (m) outside from..L, in the message of every stored value
// outside its range.
std::string PlaceRefusal(const std::string& label, double x, double from, double L) {
    return Refusal(label, EntryRange{"", from, L}, x);
}

// A stretch of the member, [X1, X2] with X2 = X1 + its length: X1 on the
// member, X2 after X1 (a load) or not before it (the member's region), and
// on the member.
std::optional<std::string> StretchRefusal(const std::string& label, const LinearRange& r, double L,
                                          bool lengthGiven) {
    if (!OnMember(r.Start, L)) return PlaceRefusal(label + "X1, м", r.Start, 0, L);
    const double end = r.Start + r.Length;
    if (!(lengthGiven ? r.Length > 0 : r.Length >= 0) || !OnMember(end, L))
        return PlaceRefusal(label + "X2, м", end, r.Start, L);
    return std::nullopt;
}

// The member's region of a case, the stretch its analysis solves: the
// window makes it from 0 to the member's length, which it keeps in the
// header. A header length beyond it (12 m over a member, loads and supports
// of 6 m) gave an element of 12 m carrying the forces of the 6 m analysis.
std::optional<std::string> MemberRegionRefusal(const std::string& label, const LinearRange& r, double L,
                                               const ModelTitles& titles) {
    if (auto field = StretchRefusal(label, r, L, false)) return field;
    const double end = r.Start + r.Length;
    const double rounding = 1e-9 * L;
    if (std::fabs(r.Start) > rounding) return PlaceRefusal(label + "X1, м", r.Start, 0, 0);
    if (std::fabs(end - L) > rounding)
        return PlaceRefusal(label + "X2, м", end, L, L) + ": " + titles.member + " должен заканчиваться на " +
               titles.length + " (" + platform::FormatGeneral(L) + " м)";
    return std::nullopt;
}

std::optional<std::string> LoadRefusal(const std::string& label, double value) {
    if (kModelLoadRange.Holds(value)) return std::nullopt;
    return Refusal(label, kModelLoadRange, value);
}

// The records of `column` that case k holds, within the store.
std::pair<int, int> CaseRecords(const LoadModelArrays& m, int column, int k) {
    const auto row = [&](int c) {
        if (c <= 0) return 0;
        return std::clamp(m.OffsetRows[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(column)], 0,
                          kModelCapacity);
    };
    const int first = row(k);
    return {first, std::max(first, row(k + 1))};
}

std::optional<std::string> ModelArraysField(int cases, int supports, int combinations, double L,
                                            const LoadModelArrays& m, const ModelTitles& titles) {
    cases = std::clamp(cases, 0, kModelMaxCases);
    for (int k = 0; k < cases; ++k) {
        const auto c = static_cast<std::size_t>(k);
        const std::string prefix = "Загружение №" + std::to_string(k + 1);
        if (!kGammaFRange.Holds(m.GammaF[c]))
            return Refusal(prefix + ": " + kGammaFRange.field, kGammaFRange, m.GammaF[c]);
        if (!kReductionRange.Holds(m.Reduction[c]))
            return Refusal(prefix + ": " + kReductionRange.field, kReductionRange, m.Reduction[c]);
        const auto [r0, r1] = CaseRecords(m, loads::kOffsetRegions, k);
        for (int i = r0; i < r1; ++i)
            if (auto field = MemberRegionRefusal(prefix + ", " + titles.member + ": ",
                                                 m.Regions[static_cast<std::size_t>(i)], L, titles))
                return field;
        const struct {
            int column;
            const std::array<LinearRange, kModelCapacity>& loads;
            const char* table;
            const char* v1;
            const char* v2;
        } stretches[] = {
            {loads::kOffsetQLoads, m.QLoads, "Погонные поперечные нагрузки", titles.q1, titles.q2},
            {loads::kOffsetNLoads, m.NLoads, "Распределенные продольные нагрузки", "n_1, кН/м", "n_2, кН/м"},
        };
        for (const auto& kind : stretches) {
            const auto [b, e] = CaseRecords(m, kind.column, k);
            for (int i = b; i < e; ++i) {
                const LinearRange& r = kind.loads[static_cast<std::size_t>(i)];
                const std::string label =
                    prefix + ", " + kind.table + " №" + std::to_string(i - b + 1) + ": ";
                if (auto field = StretchRefusal(label, r, L, true)) return field;
                if (auto field = LoadRefusal(label + kind.v1, r.Value1)) return field;
                if (auto field = LoadRefusal(label + kind.v2, r.Value2)) return field;
            }
        }
        const auto [p0, p1] = CaseRecords(m, loads::kOffsetPointLoads, k);
        for (int i = p0; i < p1; ++i) {
            const PointLoad& p = m.PointLoads[static_cast<std::size_t>(i)];
            const std::string label =
                prefix + ", Сосредоточенные нагрузки №" + std::to_string(i - p0 + 1) + ": ";
            if (!OnMember(p.X, L)) return PlaceRefusal(label + titles.place, p.X, 0, L);
            if (auto field = LoadRefusal(label + "Q, кН", p.Q)) return field;
            if (auto field = LoadRefusal(label + "N, кН", p.N)) return field;
            if (auto field = LoadRefusal(label + "My, кН*м", p.My)) return field;
        }
    }
    const std::size_t stored = std::min(m.Supports.size(), static_cast<std::size_t>(std::max(supports, 0)));
    for (std::size_t i = 0; i < stored; ++i)
        if (!OnMember(m.Supports[i].X, L))
            return PlaceRefusal("Опора №" + std::to_string(i + 1) + ": " + titles.place, m.Supports[i].X, 0,
                                L);
    // ψ of every cell, combination by combination.
    if (combinations > 0 && cases > 0) {
        const std::size_t cells = std::min(
            m.Combinations.size(), static_cast<std::size_t>(combinations) * static_cast<std::size_t>(cases));
        for (std::size_t i = 0; i < cells; ++i)
            if (!kCombinationFactorRange.Holds(m.Combinations[i]))
                return Refusal(std::string(kCombinationFactorRange.field) + ": сочетание №" +
                                   std::to_string(i / static_cast<std::size_t>(cases) + 1) +
                                   ", загружение №" + std::to_string(i % static_cast<std::size_t>(cases) + 1),
                               kCombinationFactorRange, m.Combinations[i]);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> OutOfRangeField(const BeamModelHeader& h, const LoadModelArrays& m) {
    return ModelArraysField(h.CaseCount, h.SupportCount, h.CombinationCount, h.Length, m, kBeamTitles);
}

std::optional<std::string> OutOfRangeField(const RackModelHeader& h, const LoadModelArrays& m) {
    return ModelArraysField(h.CaseCount, h.SupportCount, h.CombinationCount, h.Height, m, kRackTitles);
}

}  // namespace project
