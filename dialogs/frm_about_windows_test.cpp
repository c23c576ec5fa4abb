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
#include "platform/file_system.h"
#include "platform/program_launcher.h"
#include "platform/registry.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/launch_probe.h"

namespace vorpeth {
namespace {

namespace fs = std::filesystem;
using testing::AnsiText;
using testing::CopyProbeTo;
using testing::FakeAlert;
using testing::ProbeCommandLine;

// While the redirection is on, a lookup of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft lands in
// SOFTWARE\Microsoft below this key of the current user, which can be written without
// administrator rights.
constexpr const char* kScratchKey = "Software\\Vorpeth Test\\Machine";
constexpr const char* kFirstKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kSecondKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Passes every call to the real registry and counts the keys it leaves open.
class CountingRegistry final : public Registry {
 public:
  std::int32_t RegOpenKeyExA(RegistryKey key, std::string_view subKey, std::uint32_t options,
                             std::uint32_t samDesired, RegistryKey& result) override {
    const auto rc = real_->RegOpenKeyExA(key, subKey, options, samDesired, result);
    // A refused open yields no key to close, so it is not counted. After a lookup the counter is
    // back at 0 if every successful open was matched by a successful close.
    if (rc == kErrorSuccess) ++open;
    return rc;
  }
  std::int32_t RegQueryValueExA(RegistryKey key, std::string_view valueName, std::uint32_t& type,
                                char* data, std::uint32_t& dataSize) override {
    return real_->RegQueryValueExA(key, valueName, type, data, dataSize);
  }
  std::int32_t RegCloseKey(RegistryKey key) override {
    const auto rc = real_->RegCloseKey(key);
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
    // The process id and the test's name keep runs that happen side by side out of each other's
    // folders.
    root_ = fs::temp_directory_path() /
            ("vorpeth_about_" + std::to_string(::GetCurrentProcessId()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, as the next line does for the scratch key. A
    // folder that does not exist is no error here.
    fs::remove_all(root_);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kScratchKey);
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &machine_, nullptr),
              ERROR_SUCCESS);
    // Needs the open scratch key from the step before. From here until TearDown the whole process
    // sees that key as HKEY_LOCAL_MACHINE, the box's registry calls included.
    ASSERT_EQ(::RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_), ERROR_SUCCESS);
  }
  void TearDown() override {
    ::RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    ::RegCloseKey(machine_);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kScratchKey);
    // With an error code remove_all does not throw, so a file that cannot be deleted does not fail
    // the test.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Stores a value through the redirected HKEY_LOCAL_MACHINE, creating its key.
  void SetValue(const char* key, const char* name, DWORD type, const std::string& data) {
    HKEY opened = nullptr;
    // Creates missing parent keys too, and opens the key if it is already there. A failed ASSERT
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                &opened, nullptr),
              ERROR_SUCCESS);
    // The bytes are stored exactly as given, so a terminating NUL has to be part of the data.
    ASSERT_EQ(::RegSetValueExA(opened, name, 0, type,
                               reinterpret_cast<const BYTE*>(data.data()),
                               static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(opened);
  }
  void SetText(const char* key, const char* name, const std::string& text) {
    // Appending the NUL to the string makes size() count it, so it is stored with the text as
    // REG_SZ expects.
    SetValue(key, name, REG_SZ, text + '\0');
  }

  // Presses "System Info..." once; the programs it started and the messages it showed.
  void PressSystemInfo() {
    // The box is new for each press, but the registry counter and the alert belong to the fixture,
    // so messages add up over several presses.
    frmAbout about(registry_, *files_, *launcher_, alert_);
    about.Form_Load();
    about.cmdSysInfo_Click();
  }

  fs::path root_;
  HKEY machine_ = nullptr;
  CountingRegistry registry_;
  std::unique_ptr<FileSystem> files_ = MakeLocalFileSystem();
  std::unique_ptr<ProgramLauncher> launcher_ = MakeWindowsLauncher();
  FakeAlert alert_;
};

// Comparing the whole list with a vector of this one message checks the wording and also that it
// was shown just once.
const FakeAlert::Message kUnavailable{"Vorpeth", "System Information Is Unavailable At This Time"};

TEST_F(WindowsAboutTest, TheFirstKeysPathWinsOverTheSecondKey) {
  // The blank in the file name checks that the launcher takes the path as a single program name.
  const fs::path first = root_ / "first" / "sys info.exe";
  const fs::path second = root_ / "second" / "MSINFO32.EXE";
  CopyProbeTo(first);
  CopyProbeTo(second);
  SetText(kFirstKey, "PATH", first.string());
  SetText(kSecondKey, "MSINFO", second.parent_path().string());
  PressSystemInfo();
  EXPECT_TRUE(ProbeCommandLine(first).has_value());
  EXPECT_TRUE(alert_.shown.empty());
  // The second tool is in place and could have been started, so its silence shows that the second
  // key was not used.
  EXPECT_FALSE(ProbeCommandLine(second).has_value());
  EXPECT_EQ(registry_.open, 0);
}

TEST_F(WindowsAboutTest, OnlyTheSecondKeyStartsMsinfo32InItsFolderIfItIsThere) {
  const fs::path tool = root_ / "Microsoft Shared" / "MSInfo" / "MSINFO32.EXE";
  // The value holds the folder alone. Nothing has been copied there yet, so the file test fails
  // and the launcher is not reached.
  SetText(kSecondKey, "MSINFO", tool.parent_path().string());
  PressSystemInfo();
  EXPECT_EQ(alert_.shown, std::vector{kUnavailable}) << "the folder lacks the file";

  CopyProbeTo(tool);
  // Drops the message of the first press, so that the check below speaks for the second press
  // alone.
  alert_.shown.clear();
  PressSystemInfo();
  EXPECT_TRUE(ProbeCommandLine(tool).has_value());
  EXPECT_TRUE(alert_.shown.empty());
  EXPECT_EQ(registry_.open, 0);
}

TEST_F(WindowsAboutTest, NeitherKeyShowsTheMessageOnce) {
  PressSystemInfo();
  EXPECT_EQ(alert_.shown, std::vector{kUnavailable});
  EXPECT_EQ(registry_.open, 0);
}

TEST_F(WindowsAboutTest, AValueOfAnotherTypeStartsNothingAndShowsTheMessage) {
  const fs::path second = root_ / "second" / "MSINFO32.EXE";
  CopyProbeTo(second);
  // The bytes spell the path of a program that exists, so using them as text would start it.
  // GetKeyValue instead succeeds with the path still empty, which StartProgram turns down.
  SetValue(kFirstKey, "PATH", REG_BINARY, second.string());
  SetText(kSecondKey, "MSINFO", second.parent_path().string());
  PressSystemInfo();
  EXPECT_EQ(alert_.shown, std::vector{kUnavailable});
  EXPECT_FALSE(ProbeCommandLine(second).has_value()) << "a value read ends the search";
  EXPECT_EQ(registry_.open, 0);
}

TEST_F(WindowsAboutTest, APathLongerThanTheBufferIsNotReadAndTheSecondKeyIsTried) {
  const fs::path second = root_ / "second" / "MSINFO32.EXE";
  CopyProbeTo(second);
  // 3 + 1100 + 4 characters and the NUL make 1108 bytes, more than the 1024 offered. The real
  // registry reports an error, which GetKeyValue treats like a missing value, closing the key
  // before it returns false.
  SetText(kFirstKey, "PATH", "C:\\" + std::string(1100, 'x') + ".exe");
  SetText(kSecondKey, "MSINFO", second.parent_path().string());
  PressSystemInfo();
  EXPECT_TRUE(ProbeCommandLine(second).has_value());
  EXPECT_TRUE(alert_.shown.empty());
  EXPECT_EQ(registry_.open, 0);
}

TEST_F(WindowsAboutTest, AFolderWithANonAsciiNameIsFoundAndStarted) {
  const fs::path tool = root_ / L"\u0152uvre" / "MSINFO32.EXE";
  const auto folder = AnsiText(tool.parent_path().wstring());
  // Must stop the test here, because the optional is dereferenced below.
  ASSERT_TRUE(folder.has_value()) << "this code page cannot write \u0152";
  CopyProbeTo(tool);
  SetText(kSecondKey, "MSINFO", *folder);
  PressSystemInfo();
  // Succeeds if the registry, the file test and the launcher all read the same bytes as the same
  // folder name.
  EXPECT_TRUE(ProbeCommandLine(tool).has_value());
  EXPECT_TRUE(alert_.shown.empty());
  EXPECT_EQ(registry_.open, 0);
}

}  // namespace
}  // namespace vorpeth
