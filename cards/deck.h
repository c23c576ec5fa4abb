#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Installed under include/vorpeth/, these headers include each other relative to themselves.
#include "../platform/random_source.h"
#include "../shoe/card_code.h"

namespace vorpeth {

// One deck of 52 cards in fixed slots. Slots 1 to TopIndex are the cards still to be dealt, the
// one in slot TopIndex first; the card in slot 0 is never dealt, so a full deck deals 51 cards.
// Dealing only lowers TopIndex: dealt cards keep their slots, and a shuffle rearranges all 52
// slots without moving TopIndex.
class Deck {
 public:
  // A full deck in code order (slot k holds code k), TopIndex 51, not shuffled. No random source
  // throws std::invalid_argument.
  explicit Deck(std::shared_ptr<RandomSource> random = MakeClockRandom());

  // Refills the slots in code order and sets TopIndex to 51; no shuffle.
  void NewDeck();
  // The code in slot TempCard, dealt or not; -1 gives 0. Any other position outside 0 to 51
  // throws std::out_of_range.
  CardCode ShowCard(std::int16_t TempCard) const;
  // The names of all 52 slots from slot 0 up, each followed by ", ".
  std::string ShowDeck() const;
  // The picture file names of all 52 slots from slot 0 up, each followed by ", ".
  std::string GShowDeck() const;
  // Reseeds, cuts at 26 and draws every slot anew; TopIndex stays where it is. A random value
  // outside [0, 1) throws std::out_of_range and leaves the deck as it was.
  void ShuffleDeck();
  // The card in slot TopIndex, then TopIndex falls by one; 52 once TopIndex has reached 0.
  CardCode DealTopCard();
  // TopIndex: how many cards DealTopCard will still deal.
  std::int16_t CardsLeft() const;
  // Moves the lowest slot among 0 to TopIndex that holds `Card` to TopIndex; nothing if none does.
  void ForceCard(CardCode Card);

 private:
  static constexpr std::int16_t kFullTop = kCardsPerDeck - 1;

  std::shared_ptr<RandomSource> random_;
  std::array<CardCode, kCardsPerDeck> Cards{};
  std::int16_t TopIndex = kFullTop;
};

}  // namespace vorpeth
