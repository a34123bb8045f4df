#pragma once
// The temporary files a file is written through before it takes its name (the settings, a photo):
// made fresh beside it under a name of our own, "NAME.sorvane.tmp.XXXXXXXX", so nothing planted at
// a known name is ever written through, and the start-up sweep never takes a file of someone else's.
#include <functional>
#include <string>

namespace engine {

// Opens a new temporary file for `target` to write (O_CREAT | O_EXCL | O_NOFOLLOW, mode 0644 less
// the umask) and puts its path in `temp`; -1 with errno when none can be made.
int createTemporaryFile(const std::string& target, std::string& temp);
// The name the temporary file `name` is for, or "" when `name` is not one of ours.
std::string temporaryTarget(const std::string& name);
// Removes the temporary files in `folder` that are ours by name, regular files of this user, and
// for a name `wanted` takes.
void sweepTemporaryFiles(const std::string& folder, const std::function<bool(const std::string&)>& wanted);
// Gives `from` the name `to` unless something has that name already (false, errno EEXIST).
bool renameNoReplace(const std::string& from, const std::string& to);

}  // namespace engine
