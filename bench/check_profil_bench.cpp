// Speed of the check of one I-section with 200 design rows (100 tensioned,
// 100 compressed).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_project.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/standart_profil.h"

namespace {

void BM_CheckProfilOneSection200Rows(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    p.Members(4, 50, 6000, 300);
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    catalogue.SetProfil(sectiondata::kSeriesB);
    int row = 0;
    while (row < catalogue.Count && catalogue.Name(row) != "40Б2") ++row;
    for (auto _ : state) {
        std::uint8_t flag = 0;
        const int status = checks::Check_profil(p.ctx, row, 0, flag);
        benchmark::DoNotOptimize(status);
        if (status != checks::kStatusPassed) state.SkipWithError("the section should pass");
    }
}
BENCHMARK(BM_CheckProfilOneSection200Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
