#include "platform/file_system.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <system_error>

namespace vorpeth {
namespace {

class LocalFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override {
    std::error_code error;
    return std::filesystem::exists(PathFromSystemText(path), error) && !error;
  }
};

}  // namespace

std::filesystem::path PathFromSystemText(std::string_view text) {
#ifdef _WIN32
  // The narrow text of the registry's A functions is in the ANSI code page, which is also what
  // CreateProcessA reads; the file system is asked in UTF-16.
  if (text.empty()) return {};
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
  return std::filesystem::path(wide);
#else
  return std::filesystem::path(text);
#endif
}

std::unique_ptr<FileSystem> MakeLocalFileSystem() { return std::make_unique<LocalFileSystem>(); }

}  // namespace vorpeth
