#pragma once

#include <memory>
#include <string>

namespace vorpeth {

// Starts another program by the path of its file, with no shell in between and no arguments,
// and does not wait for it. The path reaches the system exactly as given: blanks, quotes and
// semicolons are part of the file name.
class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // False when the program could not be started.
  virtual bool Start(const std::string& path) = 0;
};

#ifdef _WIN32
// CreateProcessA with the path, read in the ANSI code page, as the program's name: the system does
// not search for it, add an extension or split it at blanks. The program gets a normal window and
// may take the focus.
std::unique_ptr<ProgramLauncher> MakeWindowsLauncher();
#endif

// The operating system's own launcher where this layer has one (the Windows launcher above), for
// the program's whole life; nullptr where the windowing toolkit's own is to be used.
ProgramLauncher* SystemLauncher();

}  // namespace vorpeth
