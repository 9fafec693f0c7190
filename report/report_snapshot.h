#pragma once
// Everything the report reads, taken when the report command starts: the
// project block, the results and report blocks of the last run, the result
// pages shown, the section's name, the version text and the load model.
// Nothing the user does afterwards reaches the report.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "project/select_prof_data.h"

namespace report {

// A load case of a model as the report prints it.
struct ReportLoadCase {
    int kind = 0;        // 0 permanent "C", 1 long-term "L", 2 short-term "S"
    double gamma_f = 0;  // load factor
    double psi = 0;      // reduction factor
};

// The load model that gave the design forces.
struct ReportModel {
    std::vector<ReportLoadCase> cases;
    // ψ of every case in every combination, [combination][case]; 0 when the
    // case is not in the combination.
    std::vector<std::vector<double>> combinations;
};

inline constexpr int kResultPages = 5;  // one per element kind

struct ReportSnapshot {
    std::shared_ptr<const project::SelectProfData> data;
    project::MainWindowState state;
    checks::UtilisationTable utilisation;
    // The run's condition record: its governing-case and weld blocks, its
    // copy of the run's input and its steel.
    checks::ConditionRecord record;
    // The result pages of the element kinds 0..4 shown after the run.
    std::array<bool, kResultPages> pagesShown{};
    std::string sectionName;  // as the results name it (UTF-8)
    std::string versionText;
    // The model of a model source; none for typed design forces, or while no
    // model can be read.
    std::optional<ReportModel> model;

    const project::SelectProfData& Data() const { return *data; }
    const checks::CheckInput& RunInput() const { return record.input; }
    // The snapshot with the record as element kind `kind`'s executor left it,
    // where the run kept one (a run of several kinds); else this one.
    ReportSnapshot OfKind(int kind) const;
};

// The snapshot of the window's state after a run; the version text and the
// model are the caller's to add.
ReportSnapshot TakeSnapshot(const project::SelectProfData& data, const project::MainWindowState& state,
                            const checks::UtilisationTable& utilisation,
                            const checks::ConditionRecord& record,
                            std::array<bool, kResultPages> resultPagesShown);

}  // namespace report
