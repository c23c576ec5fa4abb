#include "platform/system/program_launcher.h"

namespace vorpeth {

ProgramLauncher* SystemLauncher() { return nullptr; }

}  // namespace vorpeth
