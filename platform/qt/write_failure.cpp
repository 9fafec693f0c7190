#include "platform/qt/write_failure.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace gui {

QString FolderShown(const QString& target) {
    return QDir::toNativeSeparators(QFileInfo(QFileInfo(target).absolutePath()).absoluteFilePath());
}

QString FolderTakesNoFiles(int error, const QString& target) {
    if (error != ENOENT || !QFileInfo(QFileInfo(target).absolutePath()).isDir()) return {};
    return "в папке " + FolderShown(target) + " нельзя создавать файлы";
}

}  // namespace gui
