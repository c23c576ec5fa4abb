#pragma once

// The sort of a hand's held slots by rank, shared by the ranking and the fast BestFive.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "cards/card_words.h"
#include "shoe/card_code.h"
#include "unrolled.h"

namespace vorpeth::internal {

// Entries i and j, i < j, change places when the rank of entry i is greater: as the low 16 bits
// of j are at most 0xFFFF, exactly when i is greater than j with those bits all set. Made with a
// mask rather than a branch: on random hands such a branch goes wrong about every other time.
constexpr void Exchange(std::int32_t& i, std::int32_t& j) {
  const std::int32_t flip = (i ^ j) & -static_cast<std::int32_t>(i > (j | 0xFFFF));
  i ^= flip;
  j ^= flip;
}

// The exchanges of N entries: for i = 0 to N - 1 and j = i + 1 to N - 1 (j = i never exchanges).
template <std::size_t N>
inline constexpr auto kExchanges = [] {
  std::array<std::pair<std::size_t, std::size_t>, N*(N - 1) / 2> pairs{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j) pairs[n++] = {i, j};
  return pairs;
}();

// An exchange sort of N packed cards, each with its rank above bit 16. Only a strictly greater
// rank exchanges, so cards of equal rank end in whatever order the exchanges leave them; callers
// see that order.
template <std::size_t N>
constexpr void ExchangeSort(std::array<std::int32_t, N>& packed) {
  [&]<std::size_t... E>(std::index_sequence<E...>) {
    (Exchange(packed[kExchanges<N>[E].first], packed[kExchanges<N>[E].second]), ...);
  }
  (std::make_index_sequence<kExchanges<N>.size()>{});
}

// The exchange sort by rank of the first N slots.
template <std::size_t N>
inline void ExchangeSortByRank(std::array<CardCode, 7>& slots) {
  std::array<std::int32_t, N> packed{};  // (rank + 16) << 16 | the code's 16 bits
  Unrolled<N>([&](std::size_t k) {
    packed[k] = ((RankIndexOf(slots[k]) + 16) << 16) | static_cast<std::uint16_t>(slots[k]);
  });
  ExchangeSort(packed);
  Unrolled<N>([&](std::size_t k) {
    slots[k] = static_cast<CardCode>(static_cast<std::uint16_t>(packed[k] & 0xFFFF));
  });
}

}  // namespace vorpeth::internal
