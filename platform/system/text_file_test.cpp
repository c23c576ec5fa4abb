#include "platform/system/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/system/file_system.h"
#include "platform/system/testing/text_file_fixture.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::WriteTextFileTest;

TEST_F(WriteTextFileTest, WritesTheWholeTextAndReplacesAnOlderFileLeavingNothingElse) {
  const fs::path file = dir_ / "record.csv";
  EXPECT_EQ(WriteTextFile(file, "old"), std::nullopt);
  EXPECT_EQ(WriteTextFile(file, "a,b\r\n1,2\r\n"), std::nullopt);
  EXPECT_EQ(Read(file), "a,b\r\n1,2\r\n");
  EXPECT_EQ(WriteTextFile(file, ""), std::nullopt);
  EXPECT_EQ(Read(file), "");
  EXPECT_EQ(Names(), std::set<std::string>{"record.csv"});
}

TEST_F(WriteTextFileTest, TheUsersOtherFilesBesideTheTargetAreNotTouched) {
  // A file of the user's own with the name a scratch file might have had.
  Write(dir_ / "notes.csv.part", "my own notes");
  Write(dir_ / ".notes.csv", "hidden notes");
  EXPECT_EQ(WriteTextFile(dir_ / "notes.csv", "record"), std::nullopt);
  EXPECT_EQ(Read(dir_ / "notes.csv"), "record");
  EXPECT_EQ(Read(dir_ / "notes.csv.part"), "my own notes");
  EXPECT_EQ(Read(dir_ / ".notes.csv"), "hidden notes");
  EXPECT_EQ(Names(), (std::set<std::string>{"notes.csv", "notes.csv.part", ".notes.csv"}));
}

TEST_F(WriteTextFileTest, AFailedWriteNamesTheChosenFileAndKeepsWhatWasThere) {
  const fs::path missing = dir_ / "no such folder" / "record.csv";
  const auto message = WriteTextFile(missing, "text");
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(Utf8Path(missing)), std::string::npos) << *message;

  // A folder where the file should go is no regular file: refused, and nothing is written over it.
  const fs::path folder = dir_ / "taken.csv";
  fs::create_directories(folder / "inside");
  const auto refused = WriteTextFile(folder, "text");
  ASSERT_TRUE(refused.has_value());
  EXPECT_NE(refused->find(Utf8Path(folder)), std::string::npos) << *refused;
  EXPECT_NE(refused->find("not a regular file"), std::string::npos) << *refused;
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_EQ(Names(), std::set<std::string>{"taken.csv"});
}

TEST_F(WriteTextFileTest, AReadOnlyFileIsRefusedAndKept) {
  const fs::path file = dir_ / "kept.csv";
  Write(file, "the old record");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto message = WriteTextFile(file, "new");
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(Utf8Path(file)), std::string::npos) << *message;
  EXPECT_NE(message->find("read-only"), std::string::npos) << *message;
  EXPECT_EQ(Read(file), "the old record");
  EXPECT_EQ(Names(), std::set<std::string>{"kept.csv"});
}

}  // namespace
}  // namespace vorpeth
