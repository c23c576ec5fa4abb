#pragma once

// A chart cell's play. Kept apart so that the strategy engine's own letters replace it.

#include <cstdint>

namespace vorpeth::table {

enum class Play : std::uint8_t {
  Hit,
  Stand,
  DoubleHit,
  DoubleStand,
  Split,
  SurrenderHit,
  SurrenderStand,
  SurrenderSplit,
};

}  // namespace vorpeth::table
