// Speed of a selection over the longest rolled series (ГОСТ Р 57837, К) for a
// member of 100 elements with 2 design-force rows each; and of a selection in
// series Б from the rows of a beam model, whose check of lateral-torsional
// stability reads every combination's moment diagram (aim: under 10 ms);
// and from a model cantilever of many cases and combinations (aims: 40
// combinations under 8 ms, 100 under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_model.h"
#include "bench/bench_project.h"
#include "checks/check_status.h"
#include "checks/drivers/executive.h"
#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/standart_profil.h"

namespace {

void BM_SelectionLongestSeries100x2(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesK);
    p.Members(100, 2, 3000, 2000);
    for (auto _ : state) {
        std::int32_t best = -1;
        double mass = 0;
        const int status = checks::Executive(p.ctx, -1, 0, best, mass);
        benchmark::DoNotOptimize(status);
        if (status != checks::kStatusPassed) state.SkipWithError("a section should pass");
    }
}
BENCHMARK(BM_SelectionLongestSeries100x2)->Unit(benchmark::kMillisecond);

// A beam model of series Б taken over as the window takes it (its section
// 30Б1 for the analysis), braced at its ends, loads on the upper flange:
// model 0, a cantilever of 9 m under q 3 kN/m, 8 kN and a counter moment of
// 43.2 kN·m at its tip and an uplift of 4 kN/m in four combinations; model
// 1, a beam of 6 m on supports at 0 and 4 m under q 4 kN/m, 10 kN at the
// tip of its overhang and q 6 kN/m over the span in two; model 2, two spans
// of 6 m under a load over each span and a point load at each midspan in
// six combinations.
void BM_SelectionFromModelRows(benchmark::State& state) {
    bench_support::SilentBoxes silent;
    bench_support::Project p(sectiondata::kSeriesB);
    project::SelectProfData& d = *p.data;
    sectiondata::MaterialRecord steel;
    steel.SetGradeKeyBytes("C245");
    steel.E = 206000;
    d.ProfileMaterial = steel;
    p.materials.records[0] = steel;
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord rec;
    checks::GlobalCatalogue().SetSectionFromRow(rec, bench_support::RowOfSeriesB("30Б1"));
    sectiondata::SectionProps props;
    sectiondata::Get_param_sect(rec, props);

    const int which = static_cast<int>(state.range(0));
    constexpr double kHeld = 1e30;
    const loads::SupportRecord pin{0, kHeld, kHeld, 0};
    using bench_support::PointLoad;
    using bench_support::SpreadLoad;
    std::vector<bench_support::ModelCase> cases;
    std::vector<double> psi;
    std::vector<loads::SupportRecord> supports;
    double L = 0;
    if (which == 0) {
        L = 9;
        supports = {{0, kHeld, kHeld, kHeld}};
        cases = {{SpreadLoad(0, 9, 3), "1.05"},
                 {PointLoad(9, 8, 0), "1.2"},
                 {PointLoad(9, 0, -43.2), "1"},
                 {SpreadLoad(0, 9, -4), "1.4"}};
        psi = {1, 1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1};
    } else if (which == 1) {
        L = 6;
        supports = {pin, {4, 0, kHeld, 0}};
        cases = {{SpreadLoad(0, 6, 4), "1.05"}, {PointLoad(6, 10, 0), "1.2"}, {SpreadLoad(0, 4, 6), "1.2"}};
        psi = {1, 1, 0, 1, 1, 1};
    } else {
        L = 12;
        supports = {pin, {6, 0, kHeld, 0}, {12, 0, kHeld, 0}};
        cases = {{SpreadLoad(0, 6, 8), "1.2"},
                 {SpreadLoad(6, 12, 8), "1.2"},
                 {PointLoad(3, 20, 0), "1.2"},
                 {PointLoad(9, 20, 0), "1.2"}};
        psi = {1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1};
    }
    if (!bench_support::TakeOverModel(p, bench_support::BeamModel(props, L, supports, cases, psi))) {
        state.SkipWithError("the model gives no design forces");
        return;
    }
    for (auto _ : state) {
        std::int32_t best = -1;
        double mass = 0;
        benchmark::DoNotOptimize(checks::Executive(p.ctx, -1, 0, best, mass));
    }
}
BENCHMARK(BM_SelectionFromModelRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A model cantilever of 6 m in series Б (30Б1 for its analysis), C245, the
// window's flags, of state.range(0) cases and state.range(1) combinations
// (bench_model.h), selected from; the selection must take a section. With
// `selfWeight` its first case is the own weight of 30Б1, which every
// candidate's diagrams carry at its own mass.
void SelectionFromModelCantilever(benchmark::State& state, bool selfWeight) {
    bench_support::SilentBoxes silent;
    bench_support::Project p(sectiondata::kSeriesB);
    bench_support::SteelC245AndWindowFlags(p);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord rec;
    checks::GlobalCatalogue().SetSectionFromRow(rec, bench_support::RowOfSeriesB("30Б1"));
    sectiondata::SectionProps props;
    sectiondata::Get_param_sect(rec, props);
    const loads::LoadModel m = bench_support::ModelCantilever(props, 6, static_cast<int>(state.range(0)),
                                                              static_cast<int>(state.range(1)), selfWeight);
    if (!bench_support::TakeOverModel(p, m)) {
        state.SkipWithError("the model gives no design forces");
        return;
    }
    for (auto _ : state) {
        std::int32_t best = -1;
        double mass = 0;
        const int status = checks::Executive(p.ctx, -1, 0, best, mass);
        benchmark::DoNotOptimize(status);
        if (status != checks::kStatusPassed) state.SkipWithError("a section should pass");
    }
}
void BM_SelectionFromModelCantilever(benchmark::State& state) {
    SelectionFromModelCantilever(state, false);
}
BENCHMARK(BM_SelectionFromModelCantilever)->Args({10, 40})->Args({20, 100})->Unit(benchmark::kMillisecond);
void BM_SelectionFromModelCantileverOwnWeight(benchmark::State& state) {
    SelectionFromModelCantilever(state, true);
}
BENCHMARK(BM_SelectionFromModelCantileverOwnWeight)
    ->Args({10, 40})
    ->Args({20, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
