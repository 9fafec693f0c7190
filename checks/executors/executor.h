#pragma once
// The common signature of the executors: one run per element kind, with the
// record and the input of the run, a result code, one utilisation factor per
// check position of the kind's list and the 0-based element where it occurs.
//
// Status of an executor: 0 when the run went through (the factors are in the
// results); kStatusNotVerified when the checks of the kind are not part of
// the program yet (the factors stay -1); kStatusInputFault when a fault of
// the input ended the run after its box (the driver returns it as it stands,
// so that the command stops); any other value when the run ended early (a
// steel lookup, a refused section or a guard about the section), which the
// driver takes as an aborted run.
#include <array>
#include <cstdint>

#include "checks/check_records.h"

namespace checks {

using ExecutorResults = std::array<double, kMaxResults>;
using ExecutorElements = std::array<std::int32_t, kMaxResults>;

// The result code an executor leaves at the end of a run.
inline constexpr std::int32_t kExecutorDoneCode = 100;

// The number of list positions a run fills: the kind's check count, held
// within the result array and the list capacity.
int ResultCount(const CheckInput& input);

// Results and elements of positions 0..count-1 := -1 (not computed).
void MarkResultsNotComputed(const CheckInput& input, ExecutorResults& results, ExecutorElements& elements);

}  // namespace checks
