#pragma once
// What the check and selection drivers reach of the main window: the project
// data and the records the window owns, held by reference, and the window
// controls through the EngineHost interface. The main window builds one
// context over its own members and passes it to Executive; tests build one
// over plain records and a fake host.
#include <memory>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "checks/engine_host.h"
#include "project/material_table.h"
#include "project/select_prof_data.h"
#include "sectiondata/material_record.h"
#include "sectiondata/section_record.h"

namespace checks {

struct CheckContext {
    project::SelectProfData& data;             // the project data block
    project::MainWindowState& state;           // shown section, kind flags, thickness-range flag
    project::MaterialTable& materials;         // the material table with its current index
    sectiondata::WeldParamRecord& weldParams;  // the weld design parameters of the member
    project::WeldedSectionSettings& weldedSettings;
    sectiondata::SectionRecord& weldedSection;   // the welded I-section of the weld frame
    sectiondata::SectionRecord& currentSection;  // the section of the section pages
    UtilisationTable& utilisation;               // results of the last run, perform flags
    // The class warnings of Check_profil, each shown at most once between
    // two starts of Executive.
    bool& continuousBeamWarningShown;
    bool& strongSteelWarningShown;
    // Source-table suffixes of the member steel and of the plate or web
    // steel (CP1251: "", "G", "BG", "R").
    const std::string& memberSteelSuffix;
    const std::string& plateSteelSuffix;
    EngineHost& host;
    // Set by a selection around the check of each candidate section
    // (CheckInput::selection_candidate).
    SelectionCandidate candidate = kWholeRun;
    // The beam model's diagrams as the checks read them: a selection keeps
    // those a candidate made for the next (while it runs, nothing changes
    // the model's rows or diagrams), which takes them as they are where its
    // own weight gives the same m/m0 (`massRatio`, 1 where the diagrams
    // carry no own weight), else remakes them in their storage; without a
    // selection each check makes its own.
    struct KeptDiagrams {
        bool keep = false;
        bool made = false;
        std::shared_ptr<std::vector<MemberDiagram>> rows, combinations;
        double massRatio = 1;
    };
    mutable KeptDiagrams keptDiagrams{};
};

// The grade key with the suffix of its source table. A key that already ends
// with the suffix is kept as it is (no grade of the tables ends with a
// suffix of its own).
std::string CompleteGradeKey(const std::string& key, const std::string& suffix);

}  // namespace checks
