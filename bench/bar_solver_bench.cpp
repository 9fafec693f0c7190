// Speed of the bar solver: a continuous beam of five equal spans of 6 m, 20
// load cases (uniform loads on different spans), each solved as the analysis
// run does. The capped mesh gives 50 elements per span, 753 unknowns.
#include <benchmark/benchmark.h>

#include <vector>

#include "loads/model/bar_solver.h"
#include "loads/model/load_records.h"

namespace {

void BM_BarSolverFiveSpans20Cases(benchmark::State& state) {
    constexpr double kSpan = 6;
    constexpr double kEI = 2.06e13;  // I = 1e8 mm4
    constexpr double kEA = 1.03e9;   // A = 5000 mm2
    const std::vector<loads::LinearRange> regions{{0, 5 * kSpan, kEI, kEI}};
    std::vector<loads::SupportRecord> supports{{0, 1e30, 1e30, 0}};
    for (int i = 1; i <= 5; ++i) supports.push_back({i * kSpan, 0, 1e30, 0});
    // Case k loads span k mod 5, and from case 5 on a second span as well.
    std::vector<std::vector<loads::LinearRange>> cases;
    for (int k = 0; k < 20; ++k) {
        std::vector<loads::LinearRange> q{{(k % 5) * kSpan, kSpan, 10.0 + k, 10.0 + k}};
        if (k >= 5) q.push_back({((k + 2) % 5) * kSpan, kSpan, 5.0, 5.0});
        cases.push_back(q);
    }
    loads::TMultiSupportBeam solver;
    for (auto _ : state) {
        for (const auto& q : cases) {
            solver.SetCalcParam(1000);
            const int status = solver.Calculate(regions, {}, q, {}, {}, supports, kEA);
            if (status != 0 || solver.ElementCount() != 250) state.SkipWithError("the beam should solve");
            benchmark::DoNotOptimize(solver.Max(loads::BarQuantity::M));
        }
    }
}
BENCHMARK(BM_BarSolverFiveSpans20Cases)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
