#pragma once
// A project over plain records and a main window that shows nothing, for
// the benchmarks of the check and selection drivers.
#include <memory>
#include <string>
#include <string_view>

#include "checks/check_records.h"
#include "checks/drivers/owned_project.h"
#include "checks/engine_host.h"
#include "checks/global_catalogue.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "project/material_table.h"
#include "project/select_prof_data.h"
#include "sectiondata/standart_profil.h"

namespace bench_support {

// The row of a designation in the I-beam series B, loaded into the global
// catalogue.
inline int RowOfSeriesB(const std::string& name) {
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    catalogue.SetProfil(sectiondata::kSeriesB);
    int row = 0;
    while (row < catalogue.Count && catalogue.Name(row) != name) ++row;
    return row;
}

// Boxes answered with OK and shown nowhere, for as long as the object lives.
class SilentBoxes : public platform::MessageBoxService {
  public:
    SilentBoxes() : previous_(platform::SetMessageBoxService(this)) {}
    ~SilentBoxes() override { platform::SetMessageBoxService(previous_); }
    SilentBoxes(const SilentBoxes&) = delete;
    SilentBoxes& operator=(const SilentBoxes&) = delete;
    int Show(const std::string&, const std::string&, int) override { return platform::kIdOk; }

  private:
    platform::MessageBoxService* previous_;
};

class SilentHost : public checks::EngineHost {
  public:
    // Every check run hides the weld page first: the runs are counted here.
    void SetWeldCheckPageVisible(bool visible) override {
        if (!visible) ++checkRuns;
    }
    long checkRuns = 0;
    void ClearWeldResults() override {}
    void AddWeldResultLine(const std::string&, bool) override {}
    std::string ExpansionRatioText() const override { return "1.5"; }
    void ActivateDataPage(DataPage) override {}
};

// A rolled I-beam of `series` in steel C390Б with typed design forces.
struct Project : checks::OwnedProject<SilentHost> {
    explicit Project(int series) {
        project::SelectProfData& d = *data;
        d.SectionKind = project::kSectionRolledI;
        d.Series = series;
        sectiondata::MaterialRecord m;
        m.SetGradeKeyBytes(platform::Utf8ToCp1251("C390Б"));
        m.E = 206000;
        d.ProfileMaterial = m;
        materials.records[0] = m;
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

    // `elements` elements of length L (mm), each with `rows` design-force
    // rows alternating tension N and compression -N (kN).
    void Members(int elements, int rows, double L, double N) {
        project::SelectProfData& d = *data;
        d.ElementCount = elements;
        for (int e = 0; e < elements; ++e) {
            d.L[e] = L;
            d.mu_XZ[e] = 1;
            d.mu_XY[e] = 1;
            d.RsuCount[e] = rows;
            for (int r = 0; r < rows; ++r) d.Rsu[e][r] = {r % 2 == 0 ? N : -N, 0, 0, 0, 0};
        }
    }

    // The perform flags of one row of the utilisation table from a string
    // of '0' and '1' (the window's defaults); the rest of the row 0.
    void SetPerformFlags(int row, std::string_view flags) {
        auto& target = utilisation->perform_flags[static_cast<std::size_t>(row)];
        target.fill(0);
        for (std::size_t k = 0; k < flags.size(); ++k) target[k] = flags[k] == '1';
    }
};

}  // namespace bench_support
