#include "dialogs/frm_about.h"

#include <algorithm>
#include <string>
#include <utility>

#include "dialogs/dialog_layout.h"
#include "platform/system/desktop_system_info.h"

namespace vorpeth {

namespace al = about_layout;

namespace {

// The file the second registry value's folder must hold.
constexpr std::string_view kMsinfoFile = "\\MSINFO32.EXE";

// The decimal text of a 32-bit number stored least significant byte first. Every byte counts
// for eight bits, a zero byte inside the number too: 00 01 00 00 reads 256.
std::string DwordText(std::string_view bytes) {
  std::uint32_t value = 0;
  for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
    value = (value << 8) | static_cast<unsigned char>(*it);
  }
  return std::to_string(value);
}

}  // namespace

frmAbout::frmAbout(Registry& registry, FileSystem& files, ProgramLauncher& launcher, Alert& alert,
                   ProgramVersion version)
    : registry_(registry),
      files_(files),
      launcher_(launcher),
      alert_(alert),
      version_(std::move(version)),
      caption_(al::kCaptionBeforeLoad),
      title_(al::kTitleBeforeLoad),
      versionText_(al::kVersionBeforeLoad) {}

void frmAbout::Form_Load() {
  loaded_ = true;
  caption_ = "About " + version_.Title;
  versionText_ = "Version " + std::to_string(version_.Major) + "." +
                 std::to_string(version_.Minor) + "." + std::to_string(version_.Revision);
  title_ = version_.Title;
}

void frmAbout::cmdOK_Click() { Form_Unload(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::Form_Unload() {
  if (!loaded_) return;
  loaded_ = false;
  // A copy, so that the listener may replace itself while it runs.
  if (auto listener = unloadListener_) listener();
}

void frmAbout::StartSysInfo() {
  std::string SysInfoPath;
  try {
    if (GetKeyValue(kHkeyLocalMachine, kSystemInfoKey, kSystemInfoValue, SysInfoPath)) {
      if (StartProgram(SysInfoPath)) return;
    } else if (GetKeyValue(kHkeyLocalMachine, kSystemInfoFolderKey, kSystemInfoFolderValue,
                           SysInfoPath) &&
               files_.FileExists(SysInfoPath + std::string(kMsinfoFile))) {
      SysInfoPath += kMsinfoFile;
      if (StartProgram(SysInfoPath)) return;
    }
  } catch (...) {
    // Whatever went wrong, the user hears the same message below.
  }
  alert_.Show(version_.Title, kSysInfoUnavailable);
}

bool frmAbout::StartProgram(const std::string& path) {
  // A program without a name cannot be started.
  return !path.empty() && launcher_.Start(path);
}

bool frmAbout::GetKeyValue(RegistryKey KeyRoot, std::string_view KeyName,
                           std::string_view SubKeyRef, std::string& KeyVal) {
  RegistryKey hKey = 0;
  std::int32_t opened = registry_.RegOpenKeyExA(KeyRoot, KeyName, 0, kKeyAllAccess, hKey);
  if (opened == kErrorAccessDenied) {
    // Reading is all this function does; only administrators may write HKEY_LOCAL_MACHINE.
    opened = registry_.RegOpenKeyExA(KeyRoot, KeyName, 0, kKeyRead, hKey);
  }
  if (opened != kErrorSuccess) {
    KeyVal.clear();
    return false;  // nothing was opened, so nothing is closed
  }

  std::string tmpVal(kValueBufferSize, '\0');
  std::uint32_t KeyValSize = kValueBufferSize;
  std::uint32_t KeyValType = 0;
  if (registry_.RegQueryValueExA(hKey, SubKeyRef, KeyValType, tmpVal.data(), KeyValSize) !=
      kErrorSuccess) {
    KeyVal.clear();
    registry_.RegCloseKey(hKey);
    return false;
  }

  // Keep the data only, without the terminating NUL of a text value.
  std::size_t size = std::min<std::size_t>(KeyValSize, tmpVal.size());
  if (size > 0 && tmpVal[size - 1] == '\0') --size;
  tmpVal.resize(size);

  bool read = true;
  switch (KeyValType) {
    case kRegSz:
      KeyVal = tmpVal;
      break;
    case kRegDword:
      if (tmpVal.size() <= 4) {
        KeyVal = DwordText(tmpVal);
      } else {
        KeyVal.clear();  // more than 32 bits: not a number this function can read
        read = false;
      }
      break;
    default:
      break;  // the caller's text stays as it was
  }
  registry_.RegCloseKey(hKey);
  return read;
}

int frmAbout::Left() const { return al::kForm.Left; }
int frmAbout::Top() const { return al::kForm.Top; }
std::string_view frmAbout::lblDescription() const { return al::kDescription; }
std::string_view frmAbout::lblDisclaimer() const { return al::kDisclaimer; }

void frmAbout::SetUnloadListener(std::function<void()> listener) {
  unloadListener_ = std::move(listener);
}

}  // namespace vorpeth
