#include "platform/text_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#endif

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace vorpeth {
namespace {

namespace fs = std::filesystem;

class WriteTextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vorpeth_text_file_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_write,
                      fs::perm_options::add | fs::perm_options::nofollow, ignored);
    }
    fs::remove_all(dir_, ignored);
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // The names in the folder, so that a test sees what a write left behind.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fs::path dir_;
};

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
  EXPECT_NE(message->find(missing.string()), std::string::npos) << *message;

  // A folder where the file should go is no regular file: refused, and nothing is written over it.
  const fs::path folder = dir_ / "taken.csv";
  fs::create_directories(folder / "inside");
  const auto refused = WriteTextFile(folder, "text");
  ASSERT_TRUE(refused.has_value());
  EXPECT_NE(refused->find(folder.string()), std::string::npos) << *refused;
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
  EXPECT_NE(message->find(file.string()), std::string::npos) << *message;
  EXPECT_NE(message->find("read-only"), std::string::npos) << *message;
  EXPECT_EQ(Read(file), "the old record");
  EXPECT_EQ(Names(), std::set<std::string>{"kept.csv"});
}

#ifndef _WIN32

TEST_F(WriteTextFileTest, ATargetKeepsItsPermissionsAndANewFileTakesTheUmask) {
  const fs::path secret = dir_ / "secret.csv";
  Write(secret, "old");
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(WriteTextFile(secret, "new"), std::nullopt);
  EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const mode_t mask = ::umask(022);
  const auto written = WriteTextFile(dir_ / "fresh.csv", "new");
  ::umask(mask);
  ASSERT_EQ(written, std::nullopt);
  EXPECT_EQ(fs::status(dir_ / "fresh.csv").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(WriteTextFileTest, ALinkIsWrittenThroughToItsFileAndStaysALink) {
  fs::create_directory(dir_ / "real");
  Write(dir_ / "real" / "record.csv", "old");
  fs::create_symlink("real/record.csv", dir_ / "link.csv");
  ASSERT_EQ(WriteTextFile(dir_ / "link.csv", "new"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.csv"));
  EXPECT_EQ(Read(dir_ / "real" / "record.csv"), "new");
  EXPECT_EQ(Names(), (std::set<std::string>{"link.csv", "real"}));
}

TEST_F(WriteTextFileTest, ALinkWhereAScratchFileMightGoIsNeverFollowed) {
  Write(dir_ / "precious.txt", "precious");
  fs::create_symlink("precious.txt", dir_ / "s.csv.part");
  fs::create_symlink("precious.txt", dir_ / ".s.csv");
  ASSERT_EQ(WriteTextFile(dir_ / "s.csv", "record"), std::nullopt);
  EXPECT_EQ(Read(dir_ / "precious.txt"), "precious");
  EXPECT_EQ(Read(dir_ / "s.csv"), "record");
  EXPECT_TRUE(fs::is_symlink(dir_ / "s.csv.part"));
}

TEST_F(WriteTextFileTest, APipeOrDeviceIsRefusedAndStaysWhatItWas) {
  const fs::path pipe = dir_ / "pipe.csv";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const auto message = WriteTextFile(pipe, "record");
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(pipe.string()), std::string::npos) << *message;
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(Names(), std::set<std::string>{"pipe.csv"});

  // A read-only system file: the message is about it, not about any scratch file.
  const auto status = WriteTextFile("/proc/self/status", "record");
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->rfind("/proc/self/status could not be written", 0), 0u) << *status;
}

TEST_F(WriteTextFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  const fs::path file = dir_ / "record.csv";
  Write(file, "the old record");
  // The system refuses to let any file grow past 64 bytes: the write fails part way.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto message = WriteTextFile(file, std::string(1000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(file.string()), std::string::npos) << *message;
  EXPECT_EQ(Read(file), "the old record");
  EXPECT_EQ(Names(), std::set<std::string>{"record.csv"});
}

#endif  // !_WIN32

}  // namespace
}  // namespace vorpeth
