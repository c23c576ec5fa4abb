#pragma once

// The table's game made from the strategy engine's answers: the rules of play from the table
// rules, and the strategy tables from the basic-strategy chart and the index plays.

#include <optional>
#include <string_view>

#include "strategy/chart.h"
#include "strategy/index_plays.h"
#include "strategy/table_rules.h"
#include "table/play_rules.h"
#include "table/strategy_tables.h"

namespace vorpeth::table {

PlayRules ToPlayRules(const TableRules& rules);

// Which index plays a counting player uses.
//   none  basic strategy alone
//   i18   the Illustrious 18: insurance and seventeen hard and pair plays
//   fab4  the Fab 4 surrenders: 14 and 15 against a ten, 15 against a 9 and an Ace
//   all   every play the engine finds changing within -10 to +10, insurance included
enum class IndexSet : unsigned char { None, I18, Fab4, I18Fab4, All };

// "none", "i18", "fab4", "i18+fab4", "all"; and back (nothing for any other text).
std::string_view IndexSetName(IndexSet set);
std::optional<IndexSet> IndexSetOf(std::string_view name);

// Whether a chart cell (row kind, row as the chart numbers it, up card as a value index) is
// one of the set's plays.
bool InIndexSet(IndexSet set, RowKind kind, int row, int up);

// Basic strategy from `chart`, with the plays of `indices` that belong to `set` (indices may be
// null for IndexSet::None).
StrategyTables MakeStrategyTables(const Chart& chart, const IndexTable* indices, IndexSet set);

// The table's up-card index (Two first, Ace last) of an engine value index (Ace first).
constexpr int UpOfValueIndex(int valueIndex) { return valueIndex == 0 ? 9 : valueIndex - 1; }
constexpr int ValueIndexOfUp(int up) { return up == 9 ? 0 : up + 1; }

}  // namespace vorpeth::table
