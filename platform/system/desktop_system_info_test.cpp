#include "platform/system/desktop_system_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system/file_system.h"
#include "platform/system/testing/desktop_system_info_fixture.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::DesktopSystemInfoTest;
using testing::Joined;
using testing::ReadPath;

TEST_F(DesktopSystemInfoTest, StoresTheFullPathOfTheFirstProgramOfTheListFoundOnThePath) {
  Program("a", "kinfocenter");
  const fs::path hardinfo = Program("b", "hardinfo");
  MemoryRegistry registry;
  const auto stored = FillDesktopSystemInfo(registry, SearchPath());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, Utf8Path(hardinfo)) << "hardinfo comes before kinfocenter in the list";
  EXPECT_EQ(ReadPath(registry), Utf8Path(hardinfo) + '\0') << "a text value with its NUL";
}

TEST_F(DesktopSystemInfoTest, TakesTheEarlierFolderForTheSameProgram) {
  const fs::path first = Program("a", "kinfocenter");
  Program("b", "kinfocenter");
  MemoryRegistry registry;
  EXPECT_EQ(FillDesktopSystemInfo(registry, SearchPath()), Utf8Path(first));
}

TEST_F(DesktopSystemInfoTest, StoresNothingWhenNoneIsInstalled) {
  fs::create_directories(root_ / "b" / "kinfocenter");  // a folder, not a program
  Program("b", "unrelated-tool");
  MemoryRegistry registry;
  EXPECT_EQ(FillDesktopSystemInfo(registry, SearchPath()), std::nullopt);
  RegistryKey key = 0;
  EXPECT_NE(registry.RegOpenKeyExA(kHkeyLocalMachine, kSystemInfoKey, 0, 0x2003F, key), 0)
      << "the key is not even created";
}

TEST_F(DesktopSystemInfoTest, SkipsEmptyAndRelativeEntriesOfThePath) {
  Program("a", "hardinfo");
  Program("", "kinfocenter");
  const fs::path cwd = fs::current_path();
  fs::current_path(root_);
  const auto found = FindFirstProgram(kDesktopSystemInfoPrograms, Joined({"", "", "a", ".", "b"}));
  fs::current_path(cwd);
  EXPECT_EQ(found, std::nullopt);
}

}  // namespace
}  // namespace vorpeth
