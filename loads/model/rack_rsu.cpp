#include "loads/model/rack_rsu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "loads/model/envelope_extreme.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"

namespace loads {

namespace {

// Starting values of the tested fields: any combined value passes them
// (a finite start would keep itself as the result of a region whose values
// all lie beyond it, as N of a column under 1500 kN does past 1e6 N).
constexpr double kCriterionStart = std::numeric_limits<double>::infinity();
// A point lies at a region's top when it passes it by no more than this (mm).
constexpr double kTopTolerance = 1e-3;

// Forces of a criterion to tens (N, N*m), of its self-weight part to units;
// an exact half goes up; a residue rounded to zero is 0, never -0.
double R10(double v) {
    return common::RoundTo(v, -1) + 0.0;
}
double R1(double v) {
    return common::RoundTo(v, 0) + 0.0;
}

bool CombinationsSet(const LoadModel& model) {
    return model.Combinations.Set != 0 && model.Combinations.Count > 0;
}

// The result points of a run: those of case 1 (the analysis step makes it
// current), or of the working set while no case is stored, with the point
// loads of every case and both ends of the rack.
std::vector<float> RunPositions(const LoadModel& model) {
    const int cases = std::clamp(model.CaseCount, 0, kMaxCases);
    std::vector<CaseLoads> stored;
    for (int k = 0; k < cases; ++k) stored.push_back(model.CaseAt(k));
    const CaseLoads& first = cases > 0 ? stored.front() : model.Working;
    return EnvelopePositions(first, stored, model.Supports, model.L, kResultPointsPerRegion);
}

// The start values of a region's criteria; every other field 0.
RackCriteria StartCriteria() {
    RackCriteria c{};
    c[kRackNmax].N = -kCriterionStart;
    c[kRackNmin].N = kCriterionStart;
    c[kRackMmax].My = -kCriterionStart;
    c[kRackMmin].My = kCriterionStart;
    return c;
}

bool Finite(const RsuEntry& e) {
    return std::isfinite(e.N) && std::isfinite(e.Qz) && std::isfinite(e.My) && std::isfinite(e.Qy) &&
           std::isfinite(e.Mz) && std::isfinite(e.x);
}

// Every value of the criteria of the rack's regions is a number.
bool RsuIsFinite(const RackRsu& rsu) {
    for (int r = 0; r < rsu.Regions; ++r)
        for (const RackCriteria* c :
             {&rsu.Envelope[static_cast<std::size_t>(r)], &rsu.SelfWeightParts[static_cast<std::size_t>(r)]})
            if (!std::all_of(c->begin(), c->end(), [](const RsuEntry& e) { return Finite(e); })) return false;
    return std::isfinite(rsu.MaxDeflection) && std::isfinite(rsu.LongestSpan) &&
           std::isfinite(rsu.SelfWeightDeflection);
}

// One load case solved once at the run's result points.
struct SolvedCase {
    bool Solved = false;
    std::vector<ResultRow> Rows;
};

}  // namespace

int AssignRackRegions(const LoadModel& model, std::span<const float> positions, std::vector<int>& regions,
                      int& emptyRegion) {
    emptyRegion = -1;
    const int count = model.RegionCount;
    if (count < 1 || count > kMaxRackRegions) return kRackRsuBadRegions;
    regions.assign(positions.size(), -1);
    std::vector<int> pointsIn(static_cast<std::size_t>(count), 0);
    int r = 0;
    double top = model.RegionLengths[0] * 1000;
    bool skippedAbove = false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double x = positions[i];
        // A point may pass several tops at once (a region shorter than the
        // spacing of the points); it belongs to the first region it does not pass.
        while (r < count && x > top + kTopTolerance) {
            ++r;
            if (r < count) top += model.RegionLengths[static_cast<std::size_t>(r)] * 1000;
        }
        if (r == count) {
            // The rack's end point may lie above the sum of the lengths by
            // rounding; one such point is left out, more mean the regions do
            // not cover the rack.
            if (skippedAbove) return kRackRsuPointsAbove;
            skippedAbove = true;
            continue;
        }
        regions[i] = r;
        ++pointsIn[static_cast<std::size_t>(r)];
    }
    for (int k = 0; k < count; ++k) {
        if (pointsIn[static_cast<std::size_t>(k)] == 0) {
            emptyRegion = k;
            return kRackRsuEmptyRegion;
        }
    }
    return kRackRsuCreated;
}

int CreateRackRsu(const LoadModel& model, RackRsu& out) {
    const CombinationTable& table = model.Combinations;
    if (CombinationsSet(model) && model.RegionsApplied == 0) return kRackRsuNoBracing;
    if (!CombinationsSet(model)) return kRackRsuNoCombinations;
    if (model.Supports.empty()) return kRackRsuNoSupports;

    const std::vector<float> positions = RunPositions(model);
    if (positions.empty()) return kRackRsuNoResults;
    const std::size_t points = positions.size();
    std::vector<int> regionOf;
    int emptyRegion = -1;
    if (const int status = AssignRackRegions(model, positions, regionOf, emptyRegion);
        status != kRackRsuCreated)
        return status;

    // Each case is solved once, whatever its ψ; the combinations reuse its curves.
    const int cases = std::clamp(model.CaseCount, 0, kMaxCases);
    // The two sides of each support and point load within one region.
    std::vector<std::size_t> partner;
    {
        std::vector<CaseLoads> stored;
        for (int k = 0; k < cases; ++k) stored.push_back(model.CaseAt(k));
        partner = JumpPartners(positions, cases > 0 ? stored.front() : model.Working, stored, model.Supports,
                               model.L);
        for (std::size_t i = 0; i < points; ++i)
            if (partner[i] != kNoPartner && regionOf[partner[i]] != regionOf[i]) partner[i] = kNoPartner;
    }
    TMultiSupportBeam solver;
    std::vector<SolvedCase> solved(static_cast<std::size_t>(cases));
    std::vector<ReactionRecord> reactions;
    bool anySolved = false;
    for (int k = 0; k < cases; ++k) {
        SolvedCase& s = solved[static_cast<std::size_t>(k)];
        PlateSums sums;
        const int status = CalculateExecute(ModelKind::Rack, model.CaseAt(k), model.Supports, model.Section,
                                            k, solver, sums);
        if (status == kRunNoLoads) continue;  // its box was shown; adds nothing
        if (status != kRunSolved) return kRackRsuCaseFailed;
        ResultCurves curves;
        GetResult(solver, positions, model.Section, curves);
        s.Rows = std::move(curves.Values);
        if (!RowsAreFinite(s.Rows)) return kRackRsuNotFinite;
        s.Solved = true;
        if (!anySolved) reactions.assign(solver.Reactions().begin(), solver.Reactions().end());
        anySolved = true;
    }
    if (!anySolved) return kRackRsuNoResults;

    RackRsu rsu;
    rsu.Regions = model.RegionCount;
    rsu.MassAtRun = model.Section.MassPerMetre;
    rsu.InertiaAtRun = model.Section.I;
    for (int r = 0; r < model.RegionCount; ++r) rsu.Envelope[static_cast<std::size_t>(r)] = StartCriteria();
    const std::size_t regions = static_cast<std::size_t>(model.RegionCount);
    // The extreme of each criterion of each region over the combinations,
    // the same whatever their order (envelope_extreme.h); the extremes of
    // one combination.
    std::vector<std::array<EnvelopeCandidate, kRackCriteria>> kept(regions);
    std::vector<RackCriteria> slots(regions);
    std::vector<RackCriteria> parts(regions);
    std::vector<std::array<double, kRackCriteria>> exact(regions);
    std::vector<std::array<bool, kRackCriteria>> taken(regions);
    std::vector<double> sigmaMax(regions);
    std::vector<double> sigmaMin(regions);

    // The first self-weight case at its design value (γf; each combination
    // takes its own ψ of it below).
    const int selfWeight = model.SelfWeightCase();
    std::vector<ResultRow> selfRows(points, ResultRow{});
    if (selfWeight >= 0 && solved[static_cast<std::size_t>(selfWeight)].Solved) {
        const SolvedCase& s = solved[static_cast<std::size_t>(selfWeight)];
        const double gammaF = model.Cases[static_cast<std::size_t>(selfWeight)].GammaF;
        for (std::size_t i = 0; i < points; ++i) {
            for (int k = 0; k < kResultColumns; ++k)
                selfRows[i][k] = static_cast<float>(s.Rows[i][k] * gammaF);
            rsu.SelfWeightDeflection =
                std::max(rsu.SelfWeightDeflection, std::fabs(double{s.Rows[i][kResultDeflection]}));
        }
    }
    MomentsAtSections(selfRows, positions, partner, model.Supports, model.L, model.Section);

    // Spans between the supports, the rack's ends counted as supports.
    std::vector<double> bounds;
    for (const ReactionRecord& r : reactions) bounds.push_back(r.X);
    bounds.push_back(0);
    bounds.push_back(model.L * 1000);
    std::sort(bounds.begin(), bounds.end());
    for (std::size_t i = 1; i < bounds.size(); ++i)
        rsu.LongestSpan = std::max(rsu.LongestSpan, bounds[i] - bounds[i - 1]);

    // The combination's design values summed case by case in doubles and
    // held in 4-byte floats, each rounded once (the same floats whatever the
    // order of the cases), its deflections at the normative loads
    // (ψ·reduction, no γf) in doubles.
    std::vector<ResultRow> combined(points);
    std::vector<std::array<double, kResultColumns>> sum(points);
    std::vector<double> deflection(points);
    for (int c = 0; c < table.Count; ++c) {
        std::fill(sum.begin(), sum.end(), std::array<double, kResultColumns>{});
        std::fill(deflection.begin(), deflection.end(), 0.0);
        // The self-weight case's share of this combination: its parts are
        // what it adds to the combination's forces, none where the
        // combination leaves it out (the check scales them with the mass of
        // each section).
        const double selfPsi = selfWeight >= 0 ? table.At(c, selfWeight, cases) : 0.0;
        for (int k = 0; k < cases; ++k) {
            const SolvedCase& s = solved[static_cast<std::size_t>(k)];
            const double psi = table.At(c, k, cases);
            if (!s.Solved || psi == 0) continue;  // adds nothing
            const LoadCase& lc = model.Cases[static_cast<std::size_t>(k)];
            for (std::size_t i = 0; i < points; ++i) {
                for (int col = 0; col < kResultColumns; ++col)
                    sum[i][col] += s.Rows[i][col] * lc.GammaF * psi;
                deflection[i] += s.Rows[i][kResultDeflection] * psi * lc.Reduction;
            }
        }
        for (std::size_t i = 0; i < points; ++i)
            for (int col = 0; col < kResultColumns; ++col) combined[i][col] = static_cast<float>(sum[i][col]);
        MomentsAtSections(combined, positions, partner, model.Supports, model.L, model.Section);
        // A sum of finite parts may still overflow: a NaN or an infinity
        // would slip past the comparisons below.
        if (!RowsAreFinite(combined) ||
            !std::all_of(deflection.begin(), deflection.end(), [](double v) { return std::isfinite(v); }))
            return kRackRsuNotFinite;
        for (double v : deflection) rsu.MaxDeflection = std::max(rsu.MaxDeflection, std::fabs(v));

        // Criteria of each point's region in this combination: each keeps
        // the point of its extreme, unrounded, the first of equal ones. (A
        // point strictly beyond the kept value once rounded replaced it: the
        // row of the most compressed foot of a rack crept up to the points
        // whose N lay within the rounding of 10 N, 0.6 or 6 mm up, with their
        // moment, as the own weight's rounding had it.)
        std::fill(slots.begin(), slots.end(), StartCriteria());
        std::fill(parts.begin(), parts.end(), RackCriteria{});
        std::fill(taken.begin(), taken.end(), std::array<bool, kRackCriteria>{});
        std::fill(sigmaMax.begin(), sigmaMax.end(), -kCriterionStart);
        std::fill(sigmaMin.begin(), sigmaMin.end(), kCriterionStart);
        for (std::size_t i = 0; i < points; ++i) {
            const int r = regionOf[i];
            if (r < 0) continue;  // the one point above the last top
            const std::size_t ri = static_cast<std::size_t>(r);
            RackCriteria& slot = slots[ri];
            const ResultRow& v = combined[i];
            const ResultRow& sw = selfRows[i];
            // At a support or a point load a row takes the shear of the side
            // of its region where it is larger, with the sign of the diagram
            // there, as the beam's rows do.
            const std::size_t qi = ShearSide(combined, partner, i);
            // `value`: the unrounded tested value, oriented so that larger is further.
            auto take = [&](int criterion, double value) {
                const std::size_t k = static_cast<std::size_t>(criterion);
                slot[k] = {R10(v[kResultN]),
                           R10(combined[qi][kResultQ]),
                           R10(v[kResultMy]),
                           0,
                           0,
                           SectionPosition(positions, partner, i)};
                exact[ri][k] = value;
                taken[ri][k] = true;
                if (selfWeight < 0) return;
                parts[ri][k] = {R1(selfPsi * sw[kResultN]),
                                R1(selfPsi * selfRows[qi][kResultQ]),
                                R1(selfPsi * sw[kResultMy]),
                                0,
                                0,
                                0};
            };
            // Whether `value` (oriented) lies beyond the criterion's kept one.
            auto beyond = [&](int criterion, double value) {
                const std::size_t k = static_cast<std::size_t>(criterion);
                return !taken[ri][k] || value > exact[ri][k];
            };
            const double shear = std::fabs(combined[qi][kResultQ]);
            if (beyond(kRackNmax, v[kResultN])) take(kRackNmax, v[kResultN]);
            if (beyond(kRackNmin, -v[kResultN])) take(kRackNmin, -v[kResultN]);
            if (shear > 0 && beyond(kRackMaxShear, shear)) take(kRackMaxShear, shear);
            if (beyond(kRackMmax, v[kResultMy])) take(kRackMmax, v[kResultMy]);
            if (beyond(kRackMmin, -v[kResultMy])) take(kRackMmin, -v[kResultMy]);
            for (int col : {kResultSigma1, kResultSigma2}) {
                if (sigmaMax[ri] < v[col]) {
                    sigmaMax[ri] = v[col];
                    take(kRackSigmaMax, sigmaMax[ri]);
                }
                if (sigmaMin[ri] > v[col]) {
                    sigmaMin[ri] = v[col];
                    take(kRackSigmaMin, -sigmaMin[ri]);
                }
            }
        }

        // This combination's extremes against those of the others: the
        // rounded value of a criterion, oriented so that larger is further;
        // of a stress the unrounded one.
        for (std::size_t ri = 0; ri < regions; ++ri) {
            const RackCriteria& slot = slots[ri];
            const std::array<std::pair<double, ExtremeOf>, kRackCriteria> tested = {{
                {slot[kRackNmax].N, ExtremeOf::N},
                {-slot[kRackNmin].N, ExtremeOf::N},
                {std::fabs(slot[kRackMaxShear].Qz), ExtremeOf::Qz},
                {slot[kRackMmax].My, ExtremeOf::My},
                {-slot[kRackMmin].My, ExtremeOf::My},
                {exact[ri][kRackSigmaMax], ExtremeOf::Stress},
                {exact[ri][kRackSigmaMin], ExtremeOf::Stress},
            }};
            for (std::size_t k = 0; k < static_cast<std::size_t>(kRackCriteria); ++k) {
                const EnvelopeCandidate candidate{taken[ri][k], slot[k], parts[ri][k], tested[k].first,
                                                  exact[ri][k]};
                if (ReplacesKept(candidate, kept[ri][k], tested[k].second)) kept[ri][k] = candidate;
            }
        }
    }
    for (std::size_t ri = 0; ri < regions; ++ri) {
        for (std::size_t k = 0; k < static_cast<std::size_t>(kRackCriteria); ++k) {
            if (!kept[ri][k].Set) continue;
            rsu.Envelope[ri][k] = kept[ri][k].Row;
            rsu.SelfWeightParts[ri][k] = kept[ri][k].SelfWeight;
        }
    }
    if (!RsuIsFinite(rsu)) return kRackRsuNotFinite;
    out = rsu;
    return kRackRsuCreated;
}

RackRsuMessage RackRsuRefusalMessage(const LoadModel& model, int outcome) {
    constexpr int kError = platform::kMbOk | platform::kMbIconError;
    switch (outcome) {
        case kRackRsuNoBracing:
            return {"Не заданы раскрепления, РСУ не создаются", kError};
        case kRackRsuNoCombinations:
            return {"Не заданы сочетания загружений, РСУ не создаются",
                    platform::kMbOk | platform::kMbIconWarning};
        case kRackRsuNoSupports:
            return {"На стойке не заданы опоры", kError};
        case kRackRsuPointsAbove:
            return {"RackLoadFrame::BitBtn_CreateRSUClick:Программная ошибка", kError};
        case kRackRsuNotFinite:
            return {kTextResultsNotFinite, kError};
        case kRackRsuBadRegions:
            return {"Не заданы участки стойки, РСУ не создаются", kError};
        case kRackRsuEmptyRegion: {
            std::vector<int> regions;
            int empty = -1;
            const std::vector<float> positions = RunPositions(model);
            AssignRackRegions(model, positions, regions, empty);
            return {"На участке стойки " + std::to_string(empty + 1) +
                        " нет ни одной точки результатов расчета, РСУ не создаются",
                    kError};
        }
        default:
            return {};
    }
}

}  // namespace loads
