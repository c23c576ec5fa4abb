#include "counting/count_rules.h"

#include <gtest/gtest.h>

namespace vorpeth {
namespace {

TEST(RoundToCentsTest, NearestCentWithExactHalvesToEven) {
  struct Case {
    double value;
    double rounded;
  };
  const Case cases[] = {
      {7.9807692307692308, 7.98},  // 415 / 52
      {7.5, 7.5},
      {0.125, 0.12},  // an exact half goes down to the even 12
      {0.375, 0.38},  // and up to the even 38
      {-0.125, -0.12},
      {2.675, 2.67},  // the double just below 2.675 is not a half
      {1.005, 1.0},   // nor is the double just below 1.005
      {0.996, 1.0},
      {0.8666666, 0.87},
      {-1.0, -1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToCents(c.value), c.rounded) << c.value;
  }
}

TEST(TrueCountTest, WorkedValues) {
  struct Case {
    int running;
    int cardsLeft;
    double trueCount;
    int units;
  };
  const Case cases[] = {
      {5, 300, 0.87, 1}, {12, 260, 2.4, 3}, {-4, 208, -1, 1},  {7, 104, 3.5, 3},
      {8, 208, 2, 3},    {12, 104, 6, 5},   {1, 400, 0.13, 1}, {0, 416, 0, 1},
      {0, 0, 0, 1},      {3, 0, 0, 1},  // no cards left: no finite quotient
      {-7, 302, -1.21, 1},  // by 5.8077 decks; by 5.81 decks it would be -1.2
      {249, 13000, 1, 2},   // a raw 0.996 is 1 and bets 2 units: the ramp reads the rounded count
  };
  for (const Case& c : cases) {
    const double trueCount = TrueCountFor(c.running, c.cardsLeft);
    EXPECT_EQ(trueCount, c.trueCount) << c.running << " / " << c.cardsLeft;
    EXPECT_EQ(BetUnitsFor(trueCount), c.units) << c.running << " / " << c.cardsLeft;
  }
}

TEST(BetRampTest, BoundsBelongToTheHigherBet) {
  struct Case {
    double trueCount;
    int units;
  };
  const Case cases[] = {
      {-3.5, 1}, {0, 1}, {0.99, 1}, {1, 2}, {1.99, 2}, {2, 3},
      {3.99, 3}, {4, 4}, {5.99, 4}, {6, 5}, {40, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BetUnitsFor(c.trueCount), c.units) << c.trueCount;
  }
}

}  // namespace
}  // namespace vorpeth
