// Speed of the design-force envelope of the beam model: a continuous beam of
// five equal spans of 6 m with 100 load cases (one uniform load on a span and
// one point load each, so the store is full) and 10 combinations, built as
// the frame builds a model.
#include <benchmark/benchmark.h>

#include <string>

#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"

namespace {

loads::LoadModel FullModel() {
    constexpr double kSpan = 6;
    constexpr int kCases = 100;
    constexpr int kCombinations = 10;
    sectiondata::SectionProps props;
    props.A = 5000;
    props.Ix = 1e8;
    props.H = 200;
    props.y0 = 100;
    loads::LoadModel m(loads::ModelKind::Beam);
    m.PutParamSect(props);
    m.Reset();
    m.L = 5 * kSpan;
    m.Supports.push_back({0, 1e30, 1e30, 0});
    for (int i = 1; i <= 5; ++i) m.Supports.push_back({i * kSpan, 0, 1e30, 0});
    const loads::CaseFields fields{1, false, "1.2", "1"};
    for (int k = 0; k < kCases; ++k) {
        if (k > 0) m.NewCase(fields);
        m.Working.Regions = {{0, m.L, 0, 0}};
        m.Working.QLoads = {{(k % 5) * kSpan, kSpan, 5.0 + k % 7, 5.0 + k % 7}};
        m.Working.PlaceCodes = {0};
        m.Working.Distances = {0};
        m.Working.PointLoads = {{0.5 + (k * 0.29), 0, 10.0 + k % 3, 0}};
        m.Put_beam_data(fields);
    }
    m.Combinations.Set = 1;
    m.Combinations.Count = kCombinations;
    m.Combinations.Psi.assign(kCombinations * kCases, 0.0);
    for (int j = 0; j < kCombinations; ++j)
        for (int k = 0; k < kCases; ++k)
            m.Combinations.Psi[j * kCases + k] = (j + k) % 3 == 0 ? 0.0 : 1.0 - 0.05 * j;
    m.BracingStepXY = 1.5;
    m.CurrentCase = 0;
    return m;
}

void BM_BeamEnvelope100Cases10Combinations(benchmark::State& state) {
    const loads::LoadModel m = FullModel();
    if (m.CaseCount != 100 || !m.CheckStore()) state.SkipWithError("the model should hold 100 cases");
    loads::RsuEnvelope envelope;
    for (auto _ : state) {
        if (loads::CreateBeamEnvelope(m, envelope) != loads::kEnvelopeCreated)
            state.SkipWithError("the envelope should be created");
        benchmark::DoNotOptimize(envelope.Criteria[loads::kRsuMmax]);
    }
}
BENCHMARK(BM_BeamEnvelope100Cases10Combinations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
