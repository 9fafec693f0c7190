#pragma once
// Everything a check run reads and writes, owned in one place, with the
// context over it: for running the drivers without a main window (tests,
// benchmarks). `Host` is the EngineHost that stands in for the window.
#include <memory>
#include <string>

#include "checks/check_records.h"
#include "checks/drivers/check_context.h"
#include "project/material_table.h"
#include "project/select_prof_data.h"

namespace checks {

template <typename Host>
struct OwnedProject {
    // The data block and the utilisation table are large: kept on the heap.
    std::unique_ptr<project::SelectProfData> data = std::make_unique<project::SelectProfData>();
    project::MainWindowState state;
    project::MaterialTable materials;
    sectiondata::WeldParamRecord weldParams;
    project::WeldedSectionSettings weldedSettings;
    sectiondata::SectionRecord weldedSection;
    sectiondata::SectionRecord currentSection;
    std::unique_ptr<UtilisationTable> utilisation = std::make_unique<UtilisationTable>();
    bool continuousShown = false;
    bool strongSteelShown = false;
    std::string memberSuffix;
    std::string plateSuffix;
    Host host;
    CheckContext ctx{*data,         state,          materials,    weldParams,      weldedSettings,
                     weldedSection, currentSection, *utilisation, continuousShown, strongSteelShown,
                     memberSuffix,  plateSuffix,    host};

    OwnedProject() = default;
    OwnedProject(const OwnedProject&) = delete;
    OwnedProject& operator=(const OwnedProject&) = delete;
};

}  // namespace checks
