#include "drill/conventions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vorpeth::drill {
namespace {

TEST(TrueCountUnder, EachConventionAsCountersUseIt) {
  struct Case {
    int running;
    long long decks;  // hundredths
    long long exact, floored, truncated, whole, half;
  };
  const Case cases[] = {
      {11, 250, 440, 400, 400, 400, 450},     // 4.4
      {-7, 200, -350, -400, -300, -400, -350},  // -3.5: a half goes away from zero
      {-1, 400, -25, -100, 0, 0, -50},         // -0.25: floored is -1, truncated 0
      {7, 300, 233, 200, 200, 200, 250},       // 2.33
      {5, 50, 1000, 1000, 1000, 1000, 1000},   // half a deck left
      {0, 150, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrueCountUnder(c.running, c.decks, Convention::Exact), c.exact) << c.running;
    EXPECT_EQ(TrueCountUnder(c.running, c.decks, Convention::Floored), c.floored) << c.running;
    EXPECT_EQ(TrueCountUnder(c.running, c.decks, Convention::Truncated), c.truncated) << c.running;
    EXPECT_EQ(TrueCountUnder(c.running, c.decks, Convention::NearestWhole), c.whole) << c.running;
    EXPECT_EQ(TrueCountUnder(c.running, c.decks, Convention::NearestHalf), c.half) << c.running;
  }
  EXPECT_THROW(TrueCountUnder(3, 0, Convention::Floored), std::out_of_range);
}

TEST(JudgedDecksLeft, ToTheNearestHalfOrQuarterNeverNone) {
  EXPECT_EQ(JudgedDecksLeft(121, DeckEstimate::Half), 250);    // 2.33 decks
  EXPECT_EQ(JudgedDecksLeft(121, DeckEstimate::Quarter), 225);
  EXPECT_EQ(JudgedDecksLeft(39, DeckEstimate::Half), 100);     // 0.75: a half rounds up
  EXPECT_EQ(JudgedDecksLeft(39, DeckEstimate::Quarter), 75);
  EXPECT_EQ(JudgedDecksLeft(312, DeckEstimate::Half), 600);
  EXPECT_EQ(JudgedDecksLeft(5, DeckEstimate::Half), 50);       // never below one step
  EXPECT_EQ(JudgedDecksLeft(0, DeckEstimate::Quarter), 25);
  EXPECT_THROW(JudgedDecksLeft(-1, DeckEstimate::Half), std::out_of_range);
}

// The figures of the systems' own books: Olaf Vancura and Ken Fuchs, Knock-Out Blackjack
// (Huntington Press, 1998): initial running count 4 - 4 x decks (0, -4, -20, -28 for 1, 2, 6, 8
// decks), key counts +2, +1, -4, -6, pivot +4; Arnold Snyder, Blackbelt in Blackjack: the Red
// Seven count starts at -2 per deck and bets up at its pivot, 0.
TEST(UnbalancedCounts, StartAndKeyCountsFromTheirBooks) {
  const CountSystem& ko = SystemOf(CountSystemId::KO);
  const CountSystem& red7 = SystemOf(CountSystemId::Red7);
  const CountSystem& hilo = SystemOf(CountSystemId::HiLo);
  EXPECT_FALSE(IsBalanced(ko));
  EXPECT_FALSE(IsBalanced(red7));
  EXPECT_TRUE(IsBalanced(hilo));
  EXPECT_TRUE(IsBalanced(SystemOf(CountSystemId::OmegaII)));
  struct Case {
    int decks, koStart, red7Start;
    std::optional<int> koKey;
  };
  const Case cases[] = {{1, 0, -2, 2}, {2, -4, -4, 1},   {3, -8, -6, std::nullopt},
                        {6, -20, -12, -4}, {8, -28, -16, -6}};
  for (const Case& c : cases) {
    EXPECT_EQ(InitialRunningCount(ko, c.decks), c.koStart) << c.decks;
    EXPECT_EQ(InitialRunningCount(red7, c.decks), c.red7Start) << c.decks;
    EXPECT_EQ(InitialRunningCount(hilo, c.decks), 0);
    EXPECT_EQ(KeyCountFor(ko, c.decks), c.koKey) << c.decks;
    EXPECT_EQ(KeyCountFor(red7, c.decks), 0);
    EXPECT_FALSE(KeyCountFor(hilo, c.decks).has_value());
  }
  // Counted from its start, a whole shoe of KO ends at its pivot +4 and of Red 7 at 0.
  EXPECT_EQ(InitialRunningCount(ko, 6) + 6 * PerDeck(ko), 4);
  EXPECT_EQ(InitialRunningCount(red7, 6) + 6 * PerDeck(red7), 0);
  EXPECT_EQ(KeyCountBet(-5, -4), 1);
  EXPECT_EQ(KeyCountBet(-4, -4), 5);
  EXPECT_EQ(KeyCountBet(3, -4), 5);
}

}  // namespace
}  // namespace vorpeth::drill
