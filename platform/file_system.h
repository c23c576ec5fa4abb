#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vorpeth {

// The one question the program asks of the file system.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when `path` names an existing file or folder; false also when it cannot be checked.
  virtual bool FileExists(const std::string& path) const = 0;
};

// The file a path text from the system's narrow interfaces names: on Windows such texts (the
// registry's values, for one) are in the ANSI code page; elsewhere the bytes are the name.
std::filesystem::path PathFromSystemText(std::string_view text);

// std::filesystem::exists of PathFromSystemText(path), with any error taken as "does not exist".
std::unique_ptr<FileSystem> MakeLocalFileSystem();

}  // namespace vorpeth
