#pragma once

// The program's practice history: each graded drill attempt kept in the store, and the store's
// CSV export, in the window and from the command line.

#include <filesystem>
#include <optional>
#include <string>

#include "drill/session_record.h"
#include "progress/records.h"
#include "progress/store.h"

namespace vorpeth::app {

// The row the store keeps for a graded drill attempt.
progress::AttemptRow HistoryRowOf(const drill::Attempt& attempt);

// `vorpeth --export-history FILE`: the CSV of "Export all as CSV..." from the history file
// `history`, read as it is (never made, migrated or moved), written to `target` through the
// program's one file writer; nothing else is touched. Returns the exit status, 0 when written;
// says why on stderr when not.
int ExportHistoryCommand(const std::filesystem::path& history, const std::filesystem::path& target);

}  // namespace vorpeth::app
