/*
 * Copies the window's post-run state into one snapshot and derives per-kind variants of it. OfKind
 * copies the whole snapshot but swaps in the record a kind kept.
 */
#include "report/report_snapshot.h"

namespace report {

ReportSnapshot TakeSnapshot(const project::SelectProfData& data, const project::MainWindowState& state,
                            const checks::UtilisationTable& utilisation,
                            const checks::ConditionRecord& record,
                            std::array<bool, kResultPages> resultPagesShown) {
    ReportSnapshot s;
    // The project data is copied once into a shared const block, so every copy made by OfKind
    // shares it instead of copying it again.
    s.data = std::make_shared<const project::SelectProfData>(data);
    s.state = state;
    s.utilisation = utilisation;
    s.record = record;
    s.record.weld_log = nullptr;  // the window's log is no part of the results
    s.pagesShown = resultPagesShown;
    s.sectionName = state.SectionName;
    return s;
}

ReportSnapshot ReportSnapshot::OfKind(int kind) const {
    ReportSnapshot k = *this;
    // A kind outside 0..kElementKindCount-1, or one with no kept record, leaves the copy's record
    // as the run's own.
    if (kind >= 0 && kind < checks::kElementKindCount)
        if (const auto& kept = record.kind_records[static_cast<std::size_t>(kind)]) k.record = *kept;
    return k;
}

}  // namespace report
