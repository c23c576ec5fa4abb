#pragma once

// The Windows forms of the program's services and the text conversions they share. Compiled and
// included only on Windows.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/program_launcher.h"
#include "platform/system/registry.h"

namespace vorpeth {

// The real registry through advapi32's wide calls; key paths, value names and text values are
// UTF-8 on this side.
std::unique_ptr<Registry> MakeWindowsRegistry();

// CreateProcessW with the path as the program's name: the system does not search for it, add an
// extension or split it at blanks. The program gets a normal window and may take the focus.
std::unique_ptr<ProgramLauncher> MakeWindowsLauncher();

// UTF-8 to the UTF-16 of the wide API; nothing when `text` is not valid UTF-8.
std::optional<std::wstring> WideFromUtf8(std::string_view text);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

}  // namespace vorpeth
