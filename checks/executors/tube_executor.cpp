/*
 * Runs one tube check. PrepareTubeFrame fills a TubeFrame from the record's first section and its
 * steel, and a TubeRun built over that frame is passed to the routine for input.element_kind. A
 * nonzero status from preparation or from the kind's routine is returned unchanged. Only a run
 * that finishes without fault sets the done code and copies the input into the record.
 */
#include "checks/executors/tube_executor.h"

#include <string>

#include "checks/check_status.h"
#include "checks/executors/tube_frame.h"
#include "sectiondata/common/messages.h"

namespace checks {

int CheckExecuteTube(ConditionRecord& record, CheckInput& input, std::int32_t& code, ExecutorResults& results,
                     ExecutorElements& elements) {
    TubeFrame frame;
    int status = PrepareTubeFrame(record, input, frame, results, elements);
    if (status != 0) return status;

    TubeRun run(record, input, frame, results, elements);
    switch (input.element_kind) {
        case kCentrallyTensioned:
            status = CheckTensionTube(run);
            break;
        case kCentrallyCompressed:
            status = CheckCompressionTube(run);
            break;
        case kCompressedBent:
            status = CheckCompressedBentTube(run);
            break;
        case kBending:
            status = CheckBendingTube(run);
            break;
        case kTensionBent:
            status = CheckTensionBentTube(run);
            break;
        default:
            common::Show_program_error("CheckExecuteTube: неизвестный вид элемента " +
                                       std::to_string(input.element_kind));
            return kStatusAborted;
    }
    if (status != 0) return status;
    // A run that met a non-finite factor or slot value aborts here, even when the kind's routine
    // returned 0.
    if (run.Faulty()) return kStatusAborted;
    code = kExecutorDoneCode;
    record.input = input;
    return 0;
}

}  // namespace checks
