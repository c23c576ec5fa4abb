// The history for a Qt built without Qt SQL: the program runs, and says nothing will be kept.
#include <QStandardPaths>
#include <QString>

#include "progress/sqlite/sqlite_store.h"

namespace vorpeth::progress {

OpenedStore OpenHistory(const std::filesystem::path& /*file*/, TimeStamp /*now*/) {
  std::string notice =
      "This build of Vorpeth has no SQLite driver, so your practice history cannot be kept. "
      "Practice goes on, but nothing of it will be kept when Vorpeth closes.";
  return {std::make_unique<MemoryStore>(notice), notice};
}

bool ReadHistory(const std::filesystem::path& /*file*/, std::vector<AttemptRow>& /*attempts*/,
                 std::vector<ShoeSummaryRow>& /*shoes*/, std::string& error) {
  error = "this build of Vorpeth has no SQLite driver";
  return false;
}

std::filesystem::path DefaultHistoryFile() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::filesystem::path(folder.toStdU16String()) / kHistoryFileName;
}

}  // namespace vorpeth::progress
