#pragma once

#include <cstdint>
#include <string>

namespace vorpeth {

// Names a card code in words ("Ace of Spades") and as its picture's file name ("aS.gif").
// -1 means no card. Codes above 51 are named by the same rules (52 is the Two of Spades); a code
// whose remainder by 13 is negative has no rank and throws std::out_of_range.
class Card {
 public:
  // "No Cards Left" for -1, otherwise "<Rank> of <Suit>".
  std::string ShowCard(std::int16_t iCard) const;
  // "b.gif" for -1, otherwise rank letter, suit letter and ".gif", with no directory.
  std::string GraphCard(std::int32_t iCard) const;
};

}  // namespace vorpeth
