#include "table/decision_table.h"

#include <algorithm>

namespace vorpeth::table {

DecisionTable::DecisionTable(const StrategyTables& tables) {
  // Every count at which a cell's play can change lies within one of its thresholds, so the
  // counts from one below the lowest to one above the highest hold every distinct decision.
  int low = 0;
  int high = 0;
  bool any = false;
  auto note = [&](int threshold) {
    low = any ? std::min(low, threshold) : threshold;
    high = any ? std::max(high, threshold) : threshold;
    any = true;
  };
  for (const StrategyCell& cell : tables.cells_) {
    for (std::uint8_t i = 0; i < cell.deviations; ++i) note(cell.deviation[i].threshold);
    if (cell.surrenderAt != StrategyCell::kNever && cell.surrenderAt != StrategyCell::kAlways) note(cell.surrenderAt);
    if (cell.surrenderAt != StrategyCell::kNever && cell.surrenderUpTo != StrategyCell::kNoUpperBound) {
      note(cell.surrenderUpTo);
    }
  }
  lowest_ = any ? low - 1 : 0;
  highest_ = any ? high + 1 : 0;

  entries_.resize(static_cast<std::size_t>(highest_ - lowest_ + 1) * kCells);
  for (int count = lowest_; count <= highest_; ++count) {
    std::uint16_t* const bucket = entries_.data() + static_cast<std::size_t>(count - lowest_) * kCells;
    for (std::size_t at = 0; at < kCells; ++at) {
      const StrategyCell& cell = tables.cells_[at];
      const Play play = StrategyTables::PlayAt(cell, count);
      std::uint16_t entry = 0;
      for (unsigned way = 0; way < 4; ++way) {
        ActionSet allowed;
        if ((way & 1U) != 0) allowed.Add(Action::Hit);
        if ((way & 2U) != 0) allowed.Add(Action::Double);
        entry |= static_cast<std::uint16_t>(static_cast<unsigned>(StrategyTables::Resolve(play, allowed)) << (2 * way));
      }
      if (cell.SurrendersAt(count)) entry |= kSurrenders;
      if (play == Play::Split || play == Play::SurrenderSplit) entry |= kSplits;
      bucket[at] = entry;
    }
  }
  // A cell that plays one way at every count says so in each of its entries.
  std::vector<bool> fixed(kCells, true);
  for (std::size_t row = 1; row < entries_.size() / kCells; ++row) {
    for (std::size_t at = 0; at < kCells; ++at) {
      if (entries_[row * kCells + at] != entries_[at]) fixed[at] = false;
    }
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (fixed[i % kCells]) entries_[i] |= kFixed;
  }
}

}  // namespace vorpeth::table
