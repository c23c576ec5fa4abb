/*
 * Builds a card's name or picture file name by joining a rank part and a suit part from the shared
 * tables; -1 is answered first, because its negative remainder would otherwise throw.
 */
#include "cards/card.h"

#include "cards/card_words.h"

namespace vorpeth {

std::string Card::ShowCard(std::int16_t iCard) const {
  if (iCard == -1) {
    return "No Cards Left";
  }
  std::string name(RankWordOf(iCard, "Card::ShowCard"));
  name += " of ";
  name += SuitWordOf(iCard);
  return name;
}

std::string Card::GraphCard(std::int32_t iCard) const {
  if (iCard == -1) {
    return "b.gif";
  }
  const int rank = CheckedRankIndex(iCard, "Card::GraphCard");
  std::string file(kRankLetters[static_cast<std::size_t>(rank)]);
  file += kSuitLetters[static_cast<std::size_t>(SuitIndexOf(iCard))];
  file += ".gif";
  return file;
}

}  // namespace vorpeth
