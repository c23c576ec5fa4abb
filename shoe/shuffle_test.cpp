#include "shoe/shuffle.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "platform/testing/fake_random.h"

namespace vorpeth {
namespace {

using testing::FakeRandom;
using testing::kJustBelowOne;

constexpr CardCode A = 10, B = 11, C = 12, D = 13;

std::vector<CardCode> Shuffled(std::vector<CardCode> cards, std::vector<float> values) {
  FakeRandom random(std::move(values));
  std::vector<CardCode> out(cards.size());
  DrawShuffle(out, cards, random);
  return out;
}

TEST(DrawShuffleTest, FourCardsWithFixedValues) {
  EXPECT_EQ(Shuffled({A, B, C, D}, {0.0f}), (std::vector<CardCode>{A, D, C, B}));
  // Just below 1, r is n - 1 at every step but the last: n itself is never drawn early.
  EXPECT_EQ(Shuffled({A, B, C, D}, {kJustBelowOne}), (std::vector<CardCode>{C, B, A, D}));
}

TEST(DrawShuffleTest, OrderedDeckWithZeroGivesZeroThenFiftyOneDown) {
  std::vector<CardCode> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  std::vector<CardCode> expected{0};
  for (CardCode c = 51; c >= 1; --c) expected.push_back(c);
  EXPECT_EQ(Shuffled(deck, {0.0f}), expected);
}

TEST(DrawShuffleTest, CardFromPositionKNeverEndsInTheMirrorSlot) {
  // Many mixed sequences, including the extremes, over a deck of 52 distinct codes.
  for (int seed = 0; seed < 300; ++seed) {
    std::vector<float> values;
    for (int i = 0; i < 52; ++i) {
      const int v = (seed * 7919 + i * 104729) % 1000;
      values.push_back(v == 999 ? kJustBelowOne : static_cast<float>(v) / 1000.0f);
    }
    std::vector<CardCode> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    const auto out = Shuffled(deck, values);
    std::array<bool, 52> seen{};
    for (int slot = 0; slot < 52; ++slot) {
      ASSERT_NE(out[slot], 51 - slot) << "seed " << seed << " slot " << slot;
      seen[out[slot]] = true;
    }
    for (int code = 0; code < 52; ++code) ASSERT_TRUE(seen[code]) << "seed " << seed;
  }
}

TEST(DrawShuffleTest, OneRandomValuePerCardAndBadValuesRefused) {
  FakeRandom random({0.5f});
  std::vector<CardCode> pool{A, B, C, D}, out(4);
  DrawShuffle(out, pool, random);
  EXPECT_EQ(random.Draws(), 4);

  FakeRandom broken({1.0f});
  EXPECT_THROW(DrawShuffle(out, pool, broken), std::out_of_range);
  std::vector<CardCode> shortOut(3);
  EXPECT_THROW(DrawShuffle(shortOut, pool, random), std::invalid_argument);
}

}  // namespace
}  // namespace vorpeth
