#include "checks/executors/tube_executor.h"

#include "checks/check_status.h"

namespace checks {

int CheckExecuteTube(ConditionRecord& /*record*/, CheckInput& input, std::int32_t& /*code*/,
                     ExecutorResults& results, ExecutorElements& elements) {
    results.fill(0.0);
    MarkResultsNotComputed(input, results, elements);
    return kStatusNotVerified;
}

}  // namespace checks
