#include "platform/system/file_system.h"

#include <filesystem>
#include <system_error>

namespace vorpeth {
namespace {

class LocalFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override {
    const std::filesystem::path file = PathFromUtf8(path);
    if (file.empty()) return false;
    std::error_code error;
    return std::filesystem::exists(file, error) && !error;
  }
};

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view text) {
  try {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
  } catch (const std::exception&) {
    // Bytes that are not UTF-8 name no file on a system whose file names are UTF-16.
    return {};
  }
}

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::unique_ptr<FileSystem> MakeLocalFileSystem() { return std::make_unique<LocalFileSystem>(); }

}  // namespace vorpeth
