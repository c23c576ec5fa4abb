#include "cards/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/fake_random.h"

namespace vorpeth {
namespace {

using testing::FakeRandom;
using testing::kJustBelowOne;

std::shared_ptr<FakeRandom> Always(float u) { return std::make_shared<FakeRandom>(std::vector{u}); }

std::array<CardCode, 52> Slots(const Deck& deck) {
  std::array<CardCode, 52> slots{};
  for (std::int16_t k = 0; k < 52; ++k) slots[static_cast<std::size_t>(k)] = deck.ShowCard(k);
  return slots;
}

std::array<CardCode, 52> CodeOrder() {
  std::array<CardCode, 52> order{};
  std::iota(order.begin(), order.end(), CardCode{0});
  return order;
}

bool HoldsEveryCodeOnce(const Deck& deck) {
  auto slots = Slots(deck);
  std::sort(slots.begin(), slots.end());
  return slots == CodeOrder();
}

// Splits a listing into its entries: "a, b, " has the two entries "a" and "b".
std::vector<std::string> Entries(const std::string& text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(", ", start)) != std::string::npos;
       start = comma + 2) {
    entries.push_back(text.substr(start, comma - start));
  }
  EXPECT_EQ(start, text.size()) << "text does not end with \", \"";
  return entries;
}

TEST(DeckTest, NewDeckIsInCodeOrderWithFiftyOneToDeal) {
  Deck deck(Always(0.0f));
  EXPECT_EQ(Slots(deck), CodeOrder());
  EXPECT_EQ(deck.CardsLeft(), 51);
  EXPECT_EQ(deck.ShowCard(0), 0);
  EXPECT_EQ(deck.ShowCard(51), 51);
  EXPECT_EQ(deck.ShowCard(-1), 0);
}

TEST(DeckTest, ShowCardOutsideTheSlotsThrows) {
  Deck deck(Always(0.0f));
  for (std::int16_t position : {52, -2, 1000}) {
    EXPECT_THROW(deck.ShowCard(position), std::out_of_range) << position;
  }
  try {
    deck.ShowCard(52);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("ShowCard"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("52"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Slots(deck), CodeOrder());
}

TEST(DeckTest, DealsFiftyOneCardsFromTheTopThenTheNoCardCode) {
  Deck deck(Always(0.0f));
  for (CardCode expected = 51; expected >= 1; --expected) {
    EXPECT_EQ(deck.CardsLeft(), expected);
    EXPECT_EQ(deck.DealTopCard(), expected);
  }
  EXPECT_EQ(deck.CardsLeft(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(deck.DealTopCard(), kNoCard);
  EXPECT_EQ(deck.CardsLeft(), 0);
  // Dealing clears no slot.
  EXPECT_EQ(Slots(deck), CodeOrder());
}

TEST(DeckTest, ListsAllFiftyTwoSlotsByNameAndPictureEachFollowedByASeparator) {
  Deck deck(Always(0.0f));
  for (int i = 0; i < 5; ++i) deck.DealTopCard();
  const std::string names = deck.ShowDeck();
  const std::string files = deck.GShowDeck();
  EXPECT_TRUE(names.starts_with("Two of Clubs, Three of Clubs, ")) << names;
  EXPECT_TRUE(names.ends_with("King of Spades, Ace of Spades, ")) << names;
  EXPECT_TRUE(files.starts_with("2C.gif, 3C.gif, ")) << files;
  EXPECT_TRUE(files.ends_with("kS.gif, aS.gif, ")) << files;
  const auto nameEntries = Entries(names);
  const auto fileEntries = Entries(files);
  ASSERT_EQ(nameEntries.size(), 52u);
  ASSERT_EQ(fileEntries.size(), 52u);
  EXPECT_EQ(nameEntries[34], "Ten of Hearts");
  EXPECT_EQ(fileEntries[34], "tH.gif");
}

TEST(DeckTest, ListingFollowsTheSlotsAfterAShuffle) {
  Deck deck(Always(0.0f));
  deck.ShuffleDeck();
  const auto entries = Entries(deck.ShowDeck());
  ASSERT_EQ(entries.size(), 52u);
  EXPECT_EQ(entries[0], "Two of Hearts");     // slot 0 holds code 26
  EXPECT_EQ(entries[51], "Three of Hearts");  // slot 51 holds code 27
}

// With every draw at 0 the cut's first card goes out and the pool's last takes its place.
TEST(DeckTest, ShuffleCutsAtTwentySixThenDrawsWithFactorN_AllZero) {
  auto random = Always(0.0f);
  Deck deck(random);
  deck.ShuffleDeck();
  std::array<CardCode, 52> expected{};
  for (int k = 0; k <= 26; ++k)
    expected[static_cast<std::size_t>(k)] = static_cast<CardCode>(26 - k);
  for (int k = 27; k < 52; ++k)
    expected[static_cast<std::size_t>(k)] = static_cast<CardCode>(78 - k);
  EXPECT_EQ(Slots(deck), expected);
  EXPECT_EQ(random->Reseeds(), 1);
  EXPECT_EQ(random->Draws(), 52);
}

// With every draw just below 1 each slot takes pool slot n - 1, never n: the card cut to the
// bottom of the pool (code 25) stays there until the very last slot.
TEST(DeckTest, ShuffleCutsAtTwentySixThenDrawsWithFactorN_JustBelowOne) {
  Deck deck(Always(kJustBelowOne));
  deck.ShuffleDeck();
  std::array<CardCode, 52> expected{};
  for (int k = 0; k <= 24; ++k)
    expected[static_cast<std::size_t>(k)] = static_cast<CardCode>(24 - k);
  for (int k = 25; k <= 50; ++k)
    expected[static_cast<std::size_t>(k)] = static_cast<CardCode>(76 - k);
  expected[51] = 25;
  EXPECT_EQ(Slots(deck), expected);
  EXPECT_EQ(deck.CardsLeft(), 51);
}

TEST(DeckTest, ShuffleReseedsEveryTimeAndWorksOnThePreviousOrder) {
  auto random = std::make_shared<FakeRandom>(std::vector{0.3f, 0.9f, 0.0f, 0.61f, kJustBelowOne});
  Deck deck(random);
  deck.ShuffleDeck();
  const auto first = Slots(deck);
  EXPECT_TRUE(HoldsEveryCodeOnce(deck));
  deck.ShuffleDeck();
  EXPECT_EQ(random->Reseeds(), 2);
  EXPECT_TRUE(HoldsEveryCodeOnce(deck));

  // The second shuffle started from the first one's order: the same shuffle of a fresh deck
  // from that order gives the same slots.
  auto replay = std::make_shared<FakeRandom>(std::vector{0.3f, 0.9f, 0.0f, 0.61f, kJustBelowOne});
  Deck fresh(replay);
  fresh.ShuffleDeck();
  ASSERT_EQ(Slots(fresh), first);
  fresh.ShuffleDeck();
  EXPECT_EQ(Slots(fresh), Slots(deck));
  EXPECT_NE(Slots(deck), first);

  deck.NewDeck();
  EXPECT_EQ(Slots(deck), CodeOrder());
  EXPECT_EQ(deck.CardsLeft(), 51);
}

TEST(DeckTest, ShuffleNeverPutsCodeTwentyFiveIntoSlotZero) {
  // Every draw for slot 0 is floor(51 u) <= 50, so the pool's last card (code 25) is out of reach.
  for (float u : {0.0f, 0.5f, 0.98f, 0.99f, kJustBelowOne}) {
    Deck deck(Always(u));
    deck.ShuffleDeck();
    EXPECT_NE(deck.ShowCard(0), 25) << u;
  }
}

TEST(DeckTest, ShuffleOfAPartlyDealtDeckKeepsTopIndex) {
  auto random = std::make_shared<FakeRandom>(std::vector{0.7f, 0.1f, 0.45f});
  Deck deck(random);
  for (int i = 0; i < 10; ++i) deck.DealTopCard();
  ASSERT_EQ(deck.CardsLeft(), 41);
  deck.ShuffleDeck();
  EXPECT_EQ(deck.CardsLeft(), 41);
  EXPECT_TRUE(HoldsEveryCodeOnce(deck));
  const CardCode top = deck.ShowCard(41);
  EXPECT_EQ(deck.DealTopCard(), top);
  EXPECT_EQ(deck.CardsLeft(), 40);
}

TEST(DeckTest, AShuffleThatFailsLeavesTheDeckAsItWas) {
  for (const float bad : {1.0f, std::nanf(""), -0.5f}) {
    std::vector<float> values(52, 0.5f);
    values[30] = bad;
    Deck deck(std::make_shared<FakeRandom>(values));
    deck.ForceCard(3);
    for (int i = 0; i < 5; ++i) deck.DealTopCard();
    const auto before = Slots(deck);
    EXPECT_THROW(deck.ShuffleDeck(), std::out_of_range) << bad;
    EXPECT_EQ(Slots(deck), before) << bad;
    EXPECT_EQ(deck.CardsLeft(), 46) << bad;
  }
}

TEST(DeckTest, ForceCardBringsACardStillToBeDealtToTheTop) {
  Deck deck(Always(0.0f));
  deck.DealTopCard();  // 51 dealt; TopIndex 50
  deck.ForceCard(7);
  EXPECT_EQ(deck.CardsLeft(), 50);
  EXPECT_EQ(deck.ShowCard(7), 50);  // the former top card took the forced card's slot
  EXPECT_EQ(deck.DealTopCard(), 7);
  EXPECT_EQ(deck.DealTopCard(), 49);
  EXPECT_TRUE(HoldsEveryCodeOnce(deck));
}

TEST(DeckTest, ForceCardOfADealtCardOrANonCardChangesNothing) {
  Deck deck(Always(0.0f));
  deck.DealTopCard();
  deck.DealTopCard();  // 51 and 50 dealt, above TopIndex 49
  const auto before = Slots(deck);
  for (CardCode code : {CardCode{51}, CardCode{50}, kNoCard, CardCode{-1}}) {
    deck.ForceCard(code);
    EXPECT_EQ(Slots(deck), before) << code;
  }
  EXPECT_EQ(deck.CardsLeft(), 49);
}

TEST(DeckTest, ForceCardFromSlotZeroParksTheTopCardWhereItIsNotDealt) {
  Deck deck(Always(0.0f));
  deck.ForceCard(0);
  EXPECT_EQ(deck.ShowCard(0), 51);
  EXPECT_EQ(deck.DealTopCard(), 0);
  for (int i = 0; i < 50; ++i) EXPECT_NE(deck.DealTopCard(), 51);
  EXPECT_EQ(deck.DealTopCard(), kNoCard);
}

TEST(DeckTest, ForceCardOnAnExhaustedDeckOnlySearchesSlotZero) {
  Deck deck(Always(0.0f));
  for (int i = 0; i < 51; ++i) deck.DealTopCard();
  const auto before = Slots(deck);
  deck.ForceCard(0);  // found in slot 0 = TopIndex: swapped with itself
  deck.ForceCard(5);
  EXPECT_EQ(Slots(deck), before);
  EXPECT_EQ(deck.DealTopCard(), kNoCard);
}

}  // namespace
}  // namespace vorpeth
