#include "platform/qt/write_failure.h"

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace gui {
namespace {

QString FolderOf(const QString& target) {
    return QFileInfo(target).absolutePath();
}

// Whether this program's rights allow writing at `path` (judged with the
// user that file accesses run as); else the system's error number in *error.
bool MayWrite(const QString& path, int* error) {
    errno = 0;
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0) return true;
    *error = errno;
    return false;
}

// The folder lies on one of the kernel's own file systems (/proc and /sys
// and what they hold, /dev/pts, the control groups, …), which take no file
// whatever their rights say: /proc refuses as if the folder were missing,
// /proc/self and /proc/1 as if the rights lacked, /proc/sys and /sys
// without the rights of the writer (a read-only mount of /sys in a
// container as a read-only disk).
bool OnKernelFileSystem(const QString& folder) {
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0) return false;
    switch (static_cast<std::uint32_t>(fs.f_type)) {
        case 0x9fa0u:      // proc
        case 0x62656572u:  // sysfs
        case 0x1cd1u:      // devpts
        case 0x27e0ebu:    // cgroup
        case 0x63677270u:  // cgroup2
        case 0x64626720u:  // debugfs
        case 0x74726163u:  // tracefs
        case 0x73636673u:  // securityfs
        case 0x6165676cu:  // pstore
        case 0xde5e81e4u:  // efivarfs
        case 0xcafe4a11u:  // bpf
        case 0xf97cff8cu:  // selinuxfs
        case 0x43415d53u:  // smackfs
        case 0x42494e4du:  // binfmt_misc
        case 0x6e736673u:  // nsfs
        case 0x62656570u:  // configfs
        case 0x19800202u:  // mqueue
        case 0x65735543u:  // fusectl
            return true;
        default:
            return false;
    }
}

QString TakesNoFiles(const QString& target) {
    return "в папке " + FolderShown(target) + " нельзя создавать файлы";
}

// A folder that is there refused the file: its file system, which takes no
// files (one cause for every folder of the kernel's, whatever it answered),
// the rights on the file or the folder, or a read-only disk.
QString RefusedByFolder(const QString& target) {
    if (OnKernelFileSystem(FolderOf(target))) return TakesNoFiles(target);
    int rightsError = 0;
    if (QFileInfo::exists(target) && !MayWrite(target, &rightsError) && rightsError != EROFS)
        return "нет прав на запись в этот файл";
    if (!MayWrite(FolderOf(target), &rightsError)) {
        if (rightsError == EROFS) return "диск доступен только для чтения";
        return "нет прав на запись в папку";
    }
    return TakesNoFiles(target);
}

}  // namespace

QString FolderShown(const QString& target) {
    return QDir::toNativeSeparators(QFileInfo(FolderOf(target)).absoluteFilePath());
}

QString WriteFailureCause(int error, const QString& target) {
    switch (error) {
        case EROFS:
            if (OnKernelFileSystem(FolderOf(target))) return TakesNoFiles(target);
            return "диск доступен только для чтения";
        case ENOSPC:
        case EDQUOT:
            return "на диске недостаточно места";
        case EACCES:
        case EPERM:
            return RefusedByFolder(target);
        case ENOENT:
        case ENOTDIR:
            if (QFileInfo(FolderOf(target)).isDir()) return RefusedByFolder(target);
            return "папка не найдена";
        case ETXTBSY:
        case EBUSY:
            return "файл занят другой программой";
        case EISDIR:
            return "под этим именем на диске папка";
        case ENAMETOOLONG:
            return "слишком длинное имя файла";
        case EIO:
            return "ошибка ввода-вывода диска";
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString CauseBeforeWriting(const QString& target) {
    const QFileInfo file(target);
    const QFileInfo folder(FolderOf(target));
    if (!folder.exists()) return WriteFailureCause(ENOENT, target);
    if (!folder.isDir()) return WriteFailureCause(ENOTDIR, target);
    if (file.isDir()) return WriteFailureCause(EISDIR, target);
    int error = 0;
    if (file.exists() && !MayWrite(target, &error)) return WriteFailureCause(error, target);
    // An empty file of its own beside the target, removed at once: the
    // folder's rights, its disk and its file system answer as they will
    // answer the writing.
    const QByteArray pattern = QFile::encodeName(folder.absoluteFilePath() + "/.~vornik-XXXXXX");
    std::vector<char> name(pattern.constData(), pattern.constData() + pattern.size() + 1);
    errno = 0;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return WriteFailureCause(errno, target);
    ::close(fd);
    ::unlink(name.data());
    return {};
}

}  // namespace gui
