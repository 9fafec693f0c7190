#include "checks/executors/executor.h"

#include <algorithm>
#include <cmath>

namespace checks {

int ResultCount(const CheckInput& input) {
    return std::clamp(input.check_count, 0, kMaxChecksPerKind);
}

void MarkResultsNotComputed(const CheckInput& input, ExecutorResults& results, ExecutorElements& elements) {
    const int count = ResultCount(input);
    for (int k = 0; k < count; ++k) {
        results[static_cast<std::size_t>(k)] = -1.0;
        elements[static_cast<std::size_t>(k)] = -1;
    }
}

int GoverningRowOfFactors(const ExecutorResults& results,
                          const std::array<std::int32_t, kMaxChecksPerKind>& rows,
                          const RowsRecorded& recorded, int count, int fallback) {
    int governing = -1;
    double largest = 0;
    for (int k = 0; k < std::min(count, kMaxChecksPerKind); ++k) {
        const std::size_t ki = static_cast<std::size_t>(k);
        const double u = results[ki];
        if (!recorded[ki] || rows[ki] < 0 || !std::isfinite(u) || u < 0) continue;
        if (governing < 0 || u > largest || (u == largest && rows[ki] < governing)) {
            largest = u;
            governing = rows[ki];
        }
    }
    return governing >= 0 ? governing : fallback;
}

}  // namespace checks
