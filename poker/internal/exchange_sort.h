#pragma once

// The sort of a hand's held slots by rank, shared by the ranking and the tables of the fast
// BestFive.

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards/card_words.h"
#include "shoe/card_code.h"

namespace vorpeth::internal {

// An exchange sort by rank of the first N slots: for i = 0 to N - 1 and j = i to N - 1, slots
// i and j change places when the rank of slot i is greater. Only a strictly greater rank
// exchanges, so cards of equal rank end in whatever order the exchanges leave them; callers see
// that order. Each card is packed with its rank above it, and each exchange is made with a mask
// rather than a branch: on random hands such a branch goes wrong about every other time.
template <std::size_t N>
inline void ExchangeSortByRank(std::array<CardCode, 7>& slots) {
  std::array<std::int32_t, N> packed{};  // (rank + 16) << 16 | the code's 16 bits
#pragma GCC unroll 7
  for (std::size_t k = 0; k < N; ++k) {
    packed[k] = ((RankIndexOf(slots[k]) + 16) << 16) | static_cast<std::uint16_t>(slots[k]);
  }
#pragma GCC unroll 7
  for (std::size_t i = 0; i < N; ++i) {
#pragma GCC unroll 7
    for (std::size_t j = i + 1; j < N; ++j) {  // j = i never exchanges
      const std::int32_t mask = -static_cast<std::int32_t>((packed[i] >> 16) > (packed[j] >> 16));
      const std::int32_t flip = (packed[i] ^ packed[j]) & mask;
      packed[i] ^= flip;
      packed[j] ^= flip;
    }
  }
#pragma GCC unroll 7
  for (std::size_t k = 0; k < N; ++k) {
    slots[k] = static_cast<CardCode>(static_cast<std::uint16_t>(packed[k] & 0xFFFF));
  }
}

}  // namespace vorpeth::internal
