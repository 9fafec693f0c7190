// Speed of the design of a welded I-section through the selection driver:
// 10 elements with 20 typed design-force rows each (200 design rows), both
// algorithms, the window's default design settings and checks, a beam in
// bending, a compressed-bent column and beams whose lateral-torsional
// stability governs; and designs of one row. Every section the design weighs
// goes through the whole check the window runs. Each reports the check runs
// of one design as the counter "checks". A design of one row is to take at
// most 0.5 s, of 200 rows at most 1 s (one quiet core): a design over its
// limit ends its benchmark with an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "bench/bench_project.h"
#include "checks/check_status.h"
#include "checks/drivers/executive.h"
#include "platform/core/message_log.h"
#include "sectiondata/standart_profil.h"

namespace {

// Log lines dropped.
class SilentLog : public platform::MessageLogSink {
  public:
    SilentLog() : previous_(platform::SetMessageLogSink(this)) {}
    ~SilentLog() override { platform::SetMessageLogSink(previous_); }
    SilentLog(const SilentLog&) = delete;
    SilentLog& operator=(const SilentLog&) = delete;
    void Append(const std::string&, platform::LogColour) override {}

  private:
    platform::MessageLogSink* previous_;
};

constexpr int kElements = 10;
constexpr int kRows = 20;

// A welded I-beam project in steel `grade` (Ry at 20 mm given), elements of
// length L, the weld leg kf, the window's default design settings with the
// stiffener step a, and the checks the window performs by default.
void WeldedProject(bench_support::Project& p, const char* grade, double Ry, double L, double kf, double a) {
    project::SelectProfData& d = *p.data;
    d.SectionKind = project::kSectionWeldedI;
    sectiondata::MaterialRecord m;
    m.SetGradeKeyBytes(grade);
    m.E = 206000;
    m.Ry = Ry;
    d.ProfileMaterial = m;
    p.materials.records[0] = m;
    d.kf = kf;
    d.QyPosition = 2;
    d.EdgeStep = a;
    d.WeldCheckCount = 24;
    p.weldParams = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
    p.weldedSection = {8, 500, 300, 20, 300, 20, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    p.SetPerformFlags(0, "111");
    p.SetPerformFlags(1, "111110001111000");
    p.SetPerformFlags(2, "1101111110000111011001");
    p.SetPerformFlags(3, "1111101110111000010011");
    p.SetPerformFlags(4, "1111001111");
    p.SetPerformFlags(checks::UtilisationTable::kWeldPerformRow, "111111110000000011111111");
    project::WeldedSectionSettings& w = p.weldedSettings;
    w = {};
    w.gamma_c = d.gamma_c;
    w.lambda0 = 100;
    w.EdgeStep = a;
    w.delta_lambda = w.delta_w = w.delta_f = 1.0;
    w.RoundHeight = w.RoundWidth = 5;
    w.PlateList = 1;
    w.MinFlangeThickness = 10, w.MaxFlangeThickness = 40;
    w.MinWebThickness = 6, w.MaxWebThickness = 20;
    w.MinFlangeWidth = 200, w.MaxFlangeWidth = 800;
    w.MinWebHeight = 300, w.MaxWebHeight = 1000;
    d.ElementCount = kElements;
    for (int e = 0; e < kElements; ++e) {
        d.L[e] = L;
        d.mu_XZ[e] = 1;
        d.mu_XY[e] = 1;
        d.RsuCount[e] = kRows;
    }
}

// The longest a design may take, ms.
constexpr double kOneRowLimit = 500;
constexpr double kRowsLimit = 1000;

// Designs in every iteration; the design must end with a section, within
// limitMs.
void DesignEveryIteration(benchmark::State& state, bench_support::Project& p, double limitMs) {
    bench_support::SilentBoxes silent;
    SilentLog log;
    const sectiondata::SectionRecord start = p.weldedSection;
    const project::WeldedSectionSettings settings = p.weldedSettings;
    long runs = 0;

    for (auto _ : state) {
        p.weldedSection = start;
        p.weldedSettings = settings;
        const long before = p.host.checkRuns;
        std::int32_t best = -1;
        double mass = 0;
        const auto began = std::chrono::steady_clock::now();
        const int status = checks::Executive(p.ctx, -1, -1, best, mass);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        benchmark::DoNotOptimize(status);
        runs = p.host.checkRuns - before;

        if (status != checks::kStatusPassed && status != checks::kStatusFailed) {
            state.SkipWithError(("unexpected status " + std::to_string(status)).c_str());
            break;
        }
        if (took.count() > limitMs) {
            state.SkipWithError(("a design took " + std::to_string(std::lround(took.count())) + " ms (" +
                                 std::to_string(runs) + " check runs), over the limit of " +
                                 std::to_string(std::lround(limitMs)) + " ms")
                                    .c_str());
            break;
        }
    }
    state.counters["checks"] = static_cast<double>(runs);
}

// C255, L = 6 m, restraints and stiffeners every 1000 mm, kf = 6 mm;
// My = 100 + 10 e + 10 r kN*m, Qz = 60 + 5 r kN.
void BM_WeldedDesignBeam200Rows(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    WeldedProject(p, "C255", 240, 6000, 6, 1000);
    project::SelectProfData& d = *p.data;
    d.EdgeStepGiven = 1;
    for (int e = 0; e < kElements; ++e) {
        d.l_c[e] = 1000;
        for (int r = 0; r < kRows; ++r) d.Rsu[e][r] = {0, 100.0 + 10 * e + 10 * r, 60.0 + 5 * r, 0, 0};
    }
    DesignEveryIteration(state, p, kRowsLimit);
}
BENCHMARK(BM_WeldedDesignBeam200Rows)->Unit(benchmark::kMillisecond);

// C345, L = 4 m, stiffener step 1500 mm not given, kf = 8 mm;
// N = -(400 + 40 r) kN, My = 10 + 2 e + r kN*m, Qz = 10 kN.
void BM_WeldedDesignColumn200Rows(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    WeldedProject(p, "C345", 320, 4000, 8, 1500);
    project::SelectProfData& d = *p.data;
    d.EdgeStepGiven = 0;
    for (int e = 0; e < kElements; ++e)
        for (int r = 0; r < kRows; ++r) d.Rsu[e][r] = {-(400.0 + 40 * r), 10.0 + 2 * e + r, 10, 0, 0};
    DesignEveryIteration(state, p, kRowsLimit);
}
BENCHMARK(BM_WeldedDesignColumn200Rows)->Unit(benchmark::kMillisecond);

// One design-force row: C345, L = 12 m, kf = 6 mm, N = -2000 kN, My = 800 kN*m,
// Qz = 133.3 kN, both algorithms. Algorithm 1's sections fail out of the
// web's plane and algorithm 2's pass after its rounds: the design lightens
// that section and searches the plates for a lighter one.
void BM_WeldedDesignOneRowCompressedBent(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    WeldedProject(p, "C345", 320, 12000, 6, 1000);
    project::SelectProfData& d = *p.data;
    d.ElementCount = 1;
    d.RsuCount[0] = 1;
    d.EdgeStepGiven = 1;
    d.l_c[0] = 1000;
    d.Rsu[0][0] = {-2000, 800, 133.3, 0, 0};
    DesignEveryIteration(state, p, kOneRowLimit);
}
BENCHMARK(BM_WeldedDesignOneRowCompressedBent)->Unit(benchmark::kMillisecond);

// One design-force row: C255, L = 18 m, qz = 30 kN/m (My = 1215 kN*m,
// Qz = 270 kN), restraints every 1000 mm, kf = 8 mm, the size limits on:
// the deflection at the greatest web height is cured through the flanges.
void BM_WeldedDesignOneRowBeamAtTheHeightLimit(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    WeldedProject(p, "C255", 240, 18000, 8, 1000);
    project::SelectProfData& d = *p.data;
    p.weldedSettings.OwnLimits = 1;
    d.ElementCount = 1;
    d.RsuCount[0] = 1;
    d.EdgeStepGiven = 1;
    d.l_c[0] = 1000;
    d.Rsu[0][0] = {0, 1215, 270, 0, 0};
    d.qz[0][0] = 30;
    DesignEveryIteration(state, p, kOneRowLimit);
}
BENCHMARK(BM_WeldedDesignOneRowBeamAtTheHeightLimit)->Unit(benchmark::kMillisecond);

// C345, 10 elements of L = 12 m with the compressed flange free between the
// supports, kf = 6 mm; My = 200 + 10 e + 10 r kN*m, Qz = 80 + 3 r kN: the
// lateral-torsional stability governs every row.
void BM_WeldedDesignFreeBeam200Rows(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    WeldedProject(p, "C345", 320, 12000, 6, 1000);
    project::SelectProfData& d = *p.data;
    d.EdgeStepGiven = 1;
    d.G1_Count = 0;
    d.G1_Load = 1;
    for (int e = 0; e < kElements; ++e) {
        d.l_c[e] = 0;
        for (int r = 0; r < kRows; ++r) d.Rsu[e][r] = {0, 200.0 + 10 * e + 10 * r, 80.0 + 3 * r, 0, 0};
    }
    DesignEveryIteration(state, p, kRowsLimit);
}
BENCHMARK(BM_WeldedDesignFreeBeam200Rows)->Unit(benchmark::kMillisecond);

// One design-force row of each member whose lateral-torsional stability
// governs: C390, L = 12 m, qz = 20 kN/m (My = 360 kN*m, Qz = 120 kN), the
// compressed flange free (0), restrained in the middle (1), every 4 m (2);
// a cantilever of 4 m with 50 kN at its end (3); kf = 6 mm, both
// algorithms.
void BM_WeldedDesignOneRowLateralTorsional(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    const bool cantilever = state.range(0) == 3;
    WeldedProject(p, "C390", 380, cantilever ? 4000 : 12000, 6, 1000);
    project::SelectProfData& d = *p.data;
    d.ElementCount = 1;
    d.RsuCount[0] = 1;
    d.EdgeStepGiven = 1;
    static constexpr double kStep[] = {0, 6000, 4000, 0};
    static constexpr int kInSpan[] = {0, 2, 1, 0};
    static constexpr int kLoad[] = {1, 2, 0, 0};
    const auto i = static_cast<std::size_t>(state.range(0));
    d.l_c[0] = kStep[i];
    d.G1_Count = kInSpan[i];
    d.G1_Load = kLoad[i];
    d.SupportScheme = cantilever ? 1 : 0;
    if (cantilever) {
        d.Rsu[0][0] = {0, 200, 50, 0, 0};
    } else {
        d.Rsu[0][0] = {0, 360, 120, 0, 0};
        d.qz[0][0] = 20;
    }
    DesignEveryIteration(state, p, kOneRowLimit);
}
BENCHMARK(BM_WeldedDesignOneRowLateralTorsional)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One design-force row in tension and bending: C255, L = 6 m, N = +2000 kN,
// My = 50 kN*m, Qz = 20 kN, kf = 8 mm: the tension leaves both faces of the
// algorithms' start sections in tension, and the search of the plates does
// the most of its work.
void BM_WeldedDesignOneRowTensionBent(benchmark::State& state) {
    bench_support::Project p(sectiondata::kSeriesB);
    WeldedProject(p, "C255", 240, 6000, 8, 1000);
    project::SelectProfData& d = *p.data;
    d.ElementCount = 1;
    d.RsuCount[0] = 1;
    d.EdgeStepGiven = 1;
    d.l_c[0] = 1000;
    d.Rsu[0][0] = {2000, 50, 20, 0, 0};
    DesignEveryIteration(state, p, kOneRowLimit);
}
BENCHMARK(BM_WeldedDesignOneRowTensionBent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
