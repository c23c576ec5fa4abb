#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "platform/testing/fake_alert.h"
#include "poker/hand.h"

namespace vorpeth {
namespace {

// Every five-card hand of one deck, its cards in one of the 120 slot orders in turn, ranked by
// ScoreHand and by the straightforward ranking: the same score to the bit, words and sorted slots,
// and the same kicker entries behind, as a ranking of a lone pair then reads three of them. The
// category counts are the standard frequencies, and the scores take exactly 7,462 distinct values,
// one per class of equal hands.
TEST(ScoreHandExhaustiveTest, AllFiveCardHandsOfOneDeckAgreeWithTheStraightforwardRanking) {
  constexpr std::array<long, 9> kExpected = {1302540, 1098240, 123552, 54912, 10200,
                                             5108,    3744,    624,    40};
  // What each category's words end with, or begin with.
  const std::array<const char*, 9> kWords = {" High",       "Pair of ",  "Two Pair, ",
                                             "Three ",      " Straight", " Flush",
                                             "Full House ", "Four ",     " Straight Flush"};
  const std::array<bool, 9> kSuffix = {true, false, false, false, true, true, false, false, true};
  std::vector<std::array<int, 5>> orders;
  std::array<int, 5> order{};
  std::iota(order.begin(), order.end(), 0);
  do orders.push_back(order);
  while (std::next_permutation(order.begin(), order.end()));

  testing::FakeAlert alert;
  Hand fast(&alert);
  Hand reference(&alert);
  std::array<long, 9> counts{};
  std::vector<double> scores;
  scores.reserve(2598960);
  long differences = 0;
  for (CardCode a = 0; a < 52; ++a)
    for (CardCode b = a + 1; b < 52; ++b)
      for (CardCode c = b + 1; c < 52; ++c)
        for (CardCode d = c + 1; d < 52; ++d)
          for (CardCode e = d + 1; e < 52; ++e) {
            const std::array<CardCode, 5> cards = {a, b, c, d, e};
            const auto& slots = orders[scores.size() % orders.size()];
            for (Hand* hand : {&fast, &reference}) {
              hand->NewHand();
              for (int slot : slots) hand->AddCard(cards[static_cast<std::size_t>(slot)]);
            }
            const double score = fast.ScoreHand();
            const double expected = reference.ScoreHandReference();
            const std::string text = fast.ShowTextRank();
            bool same = std::bit_cast<std::uint64_t>(score) == std::bit_cast<std::uint64_t>(expected) &&
                        text == reference.ShowTextRank() && fast.ShowHand() == reference.ShowHand();
            // A lone pair reads kicker entries 0 to 2.
            for (Hand* hand : {&fast, &reference}) {
              hand->NewHand();
              hand->AddCard(a);
              hand->AddCard(static_cast<CardCode>((a + 13) % 52));
            }
            same = same && std::bit_cast<std::uint64_t>(fast.ScoreHand()) ==
                               std::bit_cast<std::uint64_t>(reference.ScoreHand());
            if (!same && ++differences <= 5) {
              ADD_FAILURE() << a << " " << b << " " << c << " " << d << " " << e << ": " << score
                            << " " << text << " against " << expected << " "
                            << reference.ShowTextRank();
            }
            const auto category = static_cast<std::size_t>(score / 1000);
            ASSERT_LT(category, 9u) << score;
            ++counts[category];
            scores.push_back(score);
            const std::string words = kWords[category];
            ASSERT_TRUE(kSuffix[category] ? text.ends_with(words) : text.starts_with(words))
                << text << " scored " << score;
          }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(counts, kExpected);
  std::sort(scores.begin(), scores.end());
  EXPECT_EQ(std::unique(scores.begin(), scores.end()) - scores.begin(), 7462);
}

// Five cards the fast ranking leaves alone take the straightforward way, failures included.
TEST(ScoreHandExhaustiveTest, FiveCardsOtherThanDistinctCodesOfTheDeckRankAsBefore) {
  const std::vector<std::array<CardCode, 5>> others = {
      {0, 1, 2, 3, 3},    {12, 25, 38, 12, 4}, {0, 1, 2, 3, 52},  {0, 13, 26, 39, 63},
      {64, 1, 2, 3, 4},   {0, 1, 2, 3, -13},   {0, 1, 2, 3, -1},  {-2, 1, 2, 3, 4},
      {32767, 1, 2, 3, 4}, {0, 1, 2, -32768, 4}, {9, 10, 11, 12, 9},
  };
  for (const auto& cards : others) {
    testing::FakeAlert alert;
    Hand fast(&alert);
    Hand reference(&alert);
    std::string errors[2];
    double scores[2] = {-1, -1};
    for (int side = 0; side < 2; ++side) {
      Hand& hand = side == 0 ? fast : reference;
      for (CardCode card : cards) hand.AddCard(card);
      try {
        scores[side] = side == 0 ? hand.ScoreHand() : hand.ScoreHandReference();
      } catch (const std::exception& error) {
        errors[side] = error.what();
      }
    }
    const std::string what = std::to_string(cards[0]) + " " + std::to_string(cards[4]);
    EXPECT_EQ(errors[0], errors[1]) << what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(scores[0]), std::bit_cast<std::uint64_t>(scores[1]))
        << what;
    EXPECT_EQ(fast.ShowTextRank(), reference.ShowTextRank()) << what;
    EXPECT_EQ(fast.ShowHand(), reference.ShowHand()) << what;
  }
}

}  // namespace
}  // namespace vorpeth
