/*
 * Turns short card names such as "As" into card codes, one at a time or as a list in the given
 * order, so that a test can spell out a deal.
 */
#pragma once

// Readable cards for hand-worked deals: "As" is the Ace of Spades, "Td" the Ten of Diamonds.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shoe/card_code.h"

namespace vorpeth::table::testing {

inline CardCode C(std::string_view name) {
  static constexpr std::string_view kRankLetters = "23456789TJQKA";
  static constexpr std::string_view kSuitLetters = "cdhs";
  const auto rank = name.size() == 2 ? kRankLetters.find(name[0]) : std::string_view::npos;
  const auto suit = name.size() == 2 ? kSuitLetters.find(name[1]) : std::string_view::npos;
  if (rank == std::string_view::npos || suit == std::string_view::npos) {
    throw std::invalid_argument("not a card: " + std::string(name));
  }
  // Codes run suit by suit: with 13 ranks, "Td" has suit 1 and rank 8, so its code is 1 * 13 + 8 =
  // 21.
  return static_cast<CardCode>(suit * kRanks + rank);
}

inline std::vector<CardCode> Cards(std::initializer_list<std::string_view> names) {
  std::vector<CardCode> codes;
  for (const auto name : names) codes.push_back(C(name));
  return codes;
}

}  // namespace vorpeth::table::testing
