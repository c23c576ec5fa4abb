#pragma once

// The words and letters that name a card, shared by the card names and the poker hand, and the
// rank and suit of a code as the toolkit computes them for any integer, card or not.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Installed under include/vorpeth/, these headers include each other relative to themselves.
#include "../shoe/card_code.h"

namespace vorpeth {

inline constexpr std::array<std::string_view, kRanks> kRankWords = {
    "Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
    "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
inline constexpr std::array<std::string_view, kRanks> kRankLetters = {
    "2", "3", "4", "5", "6", "7", "8", "9", "t", "j", "q", "k", "a"};
inline constexpr std::array<std::string_view, kSuits> kSuitWords = {"Clubs", "Diamonds", "Hearts",
                                                                    "Spades"};
inline constexpr std::array<std::string_view, kSuits> kSuitLetters = {"C", "D", "H", "S"};

// The truncating remainder by 13: it takes the sign of the code, so -1 gives -1 (no rank) while
// -13 gives 0 and is named like the Two.
constexpr int RankIndexOf(std::int32_t code) { return code % kRanks; }

// Suit by thresholds: below 13 Clubs, below 26 Diamonds, below 39 Hearts, anything else Spades.
// Negative codes fall among the Clubs and codes above 51 among the Spades.
constexpr int SuitIndexOf(std::int32_t code) {
  if (code < 13) return 0;
  if (code < 26) return 1;
  if (code < 39) return 2;
  return 3;
}

// Throws std::out_of_range naming `operation` and the code when the code's rank index is negative.
inline int CheckedRankIndex(std::int32_t code, const char* operation) {
  const int rank = RankIndexOf(code);
  if (rank < 0) {
    throw std::out_of_range(std::string(operation) + ": card code " + std::to_string(code) +
                            " has rank index " + std::to_string(rank) + ", outside 0 to 12");
  }
  return rank;
}

inline std::string_view RankWordOf(std::int32_t code, const char* operation) {
  return kRankWords[static_cast<std::size_t>(CheckedRankIndex(code, operation))];
}

inline std::string_view SuitWordOf(std::int32_t code) {
  return kSuitWords[static_cast<std::size_t>(SuitIndexOf(code))];
}

}  // namespace vorpeth
