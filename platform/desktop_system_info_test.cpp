/*
 * Tests the search for a system information program against real files in temporary folders that
 * play the part of PATH entries. The fixture makes folders a and b afresh for each test, Program
 * puts files into them, and SearchPath lists a before b. Tests pass that path to
 * FillDesktopSystemInfo with a new MemoryRegistry, or call FindFirstProgram directly.
 * kFilesHaveExecuteBit selects the expected result where platforms differ.
 */
#include "platform/desktop_system_info.h"

#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>

namespace vorpeth {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// Windows joins PATH folders with ';' and has no permission that makes a file a program.
constexpr char kSep = ';';
constexpr bool kFilesHaveExecuteBit = false;
#else
constexpr char kSep = ':';
constexpr bool kFilesHaveExecuteBit = true;
#endif

std::string Joined(std::initializer_list<std::string> folders) {
  std::string path;
  for (const std::string& folder : folders) {
    // Compares addresses, not contents, so empty entries keep their separators: "", "" and "a"
    // give "::a" where kSep is a colon.
    if (&folder != folders.begin()) path += kSep;
    path += folder;
  }
  return path;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class DesktopSystemInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vorpeth_sysinfo_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id and test name may have left.
    fs::remove_all(root_);
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
  }
  void TearDown() override { fs::remove_all(root_); }

  // An empty `folder` puts the file straight into root_. The script is never run: the search looks
  // only at file type and permission.
  fs::path Program(const std::string& folder, const std::string& name, bool executable = true) {
    const fs::path file = root_ / folder / name;
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(
        file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return file;
  }

  std::string SearchPath() const { return Joined({(root_ / "a").string(), (root_ / "b").string()}); }

  fs::path root_;
};

// Gives "" when the key or value cannot be read or is not text. Otherwise the result includes the
// stored NUL, because `size` goes in as the buffer's capacity and comes back as the value's
// length.
std::string ReadPath(MemoryRegistry& registry) {
  RegistryKey key = 0;
  if (registry.RegOpenKeyExA(kHkeyLocalMachine, kSystemInfoKey, 0, 0x2003F, key) != 0) return "";
  char buffer[1024] = {};
  std::uint32_t size = sizeof buffer;
  std::uint32_t type = 0;
  const auto rc = registry.RegQueryValueExA(key, kSystemInfoValue, type, buffer, size);
  registry.RegCloseKey(key);
  return rc == 0 && type == kRegSz ? std::string(buffer, size) : "";
}

TEST_F(DesktopSystemInfoTest, StoresTheFullPathOfTheFirstProgramOfTheListFoundOnThePath) {
  // The program listed later sits in the earlier folder, so a search going folder by folder would
  // return the wrong one.
  Program("a", "kinfocenter");
  const fs::path hardinfo = Program("b", "hardinfo");
  MemoryRegistry registry;
  const auto stored = FillDesktopSystemInfo(registry, SearchPath());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, hardinfo.string()) << "hardinfo comes before kinfocenter in the list";
  EXPECT_EQ(ReadPath(registry), hardinfo.string() + '\0') << "a text value with its NUL";
}

TEST_F(DesktopSystemInfoTest, TakesTheEarlierFolderForTheSameProgram) {
  const fs::path first = Program("a", "kinfocenter");
  Program("b", "kinfocenter");
  MemoryRegistry registry;
  EXPECT_EQ(FillDesktopSystemInfo(registry, SearchPath()), first.string());
}

TEST_F(DesktopSystemInfoTest, StoresNothingWhenNoneIsInstalled) {
  // Left out where files have no execute bit, since there this plain file would count as a
  // program.
  if (kFilesHaveExecuteBit) Program("a", "hardinfo", /*executable=*/false);
  fs::create_directories(root_ / "b" / "kinfocenter");  // a folder, not a program
  Program("b", "unrelated-tool");
  MemoryRegistry registry;
  EXPECT_EQ(FillDesktopSystemInfo(registry, SearchPath()), std::nullopt);
  RegistryKey key = 0;
  EXPECT_NE(registry.RegOpenKeyExA(kHkeyLocalMachine, kSystemInfoKey, 0, 0x2003F, key), 0)
      << "the key is not even created";
}

TEST_F(DesktopSystemInfoTest, SkipsEmptyAndRelativeEntriesOfThePath) {
  Program("a", "hardinfo");
  Program("", "kinfocenter");
  const fs::path cwd = fs::current_path();
  // From root_, the entries "a" and "." do lead to the programs made above, so finding nothing
  // proves they were skipped. The old folder is restored before TearDown removes root_.
  fs::current_path(root_);
  const auto found = FindFirstProgram(kDesktopSystemInfoPrograms, Joined({"", "", "a", ".", "b"}));
  fs::current_path(cwd);
  EXPECT_EQ(found, std::nullopt);
}

TEST_F(DesktopSystemInfoTest, TakesAFileWithoutExecutePermissionOnlyWhereThereIsNone) {
  const fs::path file = Program("a", "hardinfo", /*executable=*/false);
  MemoryRegistry registry;
  const auto stored = FillDesktopSystemInfo(registry, SearchPath());
  if (kFilesHaveExecuteBit) {
    EXPECT_EQ(stored, std::nullopt) << "a file the user may not run is no program";
  } else {
    EXPECT_EQ(stored, file.string()) << "without an execute bit any file may be started";
  }
}

#ifndef _WIN32
// The search as an ordinary user: this process if it is one, else a child that has become
// "nobody" (root may run any file with an execute bit). True when it finds `expected`.
bool FoundAsAnOrdinaryUser(std::string_view searchPath, const fs::path& expected) {
  const auto search = [&] {
    return FindFirstProgram(kDesktopSystemInfoPrograms, searchPath) == expected.string();
  };
  if (::geteuid() != 0) return search();
  // Changing user cannot be undone here, so a child does it and this process keeps the rights
  // TearDown needs.
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr id_t kNobody = 65534;
    // The group goes first: once setuid has given up root, setgid would be refused. The child
    // reports through its exit status, 0 for found.
    const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    ::_exit(dropped && search() ? 0 : 1);
  }
  int status = 0;
  // A failed fork or a child ended by a signal counts as not found.
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

TEST_F(DesktopSystemInfoTest, AProgramOnlyItsGroupMayRunGivesWayToALaterOneThisUserMayRun) {
  // Readable and writable by its owner, runnable only by its group: exec refuses it to the
  // owner and to everyone outside the group.
  const fs::path groupOnly = Program("a", "hardinfo");
  fs::permissions(groupOnly,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_exec);
  const fs::path runnable = Program("b", "hardinfo");
  // When the test runs as root, the file belongs to root and the child relies on the bits for
  // others.
  fs::permissions(runnable, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(FoundAsAnOrdinaryUser(SearchPath(), runnable));
}
#endif

}  // namespace
}  // namespace vorpeth
