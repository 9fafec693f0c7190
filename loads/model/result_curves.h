#pragma once
// The internal-force result curves of a load frame: N, Q, My, the deflection
// and the normal stresses at three points of the section, sampled along the
// member, with the extremes shown in the chart's title. A load case gives
// normative values; a combination Σ γf·ψ·(case values), the deflection
// included.
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "loads/model/analysis_run.h"
#include "loads/model/bar_solver.h"
#include "loads/model/load_records.h"

namespace loads {

// Columns of the result matrix.
enum ResultColumn : int {
    kResultN = 0,           // axial force, N (tension positive)
    kResultQ = 1,           // shear force, N
    kResultMy = 2,          // bending moment, N*m
    kResultDeflection = 3,  // v, mm
    kResultSigma0 = 4,      // stress at the centroid, MPa
    kResultSigma1 = 5,      // stress at the upper (rack: right) extreme point, MPa
    kResultSigma2 = 6,      // stress at the lower (rack: left) extreme point, MPa
};
inline constexpr int kResultColumns = 7;
using ResultRow = std::array<float, kResultColumns>;

// Whether every value of the rows is a number: results in floats overflow
// to infinity long before the solver's doubles do.
inline bool RowsAreFinite(const std::vector<ResultRow>& rows) {
    for (const ResultRow& row : rows)
        for (float v : row)
            if (!std::isfinite(v)) return false;
    return true;
}

// Result points per region of the analysis run.
inline constexpr int kResultPointsPerRegion = 1000;

struct ResultCurves {
    std::vector<float> Positions;   // mm, ascending
    std::vector<ResultRow> Values;  // one row per position
    ResultRow Max{};
    ResultRow Min{};
    ResultRow MaxAt{};  // mm
    ResultRow MinAt{};  // mm

    int Count() const { return static_cast<int>(Positions.size()); }
};

// The result points of a load case: pointsPerRegion points over each region,
// each point load and support at x and x + L/10000, sorted as floats, equal
// ones once, ended by the first one beyond L. length: the member's length, m.
std::vector<float> ResultPositions(const CaseLoads& loads, std::span<const SupportRecord> supports,
                                   double length, int pointsPerRegion);

// The result points of an envelope over several cases: those of the shown
// case (its regions, point loads and the supports, as ResultPositions), the
// point loads of every case in `cases` (at x and x + L/10000), and both ends
// of the member, so that no case's load position nor an end is missed.
std::vector<float> EnvelopePositions(const CaseLoads& shown, std::span<const CaseLoads> cases,
                                     std::span<const SupportRecord> supports, double length, int pointsPerRegion);

// The two sides of each support and point load among the envelope's result
// points (x and x + L/10000, as ResultPositions makes them): for a point at
// one side the index of the point at the other, for every other point
// kNoPartner. The internal forces of the two sides differ by the jump there:
// a moment over a support or under a load has the shear of both.
inline constexpr std::size_t kNoPartner = static_cast<std::size_t>(-1);
std::vector<std::size_t> JumpPartners(std::span<const float> positions, const CaseLoads& shown,
                                      std::span<const CaseLoads> cases,
                                      std::span<const SupportRecord> supports, double length);

// The moment of the section that each result point of an envelope stands
// for, in rows of curves at `positions` (mm) with their jump partners. The
// second point of a support or a point load (x + L/10000) gives the forces
// past the jump at x, but its own moment lies Q·L/10000 beyond that of the
// section x (dM/dx = Q): 11 kN over 0.6 mm above a rack's pinned foot is
// 6.6 N·m, a row of -0.01 kN·m once rounded to tens of N·m, and at one
// clamp 24.60 and 24.61 kN·m, two rows. Which of the two points a criterion
// keeps turns on the rounding of its own force (the self weight of another
// section moves it), so the rows of one member changed from road to road.
// The point's moment becomes that of the section past the jump (its stresses
// with it); and at an end of the member that holds no rotation (a pin, a
// roller, no support), whose moment is what a load applies there, a moment
// below the rows' rounding (10 N·m) is zero. length: the member's, m.
void MomentsAtSections(std::span<ResultRow> rows, std::span<const float> positions,
                       std::span<const std::size_t> partner, std::span<const SupportRecord> supports,
                       double length, const SectionValues& section);

// The position (mm) of the section result point i stands for: of the
// second point of a support or a point load, the first's (x, not x +
// L/10000), as its moment is that section's (MomentsAtSections).
inline double SectionPosition(std::span<const float> positions, std::span<const std::size_t> partner,
                              std::size_t i) {
    const std::size_t j = partner[i];
    return j < positions.size() && positions[j] < positions[i] ? positions[j] : positions[i];
}

// The point whose shear a design row at result point i takes, with the sign
// the diagram has there: at a support or a point load (two points, one each
// side of the jump) the side where |Q| is larger (the moment there acts
// with both shears, and the web is checked with the larger), of two sides
// alike the first; elsewhere i itself.
inline std::size_t ShearSide(std::span<const ResultRow> rows, std::span<const std::size_t> partner,
                             std::size_t i) {
    const std::size_t other = partner[i];
    if (other == kNoPartner) return i;
    const float here = std::fabs(rows[i][kResultQ]);
    const float there = std::fabs(rows[other][kResultQ]);
    return there > here || (there == here && other < i) ? other : i;
}

// Evaluates the curves of the solver's last solution at the positions: N
// and the stresses with their extremes from the points, the extremes of Q,
// My and v from the solver's member extremes; the extremes are rounded.
void GetResult(const TMultiSupportBeam& solver, std::span<const float> positions,
               const SectionValues& section, ResultCurves& out);

// The extremes of all seven columns over the points (starts ±1e20, a later
// point only when strictly beyond), then rounded.
void FindExtremes(ResultCurves& curves);
// Extremes rounded half up: N, Q, My to 0 decimals, v to 2, the stresses to 1.
void RoundExtremes(ResultCurves& curves);

// A combination: every case solved in turn (boxes as the run shows them) and
// Σ γf(k)·ψ(k)·values evaluated at one list of positions, in 4-byte floats,
// extremes afresh. A case without loads counts as zero; any other failure
// returns its status and leaves `out` as it was.
int Superpose(ModelKind kind, std::span<const CaseLoads> cases, std::span<const double> gammaF,
              std::span<const double> psi, std::span<const SupportRecord> supports,
              const SectionValues& section, std::span<const float> positions, TMultiSupportBeam& solver,
              ResultCurves& out);

}  // namespace loads
