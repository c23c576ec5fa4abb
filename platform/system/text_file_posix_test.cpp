#include "platform/system/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <set>
#include <string>

#include "platform/system/file_system.h"
#include "platform/system/testing/text_file_fixture.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::WriteTextFileTest;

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
  EXPECT_NE(message->find(Utf8Path(pipe)), std::string::npos) << *message;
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
  EXPECT_NE(message->find(Utf8Path(file)), std::string::npos) << *message;
  EXPECT_EQ(Read(file), "the old record");
  EXPECT_EQ(Names(), std::set<std::string>{"record.csv"});
}

}  // namespace
}  // namespace vorpeth
