#pragma once
// The words shared by the messages of a failed write of a file: the project's
// save and the report command name the same cause in the same words.
#include <QString>

namespace gui {

// The folder of `target` as the user reads it: absolute, with the system's
// separators.
QString FolderShown(const QString& target);

// Why a file could not be written at `target`, by the system's error number
// of the step that failed, in the program's words: a read-only disk, a full
// disk, no rights in the folder, a folder that is missing, a folder that
// takes no files, a file in use, a folder under the name; the system's own
// text for the rare errors. A refusal while the folder is there and its
// rights allow a new file comes from its file system, which takes no files;
// a folder of the kernel's own file systems (/proc, /sys and what they hold)
// is named so whatever it answered (/proc refuses as if the folder were
// missing, /proc/self as if the rights lacked).
QString WriteFailureCause(int error, const QString& target);

// Why a new file cannot be written at `target`, found before anything is
// made for it and named as WriteFailureCause names it: the folder and the
// file are looked at, and an empty file is made beside the target and
// removed at once, so that the folder's disk and file system speak as they
// will speak to the writing. Empty when nothing speaks against the target.
QString CauseBeforeWriting(const QString& target);

}  // namespace gui
