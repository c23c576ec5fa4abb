#pragma once

#include <memory>
#include <string>

namespace vorpeth {

// Starts another program by the path of its file (UTF-8), with no shell in between and no
// arguments, and does not wait for it. The path reaches the system exactly as given: blanks, quotes
// and semicolons are part of the file name.
class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // False when the program could not be started.
  virtual bool Start(const std::string& path) = 0;
};

// The operating system's own launcher where this layer has one (on Windows, MakeWindowsLauncher in
// windows_services.h), for the program's whole life; nullptr where the windowing toolkit's own is
// to be used.
ProgramLauncher* SystemLauncher();

}  // namespace vorpeth
