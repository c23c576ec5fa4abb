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
  // seven codes 0 to 51 leaves: for entry k, a search of kickerCards[k], the latest that wrote it.
  std::uint8_t kickersPending = 0;
  std::array<std::uint64_t, 3> kickerCards{};
  // While not 0, the hand's saved cards stand here, with bit 63 set, instead of in SavedCards.
  std::uint64_t savedPacked = 0;
};

}  // namespace vorpeth::internal
