#include "strategy/rules_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorpeth {
namespace {

// Reads every argument as a rule option; anything else is reported by throwing.
TableRules Read(std::vector<std::string_view> args) {
  TableRules rules;
  for (std::size_t i = 0; i < args.size();) {
    if (!ReadRulesOption(args, i, rules)) throw std::logic_error("not a rule: " + std::string(args[i]));
  }
  CheckRulesOptions(rules);
  return rules;
}

TEST(RulesOptionsTest, NoOptionsGiveTheDefaults) {
  EXPECT_EQ(Read({}), TableRules{});
}

TEST(RulesOptionsTest, EveryOptionSetsItsRule) {
  const TableRules r = Read({"--decks", "6", "--h17", "--no-das", "--double", "10-11", "--surrender",
                             "none", "--split-hands", "3", "--resplit-aces", "--hit-split-aces",
                             "--no-hole-card", "--payout", "6:5"});
  EXPECT_EQ(r.decks, 6);
  EXPECT_TRUE(r.hitsSoft17);
  EXPECT_FALSE(r.doubleAfterSplit);
  EXPECT_EQ(r.doubling, DoubleRule::TenToEleven);
  EXPECT_EQ(r.surrender, SurrenderRule::None);
  EXPECT_EQ(r.splitHands, 3);
  EXPECT_TRUE(r.resplitAces);
  EXPECT_TRUE(r.hitSplitAces);
  EXPECT_FALSE(r.dealerPeeks);
  EXPECT_EQ(r.payout, Payout::SixToFive);

  // The later of two opposite flags wins; a value may follow '='.
  const TableRules back = Read({"--h17", "--s17", "--no-das", "--das", "--no-hole-card", "--peek",
                                "--double=9-11", "--decks=1"});
  EXPECT_FALSE(back.hitsSoft17);
  EXPECT_TRUE(back.doubleAfterSplit);
  EXPECT_TRUE(back.dealerPeeks);
  EXPECT_EQ(back.doubling, DoubleRule::NineToEleven);
  EXPECT_EQ(back.decks, 1);
}

TEST(RulesOptionsTest, BadValuesAreUsageErrorsThatSayWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--decks", "0"}, "--decks takes a whole number from 1 to 8, not \"0\""},
      {{"--decks", "9"}, "--decks takes a whole number from 1 to 8, not \"9\""},
      {{"--decks", "six"}, "--decks takes a whole number from 1 to 8, not \"six\""},
      {{"--decks", "6x"}, "--decks takes a whole number from 1 to 8, not \"6x\""},
      {{"--decks"}, "--decks needs a value"},
      {{"--split-hands", "5"}, "--split-hands takes a whole number from 2 to 4, not \"5\""},
      {{"--double", "8-11"}, "--double takes any, 9-11 or 10-11, not \"8-11\""},
      {{"--surrender", "early"}, "--surrender takes none or late, not \"early\""},
      {{"--payout", "2:1"}, "--payout takes 3:2 or 6:5, not \"2:1\""},
      {{"--h17=yes"}, "--h17 takes no value"},
      {{"--split-hands", "2", "--resplit-aces"}, "resplitting aces needs splits to 3 or 4 hands"},
  };
  for (const Case& c : cases) {
    try {
      (void)Read(c.args);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(RulesOptionsTest, OtherArgumentsAreLeftToTheProgram) {
  const std::vector<std::string_view> args = {"--hand", "T,6", "--decks", "2"};
  TableRules rules;
  std::size_t i = 0;
  EXPECT_FALSE(ReadRulesOption(args, i, rules));
  EXPECT_EQ(i, 0u);
  i = 2;
  EXPECT_TRUE(ReadRulesOption(args, i, rules));
  EXPECT_EQ(i, 4u);
  EXPECT_EQ(rules.decks, 2);
  EXPECT_NE(RulesOptionsHelp().find("--no-hole-card"), std::string_view::npos);
}

}  // namespace
}  // namespace vorpeth
