#include "platform/alert.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <iostream>
#include <string>

namespace vorpeth {
namespace {

class ConsoleAlert final : public Alert {
 public:
  ConsoleAlert(std::ostream& out, bool waitForEnter) : out_(out), waitForEnter_(waitForEnter) {}

  void Show(std::string_view title, std::string_view text) override {
    out_ << title << ": " << text;
    if (waitForEnter_) {
      out_ << " [press Enter]" << std::flush;
      std::string line;
      std::getline(std::cin, line);
    } else {
      out_ << '\n' << std::flush;
    }
  }

 private:
  std::ostream& out_;
  bool waitForEnter_;
};

bool StdinIsTerminal() {
#ifdef _WIN32
  // A console, not merely a character device: _isatty also says yes for NUL (input from nowhere),
  // and answers with a flag bit rather than 1.
  DWORD mode = 0;
  return _isatty(_fileno(stdin)) != 0 && ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode);
#else
  // Any non-zero answer means a terminal.
  return isatty(STDIN_FILENO) != 0;
#endif
}

}  // namespace

std::unique_ptr<Alert> MakeConsoleAlert() { return MakeConsoleAlert(std::cerr, StdinIsTerminal()); }

std::unique_ptr<Alert> MakeConsoleAlert(std::ostream& out, bool waitForEnter) {
  return std::make_unique<ConsoleAlert>(out, waitForEnter);
}

}  // namespace vorpeth
