#pragma once

// What the fast BestFive leaves in a hand for the first reads after it to work out. A hand holds
// one; only the poker sources read or write it. Seven cards are packed a byte apiece, slot k's
// code in bits 8k to 8k + 7.

#include <array>
#include <cstdint>

namespace vorpeth::internal {

struct DeferredSearch {
  // The hand's words are to be those of the best five of its saved cards.
  mutable bool wordsPending = false;
  // Kicker entries 0 to kickersPending - 1 are to be those that the straightforward search of
  // seven codes 0 to 51 leaves: entry k those of the latest search that wrote more than k entries.
  // By how many entries a search wrote, 0 to 3, the cards of the latest such search and its
  // number among the hand's searches, which are counted from 1.
  std::uint8_t kickersPending = 0;
  std::array<std::uint64_t, 4> cardsByReach{};
  std::array<std::uint64_t, 4> numberByReach{};
  std::uint64_t searches = 0;
  // While not 0, the hand's saved cards stand here, with bit 63 set, instead of in SavedCards.
  std::uint64_t savedPacked = 0;
};

}  // namespace vorpeth::internal
