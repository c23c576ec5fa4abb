#pragma once

// What weeks of practice add up to: per drill and count system, day by day; the bests; how far
// they stand from the targets counters aim at.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "counting/countdown_targets.h"
#include "progress/records.h"

namespace vorpeth::progress {

// One drill under one count system on one local day.
struct DaySummary {
  std::int64_t day = 0;
  int attempts = 0;
  int right = 0;
  std::int64_t medianTimeMs = 0;  // of every attempt that day, the middle one (or the mean of two)
  // The fastest right one-deck countdown that dealt the whole deck, its dealing time.
  std::optional<std::int64_t> bestOneDeckMs;
  // The highest pace reached on a right countdown that dealt every card.
  std::optional<double> bestPaceReached;

  double Accuracy() const { return attempts == 0 ? 0.0 : static_cast<double>(right) / attempts; }
};

// The days of one drill and system, oldest first, only days with attempts.
struct DrillSeries {
  std::string drill;   // key
  std::string system;  // the count system's name
  std::vector<DaySummary> days;
};

// The attempts graded on the local days from `firstDay` to `lastDay` (both included), one series
// per drill and system, ordered by drill title then system.
std::vector<DrillSeries> Summarise(const std::vector<AttemptRow>& attempts, std::int64_t firstDay,
                                   std::int64_t lastDay);

// Table Play's shoes of one local day.
struct ShoeDay {
  std::int64_t day = 0;
  int shoes = 0;
  int rounds = 0;
  int betErrors = 0;
  int playErrors = 0;
  double evLost = 0;
};
std::vector<ShoeDay> SummariseShoes(const std::vector<ShoeSummaryRow>& shoes, std::int64_t firstDay,
                                    std::int64_t lastDay);

struct PersonalBests {
  std::optional<std::int64_t> oneDeckMs;   // fastest right whole one-deck countdown
  std::optional<double> paceReached;       // highest pace reached on a right whole countdown
  int longestRightRun = 0;                 // right answers in a row, any drill
  std::optional<double> bestDayAccuracy;   // of days with at least kBestDayAttempts attempts
};
inline constexpr int kBestDayAttempts = 10;

PersonalBests BestsOf(const std::vector<AttemptRow>& attempts);

// The one-deck countdown times counters aim at (the README names where each comes from).
struct CountdownTarget {
  std::string name;
  std::int64_t ms;
};
using vorpeth::kProfessionalOneDeckMs;
using vorpeth::kSkilledOneDeckMs;
std::vector<CountdownTarget> CountdownTargets();

// "Skilled counter, one deck under 30 s: 1.24 s to go (best 31.24 s)", or "reached": the best
// against one target (reached only strictly under it).
std::string TargetText(const CountdownTarget& target, std::optional<std::int64_t> bestMs,
                       char decimalSeparator = '.');

// Seconds to two decimals, rounded up so that a time never reads as a target it missed:
// 31240 is "31.24", 30001 is "30.01".
std::string SecondsText(std::int64_t ms, char decimalSeparator = '.');

}  // namespace vorpeth::progress
