// The real registry, compiled on Windows only.
#include <windows.h>

#include <map>

#include "platform/registry.h"

namespace vorpeth {
namespace {

// Handles are handed out as small numbers and mapped back to the real HKEY, which is wider than
// 32 bits on 64-bit Windows.
class WindowsRegistry final : public Registry {
 public:
  std::int32_t RegOpenKeyExA(RegistryKey key, std::string_view subKey, std::uint32_t options,
                             std::uint32_t samDesired, RegistryKey& result) override {
    HKEY parent = ToHkey(key);
    if (parent == nullptr) return ERROR_INVALID_HANDLE;
    const std::string path(subKey);
    HKEY opened = nullptr;
    const LONG rc = ::RegOpenKeyExA(parent, path.c_str(), options, samDesired, &opened);
    if (rc != ERROR_SUCCESS) return rc;
    result = next_++;
    open_[result] = opened;
    return ERROR_SUCCESS;
  }

  std::int32_t RegQueryValueExA(RegistryKey key, std::string_view valueName, std::uint32_t& type,
                                char* data, std::uint32_t& dataSize) override {
    const auto handle = open_.find(key);
    if (handle == open_.end()) return ERROR_INVALID_HANDLE;
    const std::string name(valueName);
    DWORD valueType = 0;
    DWORD size = dataSize;
    const LONG rc = ::RegQueryValueExA(handle->second, name.c_str(), nullptr, &valueType,
                                       reinterpret_cast<LPBYTE>(data), &size);
    type = valueType;
    dataSize = size;
    return rc;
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
