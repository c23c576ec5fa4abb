#pragma once

// The total-dependent basic-strategy chart of a rule set and the house edge it plays to.
//
// A cell is decided for the two-card hands of its total against its up card, each valued at the
// full shoe less the up card and its own two cards: the cell's value of a play is the average of
// those hands' values, weighted by how often each is dealt. Hard rows leave out pairs (they have
// rows of their own), except hard 4 and hard 20, whose only two-card hands are 2,2 and T,T;
// hard 21 and soft 21 are three-card hands (T,T,A and A,5,5).

#include <array>
#include <optional>
#include <string>

#include "expected_value.h"
#include "play.h"
#include "table_rules.h"

namespace vorpeth {

enum class RowKind : unsigned char { Hard, Soft, Pair };

// The up cards in the order a chart's columns show them: 2 to 9, T, A (value indexes).
inline constexpr std::array<int, kValues> kChartColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

struct ChartCell {
  Play play = Play::Stand;            // the chart letter
  Action best = Action::Stand;        // the play taken first
  std::optional<Action> second;       // the next best play
  double gap = 0;                     // value of best less value of second (0 with no second)
  HandEvs evs;                        // the cell's value of each play
};

class Chart {
 public:
  static constexpr int kHardFirst = 4, kHardLast = 21;
  static constexpr int kSoftFirst = 13, kSoftLast = 21;

  // Rows: hard 4 to 21, soft 13 to 21, pair by value index 0 (A,A) to 9 (T,T); `up` is a value
  // index. Anything else throws std::out_of_range.
  const ChartCell& Cell(RowKind kind, int row, int up) const;
  ChartCell& Cell(RowKind kind, int row, int up);

  TableRules rules;

 private:
  std::array<std::array<ChartCell, kValues>, kHardLast - kHardFirst + 1> hard_{};
  std::array<std::array<ChartCell, kValues>, kSoftLast - kSoftFirst + 1> soft_{};
  std::array<std::array<ChartCell, kValues>, kValues> pair_{};
};

// The chart of `rules` off the top of a full shoe. Bad rules throw std::invalid_argument.
Chart BasicStrategy(const TableRules& rules);

// "hard 16", "soft 18", "pair 8", "pair A" (pair rows by value index, T written 10).
std::string RowLabel(RowKind kind, int row);

// The chart as CSV: the header hand,2,3,4,5,6,7,8,9,10,A, then hard 5 to hard 21, soft 13 to
// soft 21, pair 2 to pair 10 and pair A, each line ending in a newline.
std::string ChartCsv(const Chart& chart);

// The house edge of `rules` as a fraction of the initial bet (0.0043 is 0.43%), off the top of a
// full shoe: every two-card hand against every up card, each played its best way for its cards
// with the dealer's odds followed exactly, blackjacks paid and insurance declined.
double HouseEdge(const TableRules& rules);

}  // namespace vorpeth
