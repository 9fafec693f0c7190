#include "project/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace project {
namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The permissions a new file gets: 0666 less the file-creation mask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string CreateTemporaryBeside(const std::string& target) {
    if (target.empty() || target.back() == '/') return "";
    // A hidden name of fixed length: a target whose name is as long as the
    // folder allows still gets its temporary file.
    std::string name = FolderOf(target) + "/.~pwkS-XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0) return "";
    ::close(fd);
    return std::string(buffer.data());
}

bool ReplaceWithTemporary(const std::string& temporary, const std::string& target) {
    struct stat existing {};
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                            ? existing.st_mode & 07777
                            : NewFileMode();
    if (::chmod(temporary.c_str(), mode) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
        RemoveTemporary(temporary);
        return false;
    }
    // The rename reaches the disk with the folder's entry.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void RemoveTemporary(const std::string& temporary) {
    if (!temporary.empty()) std::remove(temporary.c_str());
}

}  // namespace project
