#pragma once
// The words shared by the messages of a failed write of a file.
#include <QString>

namespace gui {

// The folder of `target` as the user reads it: absolute, with the system's
// separators.
QString FolderShown(const QString& target);

// A new file in the folder of `target` refused as if the folder were missing
// (ENOENT) while the folder is there: the folder's file system takes no files
// (one of the kernel's, as /proc). The cause in words; empty for any other
// error or when the folder is missing indeed.
QString FolderTakesNoFiles(int error, const QString& target);

}  // namespace gui
