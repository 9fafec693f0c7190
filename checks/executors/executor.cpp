#include "checks/executors/executor.h"

#include <algorithm>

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

}  // namespace checks
