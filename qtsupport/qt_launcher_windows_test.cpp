// Starting a program through QtLauncher on Windows: by the system's own launcher, with the path in
// UTF-8, as the registry gives it, even outside the ANSI code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "qtsupport/qt_services.h"
#include "platform/system/file_system.h"
#include "platform/system/testing/launch_probe.h"

namespace vorpeth::view {
namespace {

namespace fs = std::filesystem;

TEST(QtLauncherTest, StartsAProgramByItsUtf8PathExactlyAsGiven) {
  const fs::path folder = fs::temp_directory_path() /
                          (L"vorpeth launcher \u0141\u00f3d\u017a " + std::to_wstring(::GetCurrentProcessId()));
  const fs::path program = folder / "sys info; & calc.exe";
  vorpeth::testing::CopyProbeTo(program);

  QtLauncher launcher;
  ASSERT_TRUE(launcher.Start(Utf8Path(program)));
  const auto line = vorpeth::testing::ProbeCommandLine(program);
  ASSERT_TRUE(line.has_value()) << "the program did not run";
  EXPECT_EQ(*line, L"\"" + program.wstring() + L"\"");
  const auto window = vorpeth::testing::ProbeWindowRequest(program);
  ASSERT_TRUE(window.has_value());
  EXPECT_TRUE(vorpeth::testing::ShownNormally(*window))
      << "a normal window that may take the focus: " << vorpeth::testing::Describe(*window);

  EXPECT_FALSE(launcher.Start(Utf8Path(folder / "missing.exe")));
  EXPECT_FALSE(launcher.Start(Utf8Path(folder))) << "a folder is no program";
  EXPECT_FALSE(launcher.Start(""));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vorpeth::view
