#include "trainer/bet_advice.h"

#include <gtest/gtest.h>

#include "trainer/number_text.h"

namespace vorpeth {
namespace {

TEST(TrueCountTest, WorkedValues) {
  struct Case {
    int running;
    int cardsLeft;
    const char* shown;
    int units;
  };
  const Case cases[] = {
      {5, 300, "0.87", 1}, {12, 260, "2.4", 3}, {-4, 208, "-1", 1},  {7, 104, "3.5", 3},
      {8, 208, "2", 3},    {12, 104, "6", 5},   {1, 400, "0.13", 1}, {0, 416, "0", 1},
      {0, 0, "0", 1},      {3, 0, "0", 1},  // no cards left: no finite quotient
      {-7, 302, "-1.21", 1},  // by 5.8077 decks; by the 5.81 shown it would be -1.2
  };
  for (const Case& c : cases) {
    const double trueCount = TrueCountFor(c.running, c.cardsLeft);
    EXPECT_EQ(NumberToText(trueCount, '.'), c.shown) << c.running << " / " << c.cardsLeft;
    EXPECT_EQ(BetUnitsFor(trueCount), c.units) << c.running << " / " << c.cardsLeft;
  }
}

TEST(BetRampTest, BoundsBelongToTheHigherBet) {
  struct Case {
    double trueCount;
    const char* caption;
  };
  const Case cases[] = {
      {-3.5, "1 Unit"},  {0, "1 Unit"},  {0.99, "1 Unit"},  {1, "2 Units"},
      {1.99, "2 Units"}, {2, "3 Units"}, {3.99, "3 Units"}, {4, "4 Units"},
      {5.99, "4 Units"}, {6, "5 Units"}, {40, "5 Units"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BetCaption(BetUnitsFor(c.trueCount)), c.caption) << c.trueCount;
  }
}

TEST(BetRampTest, TheRampReadsTheRoundedTrueCount) {
  // A raw 0.996 shows as 1 and bets 2 units.
  const double trueCount = TrueCountFor(249, 13000.0);  // 249 / 250 = 0.996
  EXPECT_EQ(NumberToText(trueCount, '.'), "1");
  EXPECT_EQ(BetUnitsFor(trueCount), 2);
}

}  // namespace
}  // namespace vorpeth
