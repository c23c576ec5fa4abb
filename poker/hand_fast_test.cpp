// BestFive takes a fast path for seven distinct codes 0 to 51. It must agree with the
// straightforward search, BestFiveReference, in everything a caller can see: the returned slots,
// ShowHand, ShowScore to the bit, ShowTextRank, ShowCardCount, the warning, the cards BuildHand
// loads afterwards, and what a later ranking of fewer than five cards reads from the kickers the
// search left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/testing/fake_alert.h"
#include "poker/hand.h"
#include "poker/testing/readable_cards.h"

namespace vorpeth {
namespace {

using testing::C;
using testing::Cards;
using Slots = std::array<CardCode, 7>;

// Two hands driven alike, one searched by BestFive and one by BestFiveReference.
class Twins {
 public:
  Twins() : fast_(&fastAlert_), reference_(&referenceAlert_) {}

  void Load(const Slots& cards) {
    for (Hand* hand : {&fast_, &reference_}) {
      hand->NewHand();
      hand->AddCard(cards[0]);
      hand->AddCard(cards[1]);
      hand->WindowHand(std::span(cards).subspan(2, 5));
    }
  }

  // Searches both and compares; `what` names the case in failures.
  void Search(const std::string& what) {
    std::string fastError;
    std::string referenceError;
    Slots fastResult{};
    Slots referenceResult{};
    try {
      fastResult = fast_.BestFive();
    } catch (const std::exception& e) {
      fastError = e.what();
    }
    try {
      referenceResult = reference_.BestFiveReference();
    } catch (const std::exception& e) {
      referenceError = e.what();
    }
    ASSERT_EQ(fastError, referenceError) << what;
    if (fastError.empty()) {
      EXPECT_EQ(fastResult, referenceResult) << what;
    }
    ExpectSameState(what);
  }

  // What a caller sees now, and what later calls would see.
  void ExpectSameState(const std::string& what) {
    EXPECT_EQ(fast_.ShowHand(), reference_.ShowHand()) << what;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fast_.ShowScore()),
              std::bit_cast<std::uint64_t>(reference_.ShowScore()))
        << what << ": " << fast_.ShowScore() << " vs " << reference_.ShowScore();
    EXPECT_EQ(fast_.ShowTextRank(), reference_.ShowTextRank()) << what;
    EXPECT_EQ(fast_.ShowCardCount(), reference_.ShowCardCount()) << what;
    EXPECT_EQ(fastAlert_.shown, referenceAlert_.shown) << what;
  }

  // Loads the saved seven into slots 0 to 4, last slot first, and compares.
  void ProbeSavedCards(const std::string& what) {
    for (Hand* hand : {&fast_, &reference_}) hand->BuildHand(6, 5, 4, 3, 2);
    ExpectSameState(what + ", saved cards");
  }

  // Ranks a pair alone: its score reads three kicker entries that the search left behind.
  void ProbeKickers(CardCode a, CardCode b, const std::string& what) {
    for (Hand* hand : {&fast_, &reference_}) {
      hand->NewHand();
      hand->AddCard(a);
      hand->AddCard(b);
      try {
        hand->ScoreHand();
      } catch (const std::out_of_range&) {
        // The same on both sides; the state is compared below.
      }
    }
    ExpectSameState(what + ", kickers");
  }

  // The full comparison for one hand: search, then probe the saved cards, then the kickers.
  void Compare(const Slots& cards, const std::string& what) {
    Load(cards);
    Search(what);
    ProbeSavedCards(what);
    ProbeKickers(cards[0], static_cast<CardCode>((cards[0] + 13) % 52), what);
  }

  Hand& fast() { return fast_; }
  Hand& reference() { return reference_; }

 private:
  testing::FakeAlert fastAlert_;
  testing::FakeAlert referenceAlert_;
  Hand fast_;
  Hand reference_;
};

std::string Describe(const Slots& cards) {
  std::string text;
  for (CardCode c : cards) text += std::to_string(c) + " ";
  return text;
}

// Seven distinct cards drawn from those that `allowed` accepts.
template <typename Allowed>
Slots Draw(std::mt19937& engine, Allowed allowed) {
  std::vector<CardCode> pool;
  for (CardCode c = 0; c < 52; ++c) {
    if (allowed(c)) pool.push_back(c);
  }
  std::shuffle(pool.begin(), pool.end(), engine);
  Slots cards{};
  std::copy_n(pool.begin(), 7, cards.begin());
  return cards;
}

TEST(FastBestFiveTest, AgreesOnRandomHands) {
  std::mt19937 engine(7);
  Twins twins;
  for (int i = 0; i < 40000; ++i) {
    const Slots cards = Draw(engine, [](CardCode) { return true; });
    twins.Compare(cards, Describe(cards));
    if (::testing::Test::HasFailure()) return;
  }
}

// Hands that make ties and rare categories common: few ranks (pairs, two and three pairs, trips,
// full houses, four of a kind), few suits (flushes of six and seven, straight flushes), low
// ranks with the Ace (wheels), and runs of ranks (straights, boards that play).
TEST(FastBestFiveTest, AgreesOnHandsFullOfTies) {
  std::mt19937 engine(11);
  Twins twins;
  const auto rankOf = [](CardCode c) { return c % 13; };
  struct Class {
    const char* name;
    std::function<bool(CardCode, int)> allowed;  // card, variant
  };
  const std::vector<Class> classes = {
      {"three ranks",
       [&](CardCode c, int v) { return rankOf(c) % 13 < 3 || rankOf(c) == (v % 10) + 3; }},
      {"four ranks", [&](CardCode c, int v) { return (rankOf(c) + v) % 13 < 4; }},
      {"five ranks", [&](CardCode c, int v) { return (rankOf(c) + v) % 13 < 5; }},
      {"one suit", [&](CardCode c, int v) { return c / 13 == v % 4; }},
      {"two suits", [&](CardCode c, int v) { return c / 13 == v % 4 || c / 13 == (v + 1) % 4; }},
      {"wheel ranks", [&](CardCode c, int) { return rankOf(c) <= 4 || rankOf(c) == 12; }},
      {"run of seven", [&](CardCode c, int v) { return (rankOf(c) - v % 7 + 13) % 13 < 7; }},
      {"one suit and the wheel",
       [&](CardCode c, int v) {
         return (rankOf(c) <= 4 || rankOf(c) == 12) && c / 13 <= v % 2 + 1;
       }},
  };
  for (const Class& cls : classes) {
    for (int i = 0; i < 3000; ++i) {
      const Slots cards = Draw(engine, [&](CardCode c) { return cls.allowed(c, i); });
      twins.Compare(cards, std::string(cls.name) + ": " + Describe(cards));
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// The tie rule depends on the slot order: every order of a few hands with many equal subsets.
TEST(FastBestFiveTest, AgreesInEveryOrderOfSlots) {
  const std::vector<std::string> hands = {
      "Qc Qd As Ah Kc Kd 7s",  // two pair, the queens tie
      "2c 2d 2h 5s 5c 5d 9h",  // two trips
      "Ac Ad Ah As Kc Kd Kh",  // four of a kind and three kickers of one rank
      "7c 7d 8h 8s 9c 9d Ah",  // three pairs
      "2s 3s 4s 5s As 6s 7s",  // seven of a suit, straight flushes
      "Tc Jd Qh Ks Ac Td Jh",  // a straight with repeated ranks
  };
  Twins twins;
  for (const std::string& names : hands) {
    const auto codes = Cards(names);
    Slots cards{};
    std::copy(codes.begin(), codes.end(), cards.begin());
    std::sort(cards.begin(), cards.end());
    do {
      twins.Compare(cards, names + " as " + Describe(cards));
      if (::testing::Test::HasFailure()) return;
    } while (std::next_permutation(cards.begin(), cards.end()));
  }
}

// Hands the fast path leaves alone take the straightforward way, failures included.
TEST(FastBestFiveTest, FallsBackForEveryOtherHand) {
  Twins twins;
  const std::vector<Slots> others = {
      {0, 1, 2, 3, 4, 5, 5},       // a repeated code
      {12, 25, 38, 51, 12, 3, 3},  // two repeated codes, four aces
      {0, 1, 2, 3, 4, 5, 52},      // past the deck, named a Two of Spades
      {60, 13, 26, 39, 0, 1, 2},   // far past it
      {0, 1, 2, 3, 4, 5, -13},     // a negative multiple of 13, ranked a Two
      {0, 1, 2, 3, 4, 5, -1},      // no card: fails in the ranking
      {-2, 1, 2, 3, 4, 5, 6},      // no rank at all
      {0, 1, 2, 3, 4, 5, 63},      // the last code of six bits
      {64, 1, 2, 3, 4, 5, 6},      // the first of seven
      {0, 1, 2, 32767, 4, 5, 6},   // the highest code
      {0, 1, 2, 3, -32768, 5, 6},  // the lowest
  };
  for (const Slots& cards : others) {
    twins.Compare(cards, "other: " + Describe(cards));
  }
  // One code in every pair of slots, the Two of Clubs, with three more clubs: a search that took
  // the copy for a card would find five clubs. And one past the deck in every slot.
  for (std::size_t i = 0; i < 7; ++i) {
    for (std::size_t j = i + 1; j < 7; ++j) {
      Slots cards{};
      for (std::size_t k = 0, next = 0; k < 7; ++k) {
        constexpr std::array<CardCode, 5> kOthers = {1, 2, 3, 17, 31};
        cards[k] = k == i || k == j ? CardCode{0} : kOthers[next++];
      }
      twins.Compare(cards, "repeated: " + Describe(cards));
    }
    Slots cards = {3, 17, 31, 45, 8, 22, 36};
    cards[i] = 52;
    twins.Compare(cards, "past the deck: " + Describe(cards));
  }
  // Fewer than seven cards: the warning, then the search over the slots as they stand.
  twins.Load({0, 14, 28, 42, 5, 18, 31});
  twins.Search("seven cards");
  twins.Search("a second search of the five it left");
  twins.ProbeKickers(3, 16, "after two searches");
  for (Hand* hand : {&twins.fast(), &twins.reference()}) {
    hand->NewHand();
    for (CardCode c : {CardCode{9}, CardCode{22}, CardCode{35}, CardCode{48}}) hand->AddCard(c);
  }
  twins.Search("four cards and three left from before");
}

// The fast search shows words that it does not copy: a ranking that then fails must leave them
// as they are, and the next one must replace them whole.
TEST(FastBestFiveTest, WordsOfASearchOutlastAFailedRanking) {
  Twins twins;
  for (const Slots& cards : {Slots{0, 13, 26, 5, 18, 31, 44}, Slots{12, 11, 10, 9, 8, 20, 33}}) {
    twins.Load(cards);
    twins.Search(Describe(cards));
    ASSERT_NE(twins.fast().ShowTextRank(), "");
    twins.ProbeKickers(-1, 3, "a held -1 after " + Describe(cards));
    twins.ProbeKickers(3, 16, "a pair after that");
  }
}

// What a search leaves is partly worked out only when read: reads and changes after a search,
// in every order, must see what the straightforward search leaves. Nothing but the step itself
// reads the hands until the last step.
TEST(FastBestFiveTest, AgreesWhateverIsReadOrChangedFirstAfterASearch) {
  using Step = std::function<void(Twins&, Hand&, bool reference)>;
  const auto search = [](Hand& hand, bool reference, const char* names) {
    const auto codes = Cards(names);
    hand.NewHand();
    hand.AddCard(codes[0]);
    hand.AddCard(codes[1]);
    hand.WindowHand(std::span(codes).subspan(2, 5));
    return reference ? hand.BestFiveReference() : hand.BestFive();
  };
  std::vector<std::string> seen[2];
  const std::vector<Step> steps = {
      [&](Twins&, Hand& hand, bool reference) { seen[reference].push_back(hand.ShowTextRank()); },
      [&](Twins&, Hand& hand, bool reference) {
        hand.BuildHand(6, 5, 4, 3, 2);
        seen[reference].push_back(Describe(hand.ShowHand()));
      },
      [&](Twins&, Hand& hand, bool reference) {  // reads three kicker entries
        hand.NewHand();
        hand.AddCard(C("9c"));
        hand.AddCard(C("9d"));
        seen[reference].push_back(std::to_string(hand.ScoreHand()));
      },
      [&](Twins&, Hand& hand, bool reference) {  // writes no kicker entry
        seen[reference].push_back(Describe(search(hand, reference, "2c 4d 6h 8s Tc Qd Ah")));
      },
      [&](Twins&, Hand& hand, bool reference) {  // writes one kicker entry
        seen[reference].push_back(Describe(search(hand, reference, "Ac Ad Ah As Kc Kd Kh")));
      },
      [&](Twins&, Hand& hand, bool reference) {  // a fast ranking of five: three kicker entries
        hand.NewHand();
        for (CardCode c : Cards("Qh 3c Qs 9d 5h")) hand.AddCard(c);
        const double score = reference ? hand.ScoreHandReference() : hand.ScoreHand();
        seen[reference].push_back(std::to_string(std::bit_cast<std::uint64_t>(score)));
      },
      [&](Twins&, Hand& hand, bool) { hand = Hand(hand); },
  };
  const std::vector<const char*> hands = {"Qc Qd As Ah Kc Kd 7s", "7c 7d 8h 8s 9c 9d Ah",
                                          "2s 3s 4s 5s As 6s 7d"};
  std::vector<std::size_t> order(steps.size());
  for (const char* names : hands) {
    std::iota(order.begin(), order.end(), std::size_t{0});
    do {
      Twins twins;
      const auto codes = Cards(names);
      Slots cards{};
      std::copy(codes.begin(), codes.end(), cards.begin());
      twins.Load(cards);
      twins.fast().BestFive();
      twins.reference().BestFiveReference();
      seen[0].clear();
      seen[1].clear();
      for (std::size_t step : order) {
        steps[step](twins, twins.fast(), false);
        steps[step](twins, twins.reference(), true);
      }
      std::string what = std::string(names) + ", steps";
      for (std::size_t step : order) what += " " + std::to_string(step);
      EXPECT_EQ(seen[0], seen[1]) << what;
      twins.ExpectSameState(what);
      twins.ProbeKickers(C("5h"), C("5s"), what);
      if (::testing::Test::HasFailure()) return;
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// The fast search leaves the slots to take its order when next read: a slot written after it
// must keep what was written, and the others must show the search's result.
TEST(FastBestFiveTest, SlotsWrittenAfterASearchKeepWhatWasWritten) {
  using Change = std::function<void(Hand&)>;
  const auto tryTo = [](const std::function<void()>& change) {
    try {
      change();
    } catch (const std::out_of_range&) {
      // The same on both sides; the state is compared afterwards.
    }
  };
  const std::vector<std::pair<const char*, Change>> changes = {
      {"nothing", [](Hand&) {}},
      {"one card anew",
       [](Hand& hand) {
         hand.NewHand();
         hand.AddCard(C("3h"));
       }},
      {"two cards anew",
       [](Hand& hand) {
         hand.NewHand();
         hand.AddCard(C("3h"));
         hand.AddCard(C("Js"));
       }},
      {"a sixth card", [](Hand& hand) { hand.AddCard(C("3h")); }},
      {"a board", [](Hand& hand) { hand.WindowHand(Cards("2d 3d 4d 5d 6d")); }},
      {"a short board", [&](Hand& hand) { tryTo([&] { hand.WindowHand(Cards("2d 3d")); }); }},
      {"a build that fails at its third slot",
       [&](Hand& hand) { tryTo([&] { hand.BuildHand(6, 5, 9, 3, 2); }); }},
      {"a ranking", [](Hand& hand) { hand.ScoreHand(); }},
      {"a copy, then a card",
       [](Hand& hand) {
         hand = Hand(hand);
         hand.NewHand();
         hand.AddCard(C("3h"));
       }},
  };
  for (const char* names : {"Qc Qd As Ah Kc Kd 7s", "7c 7d 8h 8s 9c 9d Ah", "2s 3s 4s 5s As 6s 7d",
                            "Tc Td Th 2s 2d 5c 5h"}) {
    for (const auto& [name, change] : changes) {
      Twins twins;
      const auto codes = Cards(names);
      Slots cards{};
      std::copy(codes.begin(), codes.end(), cards.begin());
      twins.Load(cards);
      twins.Search(names);
      change(twins.fast());
      change(twins.reference());
      const std::string what = std::string(names) + ", then " + name;
      twins.ExpectSameState(what);
      for (Hand* hand : {&twins.fast(), &twins.reference()}) tryTo([&] { hand->ScoreHand(); });
      twins.ExpectSameState(what + ", ranked");
      twins.Search(what + ", searched again");
    }
  }
}

// A run of searches on one pair of hands, with nothing reloaded in between some of them, so that
// what one search leaves behind meets the next.
TEST(FastBestFiveTest, AgreesAcrossARunOfSearches) {
  std::mt19937 engine(5);
  Twins twins;
  for (int i = 0; i < 5000; ++i) {
    const Slots cards = Draw(engine, [&](CardCode c) { return c % 13 < 6 + i % 7; });
    const std::string what = Describe(cards);
    twins.Load(cards);
    twins.Search(what);
    if (i % 3 == 0) twins.ProbeKickers(cards[2], static_cast<CardCode>((cards[2] + 26) % 52), what);
    if (i % 5 == 0) twins.Search(what + ", again");
    if (::testing::Test::HasFailure()) return;
  }
}

// Const reads of one hand from several threads at once, as of a standard container: each thread
// sees the words and slots of the search, or copies the hand, whichever of them works the words
// out first. (The
// ThreadSanitizer build in scripts/test also fails on any data race here.)
TEST(FastBestFiveTest, ConstReadsFromSeveralThreadsAtOnceAgree) {
  constexpr int kHands = 5000;
  constexpr int kThreads = 4;
  std::mt19937 engine(13);
  std::vector<Hand> hands(kHands);
  std::vector<std::string> words(kHands);
  std::vector<Slots> slots(kHands);
  for (int i = 0; i < kHands; ++i) {
    const Slots cards = Draw(engine, [](CardCode) { return true; });
    Hand reference;
    for (Hand* hand : {&hands[i], &reference}) {
      hand->AddCard(cards[0]);
      hand->AddCard(cards[1]);
      hand->WindowHand(std::span(cards).subspan(2, 5));
    }
    hands[i].BestFive();
    reference.BestFiveReference();
    words[i] = reference.ShowTextRank();
    slots[i] = reference.ShowHand();
  }
  std::vector<int> wrong(kThreads);
  std::atomic<int> ready = 0;
  std::vector<std::thread> readers;
  for (int t = 0; t < kThreads; ++t) {
    readers.emplace_back([&, t] {
      const Hand* const shared = hands.data();
      ++ready;
      while (ready < kThreads) {
      }
      for (int i = 0; i < kHands; ++i) {
        if (shared[i].ShowTextRank() != words[i] || shared[i].ShowHand() != slots[i]) ++wrong[t];
        // A copy, as a const read too, takes the words whether or not they are settled yet.
        if (t == 0 && Hand(shared[(i + 1) % kHands]).ShowTextRank() != words[(i + 1) % kHands]) {
          ++wrong[t];
        }
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
  for (int i = 0; i < kHands; ++i) ASSERT_EQ(hands[i].ShowTextRank(), words[i]) << i;
}

}  // namespace
}  // namespace vorpeth
