#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/registry.h"

namespace vorpeth {

// Where the About box looks for the system information program first.
inline constexpr std::string_view kSystemInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kSystemInfoValue = "PATH";
// Where it looks second: a folder that holds MSINFO32.EXE.
inline constexpr std::string_view kSystemInfoFolderKey =
    "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr std::string_view kSystemInfoFolderValue = "MSINFO";

// Desktop programs that show what the machine is made of, most specific first.
inline constexpr std::string_view kDesktopSystemInfoPrograms[] = {
    "hardinfo2",           "hardinfo",          "kinfocenter", "gnome-system-monitor",
    "mate-system-monitor", "xfce4-taskmanager",
};

// The full path of the first of `programs` found as a file this user may run in one of the absolute
// folders of `searchPath` (a PATH-style list); folders are tried in order for each program in
// turn. Empty and relative entries are skipped: the result must not depend on the current folder.
std::optional<std::string> FindFirstProgram(std::span<const std::string_view> programs,
                                            std::string_view searchPath);

// Stands in for the Windows registry entry of the system information program: stores, under
// HKEY_LOCAL_MACHINE kSystemInfoKey, the value kSystemInfoValue naming the first desktop system
// information program on `searchPath` (the PATH environment variable unless given). Stores
// nothing when none is installed. Returns the path stored.
std::optional<std::string> FillDesktopSystemInfo(MemoryRegistry& registry);
std::optional<std::string> FillDesktopSystemInfo(MemoryRegistry& registry,
                                                 std::string_view searchPath);

}  // namespace vorpeth
