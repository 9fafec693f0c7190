#pragma once
// Load models for the store and envelope tests: the section of
// solver_fixture.h handed over as the scheme redraw does (I = 1e8 mm4,
// A = 5000 mm2: EI = 2.06e13 N*mm2, EA = 1.03e9 N, 39.25 kg/m), models built
// case by case through the frame's own steps, and a record-by-record
// comparison of load cases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "loads/model/load_model.h"
#include "tests/loads_core/solver_fixture.h"

namespace model_test {

inline sectiondata::SectionProps TestProps() {
    sectiondata::SectionProps p;
    p.A = 5000;
    p.Ix = 1e8;
    p.H = 200;
    p.y0 = 80;
    return p;
}

// A model after a new project with the length applied: case 1 current and
// not yet stored, its region over the whole length.
inline loads::LoadModel NewModel(loads::ModelKind kind, double length) {
    loads::LoadModel m(kind);
    m.PutParamSect(TestProps());
    m.Section.W = 200;
    m.Reset();
    m.L = length;
    m.Working.Regions = {{0, length, solver_test::kEI, solver_test::kEI}};
    return m;
}

inline loads::CaseFields Fields(int kind, const std::string& gammaF, const std::string& reduction,
                                bool selfWeight = false) {
    return {kind, selfWeight, gammaF, reduction};
}

struct CaseInput {
    loads::CaseLoads Loads;  // without the region
    loads::CaseFields Fields;
};

// Enters the cases one after the other as the frame does: the loads into the
// working set, the case stored, the next case made.
inline void AddCases(loads::LoadModel& m, const std::vector<CaseInput>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (i > 0) {
            ASSERT_EQ(m.NewCase(cases[i - 1].Fields), 0);
        }
        loads::CaseLoads w = cases[i].Loads;
        w.Regions = {{0, m.L, 0, 0}};
        m.Working = w;
        ASSERT_EQ(m.Put_beam_data(cases[i].Fields), 0);
    }
}

// The rack of the take-over tests: H = 6 m pinned at the foot (TX, TZ),
// TZ at 3 m, top free; regions 3 + 3 m with μ_XZ (1, 2), μ_XY (0.7, 1),
// l_c 0; A = 5200 mm2, I = 1e8 mm4. Case 1 (C, γf 1.1): P at 6 m, Q = 10 kN,
// N = -100 kN; case 2 self weight (γf 1.05): n = -0.4 kN/m; case 3 (S,
// γf 1.4, reduction 0.5): q = 2 kN/m; one combination ψ = (1, 1, 0.9).
inline void TwoRegionRack(loads::LoadModel& m) {
    sectiondata::SectionProps p = TestProps();
    p.A = 5200;
    p.y0 = 100;
    m.PutParamSect(p);
    m.Reset();
    m.L = 6;
    m.Working.Regions = {{0, 6, 0, 0}};
    m.RegionCount = 2;
    m.RegionLengths[0] = m.RegionLengths[1] = 3;
    m.MuXZ[0] = 1;
    m.MuXZ[1] = 2;
    m.MuXY[0] = 0.7;
    m.MuXY[1] = 1;
    m.RegionsApplied = 1;
    m.Lc = 0;
    m.Supports = {solver_test::Pin(0), solver_test::Roller(3)};
    loads::CaseLoads point;
    point.PointLoads = {{6, -100, 10, 0}};
    point.PointEccentricities = {0};
    loads::CaseLoads weight;
    weight.NLoads = {{0, 6, -0.4, -0.4}};
    weight.NEccentricities = {0};
    loads::CaseLoads snow;
    snow.QLoads = {{0, 6, 2, 2}};
    AddCases(m, {{point, Fields(0, "1.1", "1")},
                 {weight, Fields(0, "1.05", "1", true)},
                 {snow, Fields(2, "1.4", "0.5")}});
    m.Combinations = {1, 1, {1, 1, 0.9}};
}

template <class T>
void ExpectSameRecords(const std::vector<T>& got, const std::vector<T>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    if (!want.empty()) {
        EXPECT_EQ(std::memcmp(got.data(), want.data(), want.size() * sizeof(T)), 0) << what;
    }
}

inline void ExpectSameLoads(const loads::CaseLoads& got, const loads::CaseLoads& want) {
    ExpectSameRecords(got.Regions, want.Regions, "regions");
    ExpectSameRecords(got.QLoads, want.QLoads, "q loads");
    ExpectSameRecords(got.PlaceCodes, want.PlaceCodes, "place codes");
    ExpectSameRecords(got.Distances, want.Distances, "distances b");
    ExpectSameRecords(got.NLoads, want.NLoads, "n loads");
    ExpectSameRecords(got.NEccentricities, want.NEccentricities, "n eccentricities");
    ExpectSameRecords(got.PointLoads, want.PointLoads, "point loads");
    ExpectSameRecords(got.PointEccentricities, want.PointEccentricities, "point eccentricities");
}

}  // namespace model_test
