#pragma once
// What the check and selection drivers read from and set in the main window,
// as an interface: the main window implements it, tests use a fake. The
// drivers take the project data itself from the data block; only the few
// control states and pages that are no project data pass through here.
#include <string>

namespace checks {

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The weld-check result page: hidden at the start of every check, shown
    // for welded and composed sections.
    virtual void SetWeldCheckPageVisible(bool visible) = 0;

    // The rich-text box of the weld results: cleared by the weld checks, then
    // one line at a time, red (failing) or black.
    virtual void ClearWeldResults() = 0;
    virtual void AddWeldResultLine(const std::string& line, bool red) = 0;

    // The text of the perforated beam's expansion-ratio field
    // ("Степень развития профиля"); the driver parses it.
    virtual std::string ExpansionRatioText() const = 0;

    // Pages of the data page control that a driver brings to the front.
    enum class DataPage {
        kWeldedSection,    // "Параметры сечения сварного двутавра"
        kComposedSection,  // "Составные сечения"
        kSectionProfile,   // the section page of the rolled sections and tubes
    };
    // Makes `page` the active page of the data page control (no handler runs).
    virtual void ActivateDataPage(DataPage page) = 0;
};

}  // namespace checks
