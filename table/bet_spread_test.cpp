#include "table/bet_spread.h"

#include <gtest/gtest.h>

namespace vorpeth::table {
namespace {

TEST(BetSpread, TheDefaultIsTheTrainersOneToFiveRamp) {
  const BetSpread ramp;
  const std::pair<int, int> expected[] = {{-20, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 3},
                                          {4, 4},   {5, 4}, {6, 5}, {30, 5}, {1000, 5}};
  for (const auto& [count, units] : expected) EXPECT_EQ(ramp.UnitsFor(count), units) << count;
  EXPECT_EQ(ramp.Text(), "1:2,2:3,4:4,6:5");
  EXPECT_EQ(ramp.MaxUnits(), 5);
}

TEST(BetSpread, ReadsStepsInAnyOrderWithNegativeCounts) {
  const BetSpread spread = BetSpread::Parse(" 3:8, -1:1 ,+1:2, 2:4");
  EXPECT_EQ(spread.UnitsFor(-5), 1);
  EXPECT_EQ(spread.UnitsFor(0), 1);
  EXPECT_EQ(spread.UnitsFor(1), 2);
  EXPECT_EQ(spread.UnitsFor(2), 4);
  EXPECT_EQ(spread.UnitsFor(9), 8);
  EXPECT_EQ(spread.Text(), "-1:1,1:2,2:4,3:8");
}

TEST(BetSpread, RefusesWhatIsNotASpreadWithTheWrongPartNamed) {
  for (const char* bad : {"", "3", "3:", ":2", "a:2", "2:0", "2:10001", "200:2", "2:3,2:4",
                          "1:2,,2:3", "1.5:2"}) {
    EXPECT_THROW(BetSpread::Parse(bad), std::invalid_argument) << '"' << bad << '"';
  }
  try {
    BetSpread::Parse("1:2,2:x");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "bet spread: the number of units in \"2:x\" is not a whole number");
  }
}

}  // namespace
}  // namespace vorpeth::table
