// The About box's lookup on Windows, with the real registry, file test and launcher. The process's
// HKEY_LOCAL_MACHINE is redirected to a scratch key under HKEY_CURRENT_USER for each test, so that
// the machine's own entries are neither read nor changed.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/frm_about.h"
#include "platform/system/file_system.h"
#include "platform/system/program_launcher.h"
#include "platform/system/registry.h"
#include "platform/system/testing/fake_services.h"
#include "platform/system/testing/launch_probe.h"
#include "platform/system/windows_services.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::CopyProbeTo;
using testing::FakeAlert;
using testing::ProbeCommandLine;

// The path is relative to HKEY_CURRENT_USER. SetUp deletes and recreates the whole tree under it
// and TearDown deletes it again, so nothing else may be kept there.
constexpr const char* kScratchKey = "Software\\Vorpeth Test\\Machine";
// Both paths are relative to HKEY_LOCAL_MACHINE, and their values differ in kind: PATH under the
// first key holds the full path of a program, while MSINFO under the second holds a folder in
// which MSINFO32.EXE is looked for.
constexpr const char* kFirstKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kSecondKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Passes every call to the real registry and counts the keys it leaves open.
class CountingRegistry final : public Registry {
 public:
  std::int32_t RegOpenKeyExA(RegistryKey key, std::string_view subKey, std::uint32_t options,
                             std::uint32_t samDesired, RegistryKey& result) override {
    const auto rc = real_->RegOpenKeyExA(key, subKey, options, samDesired, result);
    // A failed open yields no key to close, so it is not counted. That way the count is back at 0
    // exactly when each successful open has had its successful close.
    if (rc == kErrorSuccess) ++open;
    return rc;
  }
  std::int32_t RegQueryValueExA(RegistryKey key, std::string_view valueName, std::uint32_t& type,
                                char* data, std::uint32_t& dataSize) override {
    return real_->RegQueryValueExA(key, valueName, type, data, dataSize);
  }
  std::int32_t RegCloseKey(RegistryKey key) override {
    const auto rc = real_->RegCloseKey(key);
    // A close that fails leaves the count as it was, so the key still shows up as open in the
    // test's last check.
    if (rc == kErrorSuccess) --open;
    return rc;
  }

  int open = 0;

 private:
  std::unique_ptr<Registry> real_ = MakeWindowsRegistry();
};

class WindowsAboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the folders of tests running side by side apart.
    root_ = fs::temp_directory_path() /
            ("vorpeth_about_" + std::to_string(::GetCurrentProcessId()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left. A folder that cannot
    // be removed throws here, so a test does not start on old files.
    fs::remove_all(root_);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kScratchKey);
    // The scratch key has to be open before the next step, because the redirection takes a handle
    // and not a path.
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &machine_, nullptr),
              ERROR_SUCCESS);
    // The redirection holds for the whole process, so it reaches both the lookup through registry_
    // and the direct calls in SetValue.
    ASSERT_EQ(::RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_), ERROR_SUCCESS);
  }
  // Undoes SetUp in reverse: the redirection is lifted first, so that HKEY_LOCAL_MACHINE no longer
  // leads to the scratch key when its handle is closed and its tree deleted.
  void TearDown() override {
    ::RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    ::RegCloseKey(machine_);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kScratchKey);
    // With an error code the removal does not throw, for example when a program started by the
    // test still holds its file open.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Stores a value through the redirected HKEY_LOCAL_MACHINE, creating its key, as the wide
  // calls of an installer do.
  void SetValue(const char* key, const char* name, DWORD type, const std::string& data) {
    HKEY opened = nullptr;
    // Creates the missing keys along the path, or opens the key if it is there already, so the
    // tests need no preparation. A failed assertion leaves only this helper; the test itself goes
    // on.
    ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, WideFromUtf8(key).value().c_str(), 0, nullptr,
                                0, KEY_ALL_ACCESS, nullptr, &opened, nullptr),
              ERROR_SUCCESS);
    // The data goes in as raw bytes with its size in bytes. Nothing is converted or terminated
    // here, which lets a caller store bytes that do not suit the type.
    ASSERT_EQ(::RegSetValueExW(opened, WideFromUtf8(name).value().c_str(), 0, type,
                               reinterpret_cast<const BYTE*>(data.data()),
                               static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(opened);
  }
  // A text value, given in UTF-8, stored in UTF-16 with its NUL.
  void SetText(const char* key, const char* name, const std::string& text) {
    // The NUL becomes an element of the string and so counts in its size: "abc" gives 4 units,
    // stored as 8 bytes.
    const std::wstring wide = WideFromUtf8(text).value() + L'\0';
    SetValue(key, name, REG_SZ,
             std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)));
  }

  // Presses "System Info..." once; the programs it started and the messages it showed.
  void PressSystemInfo() {
    // Each press gets a new form, while registry_ and alert_ are shared. Messages therefore add up
    // over several presses unless the test clears them.
    frmAbout about(registry_, *files_, *launcher_, alert_);
    about.Form_Load();
    about.cmdSysInfo_Click();
  }

  fs::path root_;
  // Stays open from SetUp to TearDown, as the target of the redirection.
  HKEY machine_ = nullptr;
  CountingRegistry registry_;
  std::unique_ptr<FileSystem> files_ = MakeLocalFileSystem();
  std::unique_ptr<ProgramLauncher> launcher_ = MakeWindowsLauncher();
  FakeAlert alert_;
};

// Compared with the whole list of messages shown, so a second message fails a test just as a wrong
// text does.
const FakeAlert::Message kUnavailable{"Vorpeth", "System Information Is Unavailable At This Time"};

// Both programs exist and both keys are filled, so nothing but the order of the keys decides which
// one starts. The space in the first file's name also checks that the path reaches the launcher in
// one piece.
TEST_F(WindowsAboutTest, TheFirstKeysPathWinsOverTheSecondKey) {
  const fs::path first = root_ / "first" / "sys info.exe";
  const fs::path second = root_ / "second" / "MSINFO32.EXE";
  CopyProbeTo(first);
  CopyProbeTo(second);
  SetText(kFirstKey, "PATH", Utf8Path(first));
  // This key names the folder, hence parent_path(); the lookup adds the file name itself.
  SetText(kSecondKey, "MSINFO", Utf8Path(second.parent_path()));
  PressSystemInfo();
  EXPECT_TRUE(ProbeCommandLine(first).has_value());
  EXPECT_TRUE(alert_.shown.empty());
  EXPECT_FALSE(ProbeCommandLine(second).has_value());
  EXPECT_EQ(registry_.open, 0);
}

TEST_F(WindowsAboutTest, OnlyTheSecondKeyStartsMsinfo32InItsFolderIfItIsThere) {
  const fs::path tool = root_ / "Microsoft Shared" / "MSInfo" / "MSINFO32.EXE";
  // Neither the folder nor the file exists yet, since SetUp removed root_ and nothing has been
  // copied.
  SetText(kSecondKey, "MSINFO", Utf8Path(tool.parent_path()));
  PressSystemInfo();
  EXPECT_EQ(alert_.shown, std::vector{kUnavailable}) << "the folder lacks the file";

  // The registry stays the same and only the file is added, so the different outcome of the second
  // press comes from the file test alone.
  CopyProbeTo(tool);
  alert_.shown.clear();
  PressSystemInfo();
  EXPECT_TRUE(ProbeCommandLine(tool).has_value());
  EXPECT_TRUE(alert_.shown.empty());
  EXPECT_EQ(registry_.open, 0);
}

// SetUp leaves the scratch key empty, so both lookups fail. Two failures must still give a single
// message.
TEST_F(WindowsAboutTest, NeitherKeyShowsTheMessageOnce) {
  PressSystemInfo();
  EXPECT_EQ(alert_.shown, std::vector{kUnavailable});
  EXPECT_EQ(registry_.open, 0);
}

TEST_F(WindowsAboutTest, AValueOfAnotherTypeStartsNothingAndShowsTheMessage) {
  const fs::path second = root_ / "second" / "MSINFO32.EXE";
  CopyProbeTo(second);
  // The bytes spell the path of a program that exists, and the second key leads to the same
  // program. It would start if the type were ignored or if the search went on, so its not starting
  // rules out both.
  SetValue(kFirstKey, "PATH", REG_BINARY, Utf8Path(second));
  SetText(kSecondKey, "MSINFO", Utf8Path(second.parent_path()));
  PressSystemInfo();
  EXPECT_EQ(alert_.shown, std::vector{kUnavailable});
  EXPECT_FALSE(ProbeCommandLine(second).has_value()) << "a value read ends the search";
  EXPECT_EQ(registry_.open, 0);
}

TEST_F(WindowsAboutTest, APathLongerThanTheBufferIsNotReadAndTheSecondKeyIsTried) {
  const fs::path second = root_ / "second" / "MSINFO32.EXE";
  CopyProbeTo(second);
  // The path has 3 + 1100 + 4 = 1107 characters, 1108 with its NUL. A value too long to read
  // counts as missing, so the search goes on to the second key, unlike a value of the wrong type,
  // which ends it.
  SetText(kFirstKey, "PATH", "C:\\" + std::string(1100, 'x') + ".exe");
  SetText(kSecondKey, "MSINFO", Utf8Path(second.parent_path()));
  PressSystemInfo();
  EXPECT_TRUE(ProbeCommandLine(second).has_value());
  EXPECT_TRUE(alert_.shown.empty());
  EXPECT_EQ(registry_.open, 0);
}

// Names outside the ANSI code page: Ł and ź are not in code page 1252, so the narrow calls would
// have made "Lodz" of them.
TEST_F(WindowsAboutTest, PathsOutsideTheAnsiCodePageAreFoundAndStarted) {
  // The escapes keep the names independent of the encoding this source is compiled with. Folder
  // and file name both hold such characters, so the registry read and the launch are each put to
  // the test.
  const fs::path first = root_ / L"Daten \u0141\u00f3d\u017a" / L"\u4e2d sys info.exe";
  CopyProbeTo(first);
  SetText(kFirstKey, "PATH", Utf8Path(first));
  PressSystemInfo();
  EXPECT_TRUE(ProbeCommandLine(first).has_value());
  EXPECT_TRUE(alert_.shown.empty());

  ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
  // With the first key deleted the lookup falls to the second. Here the folder comes from the
  // registry and the file name is appended to it, so the joined path must keep the characters too.
  const fs::path tool = root_ / L"\u0141\u00f3d\u017a" / "MSINFO32.EXE";
  CopyProbeTo(tool);
  SetText(kSecondKey, "MSINFO", Utf8Path(tool.parent_path()));
  PressSystemInfo();
  EXPECT_TRUE(ProbeCommandLine(tool).has_value());
  EXPECT_TRUE(alert_.shown.empty());
  EXPECT_EQ(registry_.open, 0);
}

}  // namespace
}  // namespace vorpeth
