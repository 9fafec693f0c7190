/*
 * Runs the checks of one element kind of an I-section member. The shared frame is prepared first,
 * the kind in input.element_kind then selects one check routine, and code is set to the done value
 * only when both the preparation and the check returned 0.
 */
#include "checks/executors/i_section_executor.h"

#include <string>

#include "checks/check_status.h"
#include "checks/executors/axial_checks_i.h"
#include "checks/executors/bending.h"
#include "checks/executors/compressed_bent_i.h"
#include "checks/executors/i_section_frame.h"
#include "checks/executors/tension_bent_i.h"
#include "sectiondata/common/messages.h"

namespace checks {

int Check_Execute(ConditionRecord& record, CheckInput& input, std::int32_t& code, ExecutorResults& results,
                  ExecutorElements& elements) {
    ISectionFrame frame;
    int status = PrepareISectionFrame(record, input, frame, results);
    // A failed preparation returns before any check and leaves code unchanged.
    if (status != 0) return status;

    switch (input.element_kind) {
        case kCentrallyTensioned:
            // The tension and compression checks return no status, so these kinds always reach the
            // done code.
            CheckTensionI(record, input, frame, results, elements);
            break;
        case kCentrallyCompressed:
            CheckCompressionI(record, input, frame, results, elements);
            break;
        case kCompressedBent:
            status = CheckCompressedBentI(record, input, frame, results, elements);
            break;
        case kBending:
            status = Bending_CV(record, input, frame, results, elements);
            break;
        case kTensionBent:
            status = CheckTensionBentI(record, input, frame, results, elements);
            break;
        default:
            // An unknown kind shows a program error box and aborts the run without setting code.
            common::Show_program_error("Check_Execute: неизвестный вид элемента " +
                                       std::to_string(input.element_kind));
            return kStatusAborted;
    }
    // A nonzero status from a check is passed back as it stands, for the driver to interpret.
    if (status != 0) return status;
    code = kExecutorDoneCode;
    return 0;
}

}  // namespace checks
