// A program for the launcher tests: records that it ran, and the command line it was given, in a
// file named after itself with ".started" appended; and, before that, how it was asked to show its
// window, in one with ".window" appended: "<1 if STARTF_USESHOWWINDOW is set, else 0> <wShowWindow>".
#include <windows.h>

#include <string>

namespace {

bool WriteWhole(const std::wstring& name, const void* bytes, DWORD size) {
  const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole = ::WriteFile(file, bytes, size, &written, nullptr) && written == size;
  ::CloseHandle(file);
  return whole;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::wstring self(32768, L'\0');
  self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoW(&startup);
  const std::string window = std::to_string((startup.dwFlags & STARTF_USESHOWWINDOW) ? 1 : 0) +
                             " " + std::to_string(startup.wShowWindow);
  if (!WriteWhole(self + L".window", window.data(), static_cast<DWORD>(window.size()))) return 1;
  const std::wstring line = ::GetCommandLineW();
  if (!WriteWhole(self + L".started", line.data(),
                  static_cast<DWORD>(line.size() * sizeof(wchar_t)))) {
    return 1;
  }
  return 0;
}
