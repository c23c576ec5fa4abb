#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/alert.h"
#include "platform/form.h"
#include "platform/system/file_system.h"
#include "platform/system/program_version.h"
#include "platform/system/program_launcher.h"
#include "platform/system/registry.h"

namespace vorpeth {

// What GetKeyValue asks of the registry.
inline constexpr std::uint32_t kKeyAllAccess = 0x2003F;
// What it asks for instead when those rights are refused: reading only (KEY_READ).
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr std::uint32_t kValueBufferSize = 1024;
inline constexpr std::string_view kSysInfoUnavailable =
    "System Information Is Unavailable At This Time";

// The About box's state and handlers, free of any windowing toolkit. It reads the registry and
// starts the system information program through the services it is given, which must outlive it.
class frmAbout : public Form {
 public:
  frmAbout(Registry& registry, FileSystem& files, ProgramLauncher& launcher, Alert& alert,
           ProgramVersion version = OwnProgramVersion());

  // Loads the box afresh: caption, title and version from the program's version information.
  void Form_Load();
  void cmdOK_Click();  // also Enter and Esc: unloads
  void cmdSysInfo_Click();
  // Unloads the box; does nothing when it is not loaded.
  void Form_Unload();
  // The window's unload, as every form is driven: the designed Form_Unload.
  void Unload() override { Form_Unload(); }

  // Finds the system information program in the registry and starts it, or tells the user, once,
  // that it is unavailable. Any failure on the way ends in that message.
  void StartSysInfo();
  // Reads the value `SubKeyRef` of the key `KeyName` under `KeyRoot` as text into `KeyVal`: a
  // text value as stored without its terminating NUL, a 32-bit number as its decimal digits; a
  // value of any other type leaves `KeyVal` as it was. True when the value was read; false, with
  // `KeyVal` emptied, when the key or value cannot be read. A key that may not be opened with all
  // rights (a user without administrator rights) is opened again for reading only.
  bool GetKeyValue(RegistryKey KeyRoot, std::string_view KeyName, std::string_view SubKeyRef,
                   std::string& KeyVal);

  bool Loaded() const { return loaded_; }
  int Left() const;  // twips on the screen
  int Top() const;
  const std::string& Caption() const { return caption_; }
  const std::string& lblTitle() const { return title_; }
  const std::string& lblVersion() const { return versionText_; }
  std::string_view lblDescription() const;
  std::string_view lblDisclaimer() const;

  void SetUnloadListener(std::function<void()> listener) override;

 private:
  bool StartProgram(const std::string& path);

  Registry& registry_;
  FileSystem& files_;
  ProgramLauncher& launcher_;
  Alert& alert_;
  ProgramVersion version_;

  bool loaded_ = false;
  std::string caption_;
  std::string title_;
  std::string versionText_;
  std::function<void()> unloadListener_;
};

}  // namespace vorpeth
