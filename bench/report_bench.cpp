// Speed of a whole report from the packed documents to the saved file.
//   BM_ReportWeldedBeamEveryPage: a welded I-beam with every result page, a
//     beam model of 5 load cases and 10 combinations, 10 elements of 5
//     design-force rows, every picture a 1500 x 900 PNG (aim: below 1 s).
//   BM_ReportHundredElementsFiftyRows: 100 elements of 50 rows, 5000 small
//     pictures (aim: below 10 s; nothing grows with the square of the rows).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "checks/check_applicability.h"
#include "platform/core/cp1251.h"
#include "report/out_report.h"
#include "tests/support/test_png.h"

namespace {

// Hands the report one fixed picture for every request, so a run times assembling and packing the
// report rather than drawing. The member, each load case and each design-force row all get the
// same PNG bytes.
class FixedPictures : public report::ReportPictures {
  public:
    FixedPictures(int width, int height) {
        picture_.png = testing_support::MakeTestPng(width, height);
        picture_.pixelWidth = width;
        picture_.pixelHeight = height;
        // The size is always declared as 132 x 79 mm, whatever the pixel size, so the 1500 x 900
        // and 60 x 36 runs differ only in the bytes each picture carries.
        picture_.widthMm = 132;
        picture_.heightMm = 79;
    }
    std::optional<docx::Picture> Member() override { return picture_; }
    std::optional<docx::Picture> LoadCase(int) override { return picture_; }
    std::optional<docx::Picture> DesignForceRow(int, int, const std::array<double, 6>&, double) override {
        return picture_;
    }

  private:
    docx::Picture picture_;
};

// Builds the snapshot of a welded I-beam whose design forces come from a beam model. Each element
// is 6 m long with a lateral effective length of 2 m. Row r of element e holds N = 10r, My = 100 +
// e + r and Qz = 60; for example, element 2, row 3 gives N 30, My 105, Qz 60.
report::ReportSnapshot WeldedBeam(int elements, int rows, int cases, int combinations) {
    project::SelectProfData d;
    d.SectionKind = project::kSectionWeldedI;
    d.RsuSource = project::kRsuBeamModel;
    d.ElementCount = elements;
    d.CheckCount = {3, 15, 22, 22, 10};
    for (int e = 0; e < elements; ++e) {
        const std::size_t ei = static_cast<std::size_t>(e);
        d.L[ei] = d.lef_XZ[ei] = 6000;
        d.lef_XY[ei] = 2000;
        d.RsuCount[ei] = rows;
        for (int r = 0; r < rows; ++r)
            d.Rsu[ei][static_cast<std::size_t>(r)] = {10.0 * r, 100.0 + e + r, 60, 0, 0};
    }
    // A check is marked as performed only where the applicability string has '1' at its index.
    // Factors rise by 0.01 per check from 0.5, so check k = 9 reads 0.59.
    checks::UtilisationTable u;
    for (int g = 0; g < checks::kElementKindCount; ++g) {
        const std::string_view flags = checks::CheckApplicability(g, d.SectionKind, 0);
        for (std::size_t k = 0; k < flags.size(); ++k) {
            u.perform_flags[static_cast<std::size_t>(g)][k] = flags[k] == '1';
            u.factor[static_cast<std::size_t>(g)][k] = 0.5 + 0.01 * static_cast<double>(k);
        }
    }
    checks::ConditionRecord record;
    record.input.gamma_c = record.input.gamma_n = 1;
    record.SetSteelGrade(platform::Utf8ToCp1251("С255"));
    report::ReportSnapshot s = report::TakeSnapshot(d, {}, u, record, {true, true, true, true, true});
    s.versionText = "Версия 4.1.2 ";
    report::ReportModel model;
    // The cases cycle through three kinds (c % 3) with factors 1.1 and 1. Every combination weighs
    // each case by 0.9.
    for (int c = 0; c < cases; ++c) model.cases.push_back({c % 3, 1.1, 1});
    for (int k = 0; k < combinations; ++k) model.combinations.push_back(std::vector<double>(cases, 0.9));
    s.model = model;
    return s;
}

// Every iteration overwrites the same file. The last file's size becomes the "bytes" counter
// before it is removed, and the error_code overloads keep a missing file from throwing.
void RunReport(benchmark::State& state, const report::ReportSnapshot& s, report::ReportPictures& pictures) {
    const std::string path = (std::filesystem::temp_directory_path() / "vornik-report-bench.docx").string();
    for (auto _ : state)
        if (report::OutReport(s, pictures, VORNIK_REPORT_TEMPLATES, path) != 0)
            state.SkipWithError("no report");
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, ec));
    std::filesystem::remove(path, ec);
}

void BM_ReportWeldedBeamEveryPage(benchmark::State& state) {
    FixedPictures pictures(1500, 900);
    RunReport(state, WeldedBeam(10, 5, 5, 10), pictures);
}
BENCHMARK(BM_ReportWeldedBeamEveryPage)->Unit(benchmark::kMillisecond);

void BM_ReportHundredElementsFiftyRows(benchmark::State& state) {
    FixedPictures pictures(60, 36);
    RunReport(state, WeldedBeam(100, 50, 5, 10), pictures);
}
// Fixed at three iterations instead of letting the library choose how many to run.
BENCHMARK(BM_ReportHundredElementsFiftyRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
