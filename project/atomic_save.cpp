#include "project/atomic_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <vector>

namespace project {
namespace {

// The temporary files of a save: a hidden name of fixed length, so that a
// target whose name is as long as the folder allows still gets its own.
constexpr const char* kTemporaryPrefix = ".~pwkS-";
constexpr std::size_t kTemporaryPrefixLength = 7;
constexpr std::size_t kTemporaryNameLength = kTemporaryPrefixLength + 6;  // mkstemp's six characters

// When this program started: a temporary file last changed before then
// belongs to a save that ended without removing it (a killed program).
const timespec kProgramStart = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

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

bool IsTemporaryName(const std::string& name) {
    if (name.size() != kTemporaryNameLength || name.compare(0, kTemporaryPrefixLength, kTemporaryPrefix) != 0)
        return false;
    for (std::size_t i = kTemporaryPrefixLength; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

void Note(int* error, int value) {
    if (error != nullptr) *error = value;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name)) continue;
        // Only plain files of this user that no running save may still write.
        struct stat info {};
        const std::string path = folder + "/" + name;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (Before(info.st_mtim, kProgramStart)) stale.push_back(path);
    }
    ::closedir(dir);
    for (const std::string& path : stale) ::unlink(path.c_str());
}

std::string CreateTemporaryBeside(const std::string& target, int* error) {
    Note(error, 0);
    if (target.empty() || target.back() == '/') {
        Note(error, EISDIR);
        return "";
    }
    RemoveStaleTemporaries(target);
    std::string name = FolderOf(target) + "/" + kTemporaryPrefix + "XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0) {
        Note(error, errno);
        return "";
    }
    ::close(fd);
    return std::string(buffer.data());
}

bool ReplaceWithTemporary(const std::string& temporary, const std::string& target, int* error) {
    Note(error, 0);
    struct stat existing {};
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                            ? existing.st_mode & 07777
                            : NewFileMode();
    if (::chmod(temporary.c_str(), mode) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
        Note(error, errno);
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
