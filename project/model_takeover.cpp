#include "project/model_takeover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>

#include "loads/model/analysis_run.h"
#include "loads/model/rack_regions.h"

namespace project {
namespace {

// Whether a criterion is tested for repeating an earlier row.
enum class Repeat { None, Tested };

// A criterion: where it is kept in the envelope, its sign test and its
// repeat test.
struct Criterion {
    int slot;
    bool (*passes)(const loads::RsuEntry&);
    Repeat repeat;
};

bool NPositive(const loads::RsuEntry& e) {
    return e.N > 0;
}
bool NNegative(const loads::RsuEntry& e) {
    return e.N < 0;
}
// The largest shear has the sign of the diagram where it acts: a row
// wherever there is one.
bool QzNonZero(const loads::RsuEntry& e) {
    return e.Qz != 0;
}
bool MyPositive(const loads::RsuEntry& e) {
    return e.My > 0;
}
bool MyNegative(const loads::RsuEntry& e) {
    return e.My < 0;
}

// The order in which the criteria become rows: Nmax, Nmin, |Q|max, Mmax,
// Mmin, σmax, σmin.
constexpr std::array<Criterion, 7> kBeamOrder{{
    {loads::kRsuNmax, NPositive, Repeat::None},
    {loads::kRsuNmin, NNegative, Repeat::None},
    {loads::kRsuMaxShear, QzNonZero, Repeat::Tested},
    {loads::kRsuMmax, MyPositive, Repeat::Tested},
    {loads::kRsuMmin, MyNegative, Repeat::Tested},
    {loads::kRsuSigmaMax, MyPositive, Repeat::Tested},
    {loads::kRsuSigmaMin, MyNegative, Repeat::Tested},
}};
constexpr std::array<Criterion, 7> kRackOrder{{
    {loads::kRackNmax, NPositive, Repeat::None},
    {loads::kRackNmin, NNegative, Repeat::None},
    {loads::kRackMaxShear, QzNonZero, Repeat::Tested},
    {loads::kRackMmax, MyPositive, Repeat::Tested},
    {loads::kRackMmin, MyNegative, Repeat::Tested},
    {loads::kRackSigmaMax, MyPositive, Repeat::Tested},
    {loads::kRackSigmaMin, MyNegative, Repeat::Tested},
}};

// The rows of element e from one set of criteria and their self-weight
// parts (N, Qz in N and My in N*m become kN and kN*m, x in mm becomes m).
// The self-weight parts are kept per row index for all elements at once.
template <std::size_t N>
void TakeRows(const std::array<Criterion, N>& order, const loads::RsuEntry* criteria,
              const loads::RsuEntry* selfWeight, int e, SelectProfData& d) {
    const auto ei = static_cast<std::size_t>(e);
    int s = 0;
    for (const Criterion& c : order) {
        const loads::RsuEntry& entry = criteria[c.slot];
        if (!c.passes(entry) || s >= kMaxRsuRows) continue;
        // A row repeats an earlier one only when N, My and |Qz| all agree
        // (the entries are rounded to 10 N and 10 N*m): a row that shares
        // only its moment or its shear may carry another N with it.
        bool repeated = false;
        for (int r = 0; r < s && c.repeat != Repeat::None; ++r) {
            const SelectProfData::Forces& row = d.Rsu[ei][static_cast<std::size_t>(r)];
            if (std::fabs(entry.N / 1000 - row[kRsuN]) < 0.001 &&
                std::fabs(entry.My / 1000 - row[kRsuMy]) < 0.001 &&
                std::fabs(std::fabs(entry.Qz / 1000) - std::fabs(row[kRsuQz])) < 0.001)
                repeated = true;
        }
        if (repeated) continue;
        const auto si = static_cast<std::size_t>(s);
        d.Rsu[ei][si] = {entry.N / 1000, entry.My / 1000, entry.Qz / 1000, entry.Mz / 1000, entry.Qy / 1000};
        d.qz[ei][si] = 0;
        d.ModelRsuX[ei][si] = entry.x / 1000;
        const loads::RsuEntry& part = selfWeight[c.slot];
        d.ModelSelfWeightRsu[si] = {part.N / 1000, part.My / 1000, part.Qz / 1000, part.Mz / 1000,
                                    part.Qy / 1000};
        d.ModelSelfWeightOfRow[ei][si] = d.ModelSelfWeightRsu[si];
        ++s;
    }
    d.RsuCount[ei] = s;
}

// Every value a take-over writes for `elements` elements is a number: a
// block that holds another cannot be checked, drawn or saved.
bool TakenOverIsFinite(const SelectProfData& d, int elements) {
    auto finite = [](double v) { return std::isfinite(v); };
    auto all = [&](const auto& values) { return std::all_of(std::begin(values), std::end(values), finite); };
    for (int e = 0; e < elements; ++e) {
        const auto ei = static_cast<std::size_t>(e);
        if (!finite(d.L[ei]) || !finite(d.lef_XZ[ei]) || !finite(d.lef_XY[ei]) || !finite(d.mu_XZ[ei]) ||
            !finite(d.mu_XY[ei]) || !finite(d.l_c[ei]))
            return false;
        for (int r = 0; r < d.RsuCount[ei]; ++r) {
            const auto ri = static_cast<std::size_t>(r);
            if (!all(d.Rsu[ei][ri]) || !finite(d.ModelRsuX[ei][ri]) || !all(d.ModelSelfWeightRsu[ri]) ||
                !all(d.ModelSelfWeightOfRow[ei][ri]))
                return false;
        }
    }
    const double values[] = {d.ModelDeflection, d.CorrectedDeflection, d.ModelSelfWeightDeflection,
                             d.ModelMaxSpan,    d.ModelRestraintStep1, d.ModelRestraintStep2,
                             d.ModelMaxima[0],  d.ModelMaxima[1],      d.ModelMaxima[2],
                             d.ModelI0,         d.ModelUnitMass};
    return all(values);
}

void TakeOverBeamRsuInto(const loads::LoadModel& model, const loads::RsuEnvelope& envelope,
                         SelectProfData& d) {
    // The deflection check judges the governing segment: its deflection and
    // the length of its limit (twice an overhang's) go where the model's
    // deflection and span are kept.
    d.ModelDeflection = envelope.GoverningDeflection;
    d.CorrectedDeflection = envelope.GoverningDeflection;
    d.ModelSelfWeightDeflection = envelope.GoverningSelfWeightDeflection;
    d.ModelMaxSpan = envelope.DeflectionLimitLength;
    d.ElementCount = 1;

    TakeRows(kBeamOrder, envelope.Criteria.data(), envelope.SelfWeightParts.data(), 0, d);

    const double length = model.L * 1000;
    d.L[0] = length;
    d.lef_XZ[0] = length;
    // A step of 0 (the ends only) stands for the length.
    d.lef_XY[0] = model.BracingStepXY > 0 ? model.BracingStepXY * 1000 : length;
    d.mu_XZ[0] = 1.0;
    d.mu_XY[0] = length > 0 ? d.lef_XY[0] / length : 0;
    d.l_c[0] = 0;
    d.ModelRestraintStep1 = model.BracingStepUpper > 0 ? model.BracingStepUpper * 1000 : d.lef_XY[0];
    d.ModelRestraintStep2 = model.BracingStepLower > 0 ? model.BracingStepLower * 1000 : d.lef_XY[0];
    d.ModelMaxima = {envelope.MaxPlateMomentSum, envelope.MaxPlateLoadSum, envelope.MaxLowerFlangeLoadSum};
    d.ModelI0 = envelope.InertiaAtCreation;
    d.ModelUnitMass = envelope.MassAtCreation;
}

void TakeOverRackRsuInto(const loads::LoadModel& model, const loads::RackRsu& rsu, SelectProfData& d) {
    // The element table holds at most as many elements as the model has regions.
    const int regions = std::clamp(rsu.Regions, 0, std::min(kMaxElements, loads::kMaxRackRegions));
    d.ModelDeflection = rsu.MaxDeflection;
    d.CorrectedDeflection = rsu.MaxDeflection;
    d.ModelSelfWeightDeflection = rsu.SelfWeightDeflection;
    d.ModelMaxSpan = rsu.LongestSpan;
    d.ElementCount = regions;

    for (int e = 0; e < regions; ++e) {
        const auto ei = static_cast<std::size_t>(e);
        TakeRows(kRackOrder, rsu.Envelope[ei].data(), rsu.SelfWeightParts[ei].data(), e, d);
        // The region's length as the element table takes it, to the
        // nanometre: tops typed 3 and 3.01 m make a region of
        // 0.00999999999999979 m, which the rack takes as 0.01 m and the
        // table, whose least length is 0.01 m, refused after the run.
        const double length = model.RegionLengths[ei];
        d.L[ei] = loads::RegionLengthTaken(length) * 1000;
        d.lef_XZ[ei] = loads::RegionEffectiveLengthMm(length, model.MuXZ[ei]);
        d.lef_XY[ei] = loads::RegionEffectiveLengthMm(length, model.MuXY[ei]);
        d.mu_XZ[ei] = model.MuXZ[ei];
        d.mu_XY[ei] = model.MuXY[ei];
        // l_c of 0 is the region's own length, as the model's page says
        // ("*При нулевом значении принимается равным длине участка
        // стойки"): lef_XY = μ·l is the column's buckling length, no step of
        // its flange restraints (a clamped foot gives μ 2 and a step of 2 l,
        // longer than the member).
        d.l_c[ei] = model.Lc > 0 ? model.Lc * 1000 : d.L[ei];
    }
    d.ModelMaxima = {0, 0, 0};
    d.ModelI0 = rsu.InertiaAtRun;
    d.ModelUnitMass = rsu.MassAtRun;
}

// Takes over into a copy first: a value that is no number leaves the
// project's rows as they were.
template <class TakeOverInto>
bool CommitIfFinite(SelectProfData& d, TakeOverInto takeOverInto) {
    auto taken = std::make_unique<SelectProfData>(d);
    takeOverInto(*taken);
    if (!TakenOverIsFinite(*taken, taken->ElementCount)) return false;
    d = *taken;
    return true;
}

}  // namespace

bool TakeOverBeamRsu(const loads::LoadModel& model, const loads::RsuEnvelope& envelope, SelectProfData& d) {
    return CommitIfFinite(d, [&](SelectProfData& taken) { TakeOverBeamRsuInto(model, envelope, taken); });
}

bool TakeOverRackRsu(const loads::LoadModel& model, const loads::RackRsu& rsu, SelectProfData& d) {
    return CommitIfFinite(d, [&](SelectProfData& taken) { TakeOverRackRsuInto(model, rsu, taken); });
}

CantileverLoads ClassifyCantileverLoads(const loads::LoadModel& model) {
    if (model.Supports.empty()) return CantileverLoads::kNone;
    // A transverse point load anywhere on the cantilever counts with the
    // tip load (at the tip its moment diagram destabilises most; inside it
    // the tip kind stays on the safe side); a load over a length and the
    // member's own weight with the distributed one. A moment is no load of
    // table Ж.2: the check judges a row whose moment its shear does not
    // explain by the elastic critical moment of a constant moment.
    // A point load over the clamp loads the support alone.
    const double clamp = model.Supports.front().X;
    bool point = false;
    bool distributed = false;
    const int cases = std::clamp(model.CaseCount, 0, loads::kMaxCases);
    const bool beam = model.Kind() == loads::ModelKind::Beam;
    const loads::CombinationTable& table = model.Combinations;
    for (int k = 0; k < cases; ++k) {
        // A case that acts in no combination loads nothing the check reads
        // (as for the load's place, ModelLoadFlangeItem).
        bool acts = table.Set == 0;
        for (int j = 0; !acts && j < table.Count; ++j) acts = table.At(j, k, cases) != 0;
        if (!acts) continue;
        if (beam && model.Cases[static_cast<std::size_t>(k)].SelfWeight != 0) distributed = true;
        const loads::CaseLoads c = model.CaseAt(k);
        for (const loads::LinearRange& q : c.QLoads)
            if (q.Length > 0 && (q.Value1 != 0 || q.Value2 != 0)) distributed = true;
        for (const loads::PointLoad& p : c.PointLoads)
            if (p.Q != 0 && std::fabs(p.X - clamp) > 1e-3) point = true;
    }
    if (point && distributed) return CantileverLoads::kBoth;
    if (point) return CantileverLoads::kTipPoint;
    return distributed ? CantileverLoads::kDistributed : CantileverLoads::kNone;
}

int LoadItemOfPlace(int code, int unknown) {
    if (code == loads::kPlaceUpperFlange) return kLoadOnUpperFlange;
    if (code == loads::kPlaceWholeSection) return kLoadOnWholeSection;
    // The flange below and the plates that lie on it.
    if (code >= loads::kPlaceLowerFlange && code <= loads::kPlaceRightPlate) return kLoadOnLowerFlange;
    return unknown;
}

int ModelLoadFlangeItem(const loads::LoadModel& model, int shownItem) {
    // How much a load at a place pointing one way lowers the critical
    // moment: towards the axis from the upper flange most (the common case
    // of a downward load, put before the same from the lower flange), the
    // whole section next, away from its flange least. Of the two places
    // away from their flange the downward load's (on the lower flange) comes
    // first, so that the item does not depend on the order of the cases.
    enum Rank {
        kNoLoad = -1,
        kAwayUpwardOnUpper = 0,
        kAwayDownwardOnLower = 1,
        kAtAxis = 2,
        kTowardsFromBelow = 3,
        kTowardsFromAbove = 4
    };
    const auto rankOf = [](int item, bool downward) {
        if (item == kLoadOnUpperFlange) return downward ? kTowardsFromAbove : kAwayUpwardOnUpper;
        if (item == kLoadOnLowerFlange) return downward ? kAwayDownwardOnLower : kTowardsFromBelow;
        return kAtAxis;
    };
    const int shown =
        shownItem >= kLoadOnUpperFlange && shownItem <= kLoadOnWholeSection ? shownItem : kLoadOnWholeSection;
    // The point loads act where the model says, all at one place.
    const int pointItem = PointLoadItem(model);
    Rank best = kNoLoad;
    int item = shown;
    // A load at the place `at`, its value (positive downwards) turned by
    // the sign of ψ.
    const auto consider = [&](int at, double value, double psi) {
        if (value == 0 || psi == 0) return;
        const Rank rank = rankOf(at, (value > 0) == (psi > 0));
        if (rank > best) {
            best = rank;
            item = at;
        }
    };
    const int cases = std::clamp(model.CaseCount, 0, loads::kMaxCases);
    const loads::CombinationTable& table = model.Combinations;
    for (int k = 0; k < cases; ++k) {
        // The sense of the case in its combinations: ψ of either sign.
        std::array<double, 2> senses{};
        for (int j = 0; table.Set != 0 && j < table.Count; ++j) {
            const double psi = table.At(j, k, cases);
            if (psi > 0) senses[0] = 1;
            if (psi < 0) senses[1] = -1;
        }
        const loads::CaseLoads c = model.CaseAt(k);
        for (const double psi : senses) {
            for (std::size_t i = 0; i < c.QLoads.size(); ++i) {
                const std::int32_t code = i < c.PlaceCodes.size() ? c.PlaceCodes[i] : -1;
                const int at = LoadItemOfPlace(code, shown);
                if (c.QLoads[i].Length <= 0) continue;
                consider(at, c.QLoads[i].Value1, psi);
                consider(at, c.QLoads[i].Value2, psi);
            }
            for (const loads::PointLoad& p : c.PointLoads) consider(pointItem, p.Q, psi);
        }
    }
    return best == kNoLoad ? shown : item;
}

bool BeamIsSimplySupported(const loads::LoadModel& model) {
    int transverse = 0, rotation = 0;
    for (const loads::SupportRecord& s : model.Supports) {
        transverse += s.TZ != 0;
        rotation += s.RY != 0;
    }
    return transverse >= 1 && transverse + rotation == 2;
}

int BeamRestraintCountItem(double length, double step) {
    if (!(step > 0) || !std::isfinite(length / step)) return 0;
    const double k = length / step;
    if (k < 2) return 0;
    return k < 3 ? 2 : 1;
}

}  // namespace project
