#include "checks/executors/bending.h"

#include "checks/check_status.h"

namespace checks {

int Bending_CV(ConditionRecord& /*record*/, CheckInput& input, std::int32_t& /*code*/,
               ExecutorResults& results, ExecutorElements& elements) {
    MarkResultsNotComputed(input, results, elements);
    return kStatusNotVerified;
}

}  // namespace checks
