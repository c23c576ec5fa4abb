/*
 * Keeps 52 card codes in fixed slots, with one index parting the cards still to be dealt from
 * those already dealt. Dealing moves only the index, shuffling replaces only the slots, and a new
 * deck resets both. A shuffle starts from the current order, so its result depends on what was
 * shuffled or forced before.
 */
#include "cards/deck.h"

#include <span>
#include <stdexcept>
#include <utility>

#include "cards/card.h"
#include "shoe/shuffle.h"

namespace vorpeth {

Deck::Deck(std::shared_ptr<RandomSource> random) : random_(std::move(random)) {
  if (!random_) {
    throw std::invalid_argument("Deck: no random source");
  }
  NewDeck();
}

void Deck::NewDeck() {
  for (std::size_t k = 0; k < Cards.size(); ++k) {
    Cards[k] = static_cast<CardCode>(k);
  }
  TopIndex = kFullTop;
}

CardCode Deck::ShowCard(std::int16_t TempCard) const {
  if (TempCard == -1) {
    return 0;
  }
  if (TempCard < 0 || TempCard > kFullTop) {
    throw std::out_of_range("Deck::ShowCard: position " + std::to_string(TempCard) +
                            " is outside -1 to 51");
  }
  return Cards[static_cast<std::size_t>(TempCard)];
}

std::string Deck::ShowDeck() const {
  const Card names;
  std::string text;
  for (CardCode code : Cards) {
    text += names.ShowCard(code);
    text += ", ";
  }
  return text;
}

std::string Deck::GShowDeck() const {
  const Card names;
  std::string text;
  for (CardCode code : Cards) {
    text += names.GraphCard(code);
    text += ", ";
  }
  return text;
}

void Deck::ShuffleDeck() {
  random_->Reseed();
  // The cut: the lower half of the deck goes under the upper half, and the draw takes from it.
  constexpr std::size_t kHalf = kCardsPerDeck / 2;
  std::array<CardCode, kCardsPerDeck> cut{};
  for (std::size_t k = 0; k < kHalf; ++k) {
    cut[k] = Cards[k + kHalf];
    cut[k + kHalf] = Cards[k];
  }
  // Drawn apart and copied back whole, so that a bad random value changes nothing.
  std::array<CardCode, kCardsPerDeck> drawn;
  DrawShuffle(std::span(drawn), std::span(cut), *random_);
  Cards = drawn;
}

CardCode Deck::DealTopCard() {
  // Stopping at 0 keeps slot 0 undealt and the index from going negative; every later call gives
  // the no-card code until NewDeck.
  if (TopIndex <= 0) {
    return kNoCard;
  }
  const CardCode card = Cards[static_cast<std::size_t>(TopIndex)];
  TopIndex = CheckedSub(TopIndex, 1);
  return card;
}

std::int16_t Deck::CardsLeft() const { return TopIndex; }

void Deck::ForceCard(CardCode Card) {
  // The extra 1 makes slot TopIndex the span's last element: at 51 the search covers all slots, at
  // 0 only slot 0.
  ForceToLast(std::span(Cards).first(static_cast<std::size_t>(TopIndex) + 1), Card);
}

}  // namespace vorpeth
