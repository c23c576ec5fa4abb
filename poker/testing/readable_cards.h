#pragma once

// Readable cards for the poker tests: "As" is the Ace of Spades, "Td" the Ten of Diamonds.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shoe/card_code.h"

namespace vorpeth::testing {

inline CardCode C(std::string_view name) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "cdhs";
  const auto rank = name.size() == 2 ? kRanks.find(name[0]) : std::string_view::npos;
  const auto suit = name.size() == 2 ? kSuits.find(name[1]) : std::string_view::npos;
  if (rank == std::string_view::npos || suit == std::string_view::npos) {
    throw std::invalid_argument("not a card: " + std::string(name));
  }
  return static_cast<CardCode>(suit * 13 + rank);
}

// "As Kd 7c" as codes.
inline std::vector<CardCode> Cards(std::string_view names) {
  std::vector<CardCode> codes;
  while (!names.empty()) {
    const auto space = names.find(' ');
    codes.push_back(C(names.substr(0, space)));
    names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
  }
  return codes;
}

}  // namespace vorpeth::testing
