#include "poker/hand.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/fake_alert.h"
#include "poker/testing/readable_cards.h"

namespace vorpeth {
namespace {

using testing::C;
using testing::Cards;
using testing::FakeAlert;

using Slots = std::array<CardCode, 7>;

Hand HandOf(std::string_view names, Alert& alert) {
  Hand hand(&alert);
  for (CardCode code : Cards(names)) hand.AddCard(code);
  return hand;
}

std::vector<int> RanksOf(const Slots& slots, int count) {
  std::vector<int> ranks;
  for (int k = 0; k < count; ++k) ranks.push_back(slots[static_cast<std::size_t>(k)] % 13);
  return ranks;
}

TEST(HandTest, NewHandHoldsNothing) {
  FakeAlert alert;
  Hand hand(&alert);
  EXPECT_EQ(hand.ShowHand(), (Slots{-1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(hand.ShowScore(), 0.0);
  EXPECT_EQ(hand.ShowTextRank(), "");
  EXPECT_EQ(hand.ShowCardCount(), 0);
}

TEST(HandTest, AddCardFillsSlotsInOrderAndAnEighthThrowsChangingNothing) {
  FakeAlert alert;
  Hand hand(&alert);
  const Slots seven{0, 51, 13, -1, 300, 26, 7};  // not validated: any code goes in
  for (CardCode code : seven) hand.AddCard(code);
  EXPECT_EQ(hand.ShowHand(), seven);
  EXPECT_EQ(hand.ShowCardCount(), 7);
  EXPECT_THROW(hand.AddCard(9), std::out_of_range);
  EXPECT_EQ(hand.ShowHand(), seven);
  EXPECT_EQ(hand.ShowCardCount(), 7);
}

TEST(HandTest, NewHandKeepsTheSlotsAndTheNextCardOverwritesSlotZero) {
  FakeAlert alert;
  Hand hand = HandOf("As Ks Qs Js Ts", alert);
  hand.ScoreHand();
  const Slots before = hand.ShowHand();
  hand.NewHand();
  EXPECT_EQ(hand.ShowHand(), before);
  EXPECT_EQ(hand.ShowCardCount(), 0);
  EXPECT_EQ(hand.ShowScore(), 8012.0);
  hand.AddCard(C("2c"));
  Slots expected = before;
  expected[0] = C("2c");
  EXPECT_EQ(hand.ShowHand(), expected);
}

TEST(HandTest, WindowHandSetsTheBoardAndSevenCards) {
  FakeAlert alert;
  Hand hand(&alert);
  hand.AddCard(C("Ah"));
  const auto board = Cards("2c 3d 4h 5s 6c");
  hand.WindowHand(board);
  EXPECT_EQ(hand.ShowHand(), (Slots{C("Ah"), -1, C("2c"), C("3d"), C("4h"), C("5s"), C("6c")}));
  EXPECT_EQ(hand.ShowCardCount(), 7);
}

TEST(HandTest, WindowHandWithAShortBoardThrowsAtTheMissingElement) {
  FakeAlert alert;
  Hand hand(&alert);
  hand.AddCard(C("Ah"));
  const auto board = Cards("2c 3d 4h");
  try {
    hand.WindowHand(board);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("WindowHand"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("3"), std::string::npos) << e.what();
  }
  EXPECT_EQ(hand.ShowHand(), (Slots{C("Ah"), -1, C("2c"), C("3d"), C("4h"), -1, -1}));
  EXPECT_EQ(hand.ShowCardCount(), 1);
}

TEST(HandTest, RankAndSuitWordsOfAnyCode) {
  FakeAlert alert;
  const Hand hand(&alert);
  EXPECT_EQ(hand.ShowRank(51), "Ace");
  EXPECT_EQ(hand.ShowRank(13), "Two");
  EXPECT_EQ(hand.ShowRank(-13), "Two");
  EXPECT_EQ(hand.ShowRank(34), "Ten");
  EXPECT_THROW(hand.ShowRank(-1), std::out_of_range);
  EXPECT_THROW(hand.ShowRank(-27), std::out_of_range);
  const std::pair<CardCode, const char*> suits[] = {{-1, "Clubs"},    {12, "Clubs"},
                                                    {13, "Diamonds"}, {38, "Hearts"},
                                                    {39, "Spades"},   {52, "Spades"}};
  for (const auto& [code, word] : suits) EXPECT_EQ(hand.ShowSuit(code), word) << code;
}

struct Ranked {
  const char* cards;
  double score;  // as written, to double precision
  double exact;  // the base plus each term, one at a time
  const char* text;
};

TEST(ScoreHandTest, OneHandPerCategoryScoresAndReads) {
  const Ranked cases[] = {
      {"Ah 2c 3d 4s 5h", 4003, 4003, "Five high Straight"},
      {"6c 2h 3s 4d 5c", 4004, 4000.0 + 4, "Six high Straight"},
      {"Th Jh Qh Kh Ah", 8012, 8000.0 + 12, "Ace high Straight Flush"},
      {"Ad 2d 3d 4d 5d", 8003, 8003, "Five high Straight Flush"},
      {"Kc Qc 9c 5c 2c", 5111.00703,
       5000.0 + 10.0 * 11 + 0.1 * 10 + 0.001 * 7 + 0.00001 * 3 + 0.0000001 * 0, "King high Flush"},
      {"9s 9d Kh 4c 2c", 1071.102, 1000.0 + 10.0 * 7 + 0.1 * 11 + 0.001 * 2 + 0.00001 * 0,
       "Pair of Nines"},
      {"Kd Ks 5c 5h 2d", 2110.3, 2000.0 + 10.0 * 11 + 0.1 * 3 + 0.001 * 0,
       "Two Pair, Kings and Fives"},
      {"7c 7d 7h Ks 2s", 3051.1, 3000.0 + 10.0 * 5 + 0.1 * 11 + 0.001 * 0, "Three Sevens"},
      {"Tc Td Th 4s 4c", 6080.2, 6000.0 + 10.0 * 8 + 0.1 * 2, "Full House Tens over Fours"},
      {"Ac Ad Ah As 3c", 7120.1, 7000.0 + 10.0 * 12 + 0.1 * 1, "Four Aces"},
      {"As Jd 8c 6h 3s", 120.9060401, 10.0 * 12 + 0.1 * 9 + 0.001 * 6 + 0.00001 * 4 + 0.0000001 * 1,
       "Ace High"},
      // The plural is the word and an "s", whatever the word.
      {"6c 6d Ah 9s 2s", 1000.0 + 10.0 * 4 + 0.1 * 12 + 0.001 * 7 + 0.00001 * 0,
       1000.0 + 10.0 * 4 + 0.1 * 12 + 0.001 * 7 + 0.00001 * 0, "Pair of Sixs"},
      {"6c 6d 6h 9s 2s", 3040.7, 3000.0 + 10.0 * 4 + 0.1 * 7 + 0.001 * 0, "Three Sixs"},
      {"6c 6d 6h 6s 2s", 7040, 7000.0 + 10.0 * 4 + 0.1 * 0, "Four Sixs"},
      {"6c 6d 6h Qs Qd", 6041, 6000.0 + 10.0 * 4 + 0.1 * 10, "Full House Sixs over Queens"},
      {"6c 6d Qh Qs 2d", 2100.4, 2000.0 + 10.0 * 10 + 0.1 * 4 + 0.001 * 0,
       "Two Pair, Queens and Sixs"},
  };
  for (const Ranked& c : cases) {
    FakeAlert alert;
    Hand hand = HandOf(c.cards, alert);
    const double score = hand.ScoreHand();
    EXPECT_DOUBLE_EQ(score, c.score) << c.cards;
    EXPECT_EQ(score, c.exact) << c.cards;  // bit for bit
    EXPECT_EQ(hand.ShowScore(), score) << c.cards;
    EXPECT_EQ(hand.ShowTextRank(), c.text) << c.cards;
    const Slots slots = hand.ShowHand();
    const auto ranks = RanksOf(slots, 5);
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end())) << c.cards;
    auto given = Cards(c.cards);
    auto held = std::vector<CardCode>(slots.begin(), slots.begin() + 5);
    std::sort(given.begin(), given.end());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, given) << c.cards;
  }
}

TEST(ScoreHandTest, TheSortIsTheExchangeSortAndKeepsItsOrderOfEqualRanks) {
  FakeAlert alert;
  // Ranks 12 12 11 11 10: the exchanges leave the equal ranks in the order below.
  Hand hand = HandOf("As Ah Kc Kd Qd", alert);
  hand.ScoreHand();
  EXPECT_EQ(hand.ShowHand(), (Slots{C("Qd"), C("Kd"), C("Kc"), C("Ah"), C("As"), -1, -1}));
  EXPECT_EQ(hand.ShowTextRank(), "Two Pair, Aces and Kings");
}

TEST(ScoreHandTest, SuitsMatterOnlyForAFlush) {
  FakeAlert alert;
  Hand a = HandOf("Kc Jd 8h 5s 3c", alert);
  Hand b = HandOf("Kd Js 8c 5h 3h", alert);
  Hand flush = HandOf("Kh Jh 8h 5h 3h", alert);
  EXPECT_EQ(a.ScoreHand(), b.ScoreHand());
  EXPECT_EQ(a.ShowTextRank(), b.ShowTextRank());
  EXPECT_GT(flush.ScoreHand(), a.ShowScore());
  EXPECT_EQ(flush.ShowTextRank(), "King high Flush");
}

TEST(ScoreHandTest, CategoriesOrderAndTheirTermsNeverReachTheNextBase) {
  const char* ascending[] = {
      "As Kd Qc Jh 9s",  // best high card
      "2c 2d 3h 4s 5d",  // worst pair
      "Ac Ad Kh Ks Qd",  // best two pair
      "2c 2d 2h 3s 4d",  // worst trips
      "Ac Ad Ah Ks Qd",  // best trips
      "Ah 2c 3d 4s 5h",  // wheel
      "2h 3c 4d 5s 6h",  // six high
      "Ts Jc Qd Kh Ah",  // best straight
      "7c 5c 4c 3c 2c",  // worst flush
      "Ac Kc Qc Jc 9c",  // best flush
      "2c 2d 2h 3s 3d",  // worst full house
      "Ac Ad Ah Ks Kd",  // best full house
      "2c 2d 2h 2s 3d",  // worst quads
      "Ac Ad Ah As Kd",  // best quads
      "Ad 2d 3d 4d 5d",  // steel wheel
      "Td Jd Qd Kd Ad",  // royal
  };
  double previous = -1;
  for (const char* cards : ascending) {
    FakeAlert alert;
    Hand hand = HandOf(cards, alert);
    const double score = hand.ScoreHand();
    EXPECT_GT(score, previous) << cards;
    previous = score;
  }
}

TEST(ScoreHandTest, SevenCardsScoredDirectly) {
  FakeAlert alert;
  // Three pairs match no pair step: a high card of the five lowest ranks.
  Hand threePairs = HandOf("Ac Ad Kh Ks Qd Qc 9s", alert);
  threePairs.ScoreHand();
  EXPECT_EQ(threePairs.ShowTextRank(), "King High");
  EXPECT_EQ(threePairs.ShowScore(),
            10.0 * 11 + 0.1 * 11 + 0.001 * 10 + 0.00001 * 10 + 0.0000001 * 7);
  // Six of one suit: the tally is not exactly five, so no flush; the groups count all seven.
  Hand sixSpades = HandOf("2s 5s 9s Js Ks As 9d", alert);
  sixSpades.ScoreHand();
  EXPECT_EQ(sixSpades.ShowTextRank(), "Pair of Nines");
  EXPECT_EQ(sixSpades.ShowScore(), 1000.0 + 10.0 * 7 + 0.1 * 9 + 0.001 * 3 + 0.00001 * 0);
  EXPECT_EQ(RanksOf(sixSpades.ShowHand(), 7), (std::vector<int>{0, 3, 7, 7, 9, 11, 12}));
}

TEST(ScoreHandTest, AHeldNoCardThrowsInTheTallyLeavingTheLastResult) {
  FakeAlert alert;
  Hand hand = HandOf("9s 9d Kh 4c 2c", alert);
  const double before = hand.ScoreHand();
  hand.NewHand();
  for (CardCode code : {C("Ah"), CardCode{-1}, C("3c"), C("Kd"), C("5h")}) hand.AddCard(code);
  EXPECT_THROW(hand.ScoreHand(), std::out_of_range);
  EXPECT_EQ(hand.ShowScore(), before);
  EXPECT_EQ(hand.ShowTextRank(), "Pair of Nines");
  // The sort ran first: the -1 leads, the rest in rank order.
  EXPECT_EQ(hand.ShowHand(), (Slots{-1, C("3c"), C("5h"), C("Kd"), C("Ah"), -1, -1}));
}

TEST(ScoreHandTest, FewerThanFiveCardsFailWhereTheHighCardNamesAnEmptySlot) {
  FakeAlert alert;
  Hand hand = HandOf("Ah 3c Kd", alert);
  EXPECT_THROW(hand.ScoreHand(), std::out_of_range);
  EXPECT_EQ(hand.ShowScore(), 0.0);
  // A pair needs no fifth slot.
  Hand pair = HandOf("Ah Ac", alert);
  pair.ScoreHand();
  EXPECT_EQ(pair.ShowTextRank(), "Pair of Aces");
  EXPECT_EQ(pair.ShowScore(), 1000.0 + 10.0 * 12);
}

TEST(ScoreHandTest, FourOfAKindWithALowerPairOverflowsTheKickers) {
  FakeAlert alert;
  Hand hand = HandOf("9s 9d Kh 4c 2c", alert);
  const double before = hand.ScoreHand();
  hand.NewHand();
  // The pair step lists five kickers, the four-of-a-kind step five more: one past the eight.
  for (CardCode code : Cards("Kc Kd Kh Ks 3c 3d 8h")) hand.AddCard(code);
  try {
    hand.ScoreHand();
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("kicker 8"), std::string::npos) << e.what();
  }
  EXPECT_EQ(hand.ShowScore(), before);
  // The four-of-a-kind step had set its words from the lowest group, the Threes.
  EXPECT_EQ(hand.ShowTextRank(), "Four Threes");

  // With the pair above the four, the lists fit.
  Hand fits(&alert);
  for (CardCode code : Cards("3c 3d 3h 3s Kc Kd 8h")) fits.AddCard(code);
  fits.ScoreHand();
  EXPECT_EQ(fits.ShowTextRank(), "Four Threes");
}

TEST(BestFiveTest, SevenCardsNoWarningAndTheStraightOfBothPlayerCards) {
  FakeAlert alert;
  Hand hand(&alert);
  hand.AddCard(C("8h"));
  hand.AddCard(C("9c"));
  const auto board = Cards("Td Jc 2s 2h Qd");
  hand.WindowHand(board);
  const Slots result = hand.BestFive();
  EXPECT_TRUE(alert.shown.empty());
  EXPECT_EQ(result, (Slots{C("8h"), C("9c"), C("Td"), C("Jc"), C("Qd"), C("2h"), C("Qd")}));
  EXPECT_EQ(hand.ShowScore(), 4000.0 + 10);
  EXPECT_EQ(hand.ShowTextRank(), "Queen high Straight");
  EXPECT_EQ(hand.ShowCardCount(), 5);
  EXPECT_EQ(hand.ShowHand(), result);
}

// Six cards of one suit: every five of them is a flush, and the best five win, in each suit.
TEST(BestFiveTest, SixOfOneSuitAmongSevenFindsTheBestFlushInEverySuit) {
  for (const char suit : {'c', 'd', 'h', 's'}) {
    const char other = suit == 'd' ? 'h' : 'd';
    const auto card = [](const char* rank, char s) { return C(std::string(rank) + s); };
    FakeAlert alert;
    Hand hand(&alert);
    hand.AddCard(card("2", suit));
    hand.AddCard(card("K", suit));
    const std::vector<CardCode> board = {card("5", suit), card("9", suit), card("J", suit),
                                         card("A", suit), card("9", other)};
    hand.WindowHand(board);
    const Slots result = hand.BestFive();
    EXPECT_EQ(result, (Slots{card("5", suit), card("9", suit), card("J", suit), card("K", suit),
                             card("A", suit), card("A", suit), card("9", other)}))
        << suit;
    EXPECT_EQ(hand.ShowScore(),
              5000.0 + 10.0 * 12 + 0.1 * 11 + 0.001 * 9 + 0.00001 * 7 + 0.0000001 * 3)
        << suit;
    EXPECT_EQ(hand.ShowTextRank(), "Ace high Flush") << suit;
  }
}

TEST(BestFiveTest, OnEqualScoresTheLatestSubsetWins) {
  FakeAlert alert;
  Hand hand(&alert);
  hand.AddCard(C("Qc"));
  hand.AddCard(C("Qd"));
  const auto board = Cards("As Ah Kc Kd 7s");
  hand.WindowHand(board);
  const Slots result = hand.BestFive();
  // Subset 23456 (slots 1 to 5) beats 13456 with the same score: the Queen of Diamonds plays.
  // Slots 5 and 6 stay as loaded, the King of Diamonds appearing twice.
  EXPECT_EQ(result, (Slots{C("Qd"), C("Kc"), C("Kd"), C("As"), C("Ah"), C("Kd"), C("7s")}));
  EXPECT_EQ(hand.ShowScore(), 2000.0 + 10.0 * 12 + 0.1 * 11 + 0.001 * 10);
  EXPECT_EQ(hand.ShowTextRank(), "Two Pair, Aces and Kings");
}

TEST(BestFiveTest, ASecondCallWarnsAndSearchesTheSlotsAsTheyStand) {
  FakeAlert alert;
  Hand hand(&alert);
  hand.AddCard(C("Qc"));
  hand.AddCard(C("Qd"));
  const auto board = Cards("As Ah Kc Kd 7s");
  hand.WindowHand(board);
  const Slots first = hand.BestFive();
  const Slots second = hand.BestFive();
  ASSERT_EQ(alert.shown.size(), 1u);
  EXPECT_EQ(alert.shown[0].Title, "Vorpeth");
  EXPECT_EQ(alert.shown[0].Text, "Not 7 Cards");
  // The slots now hold Qd Kc Kd As Ah Kd 7s: three kings make a full house.
  EXPECT_EQ(hand.ShowTextRank(), "Full House Kings over Aces");
  EXPECT_EQ(hand.ShowScore(), 6000.0 + 10.0 * 11 + 0.1 * 12);
  EXPECT_EQ(second[5], first[5]);
  EXPECT_EQ(second[6], first[6]);
  EXPECT_EQ(hand.ShowCardCount(), 5);
}

TEST(BestFiveTest, WithoutAnAlertTheWarningGoesToStandardError) {
  Hand hand;
  for (CardCode code : Cards("Ah Kh Qs Js Ts 2c 7d")) hand.AddCard(code);
  hand.NewHand();  // the slots keep their cards, but the count says none
  for (CardCode code : Cards("Ah Kh Qs Js Ts")) hand.AddCard(code);
  ::testing::internal::CaptureStderr();
  hand.BestFive();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Vorpeth: Not 7 Cards\n");
  EXPECT_EQ(hand.ShowTextRank(), "Ace high Straight") << "the search went on";
}

// A hand without an alert of its own shares the console one: a hand moved from, or copied,
// still warns after the other is gone.
TEST(BestFiveTest, MovedAndCopiedHandsStillWarnOnStandardError) {
  // Seven cards in the slots, but a count of five.
  const auto fiveCards = [](Hand& hand) {
    hand.NewHand();
    for (CardCode code : Cards("Ah Kh Qs Js Ts 2c 7d")) hand.AddCard(code);
    hand.NewHand();
    for (CardCode code : Cards("Ah Kh Qs Js Ts")) hand.AddCard(code);
  };
  Hand a;
  fiveCards(a);
  {
    Hand b(std::move(a));
    Hand c = b;
    fiveCards(b);
    ::testing::internal::CaptureStderr();
    b.BestFive();
    c.BestFive();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Vorpeth: Not 7 Cards\nVorpeth: Not 7 Cards\n");
  }
  fiveCards(a);
  ::testing::internal::CaptureStderr();
  a.BestFive();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Vorpeth: Not 7 Cards\n");
  EXPECT_EQ(a.ShowTextRank(), "Ace high Straight");

  // A hand's own alert goes with it.
  FakeAlert alert;
  Hand own(&alert);
  Hand moved(std::move(own));
  fiveCards(moved);
  moved.BestFive();
  EXPECT_EQ(alert.shown.size(), 1u);
}

TEST(BestFiveTest, AnEmptySlotWarnsThenFailsAtTheFirstSubsetHoldingIt) {
  FakeAlert alert;
  Hand hand(&alert);
  for (CardCode code : Cards("Ah Kh 2c 7d 9s Js")) hand.AddCard(code);  // slot 6 still -1
  EXPECT_THROW(hand.BestFive(), std::out_of_range);
  ASSERT_EQ(alert.shown.size(), 1u);
  EXPECT_EQ(alert.shown[0].Text, "Not 7 Cards");
  EXPECT_EQ(hand.ShowCardCount(), 5);
  // Subset 12347 (slots 0 to 3 and 6) failed, sorted; 12346 was the last to complete.
  EXPECT_EQ(hand.ShowHand(), (Slots{-1, C("2c"), C("7d"), C("Kh"), C("Ah"), C("Js"), -1}));
  EXPECT_EQ(hand.ShowTextRank(), "Ace High");
  EXPECT_EQ(hand.ShowScore(), 10.0 * 12 + 0.1 * 11 + 0.001 * 9 + 0.00001 * 5 + 0.0000001 * 0);
}

TEST(BestFiveTest, BuildHandLoadsFromTheSavedCardsAndStopsAtABadSlot) {
  FakeAlert alert;
  Hand hand(&alert);
  hand.AddCard(C("2c"));
  hand.AddCard(C("3c"));
  const auto board = Cards("4c 5c 6c 7c 8c");
  hand.WindowHand(board);
  hand.BestFive();  // saves 2c .. 8c; the best is 4c to 8c
  EXPECT_TRUE(hand.BuildHand(6, 5, 4, 3, 2));
  EXPECT_EQ(hand.ShowHand(),
            (Slots{C("8c"), C("7c"), C("6c"), C("5c"), C("4c"), C("7c"), C("8c")}));
  EXPECT_EQ(hand.ShowCardCount(), 5);
  EXPECT_EQ(hand.ShowScore(), 8000.0 + 6);
  try {
    hand.BuildHand(0, 1, 7, 2, 3);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("BuildHand"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("7"), std::string::npos) << e.what();
  }
  EXPECT_EQ(hand.ShowHand(),
            (Slots{C("2c"), C("3c"), C("6c"), C("5c"), C("4c"), C("7c"), C("8c")}));
  EXPECT_THROW(hand.BuildHand(-1, 0, 0, 0, 0), std::out_of_range);
}

}  // namespace
}  // namespace vorpeth
