/*
 * Checks the existence answer against a real temporary file, a folder, an empty path and an
 * overlong name.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vorpeth {
namespace {

TEST(LocalFileSystemTest, TellsWhetherAPathExists) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / "vorpeth_file_system_test.txt";
  std::ofstream(file) << "x";
  const auto files = MakeLocalFileSystem();
  EXPECT_TRUE(files->FileExists(file.string()));
  EXPECT_TRUE(files->FileExists(fs::temp_directory_path().string()));
  fs::remove(file);
  // The same object is asked again after the removal, so an answer remembered from before would
  // fail.
  EXPECT_FALSE(files->FileExists(file.string()));
  EXPECT_FALSE(files->FileExists(""));
  EXPECT_FALSE(files->FileExists(std::string(5000, 'x'))) << "a name too long is not an error";
}

}  // namespace
}  // namespace vorpeth
