#pragma once

#include <string>
#include <string_view>

#include "platform/alert.h"
#include "platform/system/program_launcher.h"

namespace vorpeth::view {

// A message box with one OK button and no icon; Show returns once the user has closed it.
class QtAlert final : public Alert {
 public:
  void Show(std::string_view title, std::string_view text) override;
};

// The system's own launcher where there is one (Windows), otherwise QProcess::startDetached(path,
// {}): the path is the program itself, never a command line.
class QtLauncher final : public ProgramLauncher {
 public:
  bool Start(const std::string& path) override;
};

}  // namespace vorpeth::view
