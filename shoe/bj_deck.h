#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

// Installed under include/vorpeth/, these headers include each other relative to themselves.
#include "../platform/random_source.h"
#include "card_code.h"

namespace vorpeth {

// The multi-deck shoe the trainer deals from: TotalDecks decks of 52 cards in one fixed array.
// Slots 0 to TopIndex are the cards still in the shoe, dealt from the highest slot down; dealing
// only lowers TopIndex, so dealt cards stay in their slots until the next shuffle gathers them.
class BJDeck {
 public:
  // The array's fixed capacity: 19 decks (988 cards) fit, 20 do not.
  static constexpr std::size_t kSlots = 1001;
  static constexpr std::int16_t kMaxDecks = 19;
  static constexpr std::int16_t kDefaultDecks = 8;

  // A full shoe of 8 decks, each deck in code order, unshuffled. No random source throws
  // std::invalid_argument.
  explicit BJDeck(std::shared_ptr<RandomSource> random = MakeClockRandom());

  std::int16_t TotalDecks() const;
  // Sets the property alone: the shoe is neither refilled nor reset. A value outside 0 to 19
  // makes the next fill, shuffle or deal throw std::out_of_range.
  void SetTotalDecks(std::int16_t decks);

  // Refills the shoe in order for TotalDecks and shuffles it.
  void NewDeck();
  // Sets TotalDecks, refills in order and makes the shoe full; no shuffle. A count outside 0 to
  // 19 throws std::out_of_range and leaves the shoe as it was.
  void SetDeck(std::int16_t iInputDeck);
  // Gathers every card back and puts the shoe in a new random order, reseeding first. A random
  // value outside [0, 1) throws std::out_of_range and leaves the shoe and CardsLeft as they were.
  void ShuffleDeck();
  // The next card, or kNoCard (52) from an empty shoe, every time.
  CardCode DealTopCard();
  // Cards still in the shoe, 0 when it is empty.
  std::int16_t CardsLeft() const;
  // Hi-Lo tag: +1 for Two to Six, 0 for Seven to Nine and for 52, -1 for Ten to Ace. A code
  // outside 0 to 53 throws std::out_of_range.
  static std::int16_t CountCard(CardCode Card);
  // Moves the lowest slot among 0 to TopIndex that holds `Card` to the top; nothing if none does.
  void ForceCard(CardCode Card);
  // Puts `top` on top of the shoe, top[0] to be dealt first, each card forced up from the lowest
  // slot below the ones already placed. Throws std::invalid_argument, changing nothing, when the
  // cards still in the shoe do not hold them all.
  void StackTop(std::span<const CardCode> top);
  // Blackjack value 2 to 11; an Ace is always 11. 52 gives 2 and 53 gives 3. A code outside
  // 0 to 53 throws std::out_of_range.
  static std::int16_t BJCardValue(CardCode iCard);

  // The code in a slot, dealt or not; an index outside 0 to 1000 throws std::out_of_range.
  CardCode CardAt(std::int16_t slot) const;

 private:
  // Slots in use for the current TotalDecks; throws when TotalDecks is outside 0 to 19.
  std::int16_t SlotsInUse(const char* operation) const;
  void FillInOrder(std::int16_t slots);
  std::span<CardCode> CardsInShoe();

  std::shared_ptr<RandomSource> random_;
  std::int16_t TotalDecks_ = kDefaultDecks;
  std::array<CardCode, kSlots> Cards{};
  std::int16_t TopIndex = -1;
};

}  // namespace vorpeth
