#include "platform/qt/write_failure.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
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

// A folder that is there refused the file: the rights on the file or the
// folder, a read-only disk, or its file system, which takes no files.
QString RefusedByFolder(const QString& target) {
    int rightsError = 0;
    if (QFileInfo::exists(target) && !MayWrite(target, &rightsError) && rightsError != EROFS)
        return "нет прав на запись в этот файл";
    if (!MayWrite(FolderOf(target), &rightsError)) {
        if (rightsError == EROFS) return "диск доступен только для чтения";
        return "нет прав на запись в папку";
    }
    return "в папке " + FolderShown(target) + " нельзя создавать файлы";
}

}  // namespace

QString FolderShown(const QString& target) {
    return QDir::toNativeSeparators(QFileInfo(FolderOf(target)).absoluteFilePath());
}

QString WriteFailureCause(int error, const QString& target) {
    switch (error) {
        case EROFS:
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
