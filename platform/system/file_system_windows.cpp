#include <filesystem>
#include <system_error>

#include "platform/system/file_system.h"

namespace vorpeth {

char SearchPathSeparator() { return ';'; }

bool IsRunnableFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  return !error && std::filesystem::is_regular_file(status);
}

}  // namespace vorpeth
