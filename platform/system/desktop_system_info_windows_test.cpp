#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system/desktop_system_info.h"
#include "platform/system/file_system.h"
#include "platform/system/testing/desktop_system_info_fixture.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::DesktopSystemInfoTest;
using testing::Joined;
using testing::ReadPath;

TEST_F(DesktopSystemInfoTest, TakesAnyFileAsWindowsKeepsNoExecutePermission) {
  const fs::path file = Program("a", "hardinfo", /*executable=*/false);
  MemoryRegistry registry;
  EXPECT_EQ(FillDesktopSystemInfo(registry, SearchPath()), Utf8Path(file));
}

TEST_F(DesktopSystemInfoTest, FindsAndStoresAProgramInAFolderOutsideTheAnsiCodePage) {
  fs::create_directories(root_ / L"\u0141\u00f3d\u017a");
  const fs::path tool = Program("\u0141\u00f3d\u017a", "kinfocenter");
  ASSERT_TRUE(fs::exists(root_ / L"\u0141\u00f3d\u017a" / L"kinfocenter")) << "made where asked";
  MemoryRegistry registry;
  const auto stored =
      FillDesktopSystemInfo(registry, Joined({Utf8Path(root_ / "a"), Utf8Path(tool.parent_path())}));
  EXPECT_EQ(stored, Utf8Path(tool));
  EXPECT_NE(stored.value_or("").find("\xC5\x81\xC3\xB3" "d\xC5\xBA"), std::string::npos)
      << "the path is UTF-8";
  EXPECT_EQ(ReadPath(registry), Utf8Path(tool) + '\0');
}

}  // namespace
}  // namespace vorpeth
