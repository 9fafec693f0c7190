#pragma once
// A project over plain records and a fake main window for the tests of the
// check and selection drivers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "checks/check_applicability.h"
#include "checks/check_records.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/owned_project.h"
#include "checks/engine_host.h"
#include "checks/global_catalogue.h"
#include "platform/core/cp1251.h"
#include "project/material_table.h"
#include "project/select_prof_data.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/section_record.h"
#include "sectiondata/standart_profil.h"
#include "tests/support/scripted_message_boxes.h"

namespace driver_testing {

// The user's γc and γn of a hand case: the ordinary 1 and 1, and the
// everyday 0.9 and 1.1, under which a check linear in the forces gives its
// factor × γn/γc (the forces are multiplied by γn, the resistance by γc)
// and a limit of local stability or slenderness stays as it is.
struct Gammas {
    double gc, gn;
    double Scale() const { return gn / gc; }
};
inline constexpr Gammas kGammaCases[] = {{1, 1}, {0.9, 1.1}};

class FakeHost : public checks::EngineHost {
  public:
    void SetWeldCheckPageVisible(bool visible) override {
        if (!visible) ++checkRuns;  // hidden at the start of every check run
        // Shown once the section of a welded run is placed: that section.
        if (visible && watchedSection != nullptr) checkedSections.push_back(*watchedSection);
        weldPageVisible = visible;
    }
    checks::WeldedDesignOptions WeldedOptions() const override { return options; }
    bool DesignProgress(int done, int total) override {
        progress.emplace_back(done, total);
        return done != stopAfterRows;
    }
    void ClearWeldResults() override { weldLines.clear(); }
    void AddWeldResultLine(const std::string& line, bool red) override { weldLines.emplace_back(line, red); }
    std::string ExpansionRatioText() const override { return expansionRatio; }
    void ActivateDataPage(DataPage page) override { activated.push_back(page); }

    int checkRuns = 0;
    checks::WeldedDesignOptions options;
    int stopAfterRows = -1;                     // DesignProgress asks to stop after this many rows
    std::vector<std::pair<int, int>> progress;  // the reports: rows done, rows in all
    const sectiondata::SectionRecord* watchedSection = nullptr;
    std::vector<sectiondata::SectionRecord> checkedSections;  // of the watched record, per welded run
    bool weldPageVisible = false;
    std::string expansionRatio = "1,5";
    std::vector<DataPage> activated;
    std::vector<std::pair<std::string, bool>> weldLines;  // the weld result box: text, red
};

// Row of a designation in a rolled series; -1 when it is not there.
inline int RowOf(int series, const std::string& name) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(series);
    for (int i = 0; i < catalogue.Count; ++i)
        if (catalogue.Name(i) == name) return i;
    return -1;
}

// The section properties of a designation of series Б (the global
// catalogue is left holding that series).
inline sectiondata::SectionProps PropsOf(const std::string& name) {
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord r;
    checks::GlobalCatalogue().SetSectionFromRow(r, RowOf(sectiondata::kSeriesB, name));
    sectiondata::SectionProps p;
    sectiondata::Get_param_sect(r, p);
    return p;
}

struct Project;
inline void WindowFlags(Project& p);

// A row of perform flags as a string of applicability gives it: '1'
// performed, every other position (and every one past the string) not.
inline void FillFlags(auto& row, std::string_view flags) {
    row.fill(0);
    for (std::size_t k = 0; k < flags.size(); ++k) row[k] = flags[k] == '1' ? 1 : 0;
}

struct Project : checks::OwnedProject<FakeHost> {
    // A rolled I-beam of series 11 in steel C390Б (Ry 380 MPa up to 30 mm),
    // typed design forces, every check listed and performed.
    Project() {
        project::SelectProfData& d = *data;
        d.SectionKind = project::kSectionRolledI;
        d.Series = sectiondata::kSeriesB;
        SetSteel("C390Б");
        d.gamma_c = 1;
        d.gamma_n = 1;
        d.GammaNItem = 1;
        d.Krn = 1;
        d.FlexCompA = 180;
        d.FlexCompB = 60;
        d.FlexTens = 400;
        d.Gruppa = 2;
        d.ElementClass = 1;
        d.SimpleBeam = 1;
        d.EdgeArrangement = 1;
        d.CheckCount = {3, 15, 22, 22, 16};
        for (auto& row : utilisation->perform_flags) row.fill(1);
    }

    void SetGammas(const Gammas& g) {
        data->gamma_c = g.gc;
        data->gamma_n = g.gn;
    }

    // A tube series with the positions the window performs for it: square
    // and rectangular tubes, or round tubes.
    void UseTubes(int series) {
        project::SelectProfData& d = *data;
        d.SectionKind = project::kSectionTube;
        d.Series = series;
        d.CheckCount = {3, 15, 16, 14, 16};
        WindowFlags(*this);
    }
    // A tube of a series with the window's flags, the series loaded in the
    // catalogue: the size and wall indices of the tube (-1 when not there).
    std::pair<int, int> UseTube(int series, const std::string& size, double wall) {
        UseTubes(series);
        checks::GlobalCatalogue().SetProfil_Tube(series);
        return TubeOf(size, wall);
    }
    // The size and wall indices of a tube of the loaded series.
    static std::pair<int, int> TubeOf(const std::string& size, double wall) {
        sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
        for (int i = 0; i < catalogue.Count; ++i) {
            if (catalogue.Name(i) != size) continue;
            int walls = 0;
            const double* t = catalogue.GetTubeThicknesses(i, walls);
            for (int j = 0; t != nullptr && j < walls; ++j)
                if (t[j] == wall) return {i, j};
        }
        return {-1, -1};
    }

    void SetSteel(const std::string& gradeUtf8) {
        sectiondata::MaterialRecord m;
        m.SetGradeKeyBytes(platform::Utf8ToCp1251(gradeUtf8));
        m.E = 206000;
        data->ProfileMaterial = m;
        materials.records[0] = m;
        materials.current = 0;
    }
    // A composed beam's plate of a steel of its own («Сталь пластины»).
    void SetPlateSteel(const std::string& gradeUtf8) {
        sectiondata::MaterialRecord m;
        m.SetGradeKeyBytes(platform::Utf8ToCp1251(gradeUtf8));
        m.E = 206000;
        data->PlateMaterial = m;
        data->SeparatePlateMaterial = 1;
    }
    // The welds of the weld tests: kf = 6 mm, βf 0.7, βz 1.0, Rwf 180 and
    // Rwz 166.5 MPa.
    void SetWelds() {
        data->kf = 6;
        weldParams.set = 1;
        weldParams.Rwf = 180;
        weldParams.Rwz = 166.5;
        weldParams.beta_f = 0.7;
        weldParams.beta_z = 1.0;
    }
    int AddElement(double L, double muXZ = 1, double muXY = 1) {
        project::SelectProfData& d = *data;
        const int e = d.ElementCount++;
        d.L[e] = L;
        d.mu_XZ[e] = muXZ;
        d.mu_XY[e] = muXY;
        return e;
    }
    // Forces N, My, Qz, Mz, Qy in kN and kN*m.
    void AddRow(int e, project::SelectProfData::Forces f, double qz = 0) {
        project::SelectProfData& d = *data;
        const int r = d.RsuCount[e]++;
        d.Rsu[e][r] = f;
        d.qz[e][r] = qz;
    }
};

// A composed beam (a catalogue row `name` of `series`: a tee with its plate
// below, kind 0, or on top, kind 1; an I-beam with its plate under flange 2,
// kind 2) with its plate bp x tp mm, the profile of `profileSteel` and the
// plate of `plateSteel` («Сталь пластины»; nullptr: the profile's), the
// welds of the weld tests, one element of L mm whose flanges are restrained
// every lc mm (0: at its ends), the transverse load on the item given
// (QyPosition: 0 upper flange, 1 lower, 2 the whole section), the element's
// class, one row (kN, kN*m).
struct ComposedSetting {
    int series;
    const char* name;
    int kind;
    double bp, tp;
    const char* profileSteel;
    const char* plateSteel;
    double L, lc;
    int loadFlange;
    project::SelectProfData::Forces forces;
    int cls = 1;
};
// The project of the setting, its catalogue series loaded; the catalogue
// row of its section.
inline int MakeComposed(Project& p, const ComposedSetting& c) {
    project::SelectProfData& d = *p.data;
    d.SectionKind = project::kSectionComposed;
    d.Series = c.series;
    d.ComposedKind = c.kind;
    d.PlateWidth = c.bp;
    d.PlateThickness = c.tp;
    d.QyPosition = c.loadFlange;
    d.ElementClass = c.cls;
    p.SetSteel(c.profileSteel);
    if (c.plateSteel != nullptr) p.SetPlateSteel(c.plateSteel);
    p.SetWelds();
    const int e = p.AddElement(c.L);
    d.l_c[static_cast<std::size_t>(e)] = c.lc;
    p.AddRow(e, c.forces);
    checks::GlobalCatalogue().SetProfil(c.series);
    return RowOf(c.series, c.name);
}

// The checks the window performs in element kind g for the project's
// section kind.
inline void WindowFlags(Project& p, int g) {
    FillFlags(p.utilisation->perform_flags[static_cast<std::size_t>(g)],
              checks::CheckApplicability(g, p.data->SectionKind, p.data->Series));
}
// The checks the window performs in every element kind.
inline void WindowFlags(Project& p) {
    for (int g = 0; g < 5; ++g) WindowFlags(p, g);
}

// The weld checks the window performs for the project's section kind, and
// (unless told not to) their count.
inline void WindowWeldFlags(Project& p, bool setCount = true) {
    const std::string_view flags = checks::WeldApplicability(p.data->SectionKind, p.data->ComposedKind);
    FillFlags(p.utilisation->perform_flags[checks::UtilisationTable::kWeldPerformRow], flags);
    if (setCount) p.data->WeldCheckCount = static_cast<std::int32_t>(flags.size());
}

// A tube of the catalogue in C245 with the window's flags, listed
// (orientation 0) or turned by the user.
struct TubeProject : Project {
    int row = 0, step = 0;
    TubeProject(int series, const std::string& size, double wall, int orientation) {
        std::tie(row, step) = UseTube(series, size, wall);
        EXPECT_GE(row, 0) << size;
        SetSteel("C245");
        state.TubeOrientation = orientation;
    }
    int Check() {
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, row, step, flag);
    }
};

using Factors = decltype(checks::UtilisationTable::factor);

// What a tube run sets besides the tube and the row: the element's class,
// the load's position (QyPosition: 0 upper flange, 2 the whole section),
// the element's length and μ of the planes XZ and XY, and whether boxes are
// answered and recorded (otherwise any box fails the test).
struct TubeRun {
    int cls = 1;
    int loadPosition = 0;
    double L = 3000, muXZ = 1, muXY = 1;
    bool anyBox = false;
};

// One row (N, My, Qz, Mz, Qy in kN, kN·m) on one element of a tube with a
// 6 mm wall through the window's run: the factors, and the run's status
// when asked.
inline Factors RunTube(int series, const std::string& size, int orientation,
                       project::SelectProfData::Forces forces, const TubeRun& run, int* status = nullptr) {
    testing_support::ScriptedMessageBoxes boxes;
    if (run.anyBox) boxes.AllowAny();
    TubeProject p(series, size, 6, orientation);
    p.data->ElementClass = run.cls;
    p.data->QyPosition = run.loadPosition;
    p.AddRow(p.AddElement(run.L, run.muXZ, run.muXY), forces);
    const int s = p.Check();
    if (status != nullptr) *status = s;
    return p.utilisation->factor;
}

}  // namespace driver_testing
