#include "platform/system/file_system.h"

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
  EXPECT_TRUE(files->FileExists(Utf8Path(file)));
  EXPECT_TRUE(files->FileExists(Utf8Path(fs::temp_directory_path())));
  fs::remove(file);
  EXPECT_FALSE(files->FileExists(Utf8Path(file)));
  EXPECT_FALSE(files->FileExists(""));
  EXPECT_FALSE(files->FileExists(std::string(5000, 'x'))) << "a name too long is not an error";
}

TEST(LocalFileSystemTest, ReadsPathsAsUtf8) {
  namespace fs = std::filesystem;
  const std::string name = "vorpeth_\xC5\x81\xC3\xB3" "d\xC5\xBA_\xF0\x9F\x82\xA1.txt";
  const fs::path file = fs::temp_directory_path() / PathFromUtf8(name);
  std::ofstream(file) << "x";
  EXPECT_EQ(Utf8Path(file.filename()), name);
  EXPECT_TRUE(MakeLocalFileSystem()->FileExists(Utf8Path(file)));
  fs::remove(file);
  EXPECT_FALSE(MakeLocalFileSystem()->FileExists(Utf8Path(file)));
}

}  // namespace
}  // namespace vorpeth
