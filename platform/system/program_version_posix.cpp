#include "platform/system/program_version.h"

namespace vorpeth {

ProgramVersion OwnProgramVersion() { return BuiltInProgramVersion(); }

}  // namespace vorpeth
