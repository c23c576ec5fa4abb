#include <windows.h>

#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/system/text_file.h"
#include "platform/system/file_system.h"
#include "platform/system/windows_services.h"

namespace vorpeth {
namespace {

std::string Failure(const std::filesystem::path& path, const std::string& why) {
  // The path as the system writes it (on Windows with backslashes).
  return Utf8Path(std::filesystem::path(path).make_preferred()) + " could not be written: " + why +
         ".";
}

// The system's own words for an error, in UTF-8 whatever the code page.
std::string SystemText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = length == 0 ? "error " + std::to_string(error)
                                 : Utf8FromWide(std::wstring_view(buffer, length));
  LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.' ||
                           text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

// The file a path names at last, through any symbolic links; the path itself when nothing is
// there yet.
std::optional<std::wstring> FinalPath(const std::wstring& path, DWORD& error) {
  const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE |
                                  FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return path;
    return std::nullopt;
  }
  std::vector<wchar_t> name(MAX_PATH);
  DWORD size = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
  if (size >= name.size()) {
    name.resize(size + 1);
    size = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0);
  }
  error = GetLastError();
  const bool disk = GetFileType(file) == FILE_TYPE_DISK;
  CloseHandle(file);
  if (size == 0 || size >= name.size()) return std::nullopt;
  if (!disk) {
    error = ERROR_INVALID_FUNCTION;
    return std::nullopt;
  }
  return std::wstring(name.data(), size);
}

}  // namespace

std::optional<std::string> WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  DWORD error = 0;
  const std::optional<std::wstring> target = FinalPath(path.wstring(), error);
  if (!target) {
    return Failure(path, error == ERROR_INVALID_FUNCTION ? "it is not a regular file"
                                                         : SystemText(error));
  }
  const DWORD attributes = GetFileAttributesW(target->c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return Failure(path, "it is not a regular file");
  }
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Failure(path, "the file is read-only");
  }

  // A new file beside the target, created for this write alone (CREATE_NEW: never an existing
  // file, never through a link).
  const std::filesystem::path final(*target);
  std::wstring scratch;
  HANDLE file = INVALID_HANDLE_VALUE;
  std::random_device random;
  for (int tries = 0; file == INVALID_HANDLE_VALUE && tries < 100; ++tries) {
    wchar_t suffix[16];
    swprintf(suffix, 16, L".%08x", static_cast<unsigned>(random()));
    scratch = (final.parent_path() / (L"." + final.filename().wstring() + suffix)).wstring();
    file = CreateFileW(scratch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) return Failure(path, SystemText(GetLastError()));

  error = 0;
  while (!text.empty() && error == 0) {
    DWORD written = 0;
    const DWORD chunk = text.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(text.size());
    if (!WriteFile(file, text.data(), chunk, &written, nullptr)) {
      error = GetLastError();
    } else {
      text.remove_prefix(written);
    }
  }
  if (error == 0 && !FlushFileBuffers(file)) error = GetLastError();
  CloseHandle(file);
  if (error == 0) {
    // ReplaceFileW keeps the target's attributes and security; a new target is a plain move.
    const BOOL moved =
        exists ? ReplaceFileW(target->c_str(), scratch.c_str(), nullptr,
                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
               : MoveFileExW(scratch.c_str(), target->c_str(), MOVEFILE_WRITE_THROUGH);
    if (!moved) error = GetLastError();
  }
  if (error != 0) {
    DeleteFileW(scratch.c_str());
    return Failure(path, SystemText(error));
  }
  return std::nullopt;
}

}  // namespace vorpeth
