#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/system/file_system.h"

namespace vorpeth {

char SearchPathSeparator() { return ':'; }

bool IsRunnableFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
  // Whether this user may run it, by the same rule as exec: an execute bit for someone else (only
  // root's group, say) is no use to us.
  return ::faccessat(AT_FDCWD, file.c_str(), X_OK, AT_EACCESS) == 0;
}

}  // namespace vorpeth
