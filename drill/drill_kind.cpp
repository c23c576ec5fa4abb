#include "drill/drill_kind.h"

#include <array>
#include <stdexcept>
#include <string>

namespace vorpeth::drill {

std::string_view DrillName(DrillKind drill) {
  static constexpr std::array<std::string_view, 5> kNames = {
      "Deck countdown", "True count", "Bet", "Key count", "Decks left"};
  const auto index = static_cast<std::size_t>(drill);
  if (index >= kNames.size()) {
    throw std::out_of_range("DrillName: no value " + std::to_string(index));
  }
  return kNames[index];
}

}  // namespace vorpeth::drill
