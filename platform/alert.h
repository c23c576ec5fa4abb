#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>

namespace vorpeth {

// A modal message with a single OK button; Show returns once the user has closed it.
class Alert {
 public:
  virtual ~Alert() = default;
  virtual void Show(std::string_view title, std::string_view text) = 0;
};

// The default without a display: writes "title: text" to `out` (stderr unless given), and waits
// for Enter only when standard input is a terminal.
std::unique_ptr<Alert> MakeConsoleAlert();
std::unique_ptr<Alert> MakeConsoleAlert(std::ostream& out, bool waitForEnter);

}  // namespace vorpeth
