#pragma once

// What the practice store keeps: one row per graded attempt of a drill, one per shoe of Table
// Play, one per strategy flash card. Plain values, the same in memory and on disk.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/wall_clock.h"

namespace vorpeth::progress {

using vorpeth::DayText;
using vorpeth::LocalDay;
using vorpeth::TimeStamp;
using vorpeth::TimeText;

// The drills' keys as the store keeps them; a key it does not know is kept and shown as it is.
inline constexpr std::string_view kCountdownDrill = "countdown";
inline constexpr std::string_view kTrueCountDrill = "true-count";
inline constexpr std::string_view kBetDrill = "bet";
inline constexpr std::string_view kKeyCountDrill = "key-count";
inline constexpr std::string_view kDecksLeftDrill = "decks-left";
inline constexpr std::string_view kStrategyDrill = "strategy";

// "Deck countdown", "True count", ...; an unknown key as it is.
std::string DrillTitle(std::string_view key);

struct AttemptRow {
  std::int64_t id = 0;  // given by the store when the row is kept
  TimeStamp at;         // when the answer was graded
  std::string drill;    // one of the keys above
  std::string system;   // the count system's name, as the drill shows it
  int decks = 0;
  bool right = false;
  std::int64_t answer = 0;       // in hundredths, as the drill reads it
  std::int64_t rightAnswer = 0;  // in hundredths
  // A countdown's dealing time, from the first card shown to the last; for the other drills the
  // time from the question to the answer.
  std::int64_t timeMs = 0;
  std::optional<std::int64_t> typingMs;  // a countdown's answer, from the last card to Enter
  std::optional<double> pace;            // cards per second set; none for the user's own pace
  std::optional<double> paceReached;     // cards per second between the first and last card
  std::optional<int> cardsSeen;          // a countdown's cards shown
  std::optional<int> holdBack;           // a countdown's cards held back unseen
  std::string asked;       // the question as the user saw it
  std::string convention;  // how the answer was graded ("floored", "nearest half deck", ...)

  // A countdown that dealt every card but the held-back ones (not stopped early).
  bool WholeRun() const;
};

struct ShoeSummaryRow {
  std::int64_t id = 0;
  TimeStamp at;  // when the shoe ended
  std::string system;
  int decks = 0;
  int rounds = 0;
  int hands = 0;
  int betErrors = 0;
  int playErrors = 0;
  double evLost = 0;  // expected value lost by the errors, in betting units
};

// A strategy flash card: one situation (player's cards, dealer's up card, true count) in the
// spaced-repetition schedule.
struct CardRow {
  std::string key;  // names the situation; unique
  int box = 1;      // 1 (asked most often) to kLeitnerBoxes
  std::int64_t dueUtcMs = 0;
  std::int64_t lastUtcMs = 0;
  int rightCount = 0;
  int wrongCount = 0;
};

}  // namespace vorpeth::progress
