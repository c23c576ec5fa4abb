#include "platform/file_system.h"

#include <filesystem>
#include <system_error>

namespace vorpeth {
namespace {

class LocalFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override {
    std::error_code error;
    return std::filesystem::exists(path, error) && !error;
  }
};

}  // namespace

std::unique_ptr<FileSystem> MakeLocalFileSystem() { return std::make_unique<LocalFileSystem>(); }

}  // namespace vorpeth
