#pragma once

#include <memory>
#include <string>

namespace vorpeth {

// The one question the program asks of the file system.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when `path` names an existing file or folder; false also when it cannot be checked.
  virtual bool FileExists(const std::string& path) const = 0;
};

// std::filesystem::exists, with any error taken as "does not exist".
std::unique_ptr<FileSystem> MakeLocalFileSystem();

}  // namespace vorpeth
