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

namespace vorpeth {

// A poker hand of up to seven cards: the player's two, added one at a time, and the five of the
// board, set together. It ranks five cards into one score and a description, and picks the best
// five of seven. Cards are card codes; -1 means no card. No input is validated: a code whose
// remainder by 13 is negative has no rank, and using it throws std::out_of_range.
//
// A score orders hands: a category base (0 high card, 1000 one pair, ... 8000 straight flush)
// plus rank terms whose weights fall by a factor of 100, so a higher score is a better hand and
// equal scores are equal hands.
class Hand {
 public:
  // `warnings` shows "Not 7 Cards"; the Alert must outlive the hand and its copies. nullptr
  // writes the warning to stderr and goes on, even at a terminal: a simulation must not stop.
  explicit Hand(Alert* warnings = nullptr);

  // Puts the card into slot CardCount and counts it; an eighth card throws std::out_of_range
  // and changes nothing.
  void AddCard(CardCode iCard);
  // All seven slots, held or not.
  std::array<CardCode, 7> ShowHand() const;
  // Counts no card any more; the slots and the last result stay.
  void NewHand();
  // The rank word of a code; a negative remainder by 13 throws std::out_of_range.
  std::string ShowRank(CardCode iCard) const;
  // Sorts the held cards by rank and ranks them: sets and returns the score, sets the words.
  // Meant for five held cards; with more, groups count every card while straight, flush and high
  // card read slots 0 to 4. A held -1 throws std::out_of_range and leaves score and words as they
  // were.
  double ScoreHand();
  // The suit word by thresholds: Clubs below 13, Diamonds below 26, Hearts below 39, else Spades.
  std::string ShowSuit(CardCode iCard) const;
  // The words of the last evaluation, empty before the first.
  std::string ShowTextRank() const;
  // The score of the last evaluation, 0 before the first.
  double ShowScore() const;
  // Scores every five of the seven slots and keeps the best (on equal scores the latest of the
  // 21 subsets in lexicographic order of slots): slots 0 to 4 then hold it in rank order, slots
  // 5 and 6 stay as they were, and the hand holds five cards. Warns "Not 7 Cards" first when
  // fewer than seven are held, then searches the slots as they stand.
  // Seven distinct codes 0 to 51 take a fast path with the same results in every respect;
  // anything else goes through BestFiveReference.
  std::array<CardCode, 7> BestFive() {
    const PackedSlots best = FastBestFive();
    if (best[1] >> 48 != 0) return BestFiveReference();
    return Unpack(best);
  }
  // The same search done the straightforward way: every subset built and scored by ScoreHand.
  std::array<CardCode, 7> BestFiveReference();
  // Loads slots 0 to 4 from the seven cards saved by the last BestFive, slot k from saved slot
  // c(k+1). A slot index outside 0 to 6 throws std::out_of_range; the slots loaded before it stay.
  bool BuildHand(std::int16_t c1, std::int16_t c2, std::int16_t c3, std::int16_t c4,
                 std::int16_t c5);
  // Puts the five board cards into slots 2 to 6 and makes the hand hold seven cards. Fewer than
  // five elements throw std::out_of_range at the first missing one; the count then stays.
  void WindowHand(std::span<const CardCode> aWindowHand);

  // The number of cards held: the next AddCard writes that slot.
  std::int16_t ShowCardCount() const;

 private:
  struct FiveCardTables;

  // The description, held in place rather than on the heap: its longest form, "Full House " with
  // two five-letter words, has 29 characters.
  class Words {
   public:
    static constexpr std::size_t kCapacity = 32;
    void Clear() {
      shared_ = nullptr;
      size_ = 0;
    }
    // Throws std::length_error past kCapacity characters.
    void Append(std::string_view part);
    std::string_view View() const { return {shared_ != nullptr ? shared_ : chars_.data(), size_}; }
    // Shows `size` characters of a text that outlives every hand, without copying them; the
    // next Append copies them in first.
    void Share(const char* text, std::uint8_t size) {
      shared_ = text;
      size_ = size;
    }

   private:
    const char* shared_ = nullptr;
    std::uint8_t size_ = 0;
    std::array<char, kCapacity> chars_{};
  };

  void SortHand();
  double RankHand();
  void AppendGroup(int rank);
  void AppendKicker(int rank);

  // The fast BestFive (hand_fast.cpp). Its result comes back as two words of four 16-bit slots
  // each, held in registers: a small array would pass through memory in pieces, and reading it
  // back whole waits until the pieces are written.
  using PackedSlots = std::array<std::uint64_t, 2>;
  static constexpr PackedSlots kNotTaken = {0, std::uint64_t{0xFFFF} << 48};
  static std::array<CardCode, 7> Unpack(const PackedSlots& slots) {
    const auto slot = [&](int k) {
      return static_cast<CardCode>(static_cast<std::uint16_t>(slots[k / 4] >> (16 * (k % 4))));
    };
    return {slot(0), slot(1), slot(2), slot(3), slot(4), slot(5), slot(6)};
  }
  static const FiveCardTables& Tables();
  static FiveCardTables BuildTables();
  // For seven distinct codes 0 to 51, BestFive; kNotTaken, changing nothing, for any other hand.
  PackedSlots FastBestFive();
  // Writes the kicker entries that FastBestFive left pending.
  void SettleKickers();

  // What BestFive reads and writes comes first, in as few cache lines as it can.
  std::array<CardCode, 7> HandCards{-1, -1, -1, -1, -1, -1, -1};
  std::int16_t CardCount = 0;
  std::array<CardCode, 7> SavedCards{};
  // Kicker entries trailFrom_ up to trailReach_ still to be worked out from SavedCards.
  bool trailPending_ = false;
  std::uint8_t trailFrom_ = 0;
  std::uint8_t trailReach_ = 0;
  int GroupCount = 0;
  int KickerCount = 0;
  double Score = 0;
  // Rank indexes 0 to 12; BuildTables marks unwritten entries with -1.
  using RankList = std::array<std::int8_t, 8>;
  RankList RankGroups{};
  RankList Kickers{};
  Words TextRank;

  Alert* warnings_;
};

}  // namespace vorpeth
