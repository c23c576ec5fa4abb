#pragma once

#include <cstddef>
#include <utility>

namespace vorpeth::internal {

// Calls step(k) for k = 0 to N - 1, written out in full.
template <std::size_t N, typename Step>
inline void Unrolled(Step&& step) {
  [&]<std::size_t... K>(std::index_sequence<K...>) { (step(K), ...); }
  (std::make_index_sequence<N>{});
}

}  // namespace vorpeth::internal
