// Speed of the elastic critical moment of lateral-torsional buckling that
// bounds φb: one solution of the finite-element model (a simple beam under
// a uniform load on its upper flange, a cantilever with a tip load and a
// moment at its free end), and the check of one bending element through
// Check_profil whose rows ask for several diagrams (a cantilever's two rows
// at its root and its free end; a beam fixed at its ends, «Разрезная балка»
// unchecked). The aim: one element in at most 2 ms on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bench/bench_model.h"
#include "bench/bench_project.h"
#include "checks/check_status.h"
#include "checks/coefficients/elastic_ltb.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/standart_profil.h"

namespace {

// Web 600 x 8 between flanges 250 x 14, E 206000, G 78000.
checks::ElasticLtbSection Section() {
    checks::ElasticLtbSection s;
    const double iF = 14.0 * 250 * 250 * 250 / 12;
    s.EIz = 206000 * (2 * iF + 600.0 * 8 * 8 * 8 / 12);
    s.GIt = 78000.0 * (2 * 250.0 * 14 * 14 * 14 + 600.0 * 8 * 8 * 8) / 3;
    s.EIw = 206000 * iF * 614.0 * 614.0 / 2;
    s.z1 = 307;
    s.z2 = -307;
    return s;
}

void BM_ElasticCriticalFactorSimpleBeam(benchmark::State& state) {
    const checks::ElasticLtbSection s = Section();
    const double L = 9000;
    checks::ElasticLtbMember m;
    m.length = L;
    m.supports = {{0, false}, {L, false}};
    m.moment = [L](double x) { return 0.5 * x * (L - x); };
    m.spreads = {{0, L, 1, 1, s.z1}};
    for (auto _ : state) benchmark::DoNotOptimize(checks::ElasticCriticalFactor(s, m));
}
BENCHMARK(BM_ElasticCriticalFactorSimpleBeam)->Unit(benchmark::kMicrosecond);

void BM_ElasticCriticalFactorCantilever(benchmark::State& state) {
    const checks::ElasticLtbSection s = Section();
    const double L = 4000;
    checks::ElasticLtbMember m;
    m.length = L;
    m.supports = {{0, true}};
    m.moment = [L](double x) { return 0.5 * L - (L - x); };
    m.points = {{L, 1, s.z1}};
    for (auto _ : state) benchmark::DoNotOptimize(checks::ElasticCriticalFactor(s, m));
}
BENCHMARK(BM_ElasticCriticalFactorCantilever)->Unit(benchmark::kMicrosecond);

// One element of 30Б1 in C245 with the given rows (N, My, Qz, Mz, Qy).
void CheckOneElement(benchmark::State& state, int scheme, bool simple,
                     std::initializer_list<project::SelectProfData::Forces> rows) {
    bench_support::SilentBoxes silent;
    bench_support::Project p(sectiondata::kSeriesB);
    project::SelectProfData& d = *p.data;
    sectiondata::MaterialRecord m;
    m.SetGradeKeyBytes("C245");
    m.E = 206000;
    d.ProfileMaterial = m;
    p.materials.records[0] = m;
    d.SupportScheme = scheme;
    d.SimpleBeam = simple ? 1 : 0;
    d.G1_Count = 0;
    d.G1_Load = scheme == 1 ? 0 : 1;
    d.QyPosition = 0;
    d.ElementCount = 1;
    d.L[0] = 6000;
    d.mu_XZ[0] = 1;
    d.mu_XY[0] = 1;
    int r = 0;
    for (const auto& f : rows) d.Rsu[0][static_cast<std::size_t>(r++)] = f;
    d.RsuCount[0] = r;
    const int row = bench_support::RowOfSeriesB("30Б1");
    for (auto _ : state) {
        std::uint8_t flag = 0;
        const int status = checks::Check_profil(p.ctx, row, 0, flag);
        benchmark::DoNotOptimize(status);
        if (status != checks::kStatusPassed && status != checks::kStatusFailed)
            state.SkipWithError(("unexpected status " + std::to_string(status)).c_str());
    }
}

// A cantilever of 6 m: 10 kN down at its tip and a counter moment of 30
// kN·m there: the rows at the clamp and at the tip.
void BM_CheckOneCantileverElementTwoRows(benchmark::State& state) {
    CheckOneElement(state, 1, false, {{0, -30, 10, 0, 0}, {0, 30, 10, 0, 0}});
}
BENCHMARK(BM_CheckOneCantileverElementTwoRows)->Unit(benchmark::kMicrosecond);

// The same cantilever with seven rows (the most a beam model hands over):
// every row read at the root and at the free end, every other row as its
// free end.
void BM_CheckOneCantileverElementSevenRows(benchmark::State& state) {
    CheckOneElement(state, 1, false,
                    {{0, -30, 10, 0, 0},
                     {0, 30, 10, 0, 0},
                     {0, -20, 0, 0, 0},
                     {0, -50, 10, 0, 0},
                     {0, -12, 8, 0, 0},
                     {0, 18, 6, 0, 0},
                     {0, -40, 12, 0, 0}});
}
BENCHMARK(BM_CheckOneCantileverElementSevenRows)->Unit(benchmark::kMicrosecond);

// A span of 6 m fixed at its ends under 10 kN/m: the rows at an end and in
// the middle, «Разрезная балка» unchecked.
void BM_CheckOneContinuousBeamElementTwoRows(benchmark::State& state) {
    CheckOneElement(state, 0, false, {{0, -30, 30, 0, 0}, {0, 15, 0, 0, 0}});
}
BENCHMARK(BM_CheckOneContinuousBeamElementTwoRows)->Unit(benchmark::kMicrosecond);

// A typed cantilever of 18 m, welded 1000 x 10 between flanges 300 x 20
// (C245), a tip load on the upper flange, with state.range(0) rows of tip
// loads and end moments of either sense (every row read at its root and at
// the free end, every other row as its free end), and with every other row
// a moment alone (state.range(1) 1): the aim, at most 2 ms per element at
// 50 rows.
// The cantilever's rows as above; its compressed flange braced at the
// restraint step l_c (mm) given, 0 none.
void CheckWeldedCantileverRows(benchmark::State& state, int rows, bool momentRows, double lc) {
    bench_support::SilentBoxes silent;
    bench_support::Project p(sectiondata::kSeriesB);
    project::SelectProfData& d = *p.data;
    d.SectionKind = project::kSectionWeldedI;
    d.Series = sectiondata::kSeriesNone;
    sectiondata::MaterialRecord m;
    m.SetGradeKeyBytes("C245");
    m.E = 206000;
    d.ProfileMaterial = m;
    p.materials.records[0] = m;
    d.kf = 6;
    p.weldParams.set = 1;
    p.weldParams.Rwf = 180;
    p.weldParams.Rwz = 166.5;
    p.weldParams.beta_f = 0.7;
    p.weldParams.beta_z = 1.0;
    d.WeldCheckCount = 24;
    sectiondata::SectionRecord& s = p.weldedSection;
    s.tw = 10;
    s.hw = 1000;
    s.b1 = s.b2 = 300;
    s.t1 = s.t2 = 20;
    s.group = s.index = -1;
    s.kind = 1;
    s.filled = 1;
    d.SupportScheme = 1;
    d.G1_Count = 0;
    d.G1_Load = 0;
    d.QyPosition = 0;
    d.ElementCount = 1;
    d.L[0] = 18000;
    d.mu_XZ[0] = 1;
    d.mu_XY[0] = 1;
    d.l_c[0] = lc;
    for (int r = 0; r < rows; ++r) {
        // Tip loads of 10 to 22 kN with end moments from −1.1 to +0.9 of
        // their root moment: rows of either sense, few alike; or every
        // other row a moment alone (the free end's row of another: each
        // such pair is a diagram of its own).
        const double Q = momentRows && r % 2 == 1 ? 0 : 10 + 3 * (r % 5);
        const double share = -1.1 + 2.0 * r / std::max(rows - 1, 1);
        const double M = Q > 0 ? -Q * 18 * (1 + share) : -100 * share;
        d.Rsu[0][static_cast<std::size_t>(r)] = {0, M, Q, 0, 0};
    }
    d.RsuCount[0] = rows;
    for (auto _ : state) {
        std::uint8_t flag = 0;
        benchmark::DoNotOptimize(checks::Check_profil(p.ctx, 0, 0, flag));
    }
}
void BM_CheckOneWeldedCantileverManyRows(benchmark::State& state) {
    CheckWeldedCantileverRows(state, static_cast<int>(state.range(0)), state.range(1) != 0, 0);
}
BENCHMARK(BM_CheckOneWeldedCantileverManyRows)
    ->Args({25, 0})
    ->Args({50, 0})
    ->Args({25, 1})
    ->Args({50, 1})
    ->Unit(benchmark::kMicrosecond);

// The same cantilever braced at l_c = 6 m (its compressed flange held at 6
// and 12 m), every other row a moment alone: the aim, at most 2 ms at 50
// rows.
void BM_CheckOneBracedWeldedCantileverManyRows(benchmark::State& state) {
    CheckWeldedCantileverRows(state, static_cast<int>(state.range(0)), true, 6000);
}
BENCHMARK(BM_CheckOneBracedWeldedCantileverManyRows)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);

// The welded cantilever of 18 m above as a beam model (its own section for
// the analysis), C245, the window's flags, of state.range(0) cases and
// state.range(1) combinations (bench_model.h), checked through Check_profil:
// check 8 reads every combination. The aim: 100 combinations under 1 ms.
// With `selfWeight` the model's first case is the own weight of a section
// with flanges of 280 x 20 and the check's section is the one above: its
// diagrams carry the own weight scaled to its mass.
void CheckWeldedModelCantilever(benchmark::State& state, bool selfWeight) {
    bench_support::SilentBoxes silent;
    bench_support::Project p(sectiondata::kSeriesB);
    project::SelectProfData& d = *p.data;
    d.SectionKind = project::kSectionWeldedI;
    d.Series = sectiondata::kSeriesNone;
    bench_support::SteelC245AndWindowFlags(p);
    d.kf = 6;
    d.WeldCheckCount = 24;
    p.weldParams = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
    p.weldedSection = {10, 1000, 300, 20, 300, 20, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    sectiondata::SectionRecord modelSection = p.weldedSection;
    if (selfWeight) modelSection.b1 = modelSection.b2 = 280;
    sectiondata::SectionProps props;
    sectiondata::Get_param_sect(modelSection, props);
    const loads::LoadModel m = bench_support::ModelCantilever(props, 18, static_cast<int>(state.range(0)),
                                                              static_cast<int>(state.range(1)), selfWeight);
    if (!bench_support::TakeOverModel(p, m)) {
        state.SkipWithError("the model gives no design forces");
        return;
    }
    for (auto _ : state) {
        std::uint8_t flag = 0;
        const int status = checks::Check_profil(p.ctx, 0, 0, flag);
        benchmark::DoNotOptimize(status);
        if (status != checks::kStatusPassed && status != checks::kStatusFailed)
            state.SkipWithError(("unexpected status " + std::to_string(status)).c_str());
    }
}
void BM_CheckWeldedModelCantilever(benchmark::State& state) {
    CheckWeldedModelCantilever(state, false);
}
BENCHMARK(BM_CheckWeldedModelCantilever)->Args({20, 100})->Unit(benchmark::kMicrosecond);
void BM_CheckWeldedModelCantileverOwnWeight(benchmark::State& state) {
    CheckWeldedModelCantilever(state, true);
}
BENCHMARK(BM_CheckWeldedModelCantileverOwnWeight)->Args({20, 100})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
