/*
 * Turns card codes and typed text into value indexes 0 to 9, and counts, totals and checks cards
 * by those indexes. Text goes to ParseHand, which passes each comma-separated piece to ParseValue;
 * the indexes that come back are what TotalOf adds up. CheckComposition measures a shoe against
 * FullShoe for the same number of decks. Nothing is kept between calls, and bad input is refused
 * by throwing, except that TotalOf takes its indexes as they come.
 */
#include "strategy/composition.h"

#include <cctype>
#include <stdexcept>

namespace vorpeth {

Composition Composition::FullShoe(int decks) {
  if (decks < 1 || decks > 8) {
    throw std::invalid_argument("a shoe holds 1 to 8 decks, not " + std::to_string(decks));
  }
  Composition shoe;
  for (int v = 0; v < kValues; ++v) {
    // Four ranks share the ten index: 6 decks give 96 tens and 24 of each other value. With at
    // most 8 decks the largest count is 128, so the narrowing cast loses nothing.
    shoe.cards[v] = static_cast<std::int16_t>(v == kTenIndex ? 16 * decks : 4 * decks);
  }
  return shoe;
}

int Composition::Total() const {
  int total = 0;
  for (auto n : cards) total += n;
  return total;
}

int ValueIndexOf(CardCode card) {
  if (card < 0 || card >= kCardsPerDeck) {
    throw std::out_of_range("ValueIndexOf: card code " + std::to_string(card) +
                            " is not a card (0 to 51)");
  }
  const int rank = card % kRanks;  // 0 = Two ... 8 = Ten, 9-11 = J Q K, 12 = Ace
  // The Ace must be tested first, since 12 would also pass the test for tens below.
  if (rank == 12) return kAceIndex;
  if (rank >= 8) return kTenIndex;
  return rank + 1;
}

std::string_view ValueName(int index) {
  // The views point at string literals, so a returned name stays valid for the whole program.
  static constexpr std::array<std::string_view, kValues> kNames = {"A", "2", "3", "4", "5",
                                                                   "6", "7", "8", "9", "T"};
  if (index < 0 || index >= kValues) {
    throw std::out_of_range("ValueName: value index " + std::to_string(index) +
                            " is not 0 to 9");
  }
  return kNames[static_cast<std::size_t>(index)];
}

int ParseValue(std::string_view text) {
  if (text == "10") return kTenIndex;
  if (text.size() == 1) {
    // toupper is undefined for a negative char, hence the cast to unsigned char first.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (c == 'A') return kAceIndex;
    // '2' gives 1 and '9' gives 8; a lone "1" matches no case and throws.
    if (c >= '2' && c <= '9') return c - '1';
    if (c == 'T' || c == 'J' || c == 'Q' || c == 'K') return kTenIndex;
  }
  throw std::invalid_argument("\"" + std::string(text) +
                              "\" is not a card: use A, 2 to 9, T, 10, J, Q or K");
}

std::vector<int> ParseHand(std::string_view text) {
  std::vector<int> hand;
  if (text.empty()) throw std::invalid_argument("the hand is empty: give cards such as T,6");
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // After a trailing comma, as in "T,", start equals the text's length: substr then gives an
    // empty piece, which ParseValue refuses. Spaces are not trimmed.
    hand.push_back(ParseValue(text.substr(start, comma == std::string_view::npos
                                                     ? std::string_view::npos
                                                     : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return hand;
}

HandTotal TotalOf(std::span<const int> hand) {
  int hard = 0;
  bool ace = false;
  for (int v : hand) {
    hard += v + 1;
    ace = ace || v == kAceIndex;
  }
  // At most one Ace can count 11, since two would make 22, so a single 10 is added: A,A goes from
  // 2 to 12, while A,6,T stays at 17 because 27 busts.
  if (ace && hard + 10 <= 21) return {hard + 10, true};
  return {hard, false};
}

void CheckComposition(const Composition& shoe, const TableRules& rules) {
  const Composition full = Composition::FullShoe(rules.decks);
  for (int v = 0; v < kValues; ++v) {
    if (shoe.cards[v] < 0) {
      throw std::invalid_argument("the shoe cannot hold a negative number of " +
                                  std::string(ValueName(v)) + "s (" +
                                  std::to_string(shoe.cards[v]) + ")");
    }
    if (shoe.cards[v] > full.cards[v]) {
      throw std::invalid_argument("a shoe of " + std::to_string(rules.decks) +
                                  (rules.decks == 1 ? " deck" : " decks") + " holds at most " +
                                  std::to_string(full.cards[v]) + " " +
                                  std::string(ValueName(v)) + "s, not " +
                                  std::to_string(shoe.cards[v]));
    }
  }
  // The loop has already ruled out negative counts, so a sum of 0 means that every count is 0.
  if (shoe.Total() == 0) throw std::invalid_argument("the shoe has no cards left");
}

}  // namespace vorpeth
