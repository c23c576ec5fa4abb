#include <unistd.h>

#include "platform/terminal.h"

namespace vorpeth {

// Any non-zero answer means a terminal.
bool StdinIsTerminal() { return isatty(STDIN_FILENO) != 0; }

bool StderrIsTerminal() { return isatty(STDERR_FILENO) != 0; }

}  // namespace vorpeth
