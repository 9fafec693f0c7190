#pragma once
// Saving a file so that a failure never touches the file on disk: the new
// content goes into a temporary file in the same folder, which is flushed
// and then renamed over the target in one step.
#include <string>

namespace project {

// Creates a new empty file beside `target` (same folder, a name of its own)
// and returns its path; "" when none can be created (a missing or read-only
// folder), with the system's error number in *error. First removes the
// temporary files that saves killed before this program started left there.
std::string CreateTemporaryBeside(const std::string& target, int* error = nullptr);

// Removes the temporary files of this kind in the folder of `target` that
// are this user's and were last changed before this program started: no
// running save writes them any more.
void RemoveStaleTemporaries(const std::string& target);

// Gives the written temporary file the permissions of the file it replaces
// (a new file: those the user's file-creation mask allows), renames it over
// `target` and makes the rename durable. On failure the temporary file is
// removed, the target is left as it was and *error holds the system's error.
bool ReplaceWithTemporary(const std::string& temporary, const std::string& target, int* error = nullptr);

// Removes a temporary file that will not be used.
void RemoveTemporary(const std::string& temporary);

}  // namespace project
