#include "progress/leitner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/testing/fake_random.h"

namespace vorpeth::progress {
namespace {

constexpr std::int64_t kNow = 1'798'876'800'000;
constexpr std::int64_t kDayMs = 86'400'000;

TEST(Graded, RightMovesUpABoxWrongBackToTheFirst) {
  CardRow card{"hard 16 v 10", 1, 0, 0, 0, 0};
  card = Graded(card, true, kNow);
  EXPECT_EQ(card.box, 2);
  EXPECT_EQ(card.dueUtcMs, kNow + kDayMs);
  for (int i = 0; i < 6; ++i) card = Graded(card, true, kNow);
  EXPECT_EQ(card.box, kLeitnerBoxes);  // stays in the last box
  EXPECT_EQ(card.dueUtcMs, kNow + 16 * kDayMs);
  card = Graded(card, false, kNow);
  EXPECT_EQ(card.box, 1);
  EXPECT_EQ(card.dueUtcMs, kNow + 10 * 60'000);
  EXPECT_EQ(card.rightCount, 7);
  EXPECT_EQ(card.wrongCount, 1);
}

TEST(NextCard, DueLowestBoxFirstThenNewThenSoonest) {
  testing::FakeRandom random({0.0f});
  const std::vector<std::string> keys = {"a", "b", "c", "d"};
  std::vector<CardRow> cards = {{"a", 3, kNow - 5, 0, 0, 0},
                                {"b", 1, kNow - 1, 0, 0, 0},
                                {"c", 1, kNow + 5, 0, 0, 0}};
  EXPECT_EQ(NextCard(keys, cards, kNow, random), "b");  // box 1 beats the longer-overdue box 3
  cards[1].dueUtcMs = kNow + 100;
  EXPECT_EQ(NextCard(keys, cards, kNow, random), "a");
  cards[0].dueUtcMs = kNow + 100;
  EXPECT_EQ(NextCard(keys, cards, kNow, random), "d");  // nothing due: the one never asked
  EXPECT_EQ(NextCard({keys.data(), 3}, cards, kNow, random), "c");  // due soonest
  EXPECT_FALSE(NextCard({}, cards, kNow, random).has_value());
}

// A player who always misses one situation and knows the rest, one answer a minute for two
// hours: the missed one comes back far more often than any other.
TEST(NextCard, WhatThePlayerMissesIsAskedMostOften) {
  testing::FakeRandom random({0.1f, 0.7f, 0.4f, 0.9f, 0.25f});
  std::vector<std::string> keys;
  for (int i = 0; i < 20; ++i) keys.push_back("hand " + std::to_string(i));
  std::vector<CardRow> cards;
  std::map<std::string, int> asked;
  std::int64_t now = kNow;
  for (int i = 0; i < 120; ++i, now += 60'000) {
    const std::string key = *NextCard(keys, cards, now, random);
    ++asked[key];
    auto it = std::find_if(cards.begin(), cards.end(), [&](const CardRow& c) { return c.key == key; });
    CardRow card = it == cards.end() ? CardRow{key, 1, 0, 0, 0, 0} : *it;
    card = Graded(card, key != "hand 7", now);
    if (it == cards.end()) cards.push_back(card); else *it = card;
  }
  EXPECT_GE(asked["hand 7"], 10);
  for (const auto& [key, n] : asked) {
    if (key != "hand 7") {
      EXPECT_LE(n, 1) << key;  // known: next asked tomorrow
    }
  }
}

}  // namespace
}  // namespace vorpeth::progress
