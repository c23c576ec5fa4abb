#include "platform/system/desktop_system_info.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/system/file_system.h"

namespace vorpeth {

std::optional<std::string> FindFirstProgram(std::span<const std::string_view> programs,
                                            std::string_view searchPath) {
  for (const std::string_view program : programs) {
    std::size_t start = 0;
    while (start <= searchPath.size()) {
      std::size_t end = searchPath.find(SearchPathSeparator(), start);
      if (end == std::string_view::npos) end = searchPath.size();
      const std::filesystem::path folder = PathFromUtf8(searchPath.substr(start, end - start));
      start = end + 1;
      if (folder.empty() || !folder.is_absolute()) continue;
      const std::filesystem::path candidate = folder / program;
      if (IsRunnableFile(candidate)) return Utf8Path(candidate);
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
