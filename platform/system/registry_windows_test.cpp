// The real registry through the wide calls, with key paths, value names and text outside the ANSI
// code page, in a scratch key of the current user's that each test removes again.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system/registry.h"
#include "platform/system/windows_services.h"

namespace vorpeth {
namespace {

constexpr RegistryKey kHkeyCurrentUser = 0x80000001;
constexpr std::uint32_t kKeyRead = 0x20019;
const std::wstring kKey = L"Software\\Vorpeth Test\\\u0141\u00f3d\u017a " +
                          std::to_wstring(::GetCurrentProcessId());
const std::string kKeyUtf8 = Utf8FromWide(kKey);
const std::wstring kText = L"C:\\\u0141\u00f3d\u017a\\\u4e2d\u6587\\msinfo32.exe";
const std::string kTextUtf8 = Utf8FromWide(kText);

class WindowsRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring name = L"\u015acie\u017cka";
    ::RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kText.c_str()),
                     static_cast<DWORD>((kText.size() + 1) * sizeof(wchar_t)));
    const DWORD number = 0x01020304;
    ::RegSetValueExW(key, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                     sizeof number);
    ::RegCloseKey(key);
  }
  void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey.c_str()); }

  std::unique_ptr<Registry> registry_ = MakeWindowsRegistry();
};

TEST_F(WindowsRegistryTest, ReadsATextValueAsUtf8WithSizesInUtf8Bytes) {
  RegistryKey key = 0;
  ASSERT_EQ(registry_->RegOpenKeyExA(kHkeyCurrentUser, kKeyUtf8, 0, kKeyRead, key), kErrorSuccess);
  const std::string name = "\xC5\x9A" "cie\xC5\xBC" "ka";
  const std::uint32_t needed = static_cast<std::uint32_t>(kTextUtf8.size() + 1);

  std::uint32_t type = 0;
  std::uint32_t size = 0;
  EXPECT_EQ(registry_->RegQueryValueExA(key, name, type, nullptr, size), kErrorSuccess);
  EXPECT_EQ(size, needed) << "the size asked for is that of the UTF-8 text";

  char small[8] = {};
  size = sizeof small;
  EXPECT_EQ(registry_->RegQueryValueExA(key, name, type, small, size), kErrorMoreData);
  EXPECT_EQ(size, needed);

  std::string buffer(256, '\x7f');
  size = static_cast<std::uint32_t>(buffer.size());
  ASSERT_EQ(registry_->RegQueryValueExA(key, name, type, buffer.data(), size), kErrorSuccess);
  EXPECT_EQ(type, kRegSz);
  EXPECT_EQ(buffer.substr(0, size), kTextUtf8 + '\0');
  EXPECT_EQ(buffer[size], '\x7f') << "nothing written past the value";
  EXPECT_EQ(registry_->RegCloseKey(key), kErrorSuccess);
}

TEST_F(WindowsRegistryTest, PassesOtherTypesAsTheyAre) {
  RegistryKey key = 0;
  ASSERT_EQ(registry_->RegOpenKeyExA(kHkeyCurrentUser, kKeyUtf8, 0, kKeyRead, key), kErrorSuccess);
  char data[4] = {};
  std::uint32_t size = sizeof data;
  std::uint32_t type = 0;
  ASSERT_EQ(registry_->RegQueryValueExA(key, "number", type, data, size), kErrorSuccess);
  EXPECT_EQ(type, kRegDword);
  EXPECT_EQ(std::string(data, size), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(registry_->RegQueryValueExA(key, "missing", type, data, size), kErrorFileNotFound);
  registry_->RegCloseKey(key);
}

TEST_F(WindowsRegistryTest, FindsNoKeyByABestFitOrNonUtf8Name) {
  RegistryKey key = 0;
  const std::string lookAlike = "Software\\Vorpeth Test\\Lodz " +
                                std::to_string(::GetCurrentProcessId());
  EXPECT_EQ(registry_->RegOpenKeyExA(kHkeyCurrentUser, lookAlike, 0, kKeyRead, key),
            kErrorFileNotFound);
  EXPECT_EQ(registry_->RegOpenKeyExA(kHkeyCurrentUser, "Software\\\xC5", 0, kKeyRead, key),
            kErrorFileNotFound);
  EXPECT_EQ(registry_->RegCloseKey(0x4242), kErrorInvalidHandle);
}

}  // namespace
}  // namespace vorpeth
