#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/terminal.h"

namespace vorpeth {

bool StdinIsTerminal() {
  // A console, not merely a character device: _isatty also says yes for NUL (input from nowhere),
  // and answers with a flag bit rather than 1.
  DWORD mode = 0;
  return _isatty(_fileno(stdin)) != 0 && ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode);
}

bool StderrIsTerminal() {
  DWORD mode = 0;
  return _isatty(_fileno(stderr)) != 0 && ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode);
}

}  // namespace vorpeth
