#include "platform/terminal.h"

#ifdef _WIN32
#include <io.h>
#include <stdio.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vorpeth {

bool StderrIsTerminal() {
#ifdef _WIN32
  // A console, not merely a character device: _isatty also says yes for NUL.
  DWORD mode = 0;
  return _isatty(_fileno(stderr)) != 0 && ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode);
#else
  return isatty(STDERR_FILENO) != 0;
#endif
}

}  // namespace vorpeth
