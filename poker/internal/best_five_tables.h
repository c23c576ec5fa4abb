#pragma once

// The tables of the fast BestFive: what each card adds to the sum of seven, and by that sum the
// best five's score and left-out ranks.

#include <array>
#include <atomic>
#include <cstdint>
#include <new>

// Installed with hand.h, which includes it: the path is relative to this file.
#include "../../shoe/card_code.h"

namespace vorpeth::internal {

// What each card code adds to the sum of seven cards: from bit 0 each suit s has a four-bit
// counter at 4s, bits 16-27 hold 5^r for ranks r 0 to 4, bits 28-30 count the cards of those
// ranks, bits 31-40 hold 5^(r - 5) for ranks 5 to 8 and bits 41-50 5^(r - 9) for ranks 9 to 12,
// so that each rank's count is a base-5 digit. Codes 52 to 63 add nothing; the fast path takes no
// such code.
constexpr std::array<std::uint64_t, 64> kCardTerms = [] {
  std::array<std::uint64_t, 64> terms{};
  for (int code = 0; code < kCardsPerDeck; ++code) {
    const int rank = code % kRanks;
    const int digit = rank < 5 ? rank : rank < 9 ? rank - 5 : rank - 9;
    std::uint64_t power = 1;
    for (int i = 0; i < digit; ++i) power *= 5;
    const int field = rank < 5 ? 16 : rank < 9 ? 31 : 41;
    terms[static_cast<std::size_t>(code)] = (std::uint64_t{1} << (4 * (code / kRanks))) |
                                            (power << field) | (std::uint64_t{rank < 5} << 28);
  }
  return terms;
}();

struct Tables {
  // The number of the seven ranks' multiset, from the sum of their kCardTerms, as three parts:
  // ranks 0 to 4 fill the lowest sorted slots, ranks 5 to 8 follow them, ranks 9 to 12 end at
  // the seventh slot.
  std::array<std::uint16_t, 3125> low{};
  std::array<std::uint16_t, 625 * 8> middle{};  // by the digits, then the cards of ranks 0 to 4
  std::array<std::uint16_t, 625> high{};
  // The same for five ranks: `low` and `middle` serve five as they serve seven, as ranks 0 to 8
  // fill the lowest slots either way; ranks 9 to 12 end at the fifth slot.
  std::array<std::uint16_t, 625> highOfFive{};
  // By multiset number: the class of the best five in bits 0-12, how many kicker entries the
  // search writes in bits 13-14, and the two ranks it leaves out, the lower first, in bytes 2
  // and 3.
  std::array<std::uint32_t, 50388> byRanks{};  // C(19, 7)
  // By the number of a multiset of five ranks, what ScoreHand makes of five cards of those
  // ranks: the class of the five in bits 0-12 and how many kicker entries the ranking writes in
  // bits 13-14, then the kickers, 4 bits each from bit 16, or, for five distinct ranks, the class
  // of the five of one suit from bit 16.
  std::array<std::uint32_t, 6188> byFive{};  // C(17, 5)
  // By the set of ranks held in the flush suit: the class of the best five of that suit.
  std::array<std::uint16_t, 1 << 13> byFlushRanks{};
  // One per class of equal hands: its score and, for a flush, the five ranks in ascending order
  // in bytes 0 to 4, or else for each rank r, in bits 4r to 4r + 3, how many of the five rank
  // below r.
  struct Class {
    double score;
    std::uint64_t ranks;
  };
  std::array<Class, 7462> classes{};
  // Ranks every hand of five once with the straightforward ranking: about 40 ms.
  Tables();
};

static_assert(sizeof(Tables) < 432 * 1024, "the tables must stay in a core's L2 (512 KB)");

// The tables' storage, never destroyed; TheTables builds them there at first use, and once it has
// returned, anywhere, or tablesBuilt is set, BuiltTables reaches them without the check.
alignas(Tables) inline unsigned char tableStorage[sizeof(Tables)];
inline std::atomic<bool> tablesBuilt{false};

inline const Tables& TheTables() {
  static const Tables* const tables = [] {
    const Tables* built = new (tableStorage) Tables();
    tablesBuilt.store(true, std::memory_order_release);
    return built;
  }();
  return *tables;
}

inline const Tables& BuiltTables() {
  return *std::launder(reinterpret_cast<const Tables*>(tableStorage));
}

}  // namespace vorpeth::internal
