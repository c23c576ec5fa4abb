#include "platform/desktop_system_info.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorpeth {
namespace {

#ifdef _WIN32
constexpr char kPathSeparator = ';';
#else
constexpr char kPathSeparator = ':';
#endif

bool IsExecutableFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (error || !std::filesystem::is_regular_file(status)) return false;
#ifdef _WIN32
  // Windows keeps no execute permission: any file may be started.
  return true;
#else
  // Whether this user may run it, by the same rule as exec: an execute bit for someone else
  // (only root's group, say) is no use to us.
  return ::faccessat(AT_FDCWD, file.c_str(), X_OK, AT_EACCESS) == 0;
#endif
}

}  // namespace

std::optional<std::string> FindFirstProgram(std::span<const std::string_view> programs,
                                            std::string_view searchPath) {
  for (const std::string_view program : programs) {
    std::size_t start = 0;
    while (start <= searchPath.size()) {
      std::size_t end = searchPath.find(kPathSeparator, start);
      if (end == std::string_view::npos) end = searchPath.size();
      const std::filesystem::path folder(searchPath.substr(start, end - start));
      start = end + 1;
      if (folder.empty() || !folder.is_absolute()) continue;
      const std::filesystem::path candidate = folder / program;
      if (IsExecutableFile(candidate)) return candidate.string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> FillDesktopSystemInfo(MemoryRegistry& registry) {
  const char* path = std::getenv("PATH");
  return FillDesktopSystemInfo(registry, path == nullptr ? std::string_view() : path);
}

std::optional<std::string> FillDesktopSystemInfo(MemoryRegistry& registry,
                                                 std::string_view searchPath) {
  auto program = FindFirstProgram(kDesktopSystemInfoPrograms, searchPath);
  if (program) {
    registry.SetString(kHkeyLocalMachine, kSystemInfoKey, kSystemInfoValue, *program);
  }
  return program;
}

}  // namespace vorpeth
