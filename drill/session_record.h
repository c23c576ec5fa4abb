#pragma once

// The session's record: one row per graded attempt, kept in memory for the session only and
// written to a CSV file when the user asks.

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

// One CSV field: as it is, or in double quotes (inner quotes doubled) when it holds a comma, a
// quote, a line break or spaces at either end.
std::string CsvField(std::string_view text);

// The record as CSV: a header line, then one line per attempt, lines ended by CR LF. Numbers use
// '.' whatever the locale, so the file reads the same everywhere; a pace of one's own key presses
// is "own", a drill without a pace leaves the field empty.
std::string RecordCsv(const std::vector<Attempt>& record);

}  // namespace vorpeth::drill
