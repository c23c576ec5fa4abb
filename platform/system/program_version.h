#pragma once

#include <string>

namespace vorpeth {

// The program's name and version numbers.
struct ProgramVersion {
  std::string Title;
  int Major = 0;
  int Minor = 0;
  int Revision = 0;
};

// This program's own version information. On Windows it is read from the version resource of the
// running program (its product name and file version), when it has one; otherwise, and on other
// systems, it is what the build was configured with.
ProgramVersion OwnProgramVersion();

// What the build was configured with.
ProgramVersion BuiltInProgramVersion();

}  // namespace vorpeth
