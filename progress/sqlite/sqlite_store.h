#pragma once

// The practice store as a SQLite file in the user's data folder, through Qt SQL's SQLite driver.
//
// The file is written in WAL mode with full syncs: each row is one transaction, and a program
// killed in the middle of one leaves the file as it was before it. Two programs may keep rows in
// the same file at once; each waits up to kBusyWaitMs for the other's write to end.

#include <filesystem>
#include <memory>
#include <string>

#include "progress/store.h"

namespace vorpeth::progress {

// The schema this program writes. Older files are migrated up to it, every row kept.
inline constexpr int kSchemaVersion = 2;
inline constexpr int kBusyWaitMs = 10'000;

// The history file's name in the data folder.
inline constexpr const char* kHistoryFileName = "history.sqlite";

struct OpenedStore {
  std::unique_ptr<ProgressStore> store;
  // Set when the user must be told something: the file was damaged and moved aside (a new one
  // was started), or nothing will be kept (the store is then in memory only).
  std::string notice;
};

// Opens the history at `file`, making its folder and the file as needed and migrating an older
// schema. A damaged file (one that is not a database, or fails its check) is moved aside as
// "<name>.damaged-<date and time>" beside it, never over another file, and a new one is started.
// A file that cannot be opened or written (a read-only folder, a newer program's schema, no
// SQLite driver) is left as it is and a store in memory takes its place. Needs a
// QCoreApplication. `now` names the moved file.
OpenedStore OpenHistory(const std::filesystem::path& file, TimeStamp now);

// Reads every attempt and shoe of `file` without changing anything (no migration, no moving
// aside): what an export reads. A missing file has no rows. Returns false with `error` set when
// the file cannot be read.
bool ReadHistory(const std::filesystem::path& file, std::vector<AttemptRow>& attempts,
                 std::vector<ShoeSummaryRow>& shoes, std::string& error);

// The history file of the running program: kHistoryFileName in
// QStandardPaths::AppDataLocation.
std::filesystem::path DefaultHistoryFile();

}  // namespace vorpeth::progress
