#pragma once
// Which point of which combination a criterion of an envelope keeps, the
// same whatever order the combinations (and the load cases) are listed in.
//
// Each combination is scanned on its own, in ascending position: a
// criterion keeps the point of its extreme, unrounded, the first of equal
// ones, and rounds the row it writes there. The extremes of the
// combinations are then compared: the one beyond the others' rounded value
// wins; where several round to the same value (the unrounded value of a
// stress or a reaction: exactly the same), they tie, and the less
// favourable reading of the member is kept:
//  1. the larger |N|, then the larger |My|, then the larger |Qz| of the
//     rounded row (the criterion's own force is the tie itself): an axial
//     force adds N/A to every stress and decides the kind of the row
//     (bent, compressed-bent, tension-bent), the moment is the governing
//     term of the normal stresses, the shear enters the shear and the
//     reduced stresses (п. 8.2.1, formulas (42) and (44) of
//     СП 16.13330.2017);
//  2. the value further beyond, unrounded;
//  3. the smaller position (the member's start first, as within one
//     combination);
//  4. of rows alike in all but the signs of their forces, the compressive N
//     (the stability of the member), then the smaller My, then the smaller
//     Qz: a fixed order, so that one of them is kept whatever the order;
//  5. of rows alike in every force, the smaller self-weight part (|N|, |My|,
//     |Qz|, then by sign): the check scales the part with the mass of the
//     section it tries, and the smaller part takes less load off a lighter
//     section;
//  6. rows alike in everything the envelope keeps: the one kept stays (the
//     result is the same either way).
// Where one combination's extreme is beyond the others' rounded value, the
// criterion keeps the same point as a scan over all the combinations in
// turn would.
#include <cmath>

#include "loads/model/beam_envelope.h"

namespace loads {

// The force whose extreme a criterion seeks.
enum class ExtremeOf { N, Qz, My, Stress, Reaction };

// The extreme of one criterion in one combination.
struct EnvelopeCandidate {
    bool Set = false;
    RsuEntry Row;         // the forces the criterion keeps (rounded) and x
    RsuEntry SelfWeight;  // their self-weight part
    // The tested value oriented so that larger is further: the rounded
    // value the scan compares with (the unrounded one of a stress and a
    // reaction), and the unrounded value.
    double Rounded = 0;
    double Exact = 0;
};

// Whether the extreme `c` of one combination replaces `kept` (of the others).
inline bool ReplacesKept(const EnvelopeCandidate& c, const EnvelopeCandidate& kept, ExtremeOf of) {
    if (!c.Set) return false;
    if (!kept.Set) return true;
    if (c.Rounded != kept.Rounded) return c.Rounded > kept.Rounded;
    // 1. The other forces of the row, the larger magnitude.
    const RsuEntry& a = c.Row;
    const RsuEntry& b = kept.Row;
    const bool tiedN = of == ExtremeOf::N;
    const bool tiedMy = of == ExtremeOf::My;
    const bool tiedQz = of == ExtremeOf::Qz || of == ExtremeOf::Reaction;
    if (!tiedN && std::fabs(a.N) != std::fabs(b.N)) return std::fabs(a.N) > std::fabs(b.N);
    if (!tiedMy && std::fabs(a.My) != std::fabs(b.My)) return std::fabs(a.My) > std::fabs(b.My);
    if (!tiedQz && std::fabs(a.Qz) != std::fabs(b.Qz)) return std::fabs(a.Qz) > std::fabs(b.Qz);
    // 2. The unrounded value.
    if (c.Exact != kept.Exact) return c.Exact > kept.Exact;
    // 3. The position.
    if (a.x != b.x) return a.x < b.x;
    // 4. The signs of the row's forces.
    if (a.N != b.N) return a.N < b.N;
    if (a.My != b.My) return a.My < b.My;
    if (a.Qz != b.Qz) return a.Qz < b.Qz;
    // 5. The self-weight part, the smaller.
    const RsuEntry& s = c.SelfWeight;
    const RsuEntry& k = kept.SelfWeight;
    if (std::fabs(s.N) != std::fabs(k.N)) return std::fabs(s.N) < std::fabs(k.N);
    if (std::fabs(s.My) != std::fabs(k.My)) return std::fabs(s.My) < std::fabs(k.My);
    if (std::fabs(s.Qz) != std::fabs(k.Qz)) return std::fabs(s.Qz) < std::fabs(k.Qz);
    if (s.N != k.N) return s.N < k.N;
    if (s.My != k.My) return s.My < k.My;
    return s.Qz < k.Qz;
}

}  // namespace loads
