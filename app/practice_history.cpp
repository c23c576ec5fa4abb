#include "app/practice_history.h"

#include <cstdio>

#include "platform/system/file_system.h"
#include "platform/system/text_file.h"
#include "progress/history_csv.h"
#include "progress/sqlite/sqlite_store.h"

namespace vorpeth::app {

progress::AttemptRow HistoryRowOf(const drill::Attempt& attempt) {
  progress::AttemptRow row;
  row.at = attempt.at;
  switch (attempt.drill) {
    case drill::DrillKind::Countdown:
      row.drill = std::string(progress::kCountdownDrill);
      break;
    case drill::DrillKind::TrueCount:
      row.drill = std::string(progress::kTrueCountDrill);
      break;
    case drill::DrillKind::Bet:
      row.drill = std::string(progress::kBetDrill);
      break;
    case drill::DrillKind::KeyCount:
      row.drill = std::string(progress::kKeyCountDrill);
      break;
    case drill::DrillKind::DecksLeft:
      row.drill = std::string(progress::kDecksLeftDrill);
      break;
  }
  row.system = attempt.system;
  row.decks = attempt.decks;
  row.right = attempt.right;
  row.answer = attempt.answer;
  row.rightAnswer = attempt.rightAnswer;
  row.timeMs = attempt.time.count();
  row.pace = attempt.pace;
  row.paceReached = attempt.paceReached;
  row.asked = attempt.asked;
  row.convention = attempt.convention;
  if (attempt.drill == drill::DrillKind::Countdown) {
    if (attempt.answerTime) row.typingMs = attempt.answerTime->count();
    row.cardsSeen = attempt.cardsSeen;
    row.holdBack = attempt.holdBack;
  }
  return row;
}

int ExportHistoryCommand(const std::filesystem::path& history,
                         const std::filesystem::path& target) {
  std::vector<progress::AttemptRow> attempts;
  std::vector<progress::ShoeSummaryRow> shoes;
  std::string error;
  if (!progress::ReadHistory(history, attempts, shoes, error)) {
    std::fprintf(stderr, "vorpeth: the practice history %s cannot be read: %s\n",
                 Utf8Path(history).c_str(), error.c_str());
    return 1;
  }
  if (const auto failure = WriteTextFile(target, progress::HistoryCsv(attempts, shoes))) {
    std::fprintf(stderr, "vorpeth: %s\n", failure->c_str());
    return 1;
  }
  return 0;
}

}  // namespace vorpeth::app
