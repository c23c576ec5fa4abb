// Starting a program through QtLauncher on systems with a shell and execute permissions; the
// Windows counterpart is qt_launcher_windows_test.cpp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <fstream>

#include "qtsupport/qt_services.h"

namespace vorpeth::view {
namespace {

namespace fs = std::filesystem;

TEST(QtLauncherTest, StartsAProgramByItsPathExactlyAsGiven) {
  const fs::path folder =
      fs::temp_directory_path() / ("vorpeth launcher " + std::to_string(getpid()));
  fs::create_directories(folder);
  // A name a shell would split, quote or run in two.
  const fs::path program = folder / "sys info; touch pwned 'q' \"r\"";
  const fs::path marker = folder / "ran";
  {
    std::ofstream script(program);
    script << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
  }
  fs::permissions(program, fs::perms::owner_all);

  QtLauncher launcher;
  ASSERT_TRUE(launcher.Start(program.string()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker); }, 10000));
  EXPECT_FALSE(fs::exists(folder / "pwned")) << "no shell saw the name";
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));

  EXPECT_FALSE(launcher.Start((folder / "missing").string()));
  EXPECT_FALSE(launcher.Start(folder.string())) << "a folder is no program";
  EXPECT_FALSE(launcher.Start(""));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vorpeth::view
