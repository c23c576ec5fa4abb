#include "platform/program_version.h"

#include "platform/app_info.h"

namespace vorpeth {

ProgramVersion BuiltInProgramVersion() {
  return ProgramVersion{std::string(kAppTitle), kVersionMajor, kVersionMinor, kVersionRevision};
}

#ifndef _WIN32
ProgramVersion OwnProgramVersion() { return BuiltInProgramVersion(); }
#endif

}  // namespace vorpeth
