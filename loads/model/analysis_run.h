#pragma once
// The analysis run of one load case of the beam or rack model: the checks of
// the case's loads and supports, the copies the bar solver needs (sorted
// point loads and supports, the loads on the plates of composed sections,
// the rack's eccentric moments), the solution and its failure boxes.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "loads/model/bar_solver.h"
#include "loads/model/load_records.h"

namespace loads {

// Where a q load of the beam acts (an index into PlaceCodes).
enum PlaceCode : std::int32_t {
    kPlaceWholeSection = 0,  // "A"
    kPlaceUpperFlange = 1,   // "U"
    kPlaceLowerFlange = 2,   // "D"
    kPlaceBothPlates = 3,    // "LR"
    kPlaceLeftPlate = 4,     // "L"
    kPlaceRightPlate = 5,    // "R"
};

// The working loads of one load case. Beam: each q load has a place code and
// a distance b (mm) from the plate's edge. Rack: each n load and each point
// load has an eccentricity e (mm). A parallel array shorter than its loads
// counts as zeros.
struct CaseLoads {
    std::vector<LinearRange> Regions;  // one per case in the store; values EI, N*mm2
    std::vector<LinearRange> QLoads;   // kN/m
    std::vector<std::int32_t> PlaceCodes;
    std::vector<double> Distances;    // mm
    std::vector<LinearRange> NLoads;  // kN/m
    std::vector<PointLoad> PointLoads;
    std::vector<double> NEccentricities;      // mm
    std::vector<double> PointEccentricities;  // mm
};

// What the scheme redraw hands the load frames of the current section.
struct SectionValues {
    double H = 0;             // section height, mm
    double Y0 = 0;            // centroid from the upper extreme fibre, mm
    double I = 0;             // second moment of area, mm4
    double A = 0;             // area, mm2
    double EI = 0;            // I x 206000, N*mm2
    double EA = 0;            // A x 206000, N
    double MassPerMetre = 0;  // A x 7850e-6, kg/m
    double W = 0;             // width of the second flange or of the plate, mm
};

// Loads on the plates of a composed section, in the units of the input:
// kN/m, and kN/m x mm for the moment.
struct PlateSums {
    double PlateMomentSum = 0;
    double PlateLoadSum = 0;
    double LowerFlangeLoadSum = 0;
};

// Outcomes of CalculateExecute: 0 solved, the solver's statuses 1 to 4 and 7,
// and the refusals before the solver runs (5, 6 and 8).
inline constexpr int kRunSolved = 0;
inline constexpr int kRunNoLoads = 5;           // the case has no load of any kind
inline constexpr int kRunSupportsUnstable = 6;  // the supports leave rigid-body motion
inline constexpr int kRunPositionOutside = 8;   // a support or load outside the member

// The position of a record: its first double.
inline double PositionOf(const PointLoad& p) {
    return p.X;
}
inline double PositionOf(const SupportRecord& s) {
    return s.X;
}
inline double PositionOf(const LinearRange& r) {
    return r.Start;
}

// A stable sort of records by their position (the first double); the
// parallel array, when given, moves with them. 0, or 1 when the parallel
// array is shorter than the records.
template <class Record>
int SortRecords(std::span<Record> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return PositionOf(a) < PositionOf(b); });
    return 0;
}

template <class Record, class Parallel>
int SortRecordsWithParallel(std::span<Record> records, std::span<Parallel> parallel) {
    if (parallel.size() < records.size()) return 1;
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return PositionOf(records[a]) < PositionOf(records[b]);
    });
    std::vector<Record> r(records.begin(), records.end());
    std::vector<Parallel> p(parallel.begin(), parallel.begin() + static_cast<std::ptrdiff_t>(records.size()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        records[i] = r[order[i]];
        parallel[i] = p[order[i]];
    }
    return 0;
}

// Solves one load case (caseIndex 0-based, named in the boxes) with the
// solver. The caller's loads stay as they are. On a refusal or a failure the
// box is shown and `sums` is left unchanged; on success the solver holds the
// case's solution and `sums` the plate loads (beam; 0 for the rack). With
// `print` the member extremes, the values at five positions and the
// reactions are written to the message log.
int CalculateExecute(ModelKind kind, const CaseLoads& loads, std::span<const SupportRecord> supports,
                     const SectionValues& section, int caseIndex, TMultiSupportBeam& solver, PlateSums& sums,
                     bool print = false);

// The log lines of the print mode: the member extremes of v, θ, Q and M, and
// the values at one position (mm).
void printExtremum(const TMultiSupportBeam& solver);
void printResult(const TMultiSupportBeam& solver, double x);

}  // namespace loads
