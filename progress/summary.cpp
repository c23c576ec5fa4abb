#include "progress/summary.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace vorpeth::progress {
namespace {

std::int64_t Median(std::vector<std::int64_t> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  if (values.size() % 2 == 1) return values[mid];
  return (values[mid - 1] + values[mid]) / 2;
}

// A right countdown of one whole deck: what the one-deck bests and targets are made of.
bool IsOneDeckRun(const AttemptRow& a) { return a.right && a.decks == 1 && a.WholeRun(); }

template <typename T>
void KeepLeast(std::optional<T>& best, T value) {
  if (!best || value < *best) best = value;
}
template <typename T>
void KeepMost(std::optional<T>& best, T value) {
  if (!best || value > *best) best = value;
}

}  // namespace

std::vector<DrillSeries> Summarise(const std::vector<AttemptRow>& attempts, std::int64_t firstDay,
                                   std::int64_t lastDay) {
  struct Day {
    DaySummary summary;
    std::vector<std::int64_t> times;
  };
  std::map<std::tuple<std::string, std::string, std::string>, std::map<std::int64_t, Day>> groups;
  for (const AttemptRow& a : attempts) {
    const std::int64_t day = LocalDay(a.at);
    if (day < firstDay || day > lastDay) continue;
    Day& d = groups[{DrillTitle(a.drill), a.drill, a.system}][day];
    d.summary.day = day;
    ++d.summary.attempts;
    if (a.right) ++d.summary.right;
    d.times.push_back(a.timeMs);
    if (IsOneDeckRun(a)) KeepLeast(d.summary.bestOneDeckMs, a.timeMs);
    if (a.right && a.WholeRun() && a.paceReached) KeepMost(d.summary.bestPaceReached, *a.paceReached);
  }
  std::vector<DrillSeries> series;
  for (auto& [key, days] : groups) {
    DrillSeries s{std::get<1>(key), std::get<2>(key), {}};
    for (auto& [day, d] : days) {
      d.summary.medianTimeMs = Median(std::move(d.times));
      s.days.push_back(d.summary);
    }
    series.push_back(std::move(s));
  }
  return series;
}

std::vector<ShoeDay> SummariseShoes(const std::vector<ShoeSummaryRow>& shoes, std::int64_t firstDay,
                                    std::int64_t lastDay) {
  std::map<std::int64_t, ShoeDay> days;
  for (const ShoeSummaryRow& s : shoes) {
    const std::int64_t day = LocalDay(s.at);
    if (day < firstDay || day > lastDay) continue;
    ShoeDay& d = days[day];
    d.day = day;
    ++d.shoes;
    d.rounds += s.rounds;
    d.betErrors += s.betErrors;
    d.playErrors += s.playErrors;
    d.evLost += s.evLost;
  }
  std::vector<ShoeDay> result;
  for (const auto& [day, d] : days) result.push_back(d);
  return result;
}

PersonalBests BestsOf(const std::vector<AttemptRow>& attempts) {
  PersonalBests bests;
  int run = 0;
  std::map<std::int64_t, std::pair<int, int>> days;  // right, attempts
  for (const AttemptRow& a : attempts) {
    run = a.right ? run + 1 : 0;
    bests.longestRightRun = std::max(bests.longestRightRun, run);
    if (IsOneDeckRun(a)) KeepLeast(bests.oneDeckMs, a.timeMs);
    if (a.right && a.WholeRun() && a.paceReached) KeepMost(bests.paceReached, *a.paceReached);
    auto& [right, all] = days[LocalDay(a.at)];
    right += a.right ? 1 : 0;
    ++all;
  }
  for (const auto& [day, counts] : days) {
    if (counts.second >= kBestDayAttempts) {
      KeepMost(bests.bestDayAccuracy, static_cast<double>(counts.first) / counts.second);
    }
  }
  return bests;
}

std::vector<CountdownTarget> CountdownTargets() {
  return {{"Skilled counter", kSkilledOneDeckMs}, {"Professional", kProfessionalOneDeckMs}};
}

std::string SecondsText(std::int64_t ms, char decimalSeparator) {
  // Hundredths rounded up, so that 30.004 s never reads as the 30 s it missed.
  const std::int64_t hundredths = ms <= 0 ? -((-ms) / 10) : (ms + 9) / 10;
  const std::int64_t size = hundredths < 0 ? -hundredths : hundredths;
  std::string text = (hundredths < 0 ? "-" : "") + std::to_string(size / 100);
  text += decimalSeparator;
  text += static_cast<char>('0' + size / 10 % 10);
  text += static_cast<char>('0' + size % 10);
  return text;
}

std::string TargetText(const CountdownTarget& target, std::optional<std::int64_t> bestMs,
                       char decimalSeparator) {
  std::string text = target.name + ", one deck under " +
                     std::to_string(target.ms / 1000) + " s: ";
  if (!bestMs) return text + "no whole right one-deck countdown yet";
  if (*bestMs < target.ms) {
    return text + "reached (best " + SecondsText(*bestMs, decimalSeparator) + " s)";
  }
  return text + SecondsText(*bestMs - target.ms, decimalSeparator) + " s to go (best " +
         SecondsText(*bestMs, decimalSeparator) + " s)";
}

}  // namespace vorpeth::progress
