// Speed of a selection over the longest rolled series (ГОСТ Р 57837, К) for a
// member of 100 elements with 2 design-force rows each.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_project.h"
#include "checks/check_status.h"
#include "checks/drivers/executive.h"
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

}  // namespace

BENCHMARK_MAIN();
