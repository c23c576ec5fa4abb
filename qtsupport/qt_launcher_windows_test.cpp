// Starting a program through QtLauncher on Windows: by the system's own launcher, with the path
// read in the ANSI code page, as the registry gives it.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "qtsupport/qt_services.h"
#include "platform/testing/launch_probe.h"

namespace vorpeth::view {
namespace {

namespace fs = std::filesystem;

TEST(QtLauncherTest, StartsAProgramByItsAnsiPathExactlyAsGiven) {
  const fs::path folder = fs::temp_directory_path() /
                          (L"vorpeth launcher \u0152uvre " + std::to_wstring(::GetCurrentProcessId()));
  const fs::path program = folder / "sys info; & calc.exe";
  vorpeth::testing::CopyProbeTo(program);
  const auto path = vorpeth::testing::AnsiText(program.wstring());
  ASSERT_TRUE(path.has_value());

  QtLauncher launcher;
  ASSERT_TRUE(launcher.Start(*path));
  const auto line = vorpeth::testing::ProbeCommandLine(program);
  ASSERT_TRUE(line.has_value()) << "the program did not run";
  EXPECT_EQ(*line, L"\"" + program.wstring() + L"\"");

  EXPECT_FALSE(launcher.Start((folder / "missing.exe").string()));
  EXPECT_FALSE(launcher.Start(folder.string())) << "a folder is no program";
  EXPECT_FALSE(launcher.Start(""));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vorpeth::view
