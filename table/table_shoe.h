#pragma once

// The table's shoe: `decks` full decks of card codes in one array, a cut card at the chosen
// penetration, and the running count of the cards shown so far under a counting system's tags.
// Dealing is an index moving along the array; shuffling permutes the array in place, so every
// card of every deck is always in it exactly once.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "shoe/card_code.h"
#include "table/fast_random.h"

namespace vorpeth::table {

inline constexpr int kMinDecks = 1;
inline constexpr int kMaxDecks = 8;
inline constexpr double kMinPenetration = 0.5;
inline constexpr double kMaxPenetration = 0.9;

// A tag per card code 0 to 51: what each card adds to the running count.
using CountTags = std::array<std::int8_t, kCardsPerDeck>;

// Hi-Lo's tags: +1 for Two to Six, 0 for Seven to Nine, -1 for tens and Aces.
CountTags HiLoTags();

class TableShoe {
 public:
  // decks 1 to 8, penetration 0.5 to 0.9 (the share of the shoe dealt before the cut card);
  // anything else throws std::out_of_range naming the value.
  TableShoe(int decks, double penetration, std::uint64_t seed = 0, std::uint64_t stream = 0);

  int Decks() const { return decks_; }
  int Size() const { return size_; }
  int CardsLeft() const { return Size() - position_; }
  int CardsDealt() const { return position_; }
  int CutCardAt() const { return cut_; }
  double Penetration() const { return penetration_; }
  // Moves the cut card for the next shoe (the current one keeps its place until the shuffle).
  void SetPenetration(double penetration);

  // True once the card at the cut card's place has been dealt: the shoe is shuffled after the
  // round in which this happens.
  bool CutCardOut() const { return position_ >= cut_; }
  // The number of shuffles so far (the first, at construction, counts).
  std::int64_t Shuffles() const { return shuffles_; }
  // The number of times the shoe ran dry in a round and dealt on from the shuffled discards.
  std::int64_t Refills() const { return refills_; }

  // Counting. The running count starts at `initial` (0 for a balanced count) at every shuffle.
  void SetCount(const CountTags& tags, int initial);
  int RunningCount() const { return running_; }
  const CountTags& Tags() const { return tags_; }
  // Adds a card that has been shown to the running count.
  void Show(CardCode card) { running_ += tags_[static_cast<std::size_t>(card)]; }

  // Marks where the current round's cards begin; a shoe that runs dry in a round keeps those
  // cards on the table when it reshuffles the discards.
  void BeginRound() { roundStart_ = position_; }

  // The next card. When the shoe runs dry in a round, the discards (the cards of earlier rounds)
  // are shuffled and dealing goes on from them; when every card is on the table, the shoe deals
  // kNoCard.
  CardCode Deal() {
    if (position_ == drawn_) [[unlikely]] {
      DrawOn();
      if (position_ == drawn_) return kNoCard;
    }
    return cards_[static_cast<std::size_t>(position_++)];
  }

  // Gathers every card, shuffles the shoe and places the cut card again; the running count
  // starts afresh. The shuffle draws each card's place as far as the cut card at once, and the
  // cards behind it only when they are dealt: most of them never are, and a shoe shuffled to
  // its end deals exactly the same cards.
  void Shuffle();
  // Puts the shoe back in its factory order, reseeds the generator and shuffles: after this the
  // shoe's cards depend on the seed and stream alone, not on anything dealt before.
  void Restart(std::uint64_t seed, std::uint64_t stream = 0);

  // For hand-worked deals: the next cards dealt are `cards`, in order. Each is swapped in from
  // further down the shoe, so the shoe still holds every card exactly as many times as before;
  // a card not left in the undealt part throws std::out_of_range.
  void StackNext(std::span<const CardCode> cards);

  // Every card code in shoe order, dealt ones first. The cards not yet drawn into their places
  // (see Shuffle) are at the end in no particular order.
  std::span<const std::uint8_t> Order() const { return cards_; }

 private:
  void PlaceCutCard();
  void FactoryOrder();
  // Draws the places of the cards up to `end` (exclusive), from those not yet drawn.
  void ShuffleUpTo(int end);
  // Draws the next few places, or when every card is dealt reshuffles the discards.
  void DrawOn();
  void RefillFromDiscards();

  int decks_;
  int size_;  // the cards in the shoe, kept apart from the vector's so that a deal is one compare
  double penetration_;
  int cut_ = 0;
  int position_ = 0;
  int drawn_ = 0;  // the cards before this place are in their shuffled order
  int roundStart_ = 0;
  int running_ = 0;
  int initial_ = 0;
  std::int64_t shuffles_ = 0;
  std::int64_t refills_ = 0;
  CountTags tags_{};
  std::vector<std::uint8_t> cards_;  // sized once, never resized
  Xoshiro256 random_;
};

}  // namespace vorpeth::table
