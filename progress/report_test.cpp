#include "progress/report.h"

#include <gtest/gtest.h>

namespace vorpeth::progress {
namespace {

TEST(DayTable, ACountdownShowsItsBestsAndOtherDrillsDoNot) {
  DrillSeries countdown{std::string(kCountdownDrill), "KO", {}};
  DaySummary day;
  day.day = 20820;  // 2027-01-02
  day.attempts = 3;
  day.right = 2;
  day.medianTimeMs = 31'240;
  day.bestOneDeckMs = 29'005;
  day.bestPaceReached = 1.7931;
  countdown.days = {day};
  EXPECT_EQ(SeriesTitle(countdown), "Deck countdown, KO");
  const TextTable table = DayTable(countdown, ',');
  ASSERT_EQ(table.headers.size(), 7u);
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"2027-01-02", "3", "2", "67 %", "31,24",
                                                     "29,01", "1,79"}));
  day.bestOneDeckMs.reset();
  countdown.days = {day};
  EXPECT_EQ(DayTable(countdown, '.').rows[0][5], "-");

  const DrillSeries bet{std::string(kBetDrill), "Hi-Lo", {day}};
  EXPECT_EQ(DayTable(bet, '.').headers.size(), 5u);
  EXPECT_EQ(DayTable(bet, '.').rows[0].size(), 5u);
}

TEST(ShoeTable, ErrorsPerShoe) {
  const ShoeDay day{20820, 4, 160, 6, 3, 1.256};
  const TextTable table = ShoeTable({day}, '.');
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"2027-01-02", "4", "160", "6", "1.5", "3",
                                                     "0.75", "1.26"}));
}

TEST(BestLines, SayNoneYetUntilThereIsOne) {
  const auto empty = BestLines(PersonalBests{}, '.');
  ASSERT_EQ(empty.size(), 6u);
  EXPECT_EQ(empty[0], "Fastest whole one-deck countdown, right: none yet");
  EXPECT_EQ(empty[4],
            "Skilled counter, one deck under 30 s: no whole right one-deck countdown yet");
  PersonalBests bests;
  bests.oneDeckMs = 27'500;
  bests.paceReached = 1.89;
  bests.longestRightRun = 12;
  bests.bestDayAccuracy = 0.955;
  const auto lines = BestLines(bests, '.');
  EXPECT_EQ(lines[0], "Fastest whole one-deck countdown, right: 27.50 s");
  EXPECT_EQ(lines[1], "Highest pace reached on a whole right countdown: 1.89 cards a second");
  EXPECT_EQ(lines[2], "Longest run of right answers: 12");
  EXPECT_EQ(lines[3], "Best day of 10 attempts or more: 96 % right");
  EXPECT_EQ(lines[4], "Skilled counter, one deck under 30 s: reached (best 27.50 s)");
  EXPECT_EQ(lines[5], "Professional, one deck under 25 s: 2.50 s to go (best 27.50 s)");
}

}  // namespace
}  // namespace vorpeth::progress
