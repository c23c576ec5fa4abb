#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vorpeth {

// The one question the program asks of the file system. Paths are UTF-8 text, as everywhere
// inside the program.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when `path` names an existing file or folder; false also when it cannot be checked.
  virtual bool FileExists(const std::string& path) const = 0;
};

// The file a UTF-8 path names (on Windows the UTF-16 name the file system uses); an empty path when
// `text` is not UTF-8 that a file name can hold.
std::filesystem::path PathFromUtf8(std::string_view text);
// A path as UTF-8 text: the inverse of PathFromUtf8, never the ANSI code page.
std::string Utf8Path(const std::filesystem::path& path);

// What joins the folders of a PATH-style list: ';' on Windows, ':' elsewhere.
char SearchPathSeparator();
// True when `file` is a regular file this user may start: on Windows any file, as Windows keeps no
// execute permission; elsewhere one with an execute bit that applies to this user.
bool IsRunnableFile(const std::filesystem::path& file);

// std::filesystem::exists of PathFromUtf8(path), with any error taken as "does not exist".
std::unique_ptr<FileSystem> MakeLocalFileSystem();

}  // namespace vorpeth
