#include "shoe/shuffle.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace vorpeth {

void DrawShuffle(std::span<CardCode> out, std::span<CardCode> pool, RandomSource& random) {
  if (out.size() != pool.size()) {
    throw std::invalid_argument("DrawShuffle: " + std::to_string(out.size()) + " slots for " +
                                std::to_string(pool.size()) + " cards");
  }
  std::size_t n = pool.size() - 1;  // wraps for an empty pool, whose loop never runs
  for (std::size_t i = 0; i < out.size(); ++i, --n) {
    const float u = random.Next();
    if (!(u >= 0.0f && u < 1.0f)) {
      throw std::out_of_range("DrawShuffle: random value " + std::to_string(u) +
                              " is outside [0, 1)");
    }
    // n * u is exact in double, so a u just below 1 never reaches n.
    const auto r = static_cast<std::size_t>(std::floor(static_cast<double>(n) * u));
    out[i] = pool[r];
    std::swap(pool[r], pool[n]);
  }
}

bool ForceToLast(std::span<CardCode> cards, CardCode card) {
  const auto found = std::find(cards.begin(), cards.end(), card);
  if (found == cards.end()) {
    return false;
  }
  std::iter_swap(found, cards.end() - 1);
  return true;
}

}  // namespace vorpeth
