#pragma once

// The chart worked out at any shoe, whole or shifted, for the index tables.

#include "strategy/chart.h"
#include "strategy/internal/engine.h"

namespace vorpeth::strategy_internal {

// One cell at `full` (the shoe before the up card and the hand are dealt), with the engine's
// rules.
ChartCell CellAt(Engine& engine, RowKind kind, int row, int up, const Shoe& full);

// Every cell at `full`.
Chart ChartAt(Engine& engine, const Shoe& full);

}  // namespace vorpeth::strategy_internal
