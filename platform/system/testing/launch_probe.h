#pragma once

// Helpers for the tests that start the launch probe (launch_probe_windows.cpp) on Windows.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace vorpeth::testing {

// The probe, built beside every test program that starts it.
inline std::filesystem::path LaunchProbe() {
  std::wstring self(32768, L'\0');
  self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  return std::filesystem::path(self).parent_path() / "vorpeth_launch_probe.exe";
}

// A copy of the probe at `file`, in a folder made for it.
inline void CopyProbeTo(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(LaunchProbe(), file,
                             std::filesystem::copy_options::overwrite_existing);
}

// The command line the probe at `file` was started with, once it has run; nothing when it has not
// run within a few seconds.
inline std::optional<std::wstring> ProbeCommandLine(const std::filesystem::path& file) {
  std::filesystem::path marker = file;
  marker += ".started";
  for (int i = 0; i < 200; ++i) {
    std::error_code error;
    if (std::filesystem::file_size(marker, error) > 0 && !error) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream in(marker, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
      return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()),
                          bytes.size() / sizeof(wchar_t));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

// How the probe was asked to show its window: whether STARTF_USESHOWWINDOW was set, and the
// wShowWindow that came with it.
struct ProbeWindow {
  bool useShowWindow = false;
  int showWindow = 0;
};

// What the probe at `file` recorded about its window, once it has run; nothing when it has not run
// within a few seconds or left no readable record.
inline std::optional<ProbeWindow> ProbeWindowRequest(const std::filesystem::path& file) {
  if (!ProbeCommandLine(file)) return std::nullopt;  // the record is written before that one
  std::filesystem::path record = file;
  record += ".window";
  std::ifstream in(record);
  int flag = -1;
  ProbeWindow window;
  if (!(in >> flag >> window.showWindow) || (flag != 0 && flag != 1)) return std::nullopt;
  window.useShowWindow = flag == 1;
  return window;
}

// Whether the window is shown the usual way, as a normal window that may take the focus: neither
// hidden, minimised, maximised nor kept from being activated.
inline bool ShownNormally(const ProbeWindow& window) {
  if (!window.useShowWindow) return true;  // the program shows its window as it sees fit
  return window.showWindow == SW_SHOWNORMAL || window.showWindow == SW_SHOW ||
         window.showWindow == SW_SHOWDEFAULT;
}

inline std::string Describe(const ProbeWindow& window) {
  std::ostringstream out;
  out << (window.useShowWindow ? "STARTF_USESHOWWINDOW" : "no STARTF_USESHOWWINDOW")
      << ", wShowWindow " << window.showWindow;
  return out.str();
}

}  // namespace vorpeth::testing
