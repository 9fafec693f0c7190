#include "checks/executors/compressed_bent_i.h"

#include "checks/check_status.h"

namespace checks {

int CheckCompressedBentI(ConditionRecord& /*record*/, CheckInput& input, const ISectionFrame& /*frame*/,
                         ExecutorResults& results, ExecutorElements& elements) {
    MarkResultsNotComputed(input, results, elements);
    return kStatusNotVerified;
}

}  // namespace checks
