#include "platform/alert.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/terminal.h"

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

}  // namespace

std::unique_ptr<Alert> MakeConsoleAlert() { return MakeConsoleAlert(std::cerr, StdinIsTerminal()); }

std::unique_ptr<Alert> MakeConsoleAlert(std::ostream& out, bool waitForEnter) {
  return std::make_unique<ConsoleAlert>(out, waitForEnter);
}

}  // namespace vorpeth
