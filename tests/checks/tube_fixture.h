#pragma once
// One run of the tube executor over design rows given with their element
// kind, for a tube of the catalogue (ГОСТ 30245-2012, ГОСТ Р 58064-2018).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checks/check_records.h"
#include "checks/executors/tube_executor.h"
#include "platform/core/cp1251.h"
#include "sectiondata/standart_profil.h"

namespace tube_testing {

// The catalogue tube of a series by its size name ("100*100", "219") and wall.
inline sectiondata::SectionRecord CatalogueTube(int series, const std::string& size, double wall,
                                                int orientation = 0) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil_Tube(series);
    sectiondata::SectionRecord s;
    for (int i = 0; i < catalogue.Count; ++i) {
        if (catalogue.Name(i) != size) continue;
        int walls = 0;
        const double* t = catalogue.GetTubeThicknesses(i, walls);
        for (int j = 0; t != nullptr && j < walls; ++j)
            if (t[j] == wall)
                catalogue.SetSectionFromTubeRow(s, series, catalogue.FindTubeRowIndex(i, j), orientation);
    }
    EXPECT_TRUE(s.IsFilled()) << size << " x " << wall;
    return s;
}

inline int TypeOfSeries(int series) {
    return series == sectiondata::kSeriesSquareTube ? checks::kTypeSquareTube
           : series == sectiondata::kSeriesRectTube ? checks::kTypeRectTube
                                                    : checks::kTypeRoundTube;
}

// Steel of the tables without a suffix (СП 16.13330.2017 table В.3), E = 206000 MPa.
struct TubeRun {
    std::unique_ptr<checks::ConditionRecord> record = std::make_unique<checks::ConditionRecord>();
    checks::CheckInput input{};
    checks::ExecutorResults results{};
    checks::ExecutorElements elements{};
    std::int32_t code = 0;
    bool performSet = false;

    TubeRun(const std::string& gradeUtf8, int series, const sectiondata::SectionRecord& s) {
        record->steel.SetGradeKeyBytes(platform::Utf8ToCp1251(gradeUtf8));
        record->steel.E = 206000;
        record->sections[0].section_type = TypeOfSeries(series);
        record->sections[0].section = s;
        input.gamma_c = 1;
        input.lambda_u_a = 180;  // table 32: 180 - 60 α
        input.lambda_u_b = 60;
        input.lambda_u_tension = 400;
        input.gamma_n_item = 1;
        input.structure_group = 2;
        input.element_class = 1;
        input.qy_index = 2;
    }
    void Element(int e, double L, double lefXZ, double lefXY) {
        input.length[e] = L;
        input.lef_xz[e] = lefXZ;
        input.lef_xy[e] = lefXY;
    }
    void Element(int e, double L) { Element(e, L, L, L); }
    // A design row (kN, kN*m) of the element and the kind; qz in kN/m.
    void AddRow(int element, int kind, checks::DesignRow row, double qz = 0) {
        const int i = record->row_count++;
        record->rows[i] = row;
        record->row_element[i] = element;
        record->row_kinds[i][kind] = 1;
        record->qz_krn[i] = {qz, qz};
    }
    // Only the positions listed are performed. Without it every position but
    // those of the restraining elements (whose capacities no run is given).
    void PerformOnly(std::initializer_list<int> positions) {
        performSet = true;
        input.perform.fill(0);
        for (int k : positions) input.perform[k] = 1;
    }
    int Execute(int kind, int count) {
        if (!performSet) {
            input.perform.fill(1);
            const int restraints[5][2] = {{-1, -1}, {12, 13}, {13, 14}, {9, 9}, {14, 15}};
            for (int k : restraints[kind])
                if (k >= 0) input.perform[k] = 0;
        }
        input.element_kind = kind;
        input.check_count = count;
        return checks::CheckExecuteTube(*record, input, code, results, elements);
    }
    double Slot(int n) const { return record->governing.Get(n); }
};

}  // namespace tube_testing
