#include "progress/report.h"

#include <cmath>

namespace vorpeth::progress {

std::string DecimalText(double value, char decimalSeparator) {
  const long long h = std::llround(value * 100.0);
  const long long size = h < 0 ? -h : h;
  std::string text = (h < 0 ? "-" : "") + std::to_string(size / 100);
  if (size % 100 != 0) {
    text += decimalSeparator;
    text += static_cast<char>('0' + size / 10 % 10);
    if (size % 10 != 0) text += static_cast<char>('0' + size % 10);
  }
  return text;
}

std::string SeriesTitle(const DrillSeries& series) {
  return DrillTitle(series.drill) + ", " + series.system;
}

TextTable DayTable(const DrillSeries& series, char sep) {
  const bool countdown = series.drill == kCountdownDrill;
  TextTable table;
  table.headers = {"Day", "Attempts", "Right", "Accuracy", "Median time (s)"};
  if (countdown) {
    table.headers.push_back("Best one deck (s)");
    table.headers.push_back("Best pace (cards/s)");
  }
  for (const DaySummary& d : series.days) {
    std::vector<std::string> row = {
        DayText(d.day), std::to_string(d.attempts), std::to_string(d.right),
        std::to_string(static_cast<int>(std::lround(d.Accuracy() * 100.0))) + " %",
        SecondsText(d.medianTimeMs, sep)};
    if (countdown) {
      row.push_back(d.bestOneDeckMs ? SecondsText(*d.bestOneDeckMs, sep) : "-");
      row.push_back(d.bestPaceReached ? DecimalText(*d.bestPaceReached, sep) : "-");
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

TextTable ShoeTable(const std::vector<ShoeDay>& days, char sep) {
  TextTable table;
  table.headers = {"Day",        "Shoes",           "Rounds",
                   "Bet errors", "Bet errors/shoe", "Play errors",
                   "Play errors/shoe", "EV lost (units)"};
  for (const ShoeDay& d : days) {
    const double shoes = d.shoes == 0 ? 1.0 : static_cast<double>(d.shoes);
    table.rows.push_back({DayText(d.day), std::to_string(d.shoes), std::to_string(d.rounds),
                          std::to_string(d.betErrors), DecimalText(d.betErrors / shoes, sep),
                          std::to_string(d.playErrors), DecimalText(d.playErrors / shoes, sep),
                          DecimalText(d.evLost, sep)});
  }
  return table;
}

std::vector<std::string> BestLines(const PersonalBests& bests, char sep) {
  std::vector<std::string> lines;
  lines.push_back("Fastest whole one-deck countdown, right: " +
                  (bests.oneDeckMs ? SecondsText(*bests.oneDeckMs, sep) + " s" : "none yet"));
  lines.push_back("Highest pace reached on a whole right countdown: " +
                  (bests.paceReached ? DecimalText(*bests.paceReached, sep) + " cards a second"
                                     : "none yet"));
  lines.push_back("Longest run of right answers: " + std::to_string(bests.longestRightRun));
  lines.push_back("Best day of " + std::to_string(kBestDayAttempts) + " attempts or more: " +
                  (bests.bestDayAccuracy
                       ? std::to_string(static_cast<int>(std::lround(*bests.bestDayAccuracy * 100))) +
                             " % right"
                       : "none yet"));
  for (const CountdownTarget& target : CountdownTargets()) {
    lines.push_back(TargetText(target, bests.oneDeckMs, sep));
  }
  return lines;
}

}  // namespace vorpeth::progress
