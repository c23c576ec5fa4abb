#include "table/grading.h"

#include <gtest/gtest.h>

#include "counting/count_system.h"
#include "strategy/chart.h"
#include "strategy/index_plays.h"
#include "table/engine_tables.h"
#include "table/testing/cards.h"

namespace vorpeth::table {
namespace {

using testing::Cards;

// The engine's tables for eight decks, DAS, late surrender, at S17 or H17, Hi-Lo.
struct Tables {
  explicit Tables(bool h17) {
    rules.hitsSoft17 = h17;
    const Chart chart = BasicStrategy(rules);
    const CountSystem& hiLo = SystemOf(CountSystemId::HiLo);
    const IndexTable indices = ComputeIndexTable(rules, TagsByValue(hiLo.tags, hiLo.redSeven));
    basic = MakeStrategyTables(chart, nullptr, IndexSet::None);
    counted = MakeStrategyTables(chart, &indices, IndexSet::I18Fab4);
  }
  TableRules rules;
  StrategyTables basic, counted;
};

const Tables& S17() {
  static const Tables t(false);
  return t;
}
const Tables& H17() {
  static const Tables t(true);
  return t;
}

struct Deal {
  bool h17;
  const char* cards;  // the player's two cards, the up card, then any hits: "Tc 6d 9h 2s"
  int count;          // true count at the decision
  Action right;       // with the Illustrious 18 and the Fab 4
  Action basic;
};

// Basic strategy: the Wizard of Odds' charts for 4 to 8 decks, DAS, late surrender, S17 and H17
// (wizardofodds.com/games/blackjack/strategy/4-decks/). Index plays: Schlesinger, Blackjack
// Attack (3rd ed.), the Illustrious 18 and the Fab 4; each case sits far enough from the
// published index that a computed index a count away gives the same play.
const Deal kDeals[] = {
    {false, "Tc 6d Th", 0, Action::Surrender, Action::Surrender},     // 16 v 10
    {false, "Tc 4d Th 2s", 4, Action::Stand, Action::Hit},            // three-card 16 v 10, index
    {false, "Tc 4d Th 2s", -3, Action::Hit, Action::Hit},
    {false, "6c 5d As", 0, Action::Hit, Action::Hit},                 // 11 v A: hit at S17
    {true, "6c 5d As", 0, Action::Double, Action::Double},            // and double at H17
    {false, "6c 5d As", 4, Action::Double, Action::Hit},              // the index at S17
    {false, "Ac 7d 2s", 0, Action::Stand, Action::Stand},             // soft 18 v 2
    {true, "Ac 7d 2s", 0, Action::Double, Action::Double},
    {false, "Ac 8d 6s", 0, Action::Stand, Action::Stand},             // soft 19 v 6
    {true, "Ac 8d 6s", 0, Action::Double, Action::Double},
    {false, "Tc 7d As", 0, Action::Stand, Action::Stand},             // 17 v A
    {true, "Tc 7d As", 0, Action::Surrender, Action::Surrender},
    {false, "8c 8d As", 0, Action::Split, Action::Split},             // 8,8 v A
    {true, "8c 8d As", 0, Action::Surrender, Action::Surrender},
    {false, "Tc 5d As", 0, Action::Hit, Action::Hit},                 // 15 v A
    {true, "Tc 5d As", 0, Action::Surrender, Action::Surrender},
    {false, "Tc 5d As", 4, Action::Surrender, Action::Hit},           // Fab 4 at S17
    {false, "Tc 4d Ts", 6, Action::Surrender, Action::Hit},           // Fab 4: 14 v 10
    {false, "Tc 4d Ts", 0, Action::Hit, Action::Hit},
    {false, "Tc Td 5s", 1, Action::Stand, Action::Stand},             // 10,10 v 5
    {false, "Tc Td 5s", 8, Action::Split, Action::Stand},             // the index
    {true, "Tc 2d 3s", 0, Action::Hit, Action::Hit},                  // 12 v 3
    {true, "Tc 2d 3s", 6, Action::Stand, Action::Hit},
    {false, "7c 3d Ts", 0, Action::Hit, Action::Hit},                 // 10 v 10
    {false, "7c 3d Ts", 8, Action::Double, Action::Hit},
    {true, "Tc 2d 6s", -7, Action::Hit, Action::Stand},               // 12 v 6 at a low count
    {false, "9c 9d 7s", 0, Action::Stand, Action::Stand},             // 9,9 v 7
    {false, "Ac Ad As", 0, Action::Split, Action::Split},
};

// Deals `cards` (the player's two cards, the up card, then any hits) and grades `chosen` at the
// decision after the hits, at true count `count`.
PlayGrade GradeDeal(bool h17, const char* cards, int count, Action chosen) {
  const Tables& t = h17 ? H17() : S17();
  PlayRules rules = ToPlayRules(t.rules);
  TableShoe shoe(8, 0.75, 1);
  Round round(rules, shoe);
  std::vector<CardCode> codes;
  std::string names(cards);
  for (std::size_t at = 0; at < names.size(); at += 3) codes.push_back(testing::C(names.substr(at, 2)));
  // Deal order: player, up card, player, hole card (a Two, which never makes a blackjack);
  // then any hits.
  std::vector<CardCode> order = {codes[0], codes[2], codes[1], testing::C("2h")};
  order.insert(order.end(), codes.begin() + 3, codes.end());
  shoe.StackNext(order);
  round.Deal(std::vector<std::int32_t>{1});
  if (round.Next() == Step::Insurance) round.Insure(false);
  for (std::size_t hit = 3; hit < codes.size(); ++hit) round.Act(Action::Hit);
  EXPECT_EQ(round.Next(), Step::Play) << cards;
  const Grader grader(t.rules, t.basic, t.counted, "true count");
  return grader.GradePlay(round.HandAt(0, 0), round.DealerUpCard(), round.Allowed(), 1, count, chosen, nullptr);
}

TEST(Grader, ATableOfDealsAtS17AndH17) {
  for (const Deal& d : kDeals) {
    const PlayGrade right = GradeDeal(d.h17, d.cards, d.count, d.right);
    EXPECT_EQ(right.right, d.right) << d.cards << (d.h17 ? " H17" : " S17") << " at " << d.count;
    EXPECT_EQ(right.basic, d.basic) << d.cards << (d.h17 ? " H17" : " S17") << " at " << d.count;
    EXPECT_EQ(right.kind, MistakeKind::None) << right.text;
  }
}

// Surrender's index plays, where the verdict must name the right play and the side of the index
// it holds on. Eight decks S17: 15 v 10 surrenders from 0 up (the Fab 4), as basic strategy
// surrenders it; 14 v 10 surrenders only at a high count, basic strategy hits it.
TEST(Grader, SurrenderVerdictsNameTheRightPlayAndSide) {
  struct Case {
    const char* cards;
    int count;
    Action chosen;
    MistakeKind kind;
    Action right;
    const char* says;
  } const cases[] = {
      {"Tc 5d Js", 0, Action::Hit, MistakeKind::Basic, Action::Surrender,
       "Mistake: hit on hard 15 against a 10. Right: surrender, basic strategy and the index play from 0 up; "
       "this is true count 0."},
      {"Tc 5d Js", -1, Action::Surrender, MistakeKind::Index, Action::Hit,
       "Mistake: surrender on hard 15 against a 10. Right: hit, the index play below 0, at true count -1."},
      {"Tc 4d Ts", 0, Action::Surrender, MistakeKind::Index, Action::Hit,
       "Mistake: surrender on hard 14 against a 10. Right: hit, basic strategy: surrender is the index play "
       "only from +"},
  };
  for (const Case& c : cases) {
    const PlayGrade g = GradeDeal(false, c.cards, c.count, c.chosen);
    EXPECT_EQ(g.kind, c.kind) << g.text;
    EXPECT_EQ(g.right, c.right) << g.text;
    EXPECT_EQ(g.text.substr(0, std::string(c.says).size()), c.says);
  }
}

TEST(Grader, AWrongPlaySaysWhatWasRightWhyAndWhatItCost) {
  const Tables& t = S17();
  PlayRules rules = ToPlayRules(t.rules);
  TableShoe shoe(8, 0.75, 1);
  Round round(rules, shoe);
  shoe.StackNext(Cards({"Tc", "Th", "4d", "2h", "2s"}));
  round.Deal(std::vector<std::int32_t>{1});
  round.Act(Action::Hit);  // 16 of three cards against a 10
  const Hand& hand = round.HandAt(0, 0);
  Composition unseen = Composition::FullShoe(8);
  for (const char* seen : {"Tc", "Th", "4d", "2s"}) --unseen.cards[static_cast<std::size_t>(ValueIndexOf(testing::C(seen)))];
  const Grader grader(t.rules, t.basic, t.counted, "true count");

  const PlayGrade index = grader.GradePlay(hand, round.DealerUpCard(), round.Allowed(), 1, 4, Action::Hit, &unseen);
  EXPECT_EQ(index.kind, MistakeKind::Index);
  EXPECT_EQ(index.right, Action::Stand);
  ASSERT_TRUE(index.index.has_value());
  EXPECT_LE(*index.index, 2);
  ASSERT_TRUE(index.cost.has_value());
  EXPECT_GE(*index.cost, 0.0);
  EXPECT_NE(index.text.find("Right: stand, the index play from "), std::string::npos) << index.text;
  EXPECT_NE(index.text.find("true count +4"), std::string::npos) << index.text;

  const PlayGrade basic = grader.GradePlay(hand, round.DealerUpCard(), round.Allowed(), 1, -5, Action::Stand, &unseen);
  EXPECT_EQ(basic.kind, MistakeKind::Index);  // standing is this cell's index play, taken too soon
  EXPECT_EQ(basic.right, Action::Hit);
  EXPECT_NE(basic.text.find("Right: hit, basic strategy: stand is the index play only from "), std::string::npos)
      << basic.text;
  EXPECT_NE(basic.text.find(" up, and this is true count -5."), std::string::npos) << basic.text;

  // Standing on 20 is never an index question: hitting it is a basic mistake, and a costly one.
  TableShoe shoe2(8, 0.75, 1);
  Round twenty(rules, shoe2);
  shoe2.StackNext(Cards({"Tc", "6h", "Kd", "2h"}));
  twenty.Deal(std::vector<std::int32_t>{1});
  Composition unseen20 = Composition::FullShoe(8);
  for (const char* seen : {"Tc", "6h", "Kd"}) --unseen20.cards[static_cast<std::size_t>(ValueIndexOf(testing::C(seen)))];
  const PlayGrade hit20 = grader.GradePlay(twenty.HandAt(0, 0), twenty.DealerUpCard(), twenty.Allowed(), 1, 0,
                                           Action::Hit, &unseen20);
  EXPECT_EQ(hit20.kind, MistakeKind::Basic);
  ASSERT_TRUE(hit20.cost.has_value());
  EXPECT_GT(*hit20.cost, 0.5);
  EXPECT_EQ(hit20.text.substr(0, 50), "Mistake: hit on a pair of 10s against a 6. Right: ");
}

TEST(Grader, InsuranceAndBetsAgainstTheCount) {
  const Tables& t = S17();
  const Grader grader(t.rules, t.basic, t.counted, "true count");
  EXPECT_TRUE(grader.GradeInsurance(false, false, 0).right);
  EXPECT_FALSE(grader.GradeInsurance(true, false, 0).right);
  EXPECT_TRUE(grader.GradeInsurance(true, false, 5).right);   // published index +3
  EXPECT_FALSE(grader.GradeInsurance(false, true, 6).right);  // even money is insurance too
  const BetGrade bet = grader.GradeBet(20, 40, 3);
  EXPECT_FALSE(bet.right);
  EXPECT_EQ(bet.text, "Bet mistake: 20 bet; the spread says 40 at true count +3.");
  EXPECT_TRUE(grader.GradeBet(40, 40, 3).right);
}

}  // namespace
}  // namespace vorpeth::table
