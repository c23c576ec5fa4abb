#include "shoe/bj_deck.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "shoe/shuffle.h"

namespace vorpeth {
namespace {

// Rank index of a code the two value rules accept (0 to 53).
int RankOf(CardCode code, const char* operation) {
  if (code < 0 || code > kBlankPicture) {
    throw std::out_of_range(std::string(operation) + ": card code " + std::to_string(code) +
                            " is outside 0 to 53");
  }
  return code % kRanks;
}

}  // namespace

BJDeck::BJDeck(std::shared_ptr<RandomSource> random) : random_(std::move(random)) {
  if (!random_) {
    throw std::invalid_argument("BJDeck: no random source");
  }
  const std::int16_t n = SlotsInUse("BJDeck");
  FillInOrder(n);
  TopIndex = CheckedSub(n, 1);
}

std::int16_t BJDeck::TotalDecks() const { return TotalDecks_; }

void BJDeck::SetTotalDecks(std::int16_t decks) { TotalDecks_ = decks; }

std::int16_t BJDeck::SlotsInUse(const char* operation) const {
  if (TotalDecks_ < 0 || TotalDecks_ > kMaxDecks) {
    throw std::out_of_range(std::string(operation) + ": " + std::to_string(TotalDecks_) +
                            " decks do not fit the shoe (0 to 19)");
  }
  return CheckedMul(TotalDecks_, kCardsPerDeck);
}

void BJDeck::FillInOrder(std::int16_t slots) {
  for (std::int16_t i = 0; i < slots; ++i) {
    Cards[static_cast<std::size_t>(i)] = static_cast<CardCode>(i % kCardsPerDeck);
  }
}

void BJDeck::NewDeck() {
  FillInOrder(SlotsInUse("NewDeck"));
  ShuffleDeck();
}

void BJDeck::SetDeck(std::int16_t iInputDeck) {
  if (iInputDeck < 0 || iInputDeck > kMaxDecks) {
    throw std::out_of_range("SetDeck: " + std::to_string(iInputDeck) +
                            " decks do not fit the shoe (0 to 19)");
  }
  TotalDecks_ = iInputDeck;
  const std::int16_t n = SlotsInUse("SetDeck");
  FillInOrder(n);
  TopIndex = CheckedSub(n, 1);
}

void BJDeck::ShuffleDeck() {
  const std::int16_t count = SlotsInUse("ShuffleDeck");
  const std::int16_t top = CheckedSub(count, 1);
  random_->Reseed();
  // Drawn apart and copied back whole, so that a bad random value changes nothing.
  const auto used = static_cast<std::size_t>(count);
  std::array<CardCode, kSlots> pool;
  std::array<CardCode, kSlots> drawn;
  std::copy_n(Cards.begin(), used, pool.begin());
  DrawShuffle(std::span(drawn).first(used), std::span(pool).first(used), *random_);
  std::copy_n(drawn.begin(), used, Cards.begin());
  TopIndex = top;
}

CardCode BJDeck::DealTopCard() {
  SlotsInUse("DealTopCard");
  if (TopIndex < 0) {
    return kNoCard;
  }
  const CardCode card = Cards[static_cast<std::size_t>(TopIndex)];
  --TopIndex;
  return card;
}

std::int16_t BJDeck::CardsLeft() const { return CheckedAdd(TopIndex, 1); }

std::int16_t BJDeck::CountCard(CardCode Card) {
  const int value = RankOf(Card, "CountCard") + 2;
  if (Card != kNoCard && value < 7) {
    return 1;
  }
  if (value > 9) {
    return -1;
  }
  return 0;
}

void BJDeck::ForceCard(CardCode Card) { ForceToLast(CardsInShoe(), Card); }

void BJDeck::StackTop(std::span<const CardCode> top) {
  std::array<CardCode, kSlots> stacked = Cards;
  std::size_t below = CardsInShoe().size();
  for (const CardCode card : top) {
    if (below == 0 || !ForceToLast(std::span(stacked).first(below), card)) {
      throw std::invalid_argument("StackTop: the shoe holds no card " + std::to_string(card) +
                                  " below the ones already stacked");
    }
    --below;
  }
  Cards = stacked;
}

std::int16_t BJDeck::BJCardValue(CardCode iCard) {
  const int m = RankOf(iCard, "BJCardValue");
  if (m >= 9 && m <= 11) {
    return 10;
  }
  if (m == 12) {
    return 11;
  }
  return static_cast<std::int16_t>(m + 2);
}

CardCode BJDeck::CardAt(std::int16_t slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots) {
    throw std::out_of_range("CardAt: slot " + std::to_string(slot) + " is outside 0 to 1000");
  }
  return Cards[static_cast<std::size_t>(slot)];
}

std::span<CardCode> BJDeck::CardsInShoe() {
  return std::span(Cards).first(static_cast<std::size_t>(CheckedAdd(TopIndex, 1)));
}

}  // namespace vorpeth
