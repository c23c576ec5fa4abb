#include "progress/records.h"

#include <cstdlib>

namespace vorpeth::progress {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

// Howard Hinnant's days-to-civil algorithm (proleptic Gregorian calendar).
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2 ? 1 : 0), static_cast<int>(m), static_cast<int>(d)};
}

// At least `width` digits, zeros in front.
std::string Padded(std::int64_t n, std::size_t width) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return (n < 0 ? "-" : "") + digits;
}

}  // namespace

std::int64_t LocalDay(TimeStamp at) {
  return FloorDiv(at.utcMs + std::int64_t{at.offsetMinutes} * 60'000, kMsPerDay);
}

std::string DayText(std::int64_t day) {
  const Civil c = CivilFromDays(day);
  return Padded(c.year, 4) + "-" + Padded(c.month, 2) + "-" + Padded(c.day, 2);
}

std::string TimeText(TimeStamp at) {
  const std::int64_t local = at.utcMs + std::int64_t{at.offsetMinutes} * 60'000;
  const std::int64_t day = FloorDiv(local, kMsPerDay);
  const std::int64_t secondOfDay = (local - day * kMsPerDay) / 1000;
  const int offset = std::abs(at.offsetMinutes);
  return DayText(day) + "T" + Padded(secondOfDay / 3600, 2) + ":" +
         Padded(secondOfDay / 60 % 60, 2) + ":" + Padded(secondOfDay % 60, 2) +
         (at.offsetMinutes < 0 ? "-" : "+") + Padded(offset / 60, 2) + ":" + Padded(offset % 60, 2);
}

std::string DrillTitle(std::string_view key) {
  if (key == kCountdownDrill) return "Deck countdown";
  if (key == kTrueCountDrill) return "True count";
  if (key == kBetDrill) return "Bet";
  if (key == kKeyCountDrill) return "Key count";
  if (key == kDecksLeftDrill) return "Decks left";
  if (key == kStrategyDrill) return "Strategy card";
  return std::string(key);
}

bool AttemptRow::WholeRun() const {
  return drill == kCountdownDrill && cardsSeen &&
         *cardsSeen + holdBack.value_or(0) == decks * 52;
}

}  // namespace vorpeth::progress
