#pragma once

// The cards left in a shoe, by blackjack value, and the hands the strategy engine reads.
//
//   value index | 0 1 2 3 4 5 6 7 8 9
//   card        | A 2 3 4 5 6 7 8 9 T (ten-valued: Ten, Jack, Queen, King)
//
// So the index is the card's value less one, with the Ace counted as 1. A full shoe of d decks
// holds 4d of each of A to 9 and 16d ten-valued cards.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../shoe/card_code.h"
#include "table_rules.h"

namespace vorpeth {

inline constexpr int kValues = 10;
inline constexpr int kAceIndex = 0;
inline constexpr int kTenIndex = 9;

struct Composition {
  std::array<std::int16_t, kValues> cards{};  // by value index, see the table above

  // The full shoe of `decks` decks (1 to 8; anything else throws std::invalid_argument).
  static Composition FullShoe(int decks);
  int Total() const;
  friend bool operator==(const Composition&, const Composition&) = default;
};

// The value index of a card code 0 to 51 (shoe/card_code.h); any other code throws
// std::out_of_range.
int ValueIndexOf(CardCode card);

// "A", "2" ... "9", "T" for a value index 0 to 9; "10" is written "T" as in the charts.
std::string_view ValueName(int index);

// Reads one card value: A, 2 to 9, T, 10, J, Q or K (either case). Anything else throws
// std::invalid_argument naming the text.
int ParseValue(std::string_view text);

// Reads a comma-separated hand such as "T,6" or "A,7"; an empty text or a bad card throws
// std::invalid_argument.
std::vector<int> ParseHand(std::string_view text);

// The hand's best total (an Ace counts 11 when that does not bust it) and whether it is soft.
struct HandTotal {
  int total = 0;
  bool soft = false;
};
HandTotal TotalOf(std::span<const int> hand);

// Throws std::invalid_argument when the composition has a negative count, more of a value than
// the rules' shoe holds, or no cards at all.
void CheckComposition(const Composition& shoe, const TableRules& rules);

}  // namespace vorpeth
