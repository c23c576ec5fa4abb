#include "strategy/index_plays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vorpeth {
namespace {

// Hi-Lo index plays as published by Don Schlesinger, "Blackjack Attack: Playing the Pros' Way"
// (3rd edition, 2005): the Illustrious 18 and the Fab 4 surrenders, for a shoe game in which the
// dealer stands on soft 17 and double after split is allowed (the Fab 4 with late surrender).
// "Stand 16 against 10 from 0" means stand at a true count of 0 or more.
struct Published {
  RowKind kind;
  int row;
  int up;
  Action action;
  int index;
  const char* name;
};

const Published kIllustrious18[] = {
    {RowKind::Hard, 16, kTenIndex, Action::Stand, 0, "16 v 10 stand"},
    {RowKind::Hard, 15, kTenIndex, Action::Stand, 4, "15 v 10 stand"},
    {RowKind::Pair, kTenIndex, 4, Action::Split, 5, "10,10 v 5 split"},
    {RowKind::Pair, kTenIndex, 5, Action::Split, 4, "10,10 v 6 split"},
    {RowKind::Hard, 10, kTenIndex, Action::Double, 4, "10 v 10 double"},
    {RowKind::Hard, 12, 2, Action::Stand, 2, "12 v 3 stand"},
    {RowKind::Hard, 12, 1, Action::Stand, 3, "12 v 2 stand"},
    {RowKind::Hard, 11, kAceIndex, Action::Double, 1, "11 v A double"},
    {RowKind::Hard, 9, 1, Action::Double, 1, "9 v 2 double"},
    {RowKind::Hard, 10, kAceIndex, Action::Double, 4, "10 v A double"},
    {RowKind::Hard, 9, 6, Action::Double, 3, "9 v 7 double"},
    {RowKind::Hard, 16, 8, Action::Stand, 5, "16 v 9 stand"},
    {RowKind::Hard, 13, 1, Action::Stand, -1, "13 v 2 stand"},
    {RowKind::Hard, 12, 3, Action::Stand, 0, "12 v 4 stand"},
    {RowKind::Hard, 12, 4, Action::Stand, -2, "12 v 5 stand"},
    {RowKind::Hard, 12, 5, Action::Stand, -1, "12 v 6 stand"},
    {RowKind::Hard, 13, 2, Action::Stand, -2, "13 v 3 stand"},
};
constexpr int kPublishedInsurance = 3;  // the first of the Illustrious 18

const Published kFab4[] = {
    {RowKind::Hard, 14, kTenIndex, Action::Surrender, 3, "14 v 10 surrender"},
    {RowKind::Hard, 15, kTenIndex, Action::Surrender, 0, "15 v 10 surrender"},
    {RowKind::Hard, 15, 8, Action::Surrender, 2, "15 v 9 surrender"},
    {RowKind::Hard, 15, kAceIndex, Action::Surrender, 1, "15 v A surrender"},
};

// The index from which the table takes `action` in the cell (having taken another below it).
std::optional<const IndexPlay*> Find(const IndexTable& table, const Published& p) {
  for (const IndexPlay& play : table.plays) {
    if (play.kind == p.kind && play.row == p.row && play.up == p.up &&
        FirstAction(play.play) == p.action && FirstAction(play.below) != p.action) {
      return &play;
    }
  }
  return std::nullopt;
}

TableRules SixDecks(SurrenderRule surrender) {
  TableRules rules;
  rules.decks = 6;
  rules.surrender = surrender;
  return rules;
}

// All 22 computed Hi-Lo indices fall within one point of the published ones; 12 are the same.
TEST(IndexPlaysTest, HiLoIllustrious18AndFab4AreWithinOnePointOfThePublished) {
  const ValueTags hiLo = TagsOf(SystemOf(CountSystemId::HiLo));
  const IndexTable noSurrender = ComputeIndexTable(SixDecks(SurrenderRule::None), hiLo);
  const IndexTable late = ComputeIndexTable(SixDecks(SurrenderRule::Late), hiLo);
  int within = 0;
  int same = 0;
  const auto check = [&](const IndexTable& table, const Published& p) {
    const auto found = Find(table, p);
    ASSERT_TRUE(found) << p.name << ": no index within -10 to +10";
    const IndexPlay& play = **found;
    std::cout << p.name << ": " << play.index << " (crossing " << play.crossing << "), published "
              << p.index << '\n';
    EXPECT_LE(std::abs(play.index - p.index), 1) << p.name;
    within += std::abs(play.index - p.index) <= 1;
    same += play.index == p.index;
  };
  for (const Published& p : kIllustrious18) check(noSurrender, p);
  for (const Published& p : kFab4) check(late, p);
  ASSERT_TRUE(noSurrender.insurance);
  EXPECT_EQ(*noSurrender.insurance, kPublishedInsurance);
  within += *noSurrender.insurance == kPublishedInsurance;
  same += *noSurrender.insurance == kPublishedInsurance;
  EXPECT_EQ(within, 22);
  EXPECT_EQ(same, 12);
}

TEST(IndexPlaysTest, TheShiftedShoeHasTheTrueCountItWasShiftedTo) {
  const TableRules rules = SixDecks(SurrenderRule::Late);
  for (CountSystemId id : {CountSystemId::HiLo, CountSystemId::OmegaII, CountSystemId::Zen}) {
    const ValueTags tags = TagsOf(SystemOf(id));
    const Composition full = Composition::FullShoe(rules.decks);
    for (double tc : {-7.5, -2.0, 0.0, 3.0, 9.0}) {
      const auto shoe = ShiftedShoe(rules, tags, tc);
      double left = 0;
      double running = 0;  // of the cards gone
      for (int v = 0; v < kValues; ++v) {
        left += shoe[static_cast<std::size_t>(v)];
        running += tags[static_cast<std::size_t>(v)] *
                   (full.cards[static_cast<std::size_t>(v)] * kShoeLeft - shoe[static_cast<std::size_t>(v)]);
      }
      EXPECT_NEAR(left, full.Total() * kShoeLeft, 1e-9);
      EXPECT_NEAR(running / (left / 52), tc, 1e-9) << SystemKey(id) << " at " << tc;
    }
  }
}

TEST(IndexPlaysTest, TheCsvListsEachChangeAndInsurance) {
  IndexTable table;
  table.plays.push_back({RowKind::Hard, 16, kTenIndex, Play::Stand, Play::Hit, 0, 0.2});
  table.plays.push_back({RowKind::Pair, kAceIndex, kAceIndex, Play::Split, Play::Hit, -3, -3.2});
  table.insurance = 3;
  EXPECT_EQ(IndexCsv(table), "hand,up,play,index\nhard 16,10,S,0\npair A,A,P,-3\ninsurance,A,I,3\n");
}

TEST(IndexPlaysTest, SystemsAreNamedByTheirKeys) {
  for (const CountSystem& s : CountSystems()) {
    EXPECT_EQ(SystemOfKey(SystemKey(s.id)), s.id);
  }
  EXPECT_FALSE(SystemOfKey("HiLo"));
  const ValueTags red7 = TagsOf(SystemOf(CountSystemId::Red7));
  EXPECT_DOUBLE_EQ(red7[6], 0.5);  // half the Sevens are red, tagged +1
  EXPECT_THROW((void)ComputeIndexTable(TableRules{}, ValueTags{}), std::invalid_argument);
}

}  // namespace
}  // namespace vorpeth
