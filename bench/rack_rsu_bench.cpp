// Speed of the design-force envelope of the rack model: a rack of 30 m in ten
// regions of 3 m (fixed at the foot, held laterally at every region's top),
// 30 load cases (a distributed axial load, an eccentric point load and a
// transverse load each) and 30 combinations, built as the frame builds a
// model.
#include <benchmark/benchmark.h>

#include "loads/model/load_model.h"
#include "loads/model/rack_rsu.h"

namespace {

loads::LoadModel RackModel() {
    constexpr int kRegions = 10;
    constexpr double kStorey = 3;
    constexpr int kCases = 30;
    constexpr int kCombinations = 30;
    sectiondata::SectionProps props;
    props.A = 5200;
    props.Ix = 1e8;
    props.H = 200;
    props.y0 = 100;
    loads::LoadModel m(loads::ModelKind::Rack);
    m.PutParamSect(props);
    m.Reset();
    m.L = kRegions * kStorey;
    m.RegionCount = kRegions;
    for (int r = 0; r < kRegions; ++r) m.RegionLengths[r] = kStorey;
    m.RegionsApplied = 1;
    m.Supports.push_back({0, 1e30, 1e30, 1e30});
    for (int r = 1; r <= kRegions; ++r) m.Supports.push_back({r * kStorey, 0, 1e30, 0});
    const loads::CaseFields fields{1, false, "1.2", "0.7"};
    for (int k = 0; k < kCases; ++k) {
        if (k > 0) m.NewCase(fields);
        m.Working.Regions = {{0, m.L, 0, 0}};
        m.Working.NLoads = {{0, m.L, -0.4 - 0.01 * k, -0.4 - 0.01 * k}};
        m.Working.NEccentricities = {k % 2 == 0 ? 0.0 : 20.0};
        m.Working.PointLoads = {{kStorey * (1 + k % kRegions), -50.0 - k, 2.0 + k % 5, 0}};
        m.Working.PointEccentricities = {100.0 + 10 * (k % 4)};
        m.Working.QLoads = {{kStorey * (k % kRegions), kStorey, 1.0 + 0.1 * k, 1.0 + 0.1 * k}};
        m.Put_beam_data(fields);
    }
    m.Combinations.Set = 1;
    m.Combinations.Count = kCombinations;
    m.Combinations.Psi.assign(kCombinations * kCases, 0.0);
    for (int j = 0; j < kCombinations; ++j)
        for (int k = 0; k < kCases; ++k)
            m.Combinations.Psi[j * kCases + k] = (j + k) % 3 == 0 ? 0.0 : 1.0 - 0.02 * j;
    return m;
}

void BM_RackRsu10Regions30Cases30Combinations(benchmark::State& state) {
    const loads::LoadModel m = RackModel();
    if (m.CaseCount != 30 || !m.CheckStore()) state.SkipWithError("the model should hold 30 cases");
    loads::RackRsu rsu;
    for (auto _ : state) {
        if (loads::CreateRackRsu(m, rsu) != loads::kRackRsuCreated)
            state.SkipWithError("the envelope should be created");
        benchmark::DoNotOptimize(rsu.Envelope[0][loads::kRackMmax]);
    }
}
BENCHMARK(BM_RackRsu10Regions30Cases30Combinations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
