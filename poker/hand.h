#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Installed under include/vorpeth/, these headers include each other relative to themselves.
#include "../platform/alert.h"
#include "../shoe/card_code.h"
#include "internal/deferred_search.h"
#include "internal/seven_search.h"

namespace vorpeth {

// A poker hand of up to seven cards: the player's two, added one at a time, and the five of the
// board, set together. It ranks five cards into one score and a description, and picks the best
// five of seven. Cards are card codes; -1 means no card. No input is validated: a code whose
// remainder by 13 is negative has no rank, and using it throws std::out_of_range.
//
// A score orders hands: a category base (0 high card, 1000 one pair, ... 8000 straight flush)
// plus rank terms whose weights fall by a factor of 100, so a higher score is a better hand and
// equal scores are equal hands.
//
// Its const members may be called from several threads at once, as the standard library's may;
// any other call needs the hand to itself.
class Hand {
 public:
  // `warnings` shows "Not 7 Cards"; the Alert must outlive the hand and its copies. nullptr
  // writes the warning to stderr and goes on, even at a terminal: a simulation must not stop.
  explicit Hand(Alert* warnings = nullptr);

  // Puts the card into slot CardCount and counts it; an eighth card throws std::out_of_range
  // and changes nothing.
  void AddCard(CardCode iCard) {
    if (CardCount >= 7) ThrowFull();
    deferred_.Wrote(static_cast<unsigned>(CardCount));
    HandCards[static_cast<std::size_t>(CardCount++)] = iCard;
  }
  // All seven slots, held or not.
  std::array<CardCode, 7> ShowHand() const;
  // Counts no card any more; the slots and the last result stay.
  void NewHand() { CardCount = 0; }
  // The rank word of a code; a negative remainder by 13 throws std::out_of_range.
  std::string ShowRank(CardCode iCard) const;
  // Sorts the held cards by rank and ranks them: sets and returns the score, sets the words.
  // Meant for five held cards; with more, groups count every card while straight, flush and high
  // card read slots 0 to 4. A held -1 throws std::out_of_range and leaves score and words as they
  // were.
  // Five distinct codes 0 to 51 take a fast path with the same results in every respect, which
  // works out the order and the words when they are next read.
  VORPETH_ALWAYS_INLINE double ScoreHand() {
    // One test: no slot pending, the tables seen, the saved cards not in the last search.
    const unsigned waiting =
        deferred_.slotsPending | (deferred_.marks & internal::DeferredSearch::kSavedInSearch);
    if (CardCount == 5 && waiting == 0 &&
        internal::ScoreFive(HandCards, Score, Kickers, deferred_)) {
      return Score;
    }
    return SlowScoreHand();
  }
  // The same ranking done the straightforward way.
  double ScoreHandReference();
  // The suit word by thresholds: Clubs below 13, Diamonds below 26, Hearts below 39, else Spades.
  std::string ShowSuit(CardCode iCard) const;
  // The words of the last evaluation, empty before the first.
  std::string ShowTextRank() const;
  // The score of the last evaluation, 0 before the first.
  double ShowScore() const { return Score; }
  // Scores every five of the seven slots and keeps the best (on equal scores the latest of the
  // 21 subsets in lexicographic order of slots): slots 0 to 4 then hold it in rank order, slots
  // 5 and 6 stay as they were, and the hand holds five cards. Warns "Not 7 Cards" first when
  // fewer than seven are held, then searches the slots as they stand.
  // Seven distinct codes 0 to 51 take a fast path with the same results in every respect;
  // anything else goes through BestFiveReference.
  // The fast path puts the five in order only for its result: a caller that reads only the
  // score does not pay for it, and the slots take the order when next read.
  VORPETH_ALWAYS_INLINE std::array<CardCode, 7> BestFive() {
    return internal::AsArray(internal::SearchedSlots(FastBestFive()));
  }
  // The same search done the straightforward way: every subset built and scored by
  // ScoreHandReference.
  std::array<CardCode, 7> BestFiveReference();
  // Loads slots 0 to 4 from the seven cards saved by the last BestFive, slot k from saved slot
  // c(k+1). A slot index outside 0 to 6 throws std::out_of_range; the slots loaded before it stay.
  bool BuildHand(std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4,
                 std::int16_t c5);
  // Puts the five board cards into slots 2 to 6 and makes the hand hold seven cards. Fewer than
  // five elements throw std::out_of_range at the first missing one; the count then stays.
  void WindowHand(std::span<const CardCode> aWindowHand) {
    if (aWindowHand.size() < 5) ThrowShortBoard(aWindowHand);
    for (std::size_t i = 0; i < 5; ++i) HandCards[i + 2] = aWindowHand[i];
    // Only slots 0 and 1 may still wait for a search.
    deferred_.slotsPending &= 0x03 | internal::DeferredSearch::kTablesUnseen;
    CardCount = 7;
  }

  // The number of cards held: the next AddCard writes that slot.
  std::int16_t ShowCardCount() const { return CardCount; }

 private:
  using Words = internal::Words;

  [[noreturn]] void ThrowFull() const;
  // Writes the elements there are, then throws.
  [[noreturn]] void ThrowShortBoard(std::span<const CardCode> board);
  void SortHand();
  double RankHand();
  void AppendGroup(int rank);
  void AppendKicker(int rank);
  // BestFive but for putting its five in order: for seven distinct codes 0 to 51 a fast path,
  // which leaves the slots to take the order when next read, compiled into the caller.
  VORPETH_ALWAYS_INLINE internal::Search FastBestFive() {
    const std::uint64_t terms = internal::CardTermsOf(HandCards);
    if (deferred_.slotsPending == 0 && CardCount == 7) {
      internal::Search search;
      if (internal::SearchSeven(HandCards, terms, Score, deferred_, search)) {
        CardCount = 5;
        return search;
      }
    }
    return SlowBestFive();
  }
  // FastBestFive's other hands (hand_fast.cpp): the fast path once the slots are settled and the
  // tables built, and any other hand through BestFiveReference.
  internal::Search SlowBestFive();
  // ScoreHand's other hands (hand_fast.cpp): the fast path once the slots are settled, the tables
  // built and the saved cards out of the search, and any other hand through ScoreHandReference.
  double SlowScoreHand();
  // Builds the tables if no hand has yet, and marks this hand as having seen them.
  void SeeTables();
  // Writes the pending slots of the last fast search.
  void SettleSlots();
  // The fast BestFive leaves the words and the kicker entries of its search to be worked out
  // when something reads them; these bring them up to date.
  void SettleWords();
  // The words of the best five of the saved cards.
  Words PendingWords() const;
  void SettleKickers();
  // The saved cards, wherever they stand.
  std::array<CardCode, 7> Saved() const;

  std::array<CardCode, 7> HandCards{-1, -1, -1, -1, -1, -1, -1};
  std::int16_t CardCount = 0;
  // The seven cards of the last BestFive, from which BuildHand loads, unless deferred_ holds them.
  std::array<CardCode, 7> SavedCards{};
  double Score = 0;
  // Rank indexes 0 to 12. A ranking reads entries of RankGroups only after writing them, but reads
  // Kickers 0 to 2 whether or not it wrote them, so those carry over from one ranking to the next.
  std::array<std::int8_t, 8> RankGroups{};
  std::array<std::int8_t, 8> Kickers{};
  int GroupCount = 0;
  int KickerCount = 0;

  // What the fast BestFive leaves to be worked out when first read: the words, kicker entries
  // and saved cards that the straightforward search would have written. It holds the words too.
  internal::DeferredSearch deferred_;

  Alert* warnings_;
};

}  // namespace vorpeth
