#pragma once
// The design-force envelope of the beam model: every load case solved once,
// the cases combined with γf·ψ in each combination, and for eight criteria
// the forces at the point where the criterion is extreme, with the part of
// those forces that the self-weight case contributes. Beside the criteria the
// values the member checks need: the largest deflection, the longest span,
// the self-weight deflection, the ratio of support to span moments, the
// plate-load maxima of composed sections, and the section's mass and second
// moment at the time of the run.
#include <array>
#include <cstddef>
#include <vector>

#include "loads/model/load_model.h"
#include "loads/model/own_weight_lines.h"

namespace loads {

// One criterion: N (N), Qz (N), My (N*m), Qy and Mz (always 0, the model is
// plane) and the position x (mm).
struct RsuEntry {
    double N = 0;
    double Qz = 0;
    double My = 0;
    double Qy = 0;
    double Mz = 0;
    double x = 0;
};
static_assert(sizeof(RsuEntry) == 48);

// Slots of the criteria.
enum RsuSlot : int {
    kRsuMaxShear = 0,     // |Q| largest
    kRsuMaxReaction = 1,  // |Rv| of a support largest
    kRsuMmax = 2,
    kRsuMmin = 3,
    kRsuSigmaMax = 4,  // stress at the upper, then the lower extreme point
    kRsuSigmaMin = 5,
    kRsuNmax = 6,
    kRsuNmin = 7,
};
inline constexpr int kRsuSlots = 8;

struct RsuEnvelope {
    std::array<RsuEntry, kRsuSlots> Criteria{};
    // The self-weight case's design part of each criterion's N, Qz, My; x 0.
    std::array<RsuEntry, kRsuSlots> SelfWeightParts{};
    double MaxDeflection = 0;         // mm, Σ ψ·reduction·v
    double LongestSpan = 0;           // mm
    double SelfWeightDeflection = 0;  // mm, normative
    // The deflection judged against its limit (СП 20.13330 table Д.1): that
    // of the segment whose largest f/f_u is the largest of all, a span
    // between two supports judged by its length, an end beyond the outer
    // support (an overhang; the whole beam on a single clamped support) by
    // twice its length. The segment's largest deflection (mm, Σ ψ·reduction·v),
    // the length its limit is taken for (mm) and its self-weight deflection
    // (mm, normative).
    double GoverningDeflection = 0;
    double DeflectionLimitLength = 0;
    double GoverningSelfWeightDeflection = 0;
    // Each segment's largest deflection for a section of another own
    // weight, in the order of the segments along the beam: the lines of
    // every combination's deflection with its own self-weight part
    // (own_weight_lines.h). The project file keeps only the governing
    // deflection above; the check takes these with the model's diagrams.
    std::vector<DeflectionSpan> Deflections;
    double SupportMomentRatio = 0;
    double MaxPlateMomentSum = 0;
    double MaxPlateLoadSum = 0;
    double MaxLowerFlangeLoadSum = 0;
    double MassAtCreation = 0;     // kg/m
    double InertiaAtCreation = 0;  // mm4
};

// Outcomes of CreateBeamEnvelope. Every refusal has shown its box (a failing
// case the box of its analysis) and left the envelope as it was.
inline constexpr int kEnvelopeCreated = 0;
inline constexpr int kEnvelopeNoBracing = 1;       // the frame then shows its bracing page
inline constexpr int kEnvelopeNoCombinations = 2;  // the frame then runs its analysis command
inline constexpr int kEnvelopeNoSupports = 3;      // the frame then shows its supports page
inline constexpr int kEnvelopeNoResults = 4;       // no result point, or no case with loads
inline constexpr int kEnvelopeCaseFailed = 5;      // a case could not be solved
inline constexpr int kEnvelopeNotFinite = 6;       // a result is no number (loads too large)

// Builds the envelope of the beam model over its combinations. Every case is
// solved once from the store and sampled at the result points of the
// current case (the frame's analysis command makes case 1 current first); a
// case without loads counts as zero. The model's working set is not used
// unless the current case is not stored yet. The criteria are the same
// whatever the order of the combinations and of the cases: of extremes that
// tie at the rounding of the rows the less favourable is kept
// (envelope_extreme.h).
int CreateBeamEnvelope(const LoadModel& model, RsuEnvelope& envelope);

}  // namespace loads
