#pragma once

// The one way the program writes a file that the user names (a record saved as CSV, an export).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorpeth {

// Writes `text` to `path` whole or not at all: the text goes first into a new file of a unique
// name in the same folder, created for this write alone (never an existing file, never through a
// link), and only once it is all written does that file take the target's place. Nothing else in
// the folder is touched, and a failed write leaves the target as it was.
//
// An existing target keeps its permissions; a symbolic link is written through to the file it
// names and stays a link. A target that is not a regular file (a folder, a device, a pipe) and a
// read-only file are refused. Returns nothing on success, otherwise a message for the user that
// names `path` as given and says why.
std::optional<std::string> WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace vorpeth
