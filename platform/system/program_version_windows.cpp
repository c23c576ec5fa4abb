// The version resource of the running program.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/system/program_version.h"
#include "platform/system/windows_services.h"

namespace vorpeth {
namespace {

std::optional<ProgramVersion> ReadVersionResource() {
  std::wstring self(32768, L'\0');
  self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  if (self.empty()) return std::nullopt;
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(self.c_str(), &ignored);
  if (size == 0) return std::nullopt;
  std::vector<char> block(size);
  if (!::GetFileVersionInfoW(self.c_str(), 0, size, block.data())) return std::nullopt;

  void* value = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(block.data(), L"\\", &value, &length) ||
      length < sizeof(VS_FIXEDFILEINFO)) {
    return std::nullopt;
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);

  // The product name in the first language the resource lists.
  struct Translation {
    WORD Language;
    WORD CodePage;
  };
  if (!::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
      length < sizeof(Translation)) {
    return std::nullopt;
  }
  const auto* translation = static_cast<const Translation*>(value);
  wchar_t query[64];
  ::swprintf(query, 64, L"\\StringFileInfo\\%04x%04x\\ProductName", translation->Language,
             translation->CodePage);
  if (!::VerQueryValueW(block.data(), query, &value, &length) || length == 0) return std::nullopt;
  const auto* name = static_cast<const wchar_t*>(value);
  std::size_t nameLength = length;
  while (nameLength > 0 && name[nameLength - 1] == L'\0') --nameLength;

  return ProgramVersion{Utf8FromWide(std::wstring_view(name, nameLength)), HIWORD(fixed->dwFileVersionMS),
                        LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS)};
}

}  // namespace

ProgramVersion OwnProgramVersion() {
  static const ProgramVersion version = ReadVersionResource().value_or(BuiltInProgramVersion());
  return version;
}

}  // namespace vorpeth
