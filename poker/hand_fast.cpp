// The fast BestFive. For seven distinct cards it looks the best five up from the multiset of the
// seven ranks, or for a flush from the ranks held in its suit, in tables that the straightforward
// ranking fills at first use; it then sorts the five with the ranking's own exchange sort. The
// words and the kicker entries that the search would leave behind are worked out only when
// something reads them.
//
// Why the answers are those of the search over 21 subsets:
// - A score is a function of the five ranks and of whether the five share a suit, and equal
//   scores are equal poker hands; so the best score is that of the best poker hand of the seven,
//   and the subsets that reach it hold exactly its ranks (for a flush, its cards of the suit).
// - Without five of a suit, the best hand leaves out two cards whose ranks the multiset of the
//   seven ranks fixes. Of the subsets that leave out those ranks, the latest in lexicographic
//   order of slots leaves out the lowest slots: for each such rank, its lowest slot or slots.
// - Seven cards with five of one suit hold no four of a kind and no full house, so a flush or a
//   straight flush of that suit is best, and its cards are those of its five ranks in the suit.
#include <array>
#include <bit>
#include <cstdint>

#include "cards/card_words.h"
#include "poker/hand.h"
#include "poker/internal/best_five_tables.h"
#include "poker/internal/exchange_sort.h"

namespace vorpeth {
namespace {

using internal::Unrolled;

// The slot of the lowest nibble of the first seven that is 0, 7 if none. The flag of the lowest
// 0 nibble is exact; only flags above it may be wrong.
unsigned LowestZeroNibble(std::uint32_t nibbles) {
  const std::uint32_t flags = (nibbles - 0x1111111) & ~nibbles & 0x8888888;
  return static_cast<unsigned>(std::countr_zero(flags | 0x80000000)) / 4;
}

// The number of bits set, by adding neighbouring fields, without a call where the processor has
// no instruction for it.
unsigned BitCount(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return static_cast<unsigned>((x * 0x0101010101010101) >> 56);
}

// By slot k and code, the code's rank in bits 4k to 4k + 3.
constexpr auto kRankAt = [] {
  std::array<std::array<std::uint32_t, 64>, 7> at{};
  for (std::size_t k = 0; k < at.size(); ++k)
    for (std::size_t code = 0; code < 64; ++code) {
      at[k][code] = static_cast<std::uint32_t>(code % kRanks) << (4 * k);
    }
  return at;
}();

// By code, 1 in the 4-bit counter of its rank.
constexpr auto kRankOne = [] {
  std::array<std::uint64_t, 64> one{};
  for (std::size_t code = 0; code < one.size(); ++code) one[code] = 1ULL << (4 * (code % kRanks));
  return one;
}();

// By code, four times its rank.
constexpr auto kRankShift = [] {
  std::array<std::uint8_t, 64> shift{};
  for (std::size_t code = 0; code < shift.size(); ++code) shift[code] = 4 * (code % kRanks);
  return shift;
}();

// Seven 6-bit fields less the two at slots `first` and `second`, the other five moved down in
// order: by first * 8 + second, the masks of the fields that stay, move by one and move by two.
constexpr auto kDropMasks = [] {
  std::array<std::array<std::uint64_t, 3>, 64> masks{};
  for (unsigned first = 0; first < 7; ++first)
    for (unsigned second = 0; second < 7; ++second) {
      if (first == second) continue;
      const unsigned low = first < second ? first : second;
      const unsigned high = first < second ? second : first;
      for (unsigned slot = 0; slot < 7; ++slot) {
        if (slot == low || slot == high) continue;
        const unsigned moves = (slot > low ? 1 : 0) + (slot > high ? 1 : 0);
        masks[first * 8 + second][moves] |= std::uint64_t{63} << (6 * (slot - moves));
      }
    }
  return masks;
}();

}  // namespace

// For seven distinct codes 0 to 51 their best five, and false for any other hand, which then
// goes the straightforward way. The slots are read one at a time, in one pass that gathers all
// that the search needs, and written one at a time: a wide read of narrow writes would wait.
bool Hand::FastBestFive() {
  if (CardCount != 7) return false;
  unsigned any = 0;
  std::uint64_t bits = 0;
  Unrolled<7>([&](std::size_t k) {
    const unsigned code = static_cast<std::uint16_t>(HandCards[k]);
    any |= code;
    bits |= std::uint64_t{1} << (code & 63);
  });
  // Codes 0 to 51, and distinct: seven bits set.
  if ((any & ~63u) != 0 || (bits >> kCardsPerDeck) != 0 || BitCount(bits) != 7) return false;

  std::uint64_t sum = 0;
  std::uint64_t counts = 0;  // how many of each rank, rank r in bits 4r to 4r + 3
  std::uint32_t ranks = 0;   // slot k's rank in bits 4k to 4k + 3
  std::uint64_t seven = 0;   // slot k's code in bits 6k to 6k + 5
  Unrolled<7>([&](std::size_t k) {
    const auto code = static_cast<std::uint16_t>(HandCards[k]);
    sum += internal::kCardTerms[code];
    counts += kRankOne[code];
    ranks += kRankAt[k][code];
    seven |= std::uint64_t{code} << (6 * k);
  });

  const internal::Tables& tables = internal::TheTables();
  const std::uint32_t entry =
      tables.byRanks[tables.low[sum & 0xFFF] + tables.middle[(sum >> 12) & 0x1FFF] +
                     tables.high[(sum >> 25) & 0x3FF]];
  const auto reach = static_cast<std::uint8_t>(entry >> 24);
  // The search writes kicker entries 0 to reach - 1: those of an earlier search beyond them must
  // be settled before its cards are replaced (rarely: a reach of 1 or 2 is rare). A search that
  // writes none keeps the earlier one's cards, selected without a branch, since one hand in five
  // writes none.
  if (kickersPending_ > (reach != 0 ? reach : 3)) SettleKickers();
  kickerCards_ = reach != 0 ? seven : kickerCards_;
  kickersPending_ = kickersPending_ > reach ? kickersPending_ : reach;
  CardCount = 5;
  wordsPending_ = true;
  savedPacked_ = seven | std::uint64_t{1} << 63;

  // A suit counter of 5 or more: its top bit and one of the other two. Both the flush and the
  // other answer are worked out, and one is chosen without a branch.
  const std::uint64_t suits = sum >> 36;
  const std::uint64_t fiveOfASuit = (suits >> 2) & (suits | (suits >> 1)) & 0x249;
  const bool flush = fiveOfASuit != 0;
  const auto suit = static_cast<unsigned>(std::countr_zero(fiveOfASuit | 0x200)) / 3;
  const std::uint64_t byFlush = tables.byFlushRanks[(bits >> (kRanks * suit)) & 0x1FFF];
  // Its cards in rank order, the order the sort leaves them in.
  const std::uint64_t flushFive = (byFlush >> 16) + suit * kRanks * std::uint64_t{0x41041041};
  constexpr std::uint32_t kInOrder = 0 | 6 << 5 | 12 << 10 | 18 << 15 | 24 << 20;

  const unsigned out0 = (entry >> 16) & 0xF, out1 = (entry >> 20) & 0xF;  // the ranks left out
  const unsigned first = LowestZeroNibble(ranks ^ (0x1111111 * out0));
  // The second left-out card, not in the first one's slot when both have one rank.
  const unsigned second = LowestZeroNibble((ranks ^ (0x1111111 * out1)) | (0xFu << (4 * first)));
  const auto& masks = kDropMasks[first * 8 + second];
  const std::uint64_t kept =
      (seven & masks[0]) | ((seven >> 6) & masks[1]) | ((seven >> 12) & masks[2]);
  // For each rank how many of the five rank below it. No counter passes 5, so none carries.
  const std::uint64_t below = ((counts - kRankOne[out0] - kRankOne[out1]) * 0x1111111111111) << 4;
  unsigned pattern = 0;
  Unrolled<5>([&](std::size_t n) {
    constexpr std::array<unsigned, 5> kPower = {1, 5, 25, 125, 625};
    const unsigned shift = kRankShift[(kept >> (6 * n)) & 63];
    pattern += static_cast<unsigned>((below >> shift) & 0xF) * kPower[n];
  });
  const std::uint32_t sorted = tables.sortedFrom[pattern];  // read whichever answer is chosen
  const std::uint64_t five = flush ? flushFive : kept;
  const std::uint32_t from = flush ? kInOrder : sorted;
  Score = tables.scores[(flush ? byFlush : entry) & 0xFFFF];
  Unrolled<5>([&](std::size_t n) {
    HandCards[n] = static_cast<CardCode>((five >> ((from >> (5 * n)) & 31)) & 63);
  });
  return true;
}

}  // namespace vorpeth
