// Writes the seeds of the project reader's fuzz target into a folder: the
// files the writers produce for a new project, each section kind, each
// source with its model, and each optional record, with their runs of
// zeros written short as the fuzz target reads them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fuzz/zero_runs.h"
#include "tests/project/project_samples.h"

namespace {

bool WriteSeed(const std::filesystem::path& folder, const std::string& name, project::ProjectImage& p) {
    const std::vector<std::uint8_t> file = project_samples::FileOf(p);
    std::vector<std::uint8_t> expanded;
    const std::vector<std::uint8_t> bytes = zero_runs::Compress(file);
    zero_runs::Expand(bytes, expanded);
    if (file.empty() || expanded != file) return false;
    std::ofstream out(folder / (name + ".pwkS"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    bool ok = true;

    project::ProjectImage fresh;
    project_samples::SetEntrySettings(*fresh.data);
    ok = WriteSeed(folder, "new", fresh) && ok;
    for (int kind = 0; kind <= 4; ++kind) {
        project_samples::SampleShape shape;
        shape.sectionKind = kind;
        shape.optional = false;
        shape.cases = 0;
        project::ProjectImage p = project_samples::SampleProject(shape);
        ok = WriteSeed(folder, "kind" + std::to_string(kind), p) && ok;
    }
    for (int source = 0; source <= 2; ++source) {
        project_samples::SampleShape shape;
        shape.source = source;
        shape.optional = false;
        project::ProjectImage p = project_samples::SampleProject(shape);
        ok = WriteSeed(folder, "source" + std::to_string(source), p) && ok;
    }
    for (int record = 0; record < 2; ++record) {
        project::ProjectImage p = project_samples::SampleProject({});
        if (record == 0) {
            p.data->WeldParamsSet = 0;  // the shown section alone
        } else {
            p.shownSectionKind = 0;  // the weld parameters alone
        }
        ok = WriteSeed(folder, record == 0 ? "shown_section" : "weld_parameters", p) && ok;
    }
    return ok ? 0 : 1;
}
