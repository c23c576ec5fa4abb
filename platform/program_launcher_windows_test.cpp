#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/program_launcher.h"
#include "platform/testing/launch_probe.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::AnsiText;
using testing::CopyProbeTo;
using testing::ProbeCommandLine;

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
  ASSERT_TRUE(launcher_->Start(probe.string()));
  const auto line = ProbeCommandLine(probe);
  ASSERT_TRUE(line.has_value()) << "the program did not run";
  EXPECT_EQ(*line, L"\"" + probe.wstring() + L"\"") << "no arguments, no other program";
}

TEST_F(WindowsLauncherTest, ReadsThePathInTheAnsiCodePage) {
  const fs::path probe = root_ / L"\u0152uvre" / "MSINFO32.EXE";
  const auto ansi = AnsiText(probe.wstring());
  ASSERT_TRUE(ansi.has_value()) << "this code page cannot write \u0152";
  CopyProbeTo(probe);
  ASSERT_TRUE(launcher_->Start(*ansi));
  EXPECT_TRUE(ProbeCommandLine(probe).has_value());
}

TEST_F(WindowsLauncherTest, NeitherSearchesNorParsesNorAddsAnExtension) {
  const fs::path probe = root_ / "bin" / "probe.exe";
  CopyProbeTo(probe);
  const std::string cases[] = {
      "",
      (root_ / "bin" / "probe").string(),      // no extension is added
      "probe.exe",                             // PATH is not searched
      '"' + probe.string() + '"',              // quotes are part of the name
      probe.string() + " --flag",              // nor is the name split at a blank
      "cmd.exe /c \"" + probe.string() + '"',  // and no shell reads it
  };
  std::wstring path(32768, L'\0');
  path.resize(::GetEnvironmentVariableW(L"PATH", path.data(), static_cast<DWORD>(path.size())));
  ::SetEnvironmentVariableW(L"PATH", (probe.parent_path().wstring() + L";" + path).c_str());
  for (const std::string& name : cases) {
    EXPECT_FALSE(launcher_->Start(name)) << name;
  }
  ::SetEnvironmentVariableW(L"PATH", path.c_str());
  EXPECT_FALSE(ProbeCommandLine(probe).has_value());
}

TEST(WindowsFileSystemTest, FindsAFolderNamedInTheAnsiCodePage) {
  const fs::path folder = fs::temp_directory_path() / L"vorpeth_\u0152uvre";
  fs::create_directories(folder);
  const auto ansi = AnsiText(folder.wstring());
  ASSERT_TRUE(ansi.has_value());
  if (::GetACP() == 1252) {
    EXPECT_NE(ansi->find("\x8Cuvre"), std::string::npos);
  }
  const auto files = MakeLocalFileSystem();
  EXPECT_TRUE(files->FileExists(*ansi));
  EXPECT_EQ(PathFromSystemText(*ansi), folder);
  fs::remove_all(folder);
  EXPECT_FALSE(files->FileExists(*ansi));
}

}  // namespace
}  // namespace vorpeth
