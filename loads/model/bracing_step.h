#pragma once
// The bounds of a flange's bracing step in the load models and the element
// table.

namespace loads {

// A bracing step of a flange (m) is 0 (none given) or lies between these:
// a brace every 10 mm already holds a flange as a continuous restraint
// does, so a shorter step is a slip of the hand (or a damaged file) that
// would only put a brace, and a node of the stability analysis, at every
// step; the longest is that of the element table's lengths.
inline constexpr double kLeastBracingStep = 0.01;
inline constexpr double kMostBracingStep = 1000;

}  // namespace loads
