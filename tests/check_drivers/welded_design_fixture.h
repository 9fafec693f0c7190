#pragma once
// The welded I-section design in tests: the window's default design
// settings, the start section of a row, and a welded project with the checks
// the window performs by default.
#include <string_view>

#include "project/select_prof_data.h"
#include "sectiondata/section_record.h"
#include "tests/check_drivers/driver_fixture.h"

namespace welded_testing {

// The settings as a new project's controls give them: λ0 = 100, deltas 1,
// rounding steps 5 mm, the reduced plate list, the size limits 10-40 mm
// (flanges), 6-20 mm (web), 200-800 mm (flange width), 300-1000 mm (web
// height), not applied; γc = 1; stiffener step 1000 mm.
inline project::WeldedSectionSettings DefaultSettings() {
    project::WeldedSectionSettings w;
    w.gamma_c = 1;
    w.lambda0 = 100;
    w.EdgeStep = 1000;
    w.delta_lambda = w.delta_w = w.delta_f = 1.0;
    w.RoundHeight = w.RoundWidth = 5;
    w.PlateList = 1;
    w.MinFlangeThickness = 10;
    w.MaxFlangeThickness = 40;
    w.MinWebThickness = 6;
    w.MaxWebThickness = 20;
    w.MinFlangeWidth = 200;
    w.MaxFlangeWidth = 800;
    w.MinWebHeight = 300;
    w.MaxWebHeight = 1000;
    return w;
}

// The start section of a row with start height hw0 and λ0 = 100.
inline sectiondata::SectionRecord StartSection(double hw0) {
    sectiondata::SectionRecord s;
    s.tw = s.t1 = s.t2 = hw0 / 100;
    s.hw = hw0;
    s.b1 = s.b2 = hw0 / 2;
    s.group = -1;
    s.index = 0;
    s.filled = 1;
    return s;
}

// A welded I-beam in steel `grade` (Ry at 20 mm given, E = 206000 MPa) with
// welds of kf = 6 mm, the default design settings and the checks the window
// performs by default for a welded section; the user's section web 500 x 8,
// flanges 300 x 20.
struct WeldedProject : driver_testing::Project {
    explicit WeldedProject(const char* grade = "C255", double Ry = 240) {
        project::SelectProfData& d = *data;
        d.SectionKind = project::kSectionWeldedI;
        SetSteel(grade);
        materials.records[0].Ry = Ry;
        d.ProfileMaterial.Ry = Ry;
        SetWelds();
        d.QyPosition = 2;
        d.EdgeStep = 1000;
        driver_testing::WindowFlags(*this);
        driver_testing::WindowWeldFlags(*this);  // 24 weld checks
        weldedSettings = DefaultSettings();
        weldedSection = {8, 500, 300, 20, 300, 20, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    }
    void Perform(int row, std::string_view flags) {
        driver_testing::FillFlags(utilisation->perform_flags[static_cast<std::size_t>(row)], flags);
    }
};

// The steels the design sweeps run through, by stored key, with Ry of a
// 20 mm plate.
struct Steel {
    const char* grade;
    double Ry;  // at 20 mm, СП 16.13330.2017 table В.3
};
inline constexpr Steel kSteels[] = {{"C255", 240}, {"C345", 320}, {"C390", 380}};

}  // namespace welded_testing
