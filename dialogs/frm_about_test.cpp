#include "dialogs/frm_about.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/system/desktop_system_info.h"
#include "platform/system/testing/fake_services.h"

namespace vorpeth {
namespace {

using testing::FakeAlert;
using testing::FakeFileSystem;
using testing::FakeLauncher;

constexpr std::string_view kFirstKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view kSecondKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr std::uint32_t kRegBinary = 3;

struct Services {
  MemoryRegistry registry;
  FakeFileSystem files;
  FakeLauncher launcher;
  FakeAlert alert;
};

TEST(AboutTest, LoadFillsCaptionTitleAndVersionFromTheProgramsVersionInformation) {
  Services s;
  frmAbout about(s.registry, s.files, s.launcher, s.alert);
  EXPECT_EQ(about.Caption(), "About MyApp");
  EXPECT_EQ(about.lblTitle(), "Vorpeth By Orlanek");
  EXPECT_EQ(about.lblVersion(), "Version 1.0");

  about.Form_Load();
  EXPECT_EQ(about.Caption(), "About Vorpeth");
  EXPECT_EQ(about.lblTitle(), "Vorpeth");
  EXPECT_EQ(about.lblVersion(), "Version 1.0.0");
  EXPECT_EQ(about.lblDescription(),
            "Vorpeth v1.0 - Practice your black jack card counting anytime!  Cycle through shoe "
            "after shoe as you sharpen your blackjack skillz.");
  EXPECT_TRUE(about.lblDisclaimer().starts_with("Warning"));
  EXPECT_EQ(about.Left(), 2340);
  EXPECT_EQ(about.Top(), 1935);

  frmAbout other(s.registry, s.files, s.launcher, s.alert, ProgramVersion{"Other", 2, 10, 7});
  other.Form_Load();
  EXPECT_EQ(other.Caption(), "About Other");
  EXPECT_EQ(other.lblTitle(), "Other");
  EXPECT_EQ(other.lblVersion(), "Version 2.10.7");
}

TEST(AboutTest, OkUnloadsTheBoxOnce) {
  Services s;
  frmAbout about(s.registry, s.files, s.launcher, s.alert);
  int unloads = 0;
  about.SetUnloadListener([&] { ++unloads; });
  about.Form_Load();
  EXPECT_TRUE(about.Loaded());
  about.cmdOK_Click();
  EXPECT_FALSE(about.Loaded());
  about.cmdOK_Click();
  EXPECT_EQ(unloads, 1);
}

// One lookup of the system information program: what the machine holds, what gets started, and
// whether the user is told that it is unavailable.
struct LookupCase {
  const char* name;
  std::function<void(Services&)> arrange;
  std::vector<std::string> started;
  bool unavailable;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

const std::string kToolPath = "C:\\Program Files\\Common Files\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";

const LookupCase kLookupCases[] = {
    {"FirstKeyWinsOverTheSecond",
     [](Services& s) {
       s.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH", kToolPath);
       s.registry.SetString(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       s.files.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     {kToolPath},
     false},
    {"FirstKeyIsStartedWithoutCheckingTheFile",
     [](Services& s) { s.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH", kToolPath); },
     {kToolPath},
     false},
    {"OnlySecondKeyWithTheToolInTheFolder",
     [](Services& s) {
       s.registry.SetString(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       s.files.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     {kFolder + "\\MSINFO32.EXE"},
     false},
    {"OnlySecondKeyWithoutTheToolInTheFolder",
     [](Services& s) {
       s.registry.SetString(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       s.files.files.insert(kFolder);
     },
     {},
     true},
    {"NeitherKey", [](Services&) {}, {}, true},
    {"FirstKeyWithoutItsValueFallsToTheSecond",
     [](Services& s) {
       s.registry.AddKey(kHkeyLocalMachine, kFirstKey);
       s.registry.SetString(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       s.files.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     {kFolder + "\\MSINFO32.EXE"},
     false},
    {"FirstValueTooLongForTheBufferFallsToTheSecond",
     [](Services& s) {
       s.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH", std::string(1024, 'x'));
       s.registry.SetString(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       s.files.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     {kFolder + "\\MSINFO32.EXE"},
     false},
    {"FirstValueFillingTheBufferWithoutNulIsStartedWhole",
     [](Services& s) {
       s.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH", std::string(1024, 'x'),
                            /*withNul=*/false);
     },
     {std::string(1024, 'x')},
     false},
    {"FirstValueOfAnotherTypeStartsAnEmptyNameWhichFails",
     [](Services& s) {
       s.registry.SetValue(kHkeyLocalMachine, kFirstKey, "PATH", kRegBinary, "C:\\x.exe");
       s.registry.SetString(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       s.files.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     {},
     true},
    {"PathWithBlanksQuotesAndSemicolonsReachesTheLauncherAsRead",
     [](Services& s) {
       s.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH",
                            "C:\\My Tools\\\"info\"; del x & y.exe");
     },
     {"C:\\My Tools\\\"info\"; del x & y.exe"},
     false},
    {"LauncherThatFails",
     [](Services& s) {
       s.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH", kToolPath);
       s.registry.SetString(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       s.files.files.insert(kFolder + "\\MSINFO32.EXE");
       s.launcher.result = false;
     },
     {kToolPath},
     true},
    {"LauncherThatThrows",
     [](Services& s) {
       s.registry.SetString(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       s.files.files.insert(kFolder + "\\MSINFO32.EXE");
       s.launcher.throws = true;
     },
     {kFolder + "\\MSINFO32.EXE"},
     true},
};

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, StartsTheToolFoundOrSaysOnceThatItIsUnavailable) {
  const LookupCase& c = GetParam();
  Services s;
  c.arrange(s);
  frmAbout about(s.registry, s.files, s.launcher, s.alert);
  about.Form_Load();
  about.cmdSysInfo_Click();

  EXPECT_EQ(s.launcher.started, c.started);
  if (c.unavailable) {
    ASSERT_EQ(s.alert.shown.size(), 1u);
    EXPECT_EQ(s.alert.shown[0].Title, "Vorpeth");
    EXPECT_EQ(s.alert.shown[0].Text, "System Information Is Unavailable At This Time");
  } else {
    EXPECT_TRUE(s.alert.shown.empty());
  }
  // Every request asks for the same access and the same buffer, and every key opened is closed.
  for (const auto& open : s.registry.Opens()) {
    EXPECT_EQ(open.Key, kHkeyLocalMachine);
    EXPECT_EQ(open.Options, 0u);
    EXPECT_EQ(open.SamDesired, 0x2003Fu);
  }
  for (const auto& query : s.registry.Queries()) EXPECT_EQ(query.DataSize, 1024u);
  EXPECT_EQ(s.registry.OpenHandles(), 0u);
  EXPECT_TRUE(about.Loaded()) << "the box stays open";
}

INSTANTIATE_TEST_SUITE_P(AboutTest, LookupTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AboutTest, LooksUpTheTwoKeysInOrderAndOnlyWhenNeeded) {
  Services s;
  frmAbout about(s.registry, s.files, s.launcher, s.alert);
  about.StartSysInfo();
  ASSERT_EQ(s.registry.Opens().size(), 2u);
  EXPECT_EQ(s.registry.Opens()[0].SubKey, kFirstKey);
  EXPECT_EQ(s.registry.Opens()[1].SubKey, kSecondKey);
  EXPECT_TRUE(s.files.asked.empty()) << "no folder, no file to look for";

  Services first;
  first.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH", kToolPath);
  frmAbout found(first.registry, first.files, first.launcher, first.alert);
  found.StartSysInfo();
  ASSERT_EQ(first.registry.Opens().size(), 1u);
  ASSERT_EQ(first.registry.Queries().size(), 1u);
  EXPECT_EQ(first.registry.Queries()[0].ValueName, "PATH");
}

// GetKeyValue on its own: what the caller's text holds afterwards.
class GetKeyValueTest : public ::testing::Test {
 protected:
  bool Read(std::string& text) {
    return about.GetKeyValue(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", text);
  }

  Services s;
  frmAbout about{s.registry, s.files, s.launcher, s.alert};
};

TEST_F(GetKeyValueTest, ATextValueComesBackWithoutItsNulAndOneWithoutANulWhole) {
  std::string text = "before";
  s.registry.SetString(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", "C:\\a b.exe");
  EXPECT_TRUE(Read(text));
  EXPECT_EQ(text, "C:\\a b.exe");

  s.registry.SetString(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", "C:\\a b.exe", false);
  EXPECT_TRUE(Read(text));
  EXPECT_EQ(text, "C:\\a b.exe");

  s.registry.SetString(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", "");
  EXPECT_TRUE(Read(text));
  EXPECT_EQ(text, "");

  s.registry.SetValue(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", kRegSz, "");
  text = "before";
  EXPECT_TRUE(Read(text));
  EXPECT_EQ(text, "") << "no data at all";
  EXPECT_EQ(s.registry.OpenHandles(), 0u);
}

TEST_F(GetKeyValueTest, ANumberValueComesBackAsItsDecimalDigits) {
  const struct {
    std::uint32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {256, "256"},
      {0x00010001, "65537"},
      {0x12345678, "305419896"},
      {0xFFFFFFFF, "4294967295"},
      {0x01000000, "16777216"},
  };
  for (const auto& c : cases) {
    s.registry.SetDword(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", c.value);
    std::string text = "before";
    EXPECT_TRUE(Read(text)) << c.value;
    EXPECT_EQ(text, c.text) << c.value;
  }
  s.registry.SetValue(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", kRegDword,
                      std::string("\x01\x02\x03\x04\x05", 5));
  std::string text = "before";
  EXPECT_FALSE(Read(text)) << "more than 32 bits";
  EXPECT_EQ(text, "");
  EXPECT_EQ(s.registry.OpenHandles(), 0u);
}

TEST_F(GetKeyValueTest, AValueOfAnotherTypeIsReadButLeavesTheCallersText) {
  s.registry.SetValue(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", kRegBinary, "abc");
  std::string text = "before";
  EXPECT_TRUE(Read(text));
  EXPECT_EQ(text, "before");
}

TEST_F(GetKeyValueTest, AMissingKeyOrValueEmptiesTheCallersTextAndClosesWhatItOpened) {
  std::string text = "before";
  EXPECT_FALSE(Read(text));
  EXPECT_EQ(text, "");

  s.registry.SetString(kHkeyLocalMachine, "SOFTWARE\\Test", "Other", "x");
  text = "before";
  EXPECT_FALSE(Read(text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(s.registry.OpenHandles(), 0u);
}

TEST(AboutTest, AUserRefusedAllRightsStillFindsTheToolThroughAReadOnlyOpen) {
  Services s;
  s.registry.GrantOnly(kKeyRead);
  s.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH", kToolPath);
  frmAbout about(s.registry, s.files, s.launcher, s.alert);
  about.StartSysInfo();
  EXPECT_EQ(s.launcher.started, std::vector<std::string>{kToolPath});
  EXPECT_TRUE(s.alert.shown.empty());
  ASSERT_EQ(s.registry.Opens().size(), 2u);
  EXPECT_EQ(s.registry.Opens()[0].SamDesired, 0x2003Fu) << "all rights are asked for first";
  EXPECT_EQ(s.registry.Opens()[1].SamDesired, 0x20019u) << "then reading only";
  EXPECT_EQ(s.registry.Opens()[1].SubKey, kFirstKey);
  EXPECT_EQ(s.registry.OpenHandles(), 0u);
}

TEST(AboutTest, AReadOnlyOpenIsTriedOnlyWhenRightsAreRefused) {
  Services s;  // neither key: each open fails as "not found", and is not repeated
  s.registry.GrantOnly(kKeyRead);
  frmAbout about(s.registry, s.files, s.launcher, s.alert);
  about.StartSysInfo();
  EXPECT_EQ(s.registry.Opens().size(), 2u);
  EXPECT_EQ(s.alert.shown.size(), 1u);

  Services refused;  // not even reading is allowed
  refused.registry.GrantOnly(0);
  refused.registry.SetString(kHkeyLocalMachine, kFirstKey, "PATH", kToolPath);
  frmAbout none(refused.registry, refused.files, refused.launcher, refused.alert);
  none.StartSysInfo();
  EXPECT_TRUE(refused.launcher.started.empty());
  EXPECT_EQ(refused.alert.shown.size(), 1u);
  EXPECT_EQ(refused.registry.OpenHandles(), 0u);
}

}  // namespace
}  // namespace vorpeth
