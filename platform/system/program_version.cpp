#include "platform/system/program_version.h"

#include "platform/app_info.h"

namespace vorpeth {

ProgramVersion BuiltInProgramVersion() {
  return ProgramVersion{std::string(kAppTitle), kVersionMajor, kVersionMinor, kVersionRevision};
}

}  // namespace vorpeth
