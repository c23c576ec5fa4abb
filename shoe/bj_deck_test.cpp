#include "shoe/bj_deck.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/testing/fake_random.h"

namespace vorpeth {
namespace {

using testing::FakeRandom;
using testing::kJustBelowOne;

std::shared_ptr<FakeRandom> Always(float u) { return std::make_shared<FakeRandom>(std::vector{u}); }

std::vector<CardCode> Slots(const BJDeck& shoe, int count) {
  std::vector<CardCode> slots;
  for (int i = 0; i < count; ++i) slots.push_back(shoe.CardAt(static_cast<std::int16_t>(i)));
  return slots;
}

// How often each code 0 to 52 occurs among the first `count` slots.
std::array<int, 53> Census(const BJDeck& shoe, int count) {
  std::array<int, 53> census{};
  for (CardCode code : Slots(shoe, count)) ++census.at(static_cast<std::size_t>(code));
  return census;
}

void ExpectEveryCodeTimes(const BJDeck& shoe, int decks) {
  const auto census = Census(shoe, decks * 52);
  for (int code = 0; code < 52; ++code) EXPECT_EQ(census[code], decks) << "code " << code;
  EXPECT_EQ(census[52], 0);
}

TEST(CardRulesTest, ValuesAndTagsOfSingleCodes) {
  struct Case {
    CardCode code;
    int value;
    int tag;
  };
  const Case cases[] = {
      {0, 2, 1},    {4, 6, 1},    {5, 7, 0},    {6, 8, 0},  {7, 9, 0},    {8, 10, -1}, {9, 10, -1},
      {10, 10, -1}, {11, 10, -1}, {12, 11, -1}, {13, 2, 1}, {51, 11, -1}, {52, 2, 0},  {53, 3, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BJDeck::BJCardValue(c.code), c.value) << "code " << c.code;
    EXPECT_EQ(BJDeck::CountCard(c.code), c.tag) << "code " << c.code;
  }
}

TEST(CardRulesTest, SuitNeverMattersAndOneDeckSumsToZeroCountAnd380Points) {
  int tags = 0;
  int values = 0;
  std::array<int, 3> tagKinds{};  // -1, 0, +1
  for (CardCode code = 0; code < 52; ++code) {
    EXPECT_EQ(BJDeck::BJCardValue(code), BJDeck::BJCardValue(code % 13)) << code;
    EXPECT_EQ(BJDeck::CountCard(code), BJDeck::CountCard(code % 13)) << code;
    tags += BJDeck::CountCard(code);
    values += BJDeck::BJCardValue(code);
    ++tagKinds[static_cast<std::size_t>(BJDeck::CountCard(code) + 1)];
  }
  EXPECT_EQ(tags, 0);
  EXPECT_EQ(values, 380);
  EXPECT_EQ(tagKinds, (std::array<int, 3>{20, 12, 20}));
}

TEST(CardRulesTest, CodesOutsideTheTableThrow) {
  EXPECT_THROW(BJDeck::BJCardValue(-1), std::out_of_range);
  EXPECT_THROW(BJDeck::CountCard(54), std::out_of_range);
}

TEST(BJDeckTest, NewShoeIsEightDecksInOrderDealtFromTheTop) {
  BJDeck shoe(Always(0.0f));
  EXPECT_EQ(shoe.TotalDecks(), 8);
  EXPECT_EQ(shoe.CardsLeft(), 416);
  for (int i = 0; i < 416; ++i) ASSERT_EQ(shoe.CardAt(static_cast<std::int16_t>(i)), i % 52) << i;
  for (int i = 0; i < 416; ++i) {
    ASSERT_EQ(shoe.DealTopCard(), 51 - i % 52) << "deal " << i;
    ASSERT_EQ(shoe.CardsLeft(), 415 - i);
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(shoe.DealTopCard(), kNoCard);
    EXPECT_EQ(shoe.CardsLeft(), 0);
  }
}

TEST(BJDeckTest, ShuffleGathersEveryCardAndKeepsEachCodeEightTimes) {
  BJDeck shoe(MakeClockRandom());
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 100 * round + 7; ++i) shoe.DealTopCard();
    shoe.ShuffleDeck();
    EXPECT_EQ(shoe.CardsLeft(), 416);
    ExpectEveryCodeTimes(shoe, 8);
  }
  for (int i = 0; i < 420; ++i) shoe.DealTopCard();
  EXPECT_EQ(shoe.CardsLeft(), 0);
  shoe.ShuffleDeck();  // an empty shoe fills again
  EXPECT_EQ(shoe.CardsLeft(), 416);
  ExpectEveryCodeTimes(shoe, 8);
}

TEST(BJDeckTest, ClockSeededShoesMadeInARowOrReseededShuffleDifferently) {
  // Two shoes made one after the other, as two starts of the trainer make them.
  BJDeck first(MakeClockRandom());
  BJDeck second(MakeClockRandom());
  first.ShuffleDeck();
  second.ShuffleDeck();
  EXPECT_NE(Slots(first, 416), Slots(second, 416));
  // Two shoes in code order that one source shuffles, reseeding before each shuffle.
  const auto random = MakeClockRandom();
  BJDeck third(random);
  BJDeck fourth(random);
  third.ShuffleDeck();
  fourth.ShuffleDeck();
  EXPECT_NE(Slots(third, 416), Slots(fourth, 416));
}

TEST(BJDeckTest, ShuffleReseedsEachCallAndDrawsOncePerCard) {
  auto random = Always(0.25f);
  BJDeck shoe(random);
  shoe.ShuffleDeck();
  shoe.ShuffleDeck();
  shoe.ShuffleDeck();
  EXPECT_EQ(random->Reseeds(), 3);
  EXPECT_EQ(random->Draws(), 3 * 416);
}

TEST(BJDeckTest, ShufflePermutesThePreviousOrderNotAFreshOne) {
  BJDeck shoe(Always(0.0f));
  shoe.SetDeck(1);
  shoe.ShuffleDeck();  // 0, 51, 50, ..., 1
  std::vector<CardCode> first{0};
  for (CardCode c = 51; c >= 1; --c) first.push_back(c);
  EXPECT_EQ(Slots(shoe, 52), first);
  shoe.ShuffleDeck();  // the same steps over 0, 51, ..., 1: slot 0 keeps 0, then 1, 2, ..., 51
  std::vector<CardCode> second{0};
  for (CardCode c = 1; c <= 51; ++c) second.push_back(c);
  EXPECT_EQ(Slots(shoe, 52), second);
  // The first card dealt is the one left alone in the pool at the last step.
  EXPECT_EQ(shoe.DealTopCard(), 51);
}

// Values for one shuffle of `cards` cards whose draw number `bad` (from 0) is `value`.
std::shared_ptr<FakeRandom> FailingAt(int cards, int bad, float value) {
  std::vector<float> values(static_cast<std::size_t>(cards), 0.5f);
  values[static_cast<std::size_t>(bad)] = value;
  return std::make_shared<FakeRandom>(values);
}

TEST(BJDeckTest, AShuffleThatFailsLeavesTheShoeAsItWas) {
  struct Case {
    int bad;
    float value;
  };
  for (const Case c : {Case{0, 1.0f}, Case{200, std::nanf("")}, Case{415, -0.25f}}) {
    BJDeck shoe(FailingAt(416, c.bad, c.value));
    shoe.StackTop(std::vector<CardCode>{7, 7, 7});
    for (int i = 0; i < 20; ++i) shoe.DealTopCard();
    const auto before = Slots(shoe, 416);
    EXPECT_THROW(shoe.ShuffleDeck(), std::out_of_range) << c.bad;
    EXPECT_EQ(Slots(shoe, 416), before) << c.bad;
    EXPECT_EQ(shoe.CardsLeft(), 396) << c.bad;
    ExpectEveryCodeTimes(shoe, 8);
  }
}

TEST(BJDeckTest, StackTopDealsTheGivenCardsFirstFromAWholeShoe) {
  BJDeck shoe(Always(0.0f));
  shoe.DealTopCard();
  const std::vector<CardCode> top = {51, 0, 51, 13, 51};
  shoe.StackTop(top);
  EXPECT_EQ(shoe.CardsLeft(), 415);
  ExpectEveryCodeTimes(shoe, 8);
  for (CardCode card : top) EXPECT_EQ(shoe.DealTopCard(), card);

  // More copies than the shoe still holds: refused, and nothing moves.
  const auto before = Slots(shoe, 416);
  EXPECT_THROW(shoe.StackTop(std::vector<CardCode>(9, 12)), std::invalid_argument);
  EXPECT_THROW(shoe.StackTop(std::vector<CardCode>{kNoCard}), std::invalid_argument);
  EXPECT_EQ(Slots(shoe, 416), before);
  for (int i = 0; i < 420; ++i) shoe.DealTopCard();
  EXPECT_THROW(shoe.StackTop(std::vector<CardCode>{0}), std::invalid_argument);
}

TEST(BJDeckTest, ForceCardBringsTheLowestCopyToTheTop) {
  BJDeck shoe(Always(0.0f));
  shoe.ForceCard(0);  // slots 0 and 415 change places
  EXPECT_EQ(shoe.CardsLeft(), 416);
  EXPECT_EQ(shoe.CardAt(0), 51);
  EXPECT_EQ(shoe.DealTopCard(), 0);

  shoe.ForceCard(30);  // lowest copy is slot 30
  EXPECT_EQ(shoe.CardAt(30), 50);
  EXPECT_EQ(shoe.DealTopCard(), 30);
}

TEST(BJDeckTest, ForceCardOfADealtOrUnknownCodeChangesNothing) {
  BJDeck shoe(Always(0.0f));
  shoe.SetDeck(1);
  for (int i = 0; i < 3; ++i) shoe.DealTopCard();  // 51, 50, 49 are gone
  shoe.ForceCard(50);
  shoe.ForceCard(kNoCard);
  EXPECT_EQ(shoe.CardsLeft(), 49);
  EXPECT_EQ(shoe.DealTopCard(), 48);

  for (int i = 0; i < 60; ++i) shoe.DealTopCard();
  shoe.ForceCard(0);  // an empty shoe searches nothing
  EXPECT_EQ(shoe.DealTopCard(), kNoCard);
  EXPECT_EQ(shoe.CardAt(0), 0);
}

TEST(BJDeckTest, SetDeckSizesTheShoeWithinItsCapacity) {
  struct Case {
    std::int16_t decks;
    int cards;
  };
  for (const Case c : {Case{1, 52}, Case{19, 988}, Case{0, 0}, Case{8, 416}}) {
    BJDeck shoe(Always(0.5f));
    shoe.SetDeck(c.decks);
    EXPECT_EQ(shoe.TotalDecks(), c.decks);
    EXPECT_EQ(shoe.CardsLeft(), c.cards) << c.decks;
    if (c.cards > 0) {
      EXPECT_EQ(shoe.DealTopCard(), 51) << c.decks;
      shoe.ShuffleDeck();
      ExpectEveryCodeTimes(shoe, c.decks);
    } else {
      EXPECT_EQ(shoe.DealTopCard(), kNoCard);
      shoe.ShuffleDeck();
      EXPECT_EQ(shoe.CardsLeft(), 0);
    }
  }
}

TEST(BJDeckTest, DeckCountsThatDoNotFitAreRefused) {
  for (std::int16_t decks : {std::int16_t{20}, std::int16_t{-1}, std::int16_t{1000}}) {
    BJDeck shoe(Always(0.5f));
    shoe.DealTopCard();
    EXPECT_THROW(shoe.SetDeck(decks), std::out_of_range) << decks;
    EXPECT_EQ(shoe.TotalDecks(), 8);  // the shoe is as it was
    EXPECT_EQ(shoe.CardsLeft(), 415);

    shoe.SetTotalDecks(decks);  // the property alone is taken, and the next use refuses it
    EXPECT_EQ(shoe.TotalDecks(), decks);
    EXPECT_THROW(shoe.ShuffleDeck(), std::out_of_range);
    EXPECT_THROW(shoe.DealTopCard(), std::out_of_range);
    EXPECT_THROW(shoe.NewDeck(), std::out_of_range);
    EXPECT_THROW(shoe.CardAt(1001), std::out_of_range);
  }
}

TEST(BJDeckTest, TotalDecksAloneNeitherRefillsNorResets) {
  BJDeck shoe(Always(0.0f));
  shoe.SetTotalDecks(1);
  EXPECT_EQ(shoe.CardsLeft(), 416);
  EXPECT_EQ(shoe.DealTopCard(), 51);
  shoe.NewDeck();  // refills one deck and shuffles it
  EXPECT_EQ(shoe.CardsLeft(), 52);
  ExpectEveryCodeTimes(shoe, 1);
}

TEST(BJDeckTest, NewDeckOnAPartlyDealtShoeGivesAFullShuffledShoe) {
  BJDeck shoe(MakeClockRandom());
  for (int i = 0; i < 100; ++i) shoe.DealTopCard();
  shoe.NewDeck();
  EXPECT_EQ(shoe.CardsLeft(), 416);
  ExpectEveryCodeTimes(shoe, 8);
}

}  // namespace
}  // namespace vorpeth
