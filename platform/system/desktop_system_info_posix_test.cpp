#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/system/desktop_system_info.h"
#include "platform/system/file_system.h"
#include "platform/system/testing/desktop_system_info_fixture.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::DesktopSystemInfoTest;

TEST_F(DesktopSystemInfoTest, PassesOverAFileThisUserMayNotRun) {
  Program("a", "hardinfo", /*executable=*/false);
  MemoryRegistry registry;
  EXPECT_EQ(FillDesktopSystemInfo(registry, SearchPath()), std::nullopt)
      << "a file the user may not run is no program";
}

// The search as an ordinary user: this process if it is one, else a child that has become
// "nobody" (root may run any file with an execute bit). True when it finds `expected`.
bool FoundAsAnOrdinaryUser(std::string_view searchPath, const fs::path& expected) {
  const auto search = [&] {
    return FindFirstProgram(kDesktopSystemInfoPrograms, searchPath) == Utf8Path(expected);
  };
  if (::geteuid() != 0) return search();
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr id_t kNobody = 65534;
    const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    ::_exit(dropped && search() ? 0 : 1);
  }
  int status = 0;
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
  fs::permissions(runnable, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(FoundAsAnOrdinaryUser(SearchPath(), runnable));
}

}  // namespace
}  // namespace vorpeth
