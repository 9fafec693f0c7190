#pragma once
// The bounds of a flange's bracing step in the load models and the element
// table.
#include <cmath>

namespace loads {

// A bracing step of a flange (m) is 0 (none given) or lies between these:
// a brace every 10 mm already holds a flange as a continuous restraint
// does, so a shorter step is a slip of the hand (or a damaged file) that
// would only put a brace, and a node of the stability analysis, at every
// step; the longest is that of the element table's lengths.
inline constexpr double kLeastBracingStep = 0.01;
inline constexpr double kMostBracingStep = 1000;
// A flange is restrained at its member's ends at least: a step is no longer
// than the member (m), compared within the rounding of a length shown with
// 15 digits (a length typed as "20/3").
inline constexpr double kStepOverLengthTolerance = 1e-6;

// An effective length is at least a tenth of its element (the element
// table's rule lef ≥ L/10), and the beam model's bracing step in the plane
// XY becomes the beam's lef_XY. Both in mm, judged to a thousandth of a mm:
// a step typed as L/10 is taken whatever the binary fractions make of the
// two (4.03 m / 10 reads 403.00000000000006 mm, 0.403 m 403 mm).
inline constexpr double kTenthOfLengthTolerance = 1e-3;  // mm
inline bool BelowTenthOfLength(double lefMm, double lengthMm) {
    return lefMm < lengthMm / 10 - kTenthOfLengthTolerance;
}
// The least bracing step (m) of a member `length` m long: L/10 rounded up
// to the mm (within half the tolerance, so that the step shown is taken
// whatever the rounding of either), a step to type.
inline double LeastStepOfLength(double length) {
    return std::ceil(length * 100 - kTenthOfLengthTolerance / 2) / 1000;
}

}  // namespace loads
