#pragma once

// The Progress window's figures as text: the tables its plots are also read as, the bests and
// the targets. The window only lays these out.

#include <string>
#include <vector>

#include "progress/summary.h"

namespace vorpeth::progress {

struct TextTable {
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
};

// "Deck countdown, Hi-Lo".
std::string SeriesTitle(const DrillSeries& series);

// One row per day with attempts: day, attempts, right, accuracy, median time, and for a
// countdown the best whole one-deck time and the best pace reached.
TextTable DayTable(const DrillSeries& series, char decimalSeparator);

// One row per day of Table Play: shoes, rounds, bet and play errors per shoe, expected value lost.
TextTable ShoeTable(const std::vector<ShoeDay>& days, char decimalSeparator);

// The bests in sentences, then the distance to each countdown target.
std::vector<std::string> BestLines(const PersonalBests& bests, char decimalSeparator);

// Hundredths of `value` as the window shows numbers: "2.4", "-3", "0.87".
std::string DecimalText(double value, char decimalSeparator);

}  // namespace vorpeth::progress
