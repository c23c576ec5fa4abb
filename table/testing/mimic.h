#pragma once

// A fixed way to play for tests of the machinery: hit below 17, as the dealer does, and never
// double, split, surrender or insure. Not a strategy anyone should use.

#include "table/strategy_tables.h"

namespace vorpeth::table::testing {

inline StrategyTables MimicTheDealer() {
  StrategyTables tables;
  for (int up = 0; up < kUpCards; ++up) {
    for (int t = 4; t <= 21; ++t) tables.Cell(HandKind::Hard, t, up).play = t < 17 ? Play::Hit : Play::Stand;
    for (int t = 12; t <= 21; ++t) tables.Cell(HandKind::Soft, t, up).play = t < 17 ? Play::Hit : Play::Stand;
    for (int v = 2; v <= 11; ++v) {
      const int total = v == 11 ? 12 : 2 * v;
      tables.Cell(HandKind::Pair, v, up).play = total < 17 ? Play::Hit : Play::Stand;
    }
  }
  return tables;
}

}  // namespace vorpeth::table::testing
