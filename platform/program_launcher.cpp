#include "platform/program_launcher.h"

namespace vorpeth {

#ifndef _WIN32
ProgramLauncher* SystemLauncher() { return nullptr; }
#endif

}  // namespace vorpeth
