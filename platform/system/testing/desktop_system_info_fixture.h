#pragma once

// The folders and programs the tests of the system-information lookup search.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/desktop_system_info.h"
#include "platform/system/file_system.h"

namespace vorpeth::testing {

namespace fs = std::filesystem;

inline std::string Joined(std::initializer_list<std::string> folders) {
  std::string path;
  for (const std::string& folder : folders) {
    if (&folder != folders.begin()) path += SearchPathSeparator();
    path += folder;
  }
  return path;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class DesktopSystemInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vorpeth_sysinfo_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
  }
  void TearDown() override { fs::remove_all(root_); }

  // A file `name` in the folder `folder` (UTF-8) of the scratch folder.
  fs::path Program(const std::string& folder, const std::string& name, bool executable = true) {
    const fs::path file = root_ / PathFromUtf8(folder) / name;
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(
        file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return file;
  }

  std::string SearchPath() const { return Joined({Utf8Path(root_ / "a"), Utf8Path(root_ / "b")}); }

  fs::path root_;
};

inline std::string ReadPath(MemoryRegistry& registry) {
  RegistryKey key = 0;
  if (registry.RegOpenKeyExA(kHkeyLocalMachine, kSystemInfoKey, 0, 0x2003F, key) != 0) return "";
  char buffer[1024] = {};
  std::uint32_t size = sizeof buffer;
  std::uint32_t type = 0;
  const auto rc = registry.RegQueryValueExA(key, kSystemInfoValue, type, buffer, size);
  registry.RegCloseKey(key);
  return rc == 0 && type == kRegSz ? std::string(buffer, size) : "";
}

}  // namespace vorpeth::testing
