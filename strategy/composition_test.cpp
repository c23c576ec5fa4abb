/*
 * Checks the card and shoe functions on worked cases, then the table rules and the play letters,
 * which have their own headers. Most tests walk a small table of cases and stream the case into
 * the failure message. Where the wording of an error matters, the call sits in a try block and the
 * text of what() is searched, since EXPECT_THROW checks the type alone. The tests share no state
 * and can run in any order.
 */
#include "strategy/composition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "strategy/play.h"
#include "strategy/table_rules.h"

namespace vorpeth {
namespace {

TEST(CompositionTest, CardCodesFallIntoTheirValues) {
  struct Case {
    CardCode card;
    int value;
  };
  // 0 Two of Clubs, 7 Nine, 8 Ten, 11 King, 12 Ace of Clubs, 51 Ace of Spades, 47 Ten of Spades.
  const Case cases[] = {{0, 1}, {7, 8}, {8, kTenIndex}, {11, kTenIndex},
                        {12, kAceIndex}, {51, kAceIndex}, {47, kTenIndex}};
  for (const Case& c : cases) EXPECT_EQ(ValueIndexOf(c.card), c.value) << "card " << c.card;
  EXPECT_THROW((void)ValueIndexOf(-1), std::out_of_range);
  EXPECT_THROW((void)ValueIndexOf(kNoCard), std::out_of_range);
}

TEST(CompositionTest, AFullShoeHoldsFourOfEachAndSixteenTens) {
  const Composition shoe = Composition::FullShoe(6);
  // 6 decks of 52 cards: nine values of 24 make 216, and 96 tens bring it to 312.
  EXPECT_EQ(shoe.Total(), 312);
  EXPECT_EQ(shoe.cards[kAceIndex], 24);
  EXPECT_EQ(shoe.cards[kTenIndex], 96);
  EXPECT_THROW((void)Composition::FullShoe(0), std::invalid_argument);
  EXPECT_THROW((void)Composition::FullShoe(9), std::invalid_argument);
}

TEST(CompositionTest, HandsAreReadFromChartLetters) {
  EXPECT_EQ(ParseHand("T,6"), (std::vector<int>{kTenIndex, 5}));
  EXPECT_EQ(ParseHand("a,10,K,2"), (std::vector<int>{kAceIndex, kTenIndex, kTenIndex, 1}));
  // Empty pieces at the start, middle and end must fail, and so must "1" and "11", which are not
  // ways to write an Ace. "T 6" fails because only a comma separates cards.
  for (const char* bad : {"", "T,", ",6", "1", "11", "X", "T,,6", "T 6"}) {
    EXPECT_THROW((void)ParseHand(bad), std::invalid_argument) << '"' << bad << '"';
  }
  try {
    (void)ParseHand("T,Z");
    // Reached only if nothing was thrown; FAIL also leaves the test at once.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"Z\""), std::string::npos) << e.what();
  }
}

TEST(CompositionTest, TotalsCountAnAceAsElevenWhenItFits) {
  struct Case {
    const char* hand;
    int total;
    bool soft;
  };
  // A,6 and A,6,T both total 17 but differ in softness, so the two fields are checked apart. A,A,9
  // is 11 hard and reaches exactly 21, the highest total at which the extra 10 still fits.
  const Case cases[] = {{"A,6", 17, true},  {"A,6,T", 17, false}, {"A,A", 12, true},
                        {"T,6", 16, false}, {"A,A,9", 21, true},  {"A,5,5", 21, true},
                        {"T,T,5", 25, false}};
  for (const Case& c : cases) {
    const HandTotal t = TotalOf(ParseHand(c.hand));
    EXPECT_EQ(t.total, c.total) << c.hand;
    EXPECT_EQ(t.soft, c.soft) << c.hand;
  }
}

TEST(CompositionTest, AShoeTheRulesCannotHoldIsRefused) {
  const TableRules rules;  // 8 decks
  Composition shoe = Composition::FullShoe(8);
  EXPECT_NO_THROW(CheckComposition(shoe, rules));
  shoe.cards[3] = -1;
  EXPECT_THROW(CheckComposition(shoe, rules), std::invalid_argument);
  // Starting again from a full shoe leaves the 33 aces as the only fault, so the message checked
  // below can come from nothing else.
  shoe = Composition::FullShoe(8);
  shoe.cards[kAceIndex] = 33;
  try {
    CheckComposition(shoe, rules);
    FAIL() << "33 aces in 8 decks accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("at most 32 As"), std::string::npos) << e.what();
  }
  // Zero counts pass both checks made for each value, so this case reaches the final test for an
  // empty shoe.
  EXPECT_THROW(CheckComposition(Composition{}, rules), std::invalid_argument);
}

TEST(TableRulesTest, RulesOutOfRangeOrAtOddsAreRefused) {
  EXPECT_NO_THROW(CheckRules(TableRules{}));
  struct Case {
    const char* what;
    TableRules rules;
  };
  // Each set of rules departs from the defaults just enough to break one rule, so a refusal can be
  // traced to it.
  TableRules noDecks;
  noDecks.decks = 0;
  TableRules nineDecks;
  nineDecks.decks = 9;
  TableRules oneHand;
  oneHand.splitHands = 1;
  TableRules fiveHands;
  fiveHands.splitHands = 5;
  TableRules resplitTwo;
  // The first split already makes two hands, so a limit of 2 contradicts resplitting aces.
  resplitTwo.splitHands = 2;
  resplitTwo.resplitAces = true;
  const Case cases[] = {{"decks", noDecks},
                        {"decks", nineDecks},
                        {"split hands", oneHand},
                        {"split hands", fiveHands},
                        {"resplitting aces", resplitTwo}};
  // The label doubles as the fragment the error must contain. ADD_FAILURE does not end the test,
  // so the remaining cases still run.
  for (const Case& c : cases) {
    try {
      CheckRules(c.rules);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
  }
}

TEST(TableRulesTest, DescriptionNamesEveryRule) {
  EXPECT_EQ(Describe(TableRules{}),
            "8 decks, S17, DAS, double any two, late surrender, split to 4 hands, peek, 3:2");
  // Every field set here differs from its default, so each part of the description has to change
  // from the text above.
  TableRules r;
  r.decks = 1;
  r.hitsSoft17 = true;
  r.doubleAfterSplit = false;
  r.doubling = DoubleRule::TenToEleven;
  r.surrender = SurrenderRule::None;
  r.splitHands = 3;
  r.resplitAces = true;
  r.hitSplitAces = true;
  r.dealerPeeks = false;
  r.payout = Payout::SixToFive;
  EXPECT_EQ(Describe(r),
            "1 deck, H17, no DAS, double 10-11, no surrender, split to 3 hands, resplit aces, hit "
            "split aces, no hole card, 6:5");
  // 6:5 pays 6 / 5 = 1.2 per unit bet.
  EXPECT_DOUBLE_EQ(BlackjackPays(r), 1.2);
}

TEST(PlayTest, EveryLetterNamesItsPlay) {
  for (const char* letter : {"H", "S", "Dh", "Ds", "P", "Rh", "Rs", "Rp"}) {
    const auto play = PlayOfLetter(letter);
    // ASSERT stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(play) << letter;
    EXPECT_EQ(ChartLetter(*play), letter);
  }
  // A double needs its fallback letter, and case matters: "D" and "h" name no play.
  EXPECT_FALSE(PlayOfLetter("D"));
  EXPECT_FALSE(PlayOfLetter("h"));
  EXPECT_EQ(FirstAction(Play::DoubleStand), Action::Double);
  EXPECT_EQ(FirstAction(Play::SurrenderSplit), Action::Surrender);
  EXPECT_EQ(PlayWords(Play::SurrenderHit), "surrender, else hit");
}

}  // namespace
}  // namespace vorpeth
