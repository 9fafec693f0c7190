// Speed of opening and saving a full project file: 100 elements with 50
// design-force rows each, a welded I-beam with its settings, the shown
// section and the weld parameters, and a beam model of 100 load cases, 100
// supports and 100 combinations. Save writes a temporary file, flushes it
// to the disk and renames it over the project; open reads and checks
// everything.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "project/atomic_save.h"
#include "project/project_streams.h"
#include "project/stream_archive.h"
#include "tests/project/project_samples.h"

namespace {

namespace fs = std::filesystem;

project::ProjectImage FullProject() {
    project_samples::SampleShape shape;
    shape.sectionKind = project::kSectionWeldedI;
    shape.source = project::kRsuBeamModel;
    shape.optional = true;
    shape.elements = 100;
    shape.rows = 50;
    shape.cases = 100;
    shape.supports = 100;
    shape.combinations = 100;
    return project_samples::SampleProject(shape);
}

bool Save(project::ProjectImage& p, const std::string& target) {
    const std::string temporary = project::CreateTemporaryBeside(target);
    const project::ArchiveHandle a = project::ArchiveOpen(temporary, "w");
    const bool written = project::WriteProjectStreams(a, p.Source());
    if (project::ArchiveClose(a) != project::kArchiveOk || !written) {
        project::RemoveTemporary(temporary);
        return false;
    }
    return project::ReplaceWithTemporary(temporary, target);
}

struct Folder {
    Folder() : path(fs::temp_directory_path() / "vornik_project_file_bench") { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

void BM_SaveFullProject(benchmark::State& state) {
    Folder folder;
    const std::string target = (folder.path / "full.pwkS").string();
    project::ProjectImage p = FullProject();
    for (auto _ : state)
        if (!Save(p, target)) state.SkipWithError("the project was not saved");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(target)));
}
BENCHMARK(BM_SaveFullProject)->Unit(benchmark::kMillisecond);

void BM_OpenFullProject(benchmark::State& state) {
    Folder folder;
    const std::string target = (folder.path / "full.pwkS").string();
    project::ProjectImage p = FullProject();
    if (!Save(p, target)) state.SkipWithError("the project was not saved");
    for (auto _ : state) {
        project::ProjectImage read;
        const project::ArchiveHandle a = project::ArchiveOpen(target, "r");
        const bool ok = project::ReadProjectStreams(a, read);
        project::ArchiveClose(a);
        if (!ok) state.SkipWithError("the project was not read");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_OpenFullProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
