#include "progress/strategy_cards.h"

#include <gtest/gtest.h>

#include <set>

namespace vorpeth::progress {
namespace {

constexpr int kTen = 9;
constexpr int kAce = 0;
constexpr int kTwo = 1;

TEST(StrategyCard, KeyAndWordsAndBack) {
  const auto card = CardOfKey("hard 16 v 10 at +1");
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->kind, RowKind::Hard);
  EXPECT_EQ(card->row, 16);
  EXPECT_EQ(card->up, kTen);
  EXPECT_EQ(card->trueCount, 1);
  EXPECT_EQ(card->hand, (std::vector<int>{kTen, 5}));
  EXPECT_EQ(card->Key(), "hard 16 v 10 at +1");
  EXPECT_EQ(card->Words(), "Ten and Six (hard 16) against a Ten, true count +1");
  EXPECT_EQ(CardOfKey("soft 18 v A at 0")->Words(),
            "Ace and Seven (soft 18) against an Ace, true count 0");
  EXPECT_EQ(CardOfKey("pair A v 6 at -2")->Words(),
            "Ace and Ace (pair A) against a Six, true count -2");
  EXPECT_EQ(CardOfKey("hard 5 v 2 at 0")->hand, (std::vector<int>{1, 2}));  // Two and Three
  for (const char* bad : {"", "hard 16 v 10", "hard 99 v 10 at 0", "hard 16 v 11 at 0",
                          "hard 16 v 10 at one", "hard 16 v 10 at 1x"}) {
    EXPECT_FALSE(CardOfKey(bad).has_value()) << bad;
  }
}

// Basic strategy for 4 to 8 decks, dealer stands on soft 17, double after split, late surrender
// (the Wizard of Odds' basic strategy chart for those rules): the engine's chart, which grades
// the drill at a true count of 0, plays them so.
TEST(RightPlay, TheEnginesChartAtACountOfZero) {
  TableRules rules;  // 8 decks, S17, DAS, any two, late surrender
  const Chart chart = BasicStrategy(rules);
  const IndexTable none;
  struct Case {
    const char* key;
    Action first;
  };
  const Case cases[] = {
      {"hard 16 v 10 at 0", Action::Surrender}, {"hard 12 v 2 at 0", Action::Hit},
      {"hard 12 v 4 at 0", Action::Stand},      {"hard 11 v 10 at 0", Action::Double},
      {"soft 18 v 9 at 0", Action::Hit},        {"soft 18 v 2 at 0", Action::Stand},
      {"pair 8 v 10 at 0", Action::Split},      {"pair 9 v 7 at 0", Action::Stand},
      {"pair 10 v 6 at 0", Action::Stand},      {"soft 17 v 3 at 0", Action::Double},
  };
  for (const Case& c : cases) {
    const Play play = RightPlay(chart, none, *CardOfKey(c.key));
    EXPECT_TRUE(IsRightAction(play, c.first)) << c.key << ": " << ChartLetter(play);
  }
}

TEST(RightPlay, IndexPlaysChangeThePlayFromTheirCount) {
  Chart chart;
  chart.Cell(RowKind::Hard, 16, kTen).play = Play::SurrenderHit;
  chart.Cell(RowKind::Hard, 12, kTwo).play = Play::Hit;
  IndexTable indexes;
  // Two index plays in one cell, listed out of order: hit below -3, surrender from it, stand
  // from +1.
  indexes.plays.push_back({RowKind::Hard, 16, kTen, Play::SurrenderStand, Play::SurrenderHit, 1, 0.9});
  indexes.plays.push_back({RowKind::Hard, 16, kTen, Play::SurrenderHit, Play::Hit, -3, -3.2});
  indexes.plays.push_back({RowKind::Hard, 12, kTwo, Play::Stand, Play::Hit, 3, 2.8});
  const auto at = [&](const char* cell, int count) {
    StrategyCard card = *CardOfKey(std::string(cell) + " at 0");
    card.trueCount = count;
    return RightPlay(chart, indexes, card);
  };
  EXPECT_EQ(at("hard 16 v 10", -4), Play::Hit);
  EXPECT_EQ(at("hard 16 v 10", -3), Play::SurrenderHit);
  EXPECT_EQ(at("hard 16 v 10", 0), Play::SurrenderHit);
  EXPECT_EQ(at("hard 16 v 10", 1), Play::SurrenderStand);
  EXPECT_EQ(at("hard 16 v 10", 6), Play::SurrenderStand);
  EXPECT_EQ(at("hard 12 v 3", 5), Play::Stand);  // no index: the chart's (a default cell)
  EXPECT_EQ(at("hard 12 v 2", 2), Play::Hit);
  EXPECT_EQ(at("hard 12 v 2", 3), Play::Stand);
  EXPECT_TRUE(IsRightAction(Play::DoubleHit, Action::Double));
  EXPECT_FALSE(IsRightAction(Play::DoubleHit, Action::Hit));
  EXPECT_TRUE(IsRightAction(Play::SurrenderSplit, Action::Surrender));
}

TEST(StrategyDeck, EveryTwoCardCellAtZeroAndEachIndexOnBothSides) {
  IndexTable indexes;
  indexes.plays.push_back({RowKind::Hard, 16, kTen, Play::Stand, Play::Hit, 0, 0.1});
  indexes.plays.push_back({RowKind::Hard, 12, kTwo, Play::Stand, Play::Hit, 3, 2.8});
  indexes.plays.push_back({RowKind::Hard, 10, kAce, Play::DoubleHit, Play::Hit, 9, 8.7});  // too high
  indexes.plays.push_back({RowKind::Hard, 21, 5, Play::Stand, Play::Hit, 2, 2.0});  // no two cards
  const auto deck = StrategyDeck(indexes);
  std::set<std::string> keys;
  for (const auto& card : deck) keys.insert(card.Key());
  EXPECT_EQ(keys.size(), deck.size()) << "every key once";
  // (hard 5-19, soft 13-20, ten pairs) x ten up cards, then -1 of 16 v 10 (0 is there already),
  // and +2 and +3 of 12 v 2.
  EXPECT_EQ(deck.size(), (15u + 8u + 10u) * 10u + 3u);
  EXPECT_TRUE(keys.count("hard 16 v 10 at -1"));
  EXPECT_TRUE(keys.count("hard 12 v 2 at +2"));
  EXPECT_TRUE(keys.count("hard 12 v 2 at +3"));
  EXPECT_FALSE(keys.count("hard 10 v A at +9"));
  for (const auto& card : deck) {
    EXPECT_EQ(CardOfKey(card.Key())->hand, card.hand) << card.Key();
  }
}

TEST(ActionsOpen, ByTheRulesAndTheHand) {
  TableRules rules;
  const auto open = [&](const char* key) { return ActionsOpen(rules, *CardOfKey(key)); };
  EXPECT_EQ(open("pair 8 v 10 at 0"), (std::vector<Action>{Action::Hit, Action::Stand,
                                                          Action::Double, Action::Split,
                                                          Action::Surrender}));
  rules.surrender = SurrenderRule::None;
  rules.doubling = DoubleRule::TenToEleven;
  EXPECT_EQ(open("hard 9 v 3 at 0"), (std::vector<Action>{Action::Hit, Action::Stand}));
  EXPECT_EQ(open("pair 5 v 3 at 0"),
            (std::vector<Action>{Action::Hit, Action::Stand, Action::Double, Action::Split}));
  EXPECT_EQ(open("soft 17 v 3 at 0"), (std::vector<Action>{Action::Hit, Action::Stand}));
}

}  // namespace
}  // namespace vorpeth::progress
