#pragma once

// The strategy tables resolved for the simulator's loop: for every count at which some index
// play or surrender window changes, and for every cell, the action to take is worked out in
// advance, so that a decision is a load or two and a few bit tests. Counts below the lowest
// index and above the highest read the first and the last bucket, which play the same as any
// count beyond them. It decides exactly as `StrategyTables::Decide` does for every hand, up card,
// set of allowed actions and count.

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "table/one_seat_round.h"
#include "table/strategy_tables.h"

namespace vorpeth::table {

class DecisionTable {
 public:
  explicit DecisionTable(const StrategyTables& tables);

  Action Decide(const Hand& hand, CardCode up, ActionSet allowed, int count) const {
    return Decide(hand.Soft(), hand.Total(), hand.HardTotal(), hand.Pair() ? CardValue(hand.Card(0)) : 0, up,
                  allowed, [count] { return count; });
  }
  // The same for the simulator's hand, with the count worked out by `count()` only when the play
  // of the hand's cells depends on it: most hands play one way at every count.
  template <class CountFn>
  Action Decide(const OneSeatHand& hand, CardCode up, ActionSet allowed, CountFn count) const {
    return Decide(hand.Soft(), hand.total, hand.hard, hand.pairValue, up, allowed, count);
  }

 private:
  // `pairValue` is the value of each card of a pair (1 for Aces), 0 for a hand that is no pair.
  template <class CountFn>
  Action Decide(bool soft, int total, int hard, int pairValue, CardCode up, ActionSet allowed, CountFn count) const {
    const int u = UpIndex(up);
    const std::size_t at = soft ? StrategyTables::SoftIndex(total, u) : StrategyTables::HardIndex(hard, u);
    const std::size_t pairAt = pairValue != 0 ? StrategyTables::PairIndex(pairValue == 1 ? 11 : pairValue, u) : at;
    // Any count's entries first: when both cells play one way at every count, they are the
    // entries to play by, and the count is never worked out.
    std::uint16_t entry = entries_[at];
    std::uint16_t pair = entries_[pairAt];
    if ((entry & pair & kFixed) == 0) {
      const std::uint16_t* const bucket = Bucket(count());
      entry = bucket[at];
      pair = bucket[pairAt];
    }
    if (pairValue != 0) {
      // A pair reads its pair row for the surrender and, while it may split, for the play.
      if ((pair & kSurrenders) != 0 && allowed.Has(Action::Surrender)) return Action::Surrender;
      if (allowed.Has(Action::Split)) {
        if ((pair & kSplits) != 0) return Action::Split;
        entry = pair;
      }
    } else if ((entry & kSurrenders) != 0 && allowed.Has(Action::Surrender)) {
      return Action::Surrender;
    }
    // Two bits of action for each of the four ways hitting and doubling may be allowed.
    const unsigned way = (allowed.Has(Action::Double) ? 2U : 0U) | (allowed.Has(Action::Hit) ? 1U : 0U);
    return static_cast<Action>((entry >> (2 * way)) & 3U);
  }

  static constexpr std::uint16_t kSurrenders = 1U << 8;
  static constexpr std::uint16_t kSplits = 1U << 9;
  static constexpr std::uint16_t kFixed = 1U << 10;  // the cell's entry is the same at every count
  static constexpr std::size_t kCells = std::tuple_size_v<decltype(StrategyTables::cells_)>;

  const std::uint16_t* Bucket(int count) const {
    const int c = count < lowest_ ? lowest_ : count > highest_ ? highest_ : count;
    return entries_.data() + static_cast<std::size_t>(c - lowest_) * kCells;
  }

  int lowest_ = 0;
  int highest_ = 0;
  std::vector<std::uint16_t> entries_;  // one row of kCells per count from lowest_ to highest_
};

}  // namespace vorpeth::table
