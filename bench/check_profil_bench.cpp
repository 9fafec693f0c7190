// Speed of the check of one I-section with 200 design rows: a rolled beam
// with 100 tensioned and 100 compressed rows, the welded beam of the
// bending tests with 200 bending rows and its welds, and a rolled column with
// 100 compressed-bent and 100 tension-bent rows; the same column with 200
// compressed-bent rows, and with 200 tension-bent rows, each bent row
// keeping the bending checks its own kind lacks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "bench/bench_project.h"
#include "checks/check_applicability.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "platform/core/message_box.h"
#include "sectiondata/standart_profil.h"

namespace {

// Checks catalogue row `row` in every iteration. A run must go through
// (pass or fail); with `mustPass` it must pass.
void CheckEveryIteration(benchmark::State& state, bench_support::Project& p, int row, bool mustPass) {
    for (auto _ : state) {
        std::uint8_t flag = 0;
        const int status = checks::Check_profil(p.ctx, row, 0, flag);
        benchmark::DoNotOptimize(status);
        const bool through =
            status == checks::kStatusPassed || (!mustPass && status == checks::kStatusFailed);
        if (!through) state.SkipWithError(("unexpected status " + std::to_string(status)).c_str());
    }
}

// Elements of length L with both length factors 1.
void Elements(project::SelectProfData& d, int count, double L) {
    d.ElementCount = count;
    for (int e = 0; e < count; ++e) {
        d.L[e] = L;
        d.mu_XZ[e] = 1;
        d.mu_XY[e] = 1;
    }
}

void BM_CheckProfilOneSection200Rows(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    p.Members(4, 50, 6000, 300);
    CheckEveryIteration(state, p, bench_support::RowOfSeriesB("40Б2"), true);
}
BENCHMARK(BM_CheckProfilOneSection200Rows)->Unit(benchmark::kMicrosecond);

// The welded beam (web 1000 x 10, flanges 2 x 300 x 20, C245) of 4 elements
// of 6 m with 25 design-force rows each (My 300..780 kN*m, Qz 100..340 kN,
// qz 20 kN/m: two design rows each, 200 bending rows in all), stiffeners
// every 1000 mm, welds of kf = 6 mm, the perform flags the window sets by
// default for a welded beam.
void BM_CheckProfilWeldedBending200Rows(benchmark::State& state) {
    bench_support::SilentBoxes silent;
    bench_support::Project p(sectiondata::kSeriesB);
    project::SelectProfData& d = *p.data;
    d.SectionKind = project::kSectionWeldedI;
    sectiondata::MaterialRecord m;
    m.SetGradeKeyBytes("C245");
    m.E = 206000;
    d.ProfileMaterial = m;
    p.materials.records[0] = m;
    d.kf = 6;
    d.QyPosition = 2;
    d.EdgeStepGiven = 1;
    d.EdgeStep = 1000;
    d.WeldCheckCount = 24;
    p.weldParams = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
    p.weldedSection = {10, 1000, 300, 20, 300, 20, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    constexpr std::string_view kBending = "1111101110111000010011";
    constexpr std::string_view kWelds = "111111110000000011111111";
    for (auto& row : p.utilisation->perform_flags) row.fill(0);
    p.SetPerformFlags(3, kBending);
    p.SetPerformFlags(checks::UtilisationTable::kWeldPerformRow, kWelds);
    Elements(d, 4, 6000);
    for (int e = 0; e < 4; ++e) {
        d.l_c[e] = 1500;
        d.RsuCount[e] = 25;
        for (int r = 0; r < 25; ++r) {
            d.Rsu[e][r] = {0, 300.0 + 20 * r, 100.0 + 10 * r, 0, 0};
            d.qz[e][r] = 20;
        }
    }
    CheckEveryIteration(state, p, 0, false);
}
BENCHMARK(BM_CheckProfilWeldedBending200Rows)->Unit(benchmark::kMicrosecond);

// 40Б2 in C390Б, 4 elements of 6 m with 25 compressed-bent rows (N -300 ..
// -540 kN, My 20 .. 68 kN*m, Qz 50 kN) and 25 tension-bent rows each, the
// checks the window performs by default for kinds 2 and 4.
void BM_CheckProfilCompressedAndTensionBent200Rows(benchmark::State& state) {
    bench_support::SilentBoxes silent;
    bench_support::Project p(sectiondata::kSeriesB);
    project::SelectProfData& d = *p.data;
    constexpr std::string_view kCompressedBent = "1101111110000111011001";
    constexpr std::string_view kTensionBent = "1111001111";
    d.CheckCount[4] = 10;
    for (auto& row : p.utilisation->perform_flags) row.fill(0);
    p.SetPerformFlags(2, kCompressedBent);
    p.SetPerformFlags(4, kTensionBent);
    Elements(d, 4, 6000);
    for (int e = 0; e < 4; ++e) {
        d.RsuCount[e] = 50;
        for (int r = 0; r < 25; ++r) {
            d.Rsu[e][2 * r] = {-300.0 - 10 * r, 20.0 + 2 * r, 50, 0, 0};
            d.Rsu[e][2 * r + 1] = {300.0 + 10 * r, 20.0 + 2 * r, 50, 0, 0};
        }
    }
    CheckEveryIteration(state, p, bench_support::RowOfSeriesB("40Б2"), false);
}
BENCHMARK(BM_CheckProfilCompressedAndTensionBent200Rows)->Unit(benchmark::kMicrosecond);

// 40Б2 in C390Б, 4 elements of 6 m with 25 design-force rows each of one
// sign of N (300 .. 540 kN, My 20 .. 68 kN*m, Qz 50 kN, qz 10 kN/m: two
// design rows each): 200 compressed-bent or 200 tension-bent rows. The checks the window performs by default
// in every kind, the kept bending checks among them.
void AxialBent200Rows(benchmark::State& state, double sign) {
    bench_support::SilentBoxes silent;
    bench_support::Project p(sectiondata::kSeriesB);
    project::SelectProfData& d = *p.data;
    for (int g = 0; g < checks::kElementKindCount; ++g) {
        const std::string_view flags = checks::CheckApplicability(g, d.SectionKind, d.Series);
        d.CheckCount[static_cast<std::size_t>(g)] = static_cast<std::int32_t>(flags.size());
        p.SetPerformFlags(g, flags);
    }
    Elements(d, 4, 6000);
    for (int e = 0; e < 4; ++e) {
        d.RsuCount[e] = 25;
        for (int r = 0; r < 25; ++r) {
            d.Rsu[e][r] = {sign * (300.0 + 10 * r), 20.0 + 2 * r, 50, 0, 0};
            d.qz[e][r] = 10;
        }
    }
    CheckEveryIteration(state, p, bench_support::RowOfSeriesB("40Б2"), false);
}
void BM_CheckProfilCompressedBent200Rows(benchmark::State& state) {
    AxialBent200Rows(state, -1);
}
BENCHMARK(BM_CheckProfilCompressedBent200Rows)->Unit(benchmark::kMicrosecond);
void BM_CheckProfilTensionBent200Rows(benchmark::State& state) {
    AxialBent200Rows(state, 1);
}
BENCHMARK(BM_CheckProfilTensionBent200Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
