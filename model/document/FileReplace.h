#pragma once
// Putting new contents in place of a file so that what it replaces is kept: the old contents until
// the new ones are whole, and the file's links, owner, group and mode.
#include <string>
#include <string_view>
#include <system_error>

#include "model/document/FileSystemCalls.h"

namespace larkspur {

// Replaces the contents of the file at `path` with `contents`, whole or not at all.
// - A symbolic link is followed to the file it points to (also one that does not exist yet), and the
//   link stays.
// - The new contents go into a new file beside the old one, which takes the old file's owner, group
//   and mode, and then takes its name.
// - The old file itself is written instead when that would change what it is: it has more than one
//   hard link, its owner and group cannot be given to a new file, or no new file can be made in its
//   folder (the folder is not the user's, the file is). Such a write keeps the old contents in
//   memory, makes sure the disk has room first, and puts the old contents back if it fails.
// The error of the step that failed is returned; the old file is then as it was.
[[nodiscard]] std::error_code ReplaceFileContents(const std::string& path, std::string_view contents,
                                                  FileSystemCalls& calls = PlatformFileSystem());

}  // namespace larkspur
