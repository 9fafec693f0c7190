#pragma once
// What the check and selection drivers read from and set in the main window,
// as an interface: the main window implements it, tests use a fake. The
// drivers take the project data itself from the data block; only the few
// control states and pages that are no project data pass through here.
#include <array>
#include <cstdint>
#include <string>

namespace checks {

// The options of the welded I-section design that live only in the window's
// controls, read once per command. Value-initialised, they are the controls
// of a new project.
struct WeldedDesignOptions {
    // "Метод подбора": 0 algorithms 1 and 2, 1 algorithm 1, 2 algorithm 2.
    int algorithm = 0;
    // "Отобразить исходный вариант": the start sections, not corrected.
    bool draft = false;
    // 0 "Симметричное ", 1 "Моносимметричное".
    int sectionForm = 0;
    // "Равная ширина полок".
    bool equalWidths = true;
    // "Не менять значение при подборе", in this order: flange 1 width,
    // flange 1 thickness, web thickness, web height, flange 2 width,
    // flange 2 thickness.
    std::array<std::uint8_t, 6> keep{};
};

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

    // The welded-design options of the command that runs.
    virtual WeldedDesignOptions WeldedOptions() const { return {}; }

    // The check runs of a selection (each candidate of a catalogue scan,
    // each section a welded design weighs) begin (true) and end (false):
    // none of them is a result the user looks at, and the window draws
    // none of them. The final check of the section chosen comes after the
    // end and shows its results.
    virtual void SelectionRuns(bool /*running*/) {}

    // A design reports after every design-force row: `done` of `total` rows.
    // False asks it to stop before the next row.
    virtual bool DesignProgress(int /*done*/, int /*total*/) { return true; }
};

}  // namespace checks
