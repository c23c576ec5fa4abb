#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorpeth {

// The three registry calls the program makes, with the advapi32 contract: results are Windows
// error codes (0 for success) and key handles are 32-bit values. Key paths, value names and text
// values are UTF-8, whatever the system's code page (the Windows form uses the wide calls).
using RegistryKey = std::uint32_t;

inline constexpr RegistryKey kHkeyLocalMachine = 0x80000002;
inline constexpr std::uint32_t kRegSz = 1;     // a text value
inline constexpr std::uint32_t kRegDword = 4;  // a 32-bit number, least significant byte first

inline constexpr std::int32_t kErrorSuccess = 0;
inline constexpr std::int32_t kErrorFileNotFound = 2;
inline constexpr std::int32_t kErrorAccessDenied = 5;
inline constexpr std::int32_t kErrorInvalidHandle = 6;
inline constexpr std::int32_t kErrorMoreData = 234;

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens `subKey` under `key` and stores the new handle in `result`.
  virtual std::int32_t RegOpenKeyExA(RegistryKey key, std::string_view subKey,
                                     std::uint32_t options, std::uint32_t samDesired,
                                     RegistryKey& result) = 0;
  // Reads the value `valueName` of an open key into `data`, which holds `dataSize` bytes. On
  // success `type` is the value's type and `dataSize` the length of its data. When the data do
  // not fit, the result is kErrorMoreData and `dataSize` the length needed.
  virtual std::int32_t RegQueryValueExA(RegistryKey key, std::string_view valueName,
                                        std::uint32_t& type, char* data,
                                        std::uint32_t& dataSize) = 0;
  virtual std::int32_t RegCloseKey(RegistryKey key) = 0;
};

// A registry held in memory, for tests and for platforms without one. Key paths and value names
// compare without regard to case, as Windows does. Every request is recorded so that a test can
// check what was asked for, and which handles are still open.
class MemoryRegistry final : public Registry {
 public:
  struct OpenRequest {
    RegistryKey Key;
    std::string SubKey;
    std::uint32_t Options;
    std::uint32_t SamDesired;
  };
  struct QueryRequest {
    std::string ValueName;
    std::uint32_t DataSize;  // the buffer's size as passed in
  };

  // Stores raw bytes as the value `valueName` of `subKey` under `root`, creating the key.
  void SetValue(RegistryKey root, std::string_view subKey, std::string_view valueName,
                std::uint32_t type, std::string data);
  // A text value, stored with its terminating NUL unless `withNul` is false.
  void SetString(RegistryKey root, std::string_view subKey, std::string_view valueName,
                 std::string_view text, bool withNul = true);
  void SetDword(RegistryKey root, std::string_view subKey, std::string_view valueName,
                std::uint32_t value);
  // Creates the key without any value.
  void AddKey(RegistryKey root, std::string_view subKey);
  // From now on an open that asks for any right outside `rights` is refused with
  // kErrorAccessDenied, as Windows refuses a standard user write access to HKEY_LOCAL_MACHINE.
  void GrantOnly(std::uint32_t rights) { granted_ = rights; }

  std::int32_t RegOpenKeyExA(RegistryKey key, std::string_view subKey, std::uint32_t options,
                             std::uint32_t samDesired, RegistryKey& result) override;
  std::int32_t RegQueryValueExA(RegistryKey key, std::string_view valueName, std::uint32_t& type,
                                char* data, std::uint32_t& dataSize) override;
  std::int32_t RegCloseKey(RegistryKey key) override;

  const std::vector<OpenRequest>& Opens() const { return opens_; }
  const std::vector<QueryRequest>& Queries() const { return queries_; }
  std::size_t OpenHandles() const { return open_.size(); }

 private:
  struct Value {
    std::uint32_t Type;
    std::string Data;
  };
  using Values = std::map<std::string, Value>;  // by lower-case name
  static std::string KeyName(RegistryKey root, std::string_view subKey);

  std::map<std::string, Values> keys_;       // by root and lower-case path
  std::map<RegistryKey, std::string> open_;  // open handle -> key name
  RegistryKey nextHandle_ = 0x100;
  std::uint32_t granted_ = 0xFFFFFFFF;
  std::vector<OpenRequest> opens_;
  std::vector<QueryRequest> queries_;
};

// The registry the program reads: the real one on Windows (MakeWindowsRegistry in
// windows_services.h); elsewhere a MemoryRegistry filled by FillDesktopSystemInfo.
std::unique_ptr<Registry> MakeSystemRegistry();

}  // namespace vorpeth
