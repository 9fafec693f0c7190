/*
 * Samples a beam solver's internal forces at result points along a member and keeps per-column
 * extremes of the rows it builds. ResultPositions builds the sorted point list, and
 * EnvelopePositions widens it with every case's point loads and the member ends. JumpPartners
 * pairs the two points written at each support and point load, so that MomentsAtSections can move
 * the second point's moment back to the section at the jump. GetResult reads one solved case.
 * Superpose solves the cases one after another in the shared solver and sums their γf·ψ-weighted
 * rows before FindExtremes.
 */
#include "loads/model/result_curves.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sectiondata/common/numeric.h"

namespace loads {

namespace {

// Starting extremes; any value of smaller magnitude replaces them on the first update.
constexpr float kExtremeStart = 1e20f;

// One row of the curves at x (mm): N; Q; M in N*m; v; the stresses
// σ0 = N/A, σ1 = N/A - M·y0/I at the upper point and σ2 = N/A + M·(h - y0)/I
// at the lower point. A section without area or inertia gives no stress of
// that kind.
ResultRow RowAt(const TMultiSupportBeam& solver, double x, const SectionValues& s) {
    // The solver's moment is 1000 times the row's N·m, so it is used unscaled in the stresses and
    // divided by 1000 only for the My column.
    const BarValues v = solver.GetValuesAt(x);
    const double sigmaN = s.A > 0 ? v.N / s.A : 0.0;
    const double upper = s.I > 0 ? v.M * s.Y0 / s.I : 0.0;
    const double lower = s.I > 0 ? v.M * (s.H - s.Y0) / s.I : 0.0;
    return {static_cast<float>(v.N),           static_cast<float>(v.Q),    static_cast<float>(v.M / 1000),
            static_cast<float>(v.V),           static_cast<float>(sigmaN), static_cast<float>(sigmaN - upper),
            static_cast<float>(sigmaN + lower)};
}

void ResetExtremes(ResultCurves& c) {
    c.Max.fill(-kExtremeStart);
    c.Min.fill(kExtremeStart);
    c.MaxAt.fill(0);
    c.MinAt.fill(0);
}

// Both comparisons are strict, so of equal values the first position seen stays as MaxAt or MinAt.
void UpdateExtreme(ResultCurves& c, int column, float value, float x) {
    if (value > c.Max[column]) {
        c.Max[column] = value;
        c.MaxAt[column] = x;
    }
    if (value < c.Min[column]) {
        c.Min[column] = value;
        c.MinAt[column] = x;
    }
}

}  // namespace

// Example: a region from 0 of 3 m with 1000 points gives 0, 3, …, 2997 mm, so its end is not among
// them. A support at 1.5 m on a 3 m member adds 1500 and 1500.3 mm. With pointsPerRegion below 1
// no regular points are made.
std::vector<float> ResultPositions(const CaseLoads& loads, std::span<const SupportRecord> supports,
                                   double length, int pointsPerRegion) {
    const double L = length * 1000;
    std::vector<float> all;
    for (const LinearRange& r : loads.Regions) {
        if (pointsPerRegion < 1) break;
        const float step = static_cast<float>(r.Length * 1000 / pointsPerRegion);
        const float start = static_cast<float>(r.Start * 1000);
        for (int c = 0; c < pointsPerRegion; ++c) all.push_back(start + static_cast<float>(c) * step);
    }
    // Each point load and support twice, so that the curve shows the jump there.
    for (const PointLoad& p : loads.PointLoads) {
        all.push_back(static_cast<float>(p.X * 1000));
        all.push_back(static_cast<float>(p.X * 1000 + L / 10000));
    }
    for (const SupportRecord& s : supports) {
        all.push_back(static_cast<float>(s.X * 1000));
        all.push_back(static_cast<float>(s.X * 1000 + L / 10000));
    }
    std::sort(all.begin(), all.end());
    std::vector<float> kept;
    const float end = static_cast<float>(L);
    for (float x : all) {
        if (!kept.empty()) {
            // The list is sorted, so once one point passes L every later one does too. The first
            // point is kept even if it lies beyond L.
            if (x > end) break;
            if (x == kept.back()) continue;
        }
        kept.push_back(x);
    }
    return kept;
}

std::vector<float> EnvelopePositions(const CaseLoads& shown, std::span<const CaseLoads> cases,
                                     std::span<const SupportRecord> supports, double length,
                                     int pointsPerRegion) {
    CaseLoads all;
    all.Regions = shown.Regions;
    all.PointLoads = shown.PointLoads;
    for (const CaseLoads& c : cases)
        all.PointLoads.insert(all.PointLoads.end(), c.PointLoads.begin(), c.PointLoads.end());
    std::vector<float> positions = ResultPositions(all, supports, length, pointsPerRegion);
    // The regular points of a region stop one step short of its end: the
    // member's ends are added (a free end carries the moment of its load).
    const float start = 0.0f;
    const float end = static_cast<float>(length * 1000);
    // The end is appended only if it is beyond the last point, so a list that already holds it
    // gains nothing.
    if (positions.empty() || positions.front() > start) positions.insert(positions.begin(), start);
    if (end > start && positions.back() < end) positions.push_back(end);
    return positions;
}

std::vector<std::size_t> JumpPartners(std::span<const float> positions, const CaseLoads& shown,
                                      std::span<const CaseLoads> cases,
                                      std::span<const SupportRecord> supports, double length) {
    const double L = length * 1000;
    std::vector<double> sites;
    for (const PointLoad& p : shown.PointLoads) sites.push_back(p.X * 1000);
    for (const CaseLoads& c : cases)
        for (const PointLoad& p : c.PointLoads) sites.push_back(p.X * 1000);
    for (const SupportRecord& s : supports) sites.push_back(s.X * 1000);
    // The index of a position exactly as ResultPositions wrote it.
    const auto find = [&](float x) {
        const auto it = std::lower_bound(positions.begin(), positions.end(), x);
        return it != positions.end() && *it == x ? static_cast<std::size_t>(it - positions.begin())
                                                 : kNoPartner;
    };
    std::vector<std::size_t> partner(positions.size(), kNoPartner);
    for (double x : sites) {
        const std::size_t a = find(static_cast<float>(x));
        const std::size_t b = find(static_cast<float>(x + L / 10000));
        // Two sites at the same x write the same pair again.
        if (a == kNoPartner || b == kNoPartner || a == b) continue;
        partner[a] = b;
        partner[b] = a;
    }
    return partner;
}

namespace {

// A moment of a row set with the stresses it gives (as RowAt makes them).
void SetMoment(ResultRow& row, double moment, const SectionValues& s) {
    row[kResultMy] = static_cast<float>(moment);
    if (!(s.I > 0)) return;
    const double sigmaN = row[kResultSigma0];
    row[kResultSigma1] = static_cast<float>(sigmaN - moment * 1000 * s.Y0 / s.I);
    row[kResultSigma2] = static_cast<float>(sigmaN + moment * 1000 * (s.H - s.Y0) / s.I);
}

// A moment within the rows' rounding to tens of N·m.
constexpr double kRowMomentRounding = 10;  // N*m

}  // namespace

// Only the later point of a pair is changed: its moment drops by Q·offset. Example: Q = 11000 N
// and an offset of 0.6 mm (0.0006 m) give 11000·0.0006 = 6.6 N·m subtracted. The end pass then
// zeroes near-zero moments at ends with no rotational restraint.
void MomentsAtSections(std::span<ResultRow> rows, std::span<const float> positions,
                       std::span<const std::size_t> partner, std::span<const SupportRecord> supports,
                       double length, const SectionValues& section) {
    const std::size_t n = std::min({rows.size(), positions.size(), partner.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = partner[i];
        if (j >= n || !(positions[i] > positions[j])) continue;
        const double offset = (double{positions[i]} - double{positions[j]}) / 1000;  // m
        SetMoment(rows[i], double{rows[i][kResultMy]} - double{rows[i][kResultQ]} * offset, section);
    }
    const double L = length * 1000;
    for (const double end : {0.0, L}) {
        const bool holdsRotation = std::any_of(supports.begin(), supports.end(), [&](const SupportRecord& s) {
            return s.RY != 0 && std::fabs(s.X * 1000 - end) <= 1e-3;
        });
        if (holdsRotation) continue;
        for (std::size_t i = 0; i < n; ++i) {
            if (positions[i] != static_cast<float>(end)) continue;
            // The end and the second point of a support or a load there.
            const std::size_t past = partner[i] < n && positions[partner[i]] > positions[i] ? partner[i] : i;
            for (const std::size_t k : {i, past})
                if (std::fabs(rows[k][kResultMy]) < kRowMomentRounding) SetMoment(rows[k], 0, section);
        }
    }
}

// The rows are built in a local object and moved out at the end, so `out` changes only once the
// whole result is made.
void GetResult(const TMultiSupportBeam& solver, std::span<const float> positions,
               const SectionValues& section, ResultCurves& out) {
    ResultCurves c;
    c.Positions.assign(positions.begin(), positions.end());
    c.Values.reserve(positions.size());
    ResetExtremes(c);
    for (float x : positions) {
        c.Values.push_back(RowAt(solver, x, section));
        for (int column : {kResultN, kResultSigma0, kResultSigma1, kResultSigma2})
            UpdateExtreme(c, column, c.Values.back()[column], x);
    }
    // Q, My and v take their extremes and positions from the solver's own member extremes rather
    // than from the sampled rows; the scale of 1000 brings M to N·m as in the rows.
    auto fromSolver = [&](int column, BarQuantity q, double scale) {
        c.Max[column] = static_cast<float>(solver.Max(q).Value / scale);
        c.MaxAt[column] = static_cast<float>(solver.Max(q).X);
        c.Min[column] = static_cast<float>(solver.Min(q).Value / scale);
        c.MinAt[column] = static_cast<float>(solver.Min(q).X);
    };
    fromSolver(kResultQ, BarQuantity::Q, 1);
    fromSolver(kResultMy, BarQuantity::M, 1000);
    fromSolver(kResultDeflection, BarQuantity::V, 1);
    RoundExtremes(c);
    out = std::move(c);
}

// Unlike GetResult, all seven columns come from the stored rows, so the extremes of a summed
// combination are taken only at the sampled points.
void FindExtremes(ResultCurves& curves) {
    ResetExtremes(curves);
    for (std::size_t i = 0; i < curves.Values.size(); ++i)
        for (int column = 0; column < kResultColumns; ++column)
            UpdateExtreme(curves, column, curves.Values[i][column], curves.Positions[i]);
    RoundExtremes(curves);
}

void RoundExtremes(ResultCurves& curves) {
    // The digits per column: 0 for N, Q and My, 2 for the deflection and 1 for each stress.
    static constexpr std::array<int, kResultColumns> kDigits{0, 0, 0, 2, 1, 1, 1};
    for (int column = 0; column < kResultColumns; ++column) {
        curves.Max[column] = static_cast<float>(common::RoundTo(curves.Max[column], kDigits[column]));
        curves.Min[column] = static_cast<float>(common::RoundTo(curves.Min[column], kDigits[column]));
    }
}

// The solver is shared: each CalculateExecute replaces its solution, so a case's rows are sampled
// before the next case is solved. Any status other than kRunSolved or kRunNoLoads returns before
// `out` is touched.
int Superpose(ModelKind kind, std::span<const CaseLoads> cases, std::span<const double> gammaF,
              std::span<const double> psi, std::span<const SupportRecord> supports,
              const SectionValues& section, std::span<const float> positions, TMultiSupportBeam& solver,
              ResultCurves& out) {
    ResultCurves sum;
    sum.Positions.assign(positions.begin(), positions.end());
    sum.Values.assign(positions.size(), ResultRow{});
    for (std::size_t k = 0; k < cases.size(); ++k) {
        PlateSums plate;
        const int status =
            CalculateExecute(kind, cases[k], supports, section, static_cast<int>(k), solver, plate);
        if (status == kRunNoLoads) continue;  // shown its box; adds nothing
        if (status != kRunSolved) return status;
        // A case beyond the end of gammaF or psi gets a factor of 0 and adds nothing. Example: γf
        // 1.1 and ψ 0.9 give 0.99, so N = 1000 adds 990.
        const double factor = (k < gammaF.size() ? gammaF[k] : 0.0) * (k < psi.size() ? psi[k] : 0.0);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const ResultRow row = RowAt(solver, positions[i], section);
            for (int column = 0; column < kResultColumns; ++column)
                sum.Values[i][column] += static_cast<float>(row[column] * factor);
        }
    }
    FindExtremes(sum);
    out = std::move(sum);
    return kRunSolved;
}

}  // namespace loads
