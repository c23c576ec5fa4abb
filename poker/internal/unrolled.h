#pragma once

#include <cstddef>
#include <utility>

// A function so marked is compiled into every caller.
#if defined(_MSC_VER) && !defined(__clang__)
#define VORPETH_ALWAYS_INLINE __forceinline
#else
#define VORPETH_ALWAYS_INLINE [[gnu::always_inline]] inline
#endif

namespace vorpeth::internal {

// Calls step(k) for k = 0 to N - 1, written out in full.
template <std::size_t N, typename Step>
VORPETH_ALWAYS_INLINE void Unrolled(Step&& step) {
  [&]<std::size_t... K>(std::index_sequence<K...>) { (step(K), ...); }
  (std::make_index_sequence<N>{});
}

}  // namespace vorpeth::internal
