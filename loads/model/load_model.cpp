/*
 * Keeps the load cases of a beam or rack model in one fixed store: for each kind of record
 * (regions, transverse, axial and point loads) the cases' records lie one after another, and
 * OffsetRows[c] holds where case c ends, which is where case c + 1 starts. Editing goes through
 * the working set: NewCase or Get_beam_data fill it, Put_beam_data writes it back into case
 * CurrentCase and moves the later cases' records, and DeleteCase closes the gap a case leaves. The
 * combination table keeps one ψ column per case and is reshaped whenever the count of cases
 * changes.
 */
#include "loads/model/load_model.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"

namespace loads {

namespace {

constexpr double kElasticModulus = 206000;  // MPa, steel
// With the factor 1e-6 an area in mm² times this density gives kg/m: 1000 mm² gives 7.85 kg/m.
constexpr double kSteelDensity = 7850;      // kg/m3

void ErrorBox(const std::string& text) {
    common::Ask_message(text, " ", platform::kMbOk | platform::kMbIconError);
}

template <class T>
T At(const std::vector<T>& values, std::size_t i) {
    // Reads an element missing from a parallel list as a default value, so a list of place codes
    // or eccentricities shorter than its loads stores default values for the rest.
    return i < values.size() ? values[i] : T{};
}

// Moves the records [from, end) of an array by `delta` places; after a move
// toward the start the places left behind are cleared. The caller has made
// sure that the records fit.
template <class T, std::size_t N>
void ShiftTail(std::array<T, N>& a, int from, int end, int delta) {
    // Nothing moves when the shift is zero or the range is empty, as for a case not stored before,
    // whose old end is the end of all the cases.
    if (delta == 0 || end < from) return;
    const auto first = a.begin() + from;
    const auto last = a.begin() + end;
    if (delta > 0) {
        // Copies from the back so that overlapping places are read before they are overwritten:
        // from 7, end 10 and delta 2 fill places 9 to 11.
        std::copy_backward(first, last, last + delta);
    } else {
        // Copies from the front; the places [end + delta, end) at the old end are then cleared, so
        // no record stays past the new end.
        std::copy(first, last, first + delta);
        std::fill(last + delta, last, T{});
    }
}

}  // namespace

// ψ lies row by row, one row per combination with `cases` columns: with 3 cases, combination 1 and
// case 2 are Psi[5]; any index outside the table or the vector reads 0.
double CombinationTable::At(int j, int k, int cases) const {
    if (j < 0 || j >= Count || k < 0 || k >= cases) return 0;
    const std::size_t index = static_cast<std::size_t>(j) * static_cast<std::size_t>(cases) + k;
    return index < Psi.size() ? Psi[index] : 0.0;
}

// The store is made with its full capacity.
LoadModel::LoadModel(ModelKind kind) : kind_(kind) {
    Alloc_region(kStoreCapacity);
}

int LoadModel::Alloc_region(int n) {
    // A capacity outside 0..kStoreCapacity is refused with 1 and the store is kept; otherwise
    // every record and offset is cleared.
    if (n < 0 || n > kStoreCapacity) return 1;
    Store = Depo{};
    Store.Capacity = n;
    return 0;
}

void LoadModel::Set_type_zagr(int c, const CaseFields& fields) {
    if (c < 0 || c >= kMaxCases) return;
    // A kind index outside the permanent to short-term range keeps the case's kind, while the
    // self-weight flag is always rewritten.
    if (fields.KindIndex >= kCasePermanent && fields.KindIndex <= kCaseShortTerm)
        Cases[c].Kind = fields.KindIndex;
    Cases[c].SelfWeight = fields.SelfWeightShown ? 1 : 0;
}

int LoadModel::Put_beam_data(const CaseFields& fields) {
    const int c = CurrentCase;
    // Only a stored case or the next one (c == CaseCount) can be written.
    if (c < 0 || c > CaseCount || c >= kMaxCases) return 1;
    const bool rack = kind_ == ModelKind::Rack;

    // The case's records of a kind run from its start to its old end (a case
    // not stored before has none); every kind together must fit the store.
    auto start = [&](int column) { return Store.Start(column, c); };
    auto oldEnd = [&](int column) { return c < CaseCount ? Store.Start(column, c + 1) : start(column); };
    struct KindCount {
        int column;
        std::size_t count;
        const char* word;
    };
    const KindCount kinds[] = {
        {kOffsetQLoads, Working.QLoads.size(), "поперечных погонных"},
        {kOffsetNLoads, Working.NLoads.size(), "продольных распределенных"},
        {kOffsetPointLoads, Working.PointLoads.size(), "сосредоточенных"},
    };
    const char* word = nullptr;
    for (const KindCount& k : kinds) {
        // Example: the kind's cases end at 10, case c held 4 to 7 and the working set has 5, so
        // the store would hold 10 − 3 + 5 = 12 records; when several kinds overflow the message
        // names the last of them.
        const long long total = static_cast<long long>(Store.Start(k.column, CaseCount)) -
                                (oldEnd(k.column) - start(k.column)) + static_cast<long long>(k.count);
        if (total > Store.Capacity) word = k.word;
    }
    // Both limits are checked before anything moves, so a refusal leaves the store as it was.
    if (word != nullptr) {
        ErrorBox("Нарушение программного ограничения. Суммарное количество " + std::string(word) +
                 " нагрузок превысило " + std::to_string(Store.Capacity));
        return 1;
    }
    if (Supports.size() > static_cast<std::size_t>(kMaxSupports)) {
        ErrorBox("Нарушение программного ограничения. Количество опор превысило " +
                 std::to_string(kMaxSupports));
        return 1;
    }

    // The later cases' records of each kind move by the change of the count,
    // with their parallel values, and so do their offsets rows.
    auto move = [&](int column, int newCount, auto&... arrays) {
        const int s = start(column);
        const int from = oldEnd(column);
        // Case c at 4 to 7 with 5 new records gives delta 2, and the records from 7 to the end
        // move to 9 onwards.
        const int delta = newCount - (from - s);
        if (delta != 0) {
            // Every parallel array moves by the same places, so a load and its place code,
            // distance or eccentricity stay at one index.
            const int end = Store.Start(column, CaseCount);
            (ShiftTail(arrays, from, end, delta), ...);
            // OffsetRows[k − 1] is the end of case k − 1, so this shifts the ends of cases c + 1
            // to CaseCount − 1; case c's own end is set next.
            for (int k = c + 2; k <= CaseCount; ++k) Store.OffsetRows[k - 1][column] += delta;
        }
        Store.OffsetRows[c][column] = s + newCount;  // row c + 1
    };
    const int nq = static_cast<int>(Working.QLoads.size());
    const int nn = static_cast<int>(Working.NLoads.size());
    const int np = static_cast<int>(Working.PointLoads.size());
    // A rack moves eccentricities along with its axial and point loads, and a beam moves place
    // codes and distances along with its transverse loads.
    if (rack) {
        move(kOffsetQLoads, nq, Store.QLoads);
        move(kOffsetNLoads, nn, Store.NLoads, Store.NEccentricities);
        move(kOffsetPointLoads, np, Store.PointLoads, Store.PointEccentricities);
    } else {
        move(kOffsetQLoads, nq, Store.QLoads, Store.PlaceCodes, Store.Distances);
        move(kOffsetNLoads, nn, Store.NLoads);
        move(kOffsetPointLoads, np, Store.PointLoads);
    }

    // One region per case, with the section's EI.
    if (Working.Regions.empty()) Working.Regions.push_back({0, L, 0, 0});
    // Both ends of the region take the current section's EI, whatever the working set held.
    Working.Regions[0].Value1 = Section.EI;
    Working.Regions[0].Value2 = Section.EI;
    // Each case has a single region (CheckStore requires the end of case k to be k), so the region
    // goes to the case's start and its end is start + 1.
    const int regionStart = start(kOffsetRegions);
    Store.Regions[regionStart] = Working.Regions[0];
    Store.OffsetRows[c][kOffsetRegions] = regionStart + 1;

    const int q0 = start(kOffsetQLoads), n0 = start(kOffsetNLoads), p0 = start(kOffsetPointLoads);
    // The working records go to the case's new place, and the parallel values come through At.
    for (int i = 0; i < nq; ++i) {
        Store.QLoads[q0 + i] = Working.QLoads[i];
        if (!rack) {
            Store.PlaceCodes[q0 + i] = At(Working.PlaceCodes, i);
            Store.Distances[q0 + i] = At(Working.Distances, i);
        }
    }
    for (int i = 0; i < nn; ++i) {
        Store.NLoads[n0 + i] = Working.NLoads[i];
        if (rack) Store.NEccentricities[n0 + i] = At(Working.NEccentricities, i);
    }
    for (int i = 0; i < np; ++i) {
        Store.PointLoads[p0 + i] = Working.PointLoads[i];
        if (rack) Store.PointEccentricities[p0 + i] = At(Working.PointEccentricities, i);
    }

    // The kind and flag are set before γf and the reduction are read; a refused factor returns its
    // status with the records above already stored and no new case counted.
    Set_type_zagr(c, fields);
    // A stored case takes any positive reduction factor; a new one at most 1.
    if (int status = common::ParsePositive(kGammaFLabel, fields.GammaF, &Cases[c].GammaF)) return status;
    if (int status = common::ParsePositive(kReductionLabel, fields.Reduction, &Cases[c].Reduction))
        return status;
    // A new case is counted only here; its ψ column of zeros is added first, because
    // ReshapeCombinations checks the table against the old count.
    if (c + 1 > CaseCount) {
        ReshapeCombinations(CaseCount, c + 1, -1);
        CaseCount = c + 1;
    }
    return 0;
}

// The first case flagged as self-weight, or −1 when no case is.
int LoadModel::SelfWeightCase() const {
    const int cases = std::clamp(CaseCount, 0, kMaxCases);
    for (int k = 0; k < cases; ++k)
        if (Cases[static_cast<std::size_t>(k)].SelfWeight != 0) return k;
    return -1;
}

std::vector<int> LoadModel::CasesWithPointLoads() const {
    std::vector<int> out;
    const int cases = std::clamp(CaseCount, 0, kMaxCases);
    // A case being made is not stored yet: its loads are the working set's.
    const int last = CurrentCase >= cases && CurrentCase < kMaxCases ? CurrentCase : cases - 1;
    for (int k = 0; k <= last; ++k) {
        // The current case is read from the working set even when it is stored, so edits not yet
        // stored count.
        const bool held = k == CurrentCase ? !Working.PointLoads.empty() : !CaseAt(k).PointLoads.empty();
        if (held) out.push_back(k);
    }
    return out;
}

CaseLoads LoadModel::CaseAt(int k) const {
    CaseLoads out;
    // An index outside the stored cases gives empty lists.
    if (k < 0 || k >= CaseCount || k >= kMaxCases) return out;
    const bool rack = kind_ == ModelKind::Rack;
    // The bounds are kept within the arrays even for a damaged store.
    auto bounds = [&](int column) {
        // A kind's range is [start of k, start of k + 1), clamped so that its end is never before
        // its start nor past the arrays.
        const int b = std::clamp(Store.Start(column, k), 0, kStoreCapacity);
        const int e = std::clamp(Store.Start(column, k + 1), b, kStoreCapacity);
        return std::pair{b, e};
    };
    const auto [r0, r1] = bounds(kOffsetRegions);
    out.Regions.assign(Store.Regions.begin() + r0, Store.Regions.begin() + r1);
    const auto [q0, q1] = bounds(kOffsetQLoads);
    out.QLoads.assign(Store.QLoads.begin() + q0, Store.QLoads.begin() + q1);
    const auto [n0, n1] = bounds(kOffsetNLoads);
    out.NLoads.assign(Store.NLoads.begin() + n0, Store.NLoads.begin() + n1);
    const auto [p0, p1] = bounds(kOffsetPointLoads);
    out.PointLoads.assign(Store.PointLoads.begin() + p0, Store.PointLoads.begin() + p1);
    // The parallel arrays take the same ranges as their loads: eccentricities for a rack, place
    // codes and distances for a beam.
    if (rack) {
        out.NEccentricities.assign(Store.NEccentricities.begin() + n0, Store.NEccentricities.begin() + n1);
        out.PointEccentricities.assign(Store.PointEccentricities.begin() + p0,
                                       Store.PointEccentricities.begin() + p1);
    } else {
        out.PlaceCodes.assign(Store.PlaceCodes.begin() + q0, Store.PlaceCodes.begin() + q1);
        out.Distances.assign(Store.Distances.begin() + q0, Store.Distances.begin() + q1);
    }
    return out;
}

int LoadModel::Get_beam_data(int k) {
    if (k < 0 || k >= CaseCount || k >= kMaxCases) return 1;
    // The working set is replaced, so edits not stored by Put_beam_data are dropped.
    Working = CaseAt(k);
    return 0;
}

CaseLoads& LoadModel::GetRegion(const CaseFields& fields, int& caseIndex) {
    // The working set is stored first when it has a region and the beam has a length, so the
    // caller edits a copy of case CurrentCase with these edits in it.
    if (!Working.Regions.empty() && L > 0) Put_beam_data(fields);
    caseIndex = CurrentCase;
    return Working;
}

void LoadModel::PutParamSect(const sectiondata::SectionProps& props, double steelArea) {
    Section.I = props.Ix;
    Section.A = props.A;
    Section.H = props.H;
    Section.Y0 = props.y0;
    // The store's regions then take the new EI, so every stored case is solved with this section.
    Section.EI = Section.I * kElasticModulus;
    Section.EA = Section.A * kElasticModulus;
    Section.MassPerMetre = steelArea * kSteelDensity * 1e-6;
    for (int k = 0; k < std::min(CaseCount, kMaxCases); ++k) {
        // A case's single region is its first region record; a start outside the store is skipped.
        const int r = Store.Start(kOffsetRegions, k);
        if (r < 0 || r >= kStoreCapacity) continue;
        Store.Regions[r].Value1 = Section.EI;
        Store.Regions[r].Value2 = Section.EI;
    }
}

void LoadModel::Reset() {
    L = 0;
    Working = CaseLoads{};
    Supports.clear();
    WorkingCapacity = kStoreCapacity;
    Combinations = CombinationTable{};
    CurrentCase = 0;
    CaseCount = 0;
    BracingStepXY = BracingStepUpper = BracingStepLower = 0;
    BracingAtEndsOnly = false;
    PointLoadPlace = kPlaceWholeSection;
    if (kind_ == ModelKind::Rack) {
        Lc = 0;
        SchemeRestraintSteps = {};
    }
    // A new project keeps nothing of the previous one in the store.
    const std::int32_t capacity = Store.Capacity;
    Store = Depo{};
    Store.Capacity = capacity;
    Cases = {};
    NewCase(CaseFields{});
}

int LoadModel::NewCase(const CaseFields& fields) {
    // The new case's factors are read before anything changes.
    double gammaF = 0;
    double reduction = 0;
    if (int status = common::ParsePositive(kGammaFLabel, fields.GammaF, &gammaF)) return status;
    if (int status = common::ParseRangeUpper(kReductionLabel, fields.Reduction, 1.0, &reduction))
        return status;
    // The case being edited is stored before the new one is made; with no region or no length it
    // is not, and a current case not yet stored is replaced by the new one in the same slot.
    if (!Working.Regions.empty() && L > 0) {
        if (int status = Put_beam_data(fields)) return status;
    }
    // The limit is checked after the store, so the last edits are kept even when the table is
    // full.
    if (CaseCount >= kMaxCases) {
        ErrorBox("Количество загружений достигло предельного количества " + std::to_string(CaseCount));
        return 1;
    }
    CurrentCase = CaseCount;  // counted when it is first stored
    LoadCase& created = Cases[CurrentCase];
    if (fields.KindIndex >= kCasePermanent && fields.KindIndex <= kCaseShortTerm)
        created.Kind = fields.KindIndex;
    created.SelfWeight = 0;
    created.GammaF = gammaF;
    created.Reduction = reduction;
    // The working set starts empty apart from one region over the whole length with the section's
    // EI.
    Working = CaseLoads{};
    Working.Regions.push_back({0, L, Section.EI, Section.EI});
    WorkingCapacity = kStoreCapacity;
    return 0;
}

void LoadModel::DeleteCase(int k) {
    const int n = std::min(CaseCount, kMaxCases);
    if (k < 0 || k >= n) return;
    const bool rack = kind_ == ModelKind::Rack;
    // The later cases move down one slot, and the last slot is cleared.
    std::copy(Cases.begin() + k + 1, Cases.begin() + n, Cases.begin() + k);
    Cases[n - 1] = LoadCase{};

    // Case k's records leave the store; the later ones move down by its count.
    auto remove = [&](int column, auto&... arrays) {
        // Example: ends 3, 5 and 9 for three cases, deleting case 1 (b 3, e 5): records 5 to 8
        // move to 3, the ends become 3 and 7, and row 2 is set to 0.
        const int b = Store.Start(column, k);
        const int e = Store.Start(column, k + 1);
        const int end = Store.Start(column, n);
        (ShiftTail(arrays, e, end, b - e), ...);
        for (int j = k + 1; j < n; ++j)
            Store.OffsetRows[j - 1][column] = Store.OffsetRows[j][column] - (e - b);
        Store.OffsetRows[n - 1][column] = 0;
    };
    remove(kOffsetRegions, Store.Regions);
    if (rack) {
        remove(kOffsetQLoads, Store.QLoads);
        remove(kOffsetNLoads, Store.NLoads, Store.NEccentricities);
        remove(kOffsetPointLoads, Store.PointLoads, Store.PointEccentricities);
    } else {
        remove(kOffsetQLoads, Store.QLoads, Store.PlaceCodes, Store.Distances);
        remove(kOffsetNLoads, Store.NLoads);
        remove(kOffsetPointLoads, Store.PointLoads);
    }

    // Column k leaves the ψ table; the old count n is passed because CaseCount changes only after
    // this call.
    ReshapeCombinations(n, n - 1, k);
    CaseCount = n - 1;
    CurrentCase = 0;
    // Case 0 becomes current; with no case left the load lists are emptied, but the working region
    // stays.
    if (CaseCount > 0) {
        Get_beam_data(0);
    } else {
        Working.QLoads.clear();
        Working.PlaceCodes.clear();
        Working.Distances.clear();
        Working.NLoads.clear();
        Working.NEccentricities.clear();
        Working.PointLoads.clear();
        Working.PointEccentricities.clear();
    }
}

void LoadModel::SetSelfWeightLoad(double w) {
    const bool rack = kind_ == ModelKind::Rack;
    const int column = rack ? kOffsetNLoads : kOffsetQLoads;
    auto& loads = rack ? Store.NLoads : Store.QLoads;
    // The rack's own weight acts down its axis, against positive n.
    const double value = common::RoundTo(rack ? -w : w, 3);
    for (int k = 0; k < std::min(CaseCount, kMaxCases); ++k) {
        if (Cases[k].SelfWeight == 0) continue;
        // Only the first record of the case's transverse loads (beam) or axial loads (rack) is
        // set, with both ends given the same value; a self-weight case without such a record is
        // skipped.
        const int b = Store.Start(column, k);
        if (Store.Start(column, k + 1) <= b || b < 0 || b >= kStoreCapacity) continue;  // no such load
        loads[b].Value1 = value;
        loads[b].Value2 = value;
    }
}

bool LoadModel::CheckStore() const {
    // Capacity and counts must be in range, each kind's case ends must never decrease nor pass the
    // capacity, each case must have exactly one region, and the ψ table must be Count × CaseCount
    // unless it is empty.
    if (Store.Capacity < 0 || Store.Capacity > kStoreCapacity) return false;
    if (CaseCount < 0 || CaseCount > kMaxCases) return false;
    if (Supports.size() > static_cast<std::size_t>(kMaxSupports)) return false;
    for (int column : {kOffsetRegions, kOffsetQLoads, kOffsetNLoads, kOffsetPointLoads}) {
        int previous = 0;
        for (int k = 1; k <= CaseCount; ++k) {
            const int row = Store.Start(column, k);
            if (row < previous || row > Store.Capacity) return false;
            if (column == kOffsetRegions && row != k) return false;
            previous = row;
        }
    }
    if (Combinations.Count < 0) return false;
    return Combinations.Count == 0 ||
           Combinations.Psi.size() ==
               static_cast<std::size_t>(Combinations.Count) * static_cast<std::size_t>(CaseCount);
}

void LoadModel::ReshapeCombinations(int oldCases, int newCases, int removedCase) {
    // The table keeps one column per case, so that what the project saves
    // (count x cases coefficients) is always there.
    const std::size_t rows = Combinations.Count > 0 ? static_cast<std::size_t>(Combinations.Count) : 0;
    // A table with no rows, or one whose size does not match oldCases, is left unchanged.
    if (rows == 0 || Combinations.Psi.size() != rows * static_cast<std::size_t>(oldCases)) return;
    std::vector<double> psi(rows * static_cast<std::size_t>(newCases), 0.0);
    for (std::size_t j = 0; j < rows; ++j) {
        for (int k = 0; k < newCases; ++k) {
            // Past the removed column, each new column reads the next old one: removing case 1 of
            // 3, new columns 0 and 1 read old columns 0 and 2; when cases are added, the columns
            // past the old count stay 0.
            const int from = removedCase >= 0 && k >= removedCase ? k + 1 : k;
            if (from < oldCases) psi[j * newCases + k] = Combinations.Psi[j * oldCases + from];
        }
    }
    Combinations.Psi = std::move(psi);
}

}  // namespace loads
