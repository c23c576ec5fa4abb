// The real registry, through the wide calls of advapi32: text goes in and comes out as UTF-8.
#include <windows.h>

#include <map>
#include <vector>

#include "platform/system/registry.h"
#include "platform/system/windows_services.h"

namespace vorpeth {
namespace {

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Handles are handed out as small numbers and mapped back to the real HKEY, which is wider than
// 32 bits on 64-bit Windows.
class WindowsRegistry final : public Registry {
 public:
  std::int32_t RegOpenKeyExA(RegistryKey key, std::string_view subKey, std::uint32_t options,
                             std::uint32_t samDesired, RegistryKey& result) override {
    HKEY parent = ToHkey(key);
    if (parent == nullptr) return ERROR_INVALID_HANDLE;
    const auto path = WideFromUtf8(subKey);
    if (!path) return ERROR_FILE_NOT_FOUND;  // no key has a name that is not text
    HKEY opened = nullptr;
    const LONG rc = ::RegOpenKeyExW(parent, path->c_str(), options, samDesired, &opened);
    if (rc != ERROR_SUCCESS) return rc;
    result = next_++;
    open_[result] = opened;
    return ERROR_SUCCESS;
  }

  // The value is read whole in UTF-16 and a text value handed on in UTF-8, so the sizes asked for
  // and reported are those of the UTF-8 bytes, terminating NULs included; other types pass as
  // they are.
  std::int32_t RegQueryValueExA(RegistryKey key, std::string_view valueName, std::uint32_t& type,
                                char* data, std::uint32_t& dataSize) override {
    const auto handle = open_.find(key);
    if (handle == open_.end()) return ERROR_INVALID_HANDLE;
    const auto name = WideFromUtf8(valueName);
    if (!name) return ERROR_FILE_NOT_FOUND;
    DWORD valueType = 0;
    std::vector<BYTE> raw;
    LONG rc = ERROR_MORE_DATA;
    // The value may grow between asking for its size and reading it: ask again then.
    while (rc == ERROR_MORE_DATA) {
      DWORD size = 0;
      rc = ::RegQueryValueExW(handle->second, name->c_str(), nullptr, &valueType, nullptr, &size);
      if (rc != ERROR_SUCCESS) return rc;
      raw.resize(size);
      rc = ::RegQueryValueExW(handle->second, name->c_str(), nullptr, &valueType, raw.data(),
                              &size);
      if (rc == ERROR_SUCCESS) raw.resize(size);
    }
    if (rc != ERROR_SUCCESS) return rc;

    std::string bytes;
    if (IsText(valueType)) {
      bytes = Utf8FromWide(std::wstring_view(reinterpret_cast<const wchar_t*>(raw.data()),
                                             raw.size() / sizeof(wchar_t)));
    } else {
      bytes.assign(raw.begin(), raw.end());
    }
    const auto needed = static_cast<std::uint32_t>(bytes.size());
    type = valueType;
    if (data == nullptr) {
      dataSize = needed;
      return ERROR_SUCCESS;
    }
    if (needed > dataSize) {
      dataSize = needed;
      return ERROR_MORE_DATA;
    }
    bytes.copy(data, bytes.size());
    dataSize = needed;
    return ERROR_SUCCESS;
  }

  std::int32_t RegCloseKey(RegistryKey key) override {
    const auto handle = open_.find(key);
    if (handle == open_.end()) return ERROR_INVALID_HANDLE;
    const LONG rc = ::RegCloseKey(handle->second);
    open_.erase(handle);
    return rc;
  }

 private:
  HKEY ToHkey(RegistryKey key) const {
    if (key >= 0x80000000 && key <= 0x80000006) {
      // The predefined roots are negative 32-bit values, widened with their sign.
      return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(key)));
    }
    const auto handle = open_.find(key);
    return handle == open_.end() ? nullptr : handle->second;
  }

  std::map<RegistryKey, HKEY> open_;
  RegistryKey next_ = 0x100;
};

}  // namespace

std::unique_ptr<Registry> MakeWindowsRegistry() { return std::make_unique<WindowsRegistry>(); }

std::unique_ptr<Registry> MakeSystemRegistry() { return MakeWindowsRegistry(); }

}  // namespace vorpeth
