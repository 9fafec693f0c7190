#pragma once
// The design-force envelope of the rack model, region by region: every load
// case solved once, the cases combined with γf·ψ in each combination, and
// for seven criteria of every region (storey) the forces at the point where
// the criterion is extreme, with the part of those forces that the
// self-weight case contributes. Beside them the largest deflection at the
// normative loads, the self-weight deflection, the longest span between
// supports and the section's mass and second moment at the time of the run.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"
#include "loads/model/result_curves.h"

namespace loads {

// Criteria of a region, in the order the take-over into elements reads them.
enum RackCriterion : int {
    kRackNmax = 0,
    kRackNmin = 1,
    kRackMaxShear = 2,  // |Q| largest
    kRackMmax = 3,
    kRackMmin = 4,
    kRackSigmaMax = 5,  // largest stress at either extreme point
    kRackSigmaMin = 6,
};
inline constexpr int kRackCriteria = 7;

using RackCriteria = std::array<RsuEntry, kRackCriteria>;

struct RackRsu {
    int Regions = 0;  // regions of the run; the entries beyond are not read
    // N and Qz (N), My (N*m) rounded to tens, x (mm) of the point.
    std::array<RackCriteria, kMaxRackRegions> Envelope{};
    // The first self-weight case × its γf at the same point, to units; x 0.
    std::array<RackCriteria, kMaxRackRegions> SelfWeightParts{};
    double MaxDeflection = 0;         // mm, Σ ψ·reduction·v
    double SelfWeightDeflection = 0;  // mm, normative
    double LongestSpan = 0;           // mm
    double MassAtRun = 0;             // kg/m
    double InertiaAtRun = 0;          // mm4
};

// Outcomes of CreateRackRsu. On every refusal `out` stays as it was.
inline constexpr int kRackRsuCreated = 0;
inline constexpr int kRackRsuNoBracing = 1;       // combinations set, regions not applied
inline constexpr int kRackRsuNoCombinations = 2;  // no combination set
inline constexpr int kRackRsuNoSupports = 3;
inline constexpr int kRackRsuNoResults = 4;    // no result point, or no case with loads
inline constexpr int kRackRsuCaseFailed = 5;   // a case could not be solved (its box shown)
inline constexpr int kRackRsuEmptyRegion = 6;  // a region holds no result point
inline constexpr int kRackRsuPointsAbove = 7;  // result points above the last region
inline constexpr int kRackRsuBadRegions = 8;   // region count outside 1 to 100
inline constexpr int kRackRsuNotFinite = 9;    // a result is no number (loads too large)

// Builds the envelope of a rack model over its combinations. The result
// points are those of case 1 (regular points, its point loads, the
// supports); every case is solved once from the store and sampled there. A
// case without loads counts as zero (its analysis shows its box). The
// criteria are the same whatever the order of the combinations and of the
// cases, their ties decided as the beam's (envelope_extreme.h).
int CreateRackRsu(const LoadModel& model, RackRsu& out);

// The text of the box the frame shows for a refusal of CreateRackRsu, with
// its icon flags; empty for the refusals whose box the analysis has shown.
struct RackRsuMessage {
    std::string Text;
    int Flags = 0;
};
RackRsuMessage RackRsuRefusalMessage(const LoadModel& model, int outcome);

// The region (from 0) of each result point, or -1 for the first point
// above the last region's top: a point belongs to the lowest region whose
// top it does not pass by more than 0.001 mm. Returns kRackRsuCreated, or
// kRackRsuEmptyRegion (emptyRegion names it), kRackRsuPointsAbove or
// kRackRsuBadRegions.
int AssignRackRegions(const LoadModel& model, std::span<const float> positions, std::vector<int>& regions,
                      int& emptyRegion);

}  // namespace loads
