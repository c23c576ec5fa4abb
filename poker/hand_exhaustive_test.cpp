#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/testing/fake_alert.h"
#include "poker/hand.h"

namespace vorpeth {
namespace {

// Every five-card hand of one deck, scored directly: the category counts are the standard
// frequencies, and the scores take exactly 7,462 distinct values, one per class of equal hands.
TEST(ScoreHandExhaustiveTest, AllFiveCardHandsOfOneDeck) {
  constexpr std::array<long, 9> kExpected = {1302540, 1098240, 123552, 54912, 10200,
                                             5108,    3744,    624,    40};
  // What each category's words end with, or begin with.
  const std::array<const char*, 9> kWords = {" High",       "Pair of ",  "Two Pair, ",
                                             "Three ",      " Straight", " Flush",
                                             "Full House ", "Four ",     " Straight Flush"};
  const std::array<bool, 9> kSuffix = {true, false, false, false, true, true, false, false, true};

  testing::FakeAlert alert;
  Hand hand(&alert);
  std::array<long, 9> counts{};
  std::vector<double> scores;
  scores.reserve(2598960);
  for (CardCode a = 0; a < 52; ++a)
    for (CardCode b = a + 1; b < 52; ++b)
      for (CardCode c = b + 1; c < 52; ++c)
        for (CardCode d = c + 1; d < 52; ++d)
          for (CardCode e = d + 1; e < 52; ++e) {
            hand.NewHand();
            for (CardCode card : {a, b, c, d, e}) hand.AddCard(card);
            const double score = hand.ScoreHand();
            const auto category = static_cast<std::size_t>(score / 1000);
            ASSERT_LT(category, 9u) << score;
            ++counts[category];
            scores.push_back(score);
            const std::string text = hand.ShowTextRank();
            const std::string words = kWords[category];
            const bool matches =
                kSuffix[category] ? text.ends_with(words) : text.starts_with(words);
            ASSERT_TRUE(matches) << text << " scored " << score;
          }
  EXPECT_EQ(counts, kExpected);
  std::sort(scores.begin(), scores.end());
  EXPECT_EQ(std::unique(scores.begin(), scores.end()) - scores.begin(), 7462);
}

}  // namespace
}  // namespace vorpeth
