// Starting a program on Windows.
#include <windows.h>

#include <string>

#include "platform/system/program_launcher.h"
#include "platform/system/windows_services.h"

namespace vorpeth {
namespace {

class WindowsLauncher final : public ProgramLauncher {
 public:
  bool Start(const std::string& path) override {
    if (path.empty()) return false;
    const auto program = WideFromUtf8(path);
    if (!program) return false;
    // The program's own command line is its quoted name alone, so that it sees the usual argv[0];
    // what is started is decided by lpApplicationName only, never by parsing that line.
    std::wstring commandLine = L'"' + *program + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program->c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                          nullptr, nullptr, &startup, &process)) {
      return false;
    }
    // The started program may bring its window to the front although this one has the focus.
    ::AllowSetForegroundWindow(process.dwProcessId);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
  }
};

}  // namespace

std::unique_ptr<ProgramLauncher> MakeWindowsLauncher() {
  return std::make_unique<WindowsLauncher>();
}

ProgramLauncher* SystemLauncher() {
  static const std::unique_ptr<ProgramLauncher> launcher = MakeWindowsLauncher();
  return launcher.get();
}

}  // namespace vorpeth
