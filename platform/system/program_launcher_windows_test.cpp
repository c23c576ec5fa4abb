#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/system/file_system.h"
#include "platform/system/program_launcher.h"
#include "platform/system/testing/launch_probe.h"
#include "platform/system/windows_services.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::CopyProbeTo;
using testing::ProbeCommandLine;
using testing::ProbeWindowRequest;

// A folder and a user name outside the ANSI code page (1252 on a western Windows): the test
// prefix's user is named so, and its temporary folder lies in that user's profile.
const std::wstring kLodz = L"\u0141\u00f3d\u017a";

class WindowsLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vorpeth_launcher_" + std::to_string(::GetCurrentProcessId()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path root_;
  std::unique_ptr<ProgramLauncher> launcher_ = MakeWindowsLauncher();
};

TEST_F(WindowsLauncherTest, StartsTheProgramAtAPathWithBlanksAsItsOwnQuotedName) {
  const fs::path probe = root_ / "Program Files" / "sys info.exe";
  CopyProbeTo(probe);
  ASSERT_TRUE(launcher_->Start(Utf8Path(probe)));
  const auto line = ProbeCommandLine(probe);
  ASSERT_TRUE(line.has_value()) << "the program did not run";
  EXPECT_EQ(*line, L"\"" + probe.wstring() + L"\"") << "no arguments, no other program";
}

TEST_F(WindowsLauncherTest, StartsTheProgramWithANormalWindowNeitherHiddenNorMinimised) {
  const fs::path probe = root_ / "MSINFO32.EXE";
  CopyProbeTo(probe);
  ASSERT_TRUE(launcher_->Start(Utf8Path(probe)));
  const auto window = ProbeWindowRequest(probe);
  ASSERT_TRUE(window.has_value()) << "the program did not run";
  EXPECT_TRUE(testing::ShownNormally(*window)) << testing::Describe(*window);
}

TEST_F(WindowsLauncherTest, StartsAProgramWhosePathIsOutsideTheAnsiCodePage) {
  const fs::path probe = root_ / (kLodz + L" \u4e2d\u6587 \U0001F0A1") / "MSINFO32.EXE";
  CopyProbeTo(probe);
  ASSERT_TRUE(launcher_->Start(Utf8Path(probe)));
  const auto line = ProbeCommandLine(probe);
  ASSERT_TRUE(line.has_value()) << "the program did not run";
  EXPECT_EQ(*line, L"\"" + probe.wstring() + L"\"");
}

TEST_F(WindowsLauncherTest, NeitherSearchesNorParsesNorAddsAnExtension) {
  const fs::path probe = root_ / "bin" / "probe.exe";
  CopyProbeTo(probe);
  const std::string path = Utf8Path(probe);
  const std::string cases[] = {
      "",
      Utf8Path(root_ / "bin" / "probe"),  // no extension is added
      "probe.exe",                        // PATH is not searched
      '"' + path + '"',                   // quotes are part of the name
      path + " --flag",                   // nor is the name split at a blank
      "cmd.exe /c \"" + path + '"',       // and no shell reads it
      path.substr(0, path.size() - 4) + "\xE9.exe",  // not UTF-8: no file has that name
  };
  std::wstring search(32768, L'\0');
  search.resize(
      ::GetEnvironmentVariableW(L"PATH", search.data(), static_cast<DWORD>(search.size())));
  ::SetEnvironmentVariableW(L"PATH", (probe.parent_path().wstring() + L";" + search).c_str());
  for (const std::string& name : cases) {
    EXPECT_FALSE(launcher_->Start(name)) << name;
  }
  ::SetEnvironmentVariableW(L"PATH", search.c_str());
  EXPECT_FALSE(ProbeCommandLine(probe).has_value());
}

TEST(WindowsFileSystemTest, FindsAFolderOutsideTheAnsiCodePageByItsUtf8Name) {
  const fs::path folder = fs::temp_directory_path() / (L"vorpeth_" + kLodz);
  fs::create_directories(folder);
  const std::string utf8 = Utf8Path(folder);
  EXPECT_NE(utf8.find("vorpeth_\xC5\x81\xC3\xB3" "d\xC5\xBA"), std::string::npos) << utf8;
  const auto files = MakeLocalFileSystem();
  EXPECT_TRUE(files->FileExists(utf8));
  EXPECT_EQ(PathFromUtf8(utf8), folder);
  EXPECT_FALSE(files->FileExists(Utf8Path(fs::temp_directory_path()) + "\\vorpeth_Lodz"))
      << "no best-fit look-alike stands in for the name";
  fs::remove_all(folder);
  EXPECT_FALSE(files->FileExists(utf8));
}

TEST(WindowsUserTest, TheTestUsersNameIsOutsideTheAnsiCodePage) {
  // The prefix the tests run in is made for a user named Łódź, so that every test that uses the
  // temporary folder or the profile meets such a name.
  std::wstring name(256, L'\0');
  DWORD size = static_cast<DWORD>(name.size());
  ASSERT_TRUE(::GetUserNameW(name.data(), &size));
  name.resize(size > 0 ? size - 1 : 0);
  EXPECT_EQ(name, kLodz);
  EXPECT_NE(fs::temp_directory_path().wstring().find(kLodz), std::wstring::npos);
  // And this program keeps the system's ANSI code page, in which the narrow calls cannot name it.
  EXPECT_NE(::GetACP(), static_cast<UINT>(CP_UTF8));
}

TEST(WindowsTextTest, ConvertsBetweenUtf8AndUtf16) {
  EXPECT_EQ(WideFromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA"), kLodz);
  EXPECT_EQ(WideFromUtf8(""), std::wstring());
  EXPECT_EQ(WideFromUtf8("\xF0\x9F\x82\xA1"), std::wstring(L"\U0001F0A1"));
  EXPECT_EQ(WideFromUtf8("\xC5"), std::nullopt) << "a cut-off sequence";
  EXPECT_EQ(WideFromUtf8("\xE9t\xE9"), std::nullopt) << "Latin-1 is not UTF-8";
  EXPECT_EQ(Utf8FromWide(kLodz), "\xC5\x81\xC3\xB3" "d\xC5\xBA");
  EXPECT_EQ(Utf8FromWide(std::wstring(1, wchar_t(0xD800))), "\xEF\xBF\xBD") << "a lone surrogate";
}

}  // namespace
}  // namespace vorpeth
