// Fuzz target over the reader of project files: any bytes given as a file
// are either refused or read; a project that is read, written again, reads
// back equal. Runs over memory, without windows. The inputs write their
// runs of zero bytes short (zero_runs.h).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/message_log.h"
#include "project/project_streams.h"
#include "project/stream_archive.h"
#include "tests/fuzz/zero_runs.h"
#include "tests/project/project_samples.h"

namespace {

// The readers' log lines are not kept.
class DiscardingLog : public platform::MessageLogSink {
  public:
    void Append(const std::string&, platform::LogColour) override {}
};

DiscardingLog g_log;

// Kept from run to run: the block alone is half a megabyte.
project::ProjectImage& Image() {
    static project::ProjectImage image;
    return image;
}
project::ProjectImage& Reread() {
    static project::ProjectImage image;
    return image;
}
std::vector<std::uint8_t>& File() {
    static std::vector<std::uint8_t> bytes;
    return bytes;
}
std::vector<std::uint8_t>& Again() {
    static std::vector<std::uint8_t> bytes;
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::SetMessageLogSink(&g_log);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t>& file = File();
    zero_runs::Expand(std::span<const std::uint8_t>(data, size), file);
    project::ProjectImage& image = Image();
    image.Reset();
    const project::ArchiveHandle archive = project::ArchiveOpenMemory(file);
    if (!archive) return 0;
    const bool read = project::ReadProjectStreams(archive, image);
    project::ArchiveClose(archive);
    if (!read) return 0;

    std::vector<std::uint8_t>& again = Again();
    project::ProjectImage& reread = Reread();
    reread.Reset();
    if (!project_samples::WriteFileOf(image, again) ||
        project_samples::ReadBytes(again, reread) != project_samples::ReadOutcome::Read ||
        !project_samples::SameProject(image, reread))
        __builtin_trap();
    return 0;
}
