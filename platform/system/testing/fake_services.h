#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/file_system.h"
#include "platform/system/program_launcher.h"
#include "platform/testing/fake_alert.h"

namespace vorpeth::testing {

// Records every path it is asked to start and answers with `result`; throws instead when
// `throws` is set, like a launcher whose system call raised an error.
class FakeLauncher final : public ProgramLauncher {
 public:
  bool Start(const std::string& path) override {
    started.push_back(path);
    if (throws) throw std::runtime_error("cannot start " + path);
    return result;
  }

  bool result = true;
  bool throws = false;
  std::vector<std::string> started;
};

// Knows the files in `files`; records what it was asked.
class FakeFileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override {
    asked.push_back(path);
    return files.contains(path);
  }

  std::set<std::string> files;
  mutable std::vector<std::string> asked;
};

}  // namespace vorpeth::testing
