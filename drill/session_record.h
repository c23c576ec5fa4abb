#pragma once

// The session's record: one row per graded attempt, kept in memory for the session only and
// written to a CSV file when the user asks.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/drill_kind.h"

namespace vorpeth::drill {

struct Attempt {
  int number = 0;  // 1 for the session's first attempt
  DrillKind drill = DrillKind::Countdown;
  std::string system;                  // the count system's name
  int decks = 0;
  std::optional<double> pace;          // cards per second set for a timed countdown
  std::optional<double> paceReached;   // cards per second between the first and last card shown
  long long answer = 0;                // the answer given, in hundredths
  long long rightAnswer = 0;           // in hundredths
  bool right = false;
  std::chrono::milliseconds time{0};   // from the start of the attempt to its answer
};

// The columns of a row of the record, in order.
enum RecordColumn {
  kAttemptColumn, kDrillColumn, kSystemColumn, kDecksColumn, kPaceColumn, kPaceReachedColumn,
  kAnswerColumn, kRightAnswerColumn, kResultColumn, kSecondsColumn, kRecordColumns
};

// One attempt's row, field by field, as both the window's table and the CSV file show it, with
// `decimalSeparator` in its numbers: a pace of one's own key presses is "own", a drill without a
// pace leaves the field empty, the result is "right" or "wrong" and the time is in seconds to
// the hundredth.
std::array<std::string, kRecordColumns> RecordRow(const Attempt& attempt, char decimalSeparator);

// One CSV field: as it is, or in double quotes (inner quotes doubled) when it holds a comma, a
// quote, a line break or spaces at either end.
std::string CsvField(std::string_view text);

// The record as CSV: a header line, then one line per attempt (its RecordRow), lines ended by
// CR LF. Numbers use '.' whatever the locale, so the file reads the same everywhere.
std::string RecordCsv(const std::vector<Attempt>& record);

}  // namespace vorpeth::drill
