#include "report/report_snapshot.h"

namespace report {

ReportSnapshot TakeSnapshot(const project::SelectProfData& data, const project::MainWindowState& state,
                            const checks::UtilisationTable& utilisation,
                            const checks::ConditionRecord& record,
                            std::array<bool, kResultPages> resultPagesShown) {
    ReportSnapshot s;
    s.data = std::make_shared<const project::SelectProfData>(data);
    s.state = state;
    s.utilisation = utilisation;
    s.record = record;
    s.record.weld_log = nullptr;  // the window's log is no part of the results
    s.pagesShown = resultPagesShown;
    s.sectionName = state.SectionName;
    return s;
}

}  // namespace report
