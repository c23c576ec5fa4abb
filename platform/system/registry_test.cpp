#include "platform/system/registry.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vorpeth {
namespace {

constexpr std::string_view kKey = "SOFTWARE\\Example";

TEST(MemoryRegistryTest, OpensKeysWithoutRegardToCaseAndReadsTheirValues) {
  MemoryRegistry registry;
  registry.SetString(kHkeyLocalMachine, kKey, "Path", "C:\\tool.exe");
  RegistryKey key = 0;
  ASSERT_EQ(registry.RegOpenKeyExA(kHkeyLocalMachine, "software\\EXAMPLE", 0, 0x2003F, key),
            kErrorSuccess);

  std::array<char, 64> buffer{};
  std::uint32_t size = buffer.size();
  std::uint32_t type = 0;
  ASSERT_EQ(registry.RegQueryValueExA(key, "PATH", type, buffer.data(), size), kErrorSuccess);
  EXPECT_EQ(type, kRegSz);
  EXPECT_EQ(std::string(buffer.data(), size), std::string("C:\\tool.exe\0", 12));
  EXPECT_EQ(registry.RegCloseKey(key), kErrorSuccess);
  EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST(MemoryRegistryTest, AnswersMissingKeysValuesAndHandlesWithWindowsErrorCodes) {
  MemoryRegistry registry;
  registry.AddKey(kHkeyLocalMachine, kKey);
  RegistryKey key = 0;
  EXPECT_EQ(registry.RegOpenKeyExA(kHkeyLocalMachine, "SOFTWARE\\Other", 0, 0x2003F, key),
            kErrorFileNotFound);
  EXPECT_EQ(registry.RegOpenKeyExA(0x80000001, kKey, 0, 0x2003F, key), kErrorFileNotFound)
      << "another root holds other keys";
  EXPECT_EQ(registry.RegOpenKeyExA(12345, kKey, 0, 0x2003F, key), kErrorInvalidHandle);
  EXPECT_EQ(registry.OpenHandles(), 0u);

  ASSERT_EQ(registry.RegOpenKeyExA(kHkeyLocalMachine, kKey, 0, 0x2003F, key), kErrorSuccess);
  char buffer[8] = {};
  std::uint32_t size = sizeof buffer;
  std::uint32_t type = 0;
  EXPECT_EQ(registry.RegQueryValueExA(key, "PATH", type, buffer, size), kErrorFileNotFound);
  EXPECT_EQ(registry.RegQueryValueExA(key + 1, "PATH", type, buffer, size), kErrorInvalidHandle);
  EXPECT_EQ(registry.RegCloseKey(key), kErrorSuccess);
  EXPECT_EQ(registry.RegCloseKey(key), kErrorInvalidHandle) << "a handle closes once";
}

TEST(MemoryRegistryTest, ReportsTheSizeNeededWhenTheDataDoNotFitAndWritesNothing) {
  MemoryRegistry registry;
  registry.SetString(kHkeyLocalMachine, kKey, "PATH", "0123456789");
  RegistryKey key = 0;
  ASSERT_EQ(registry.RegOpenKeyExA(kHkeyLocalMachine, kKey, 0, 0x2003F, key), kErrorSuccess);
  char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  std::uint32_t size = sizeof buffer;
  std::uint32_t type = 0;
  EXPECT_EQ(registry.RegQueryValueExA(key, "PATH", type, buffer, size), kErrorMoreData);
  EXPECT_EQ(size, 11u);
  EXPECT_EQ(std::string(buffer, 8), "xxxxxxxx");
}

TEST(MemoryRegistryTest, StoresNumbersLeastSignificantByteFirstAndRecordsEveryRequest) {
  MemoryRegistry registry;
  registry.SetDword(kHkeyLocalMachine, kKey, "Count", 0x01020304);
  RegistryKey key = 0;
  ASSERT_EQ(registry.RegOpenKeyExA(kHkeyLocalMachine, kKey, 7, 0x2003F, key), kErrorSuccess);
  char buffer[16] = {};
  std::uint32_t size = sizeof buffer;
  std::uint32_t type = 0;
  ASSERT_EQ(registry.RegQueryValueExA(key, "count", type, buffer, size), kErrorSuccess);
  EXPECT_EQ(type, kRegDword);
  EXPECT_EQ(std::string(buffer, size), "\x04\x03\x02\x01");

  ASSERT_EQ(registry.Opens().size(), 1u);
  EXPECT_EQ(registry.Opens()[0].Key, kHkeyLocalMachine);
  EXPECT_EQ(registry.Opens()[0].SubKey, kKey);
  EXPECT_EQ(registry.Opens()[0].Options, 7u);
  EXPECT_EQ(registry.Opens()[0].SamDesired, 0x2003Fu);
  ASSERT_EQ(registry.Queries().size(), 1u);
  EXPECT_EQ(registry.Queries()[0].ValueName, "count");
  EXPECT_EQ(registry.Queries()[0].DataSize, 16u);
}

}  // namespace
}  // namespace vorpeth
