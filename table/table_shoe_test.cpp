#include "table/table_shoe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "table/testing/cards.h"

namespace vorpeth::table {
namespace {

std::array<int, kCardsPerDeck> Tally(std::span<const std::uint8_t> cards) {
  std::array<int, kCardsPerDeck> tally{};
  for (const auto c : cards) ++tally[c];
  return tally;
}

TEST(TableShoe, HoldsEveryCardOfEveryDeckOnceAfterEachShuffle) {
  for (const int decks : {1, 2, 6, 8}) {
    TableShoe shoe(decks, 0.75, 11);
    for (int shuffle = 0; shuffle < 3; ++shuffle) {
      std::array<int, kCardsPerDeck> expected{};
      expected.fill(decks);
      EXPECT_EQ(Tally(shoe.Order()), expected) << decks << " decks";
      EXPECT_EQ(shoe.CardsLeft(), decks * 52);
      shoe.Shuffle();
    }
  }
}

TEST(TableShoe, OneSeedAndStreamGiveOneOrderAndOthersDiffer) {
  TableShoe a(8, 0.75, 42, 3), b(8, 0.75, 42, 3), c(8, 0.75, 42, 4), d(8, 0.75, 43, 3);
  const std::vector<std::uint8_t> orderA(a.Order().begin(), a.Order().end());
  EXPECT_EQ(orderA, std::vector<std::uint8_t>(b.Order().begin(), b.Order().end()));
  EXPECT_NE(orderA, std::vector<std::uint8_t>(c.Order().begin(), c.Order().end()));
  EXPECT_NE(orderA, std::vector<std::uint8_t>(d.Order().begin(), d.Order().end()));
}

TEST(TableShoe, TheCutCardSitsAtThePenetrationAndComesOutThere) {
  TableShoe shoe(6, 0.8, 1);
  EXPECT_EQ(shoe.CutCardAt(), 250);  // 0.8 of 312 is 249.6
  while (shoe.CardsDealt() < 249) shoe.Deal();
  EXPECT_FALSE(shoe.CutCardOut());
  shoe.Deal();
  EXPECT_TRUE(shoe.CutCardOut());
  shoe.SetPenetration(0.5);
  EXPECT_EQ(shoe.CutCardAt(), 250);  // moves at the next shuffle
  shoe.Shuffle();
  EXPECT_EQ(shoe.CutCardAt(), 156);
  EXPECT_FALSE(shoe.CutCardOut());
}

TEST(TableShoe, RefusesPenetrationAndDecksOutsideTheirRange) {
  for (const double p : {0.49, 0.91, -1.0}) {
    EXPECT_THROW(TableShoe(8, p), std::out_of_range) << p;
  }
  EXPECT_NO_THROW(TableShoe(8, 0.5));
  EXPECT_NO_THROW(TableShoe(8, 0.9));
  EXPECT_THROW(TableShoe(0, 0.75), std::out_of_range);
  EXPECT_THROW(TableShoe(9, 0.75), std::out_of_range);
  TableShoe shoe(1, 0.75);
  EXPECT_THROW(shoe.SetPenetration(0.95), std::out_of_range);
}

TEST(TableShoe, StackingKeepsTheShoeWholeAndRefusesACardAlreadyDealt) {
  TableShoe shoe(1, 0.75, 5);
  const auto stacked = testing::Cards({"As", "Kd", "2c"});
  shoe.StackNext(stacked);
  std::array<int, kCardsPerDeck> whole{};
  whole.fill(1);
  EXPECT_EQ(Tally(shoe.Order()), whole);
  for (const auto card : stacked) EXPECT_EQ(shoe.Deal(), card);
  EXPECT_THROW(shoe.StackNext(testing::Cards({"As"})), std::out_of_range);
}

TEST(TableShoe, RunningCountStartsAtTheInitialCountAtEveryShuffle) {
  TableShoe shoe(2, 0.75, 9);
  shoe.SetCount(HiLoTags(), -4);  // as an unbalanced count would start two decks
  EXPECT_EQ(shoe.RunningCount(), -4);
  for (const auto name : {"2c", "6d", "Th", "As", "8s"}) shoe.Show(testing::C(name));
  EXPECT_EQ(shoe.RunningCount(), -4 + 1 + 1 - 1 - 1 + 0);
  shoe.Shuffle();
  EXPECT_EQ(shoe.RunningCount(), -4);
  // Over a whole balanced deck the count comes back to where it started.
  int sum = 0;
  for (const auto tag : HiLoTags()) sum += tag;
  EXPECT_EQ(sum, 0);
}

// The cards behind the cut card are drawn into place only as they are dealt, and come out as
// they would from a shoe shuffled to its end at once.
TEST(TableShoe, CardsPastTheCutAreDrawnAsDealtAndAsIfShuffledAtOnce) {
  std::vector<int> lastCards(kCardsPerDeck, 0);
  for (const int decks : {1, 8}) {
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
      TableShoe lazy(decks, 0.5, seed);
      TableShoe whole(decks, 0.5, seed);
      whole.StackNext({});  // draws every place now
      lazy.BeginRound();
      whole.BeginRound();
      std::vector<std::uint8_t> dealt;
      for (int i = 0; i < decks * kCardsPerDeck; ++i) {
        const CardCode card = lazy.Deal();
        ASSERT_EQ(card, whole.Deal()) << "seed " << seed << " card " << i;
        dealt.push_back(static_cast<std::uint8_t>(card));
      }
      std::array<int, kCardsPerDeck> expected{};
      expected.fill(decks);
      EXPECT_EQ(Tally(dealt), expected);
      if (decks == 1) ++lastCards[dealt.back()];
    }
  }
  // The last card of a deck is any card, not one left where the factory put it.
  EXPECT_GT(std::ranges::count_if(lastCards, [](int n) { return n > 0; }), 40);
}

TEST(TableShoe, AnEmptyShoeDealsNoCard) {
  TableShoe shoe(1, 0.75, 1);
  shoe.BeginRound();  // every card belongs to this one round: nothing to reshuffle
  for (int i = 0; i < 52; ++i) EXPECT_NE(shoe.Deal(), kNoCard);
  EXPECT_EQ(shoe.Deal(), kNoCard);
}

}  // namespace
}  // namespace vorpeth::table
