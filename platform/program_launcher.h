#pragma once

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

}  // namespace vorpeth
