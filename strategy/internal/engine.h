#pragma once

// The recursion behind the strategy calls, on a shoe whose counts may be fractional (the index
// tables shift a shoe's composition smoothly with the count). One Engine per thread: it keeps the
// dealer odds it has worked out, keyed by up card and composition, and its memo tables in fixed
// arrays, so a call makes no allocation once the engine is warm.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "strategy/composition.h"
#include "strategy/expected_value.h"
#include "strategy/table_rules.h"

namespace vorpeth::strategy_internal {

struct Shoe {
  std::array<double, kValues> n{};  // by value index
  double total = 0;

  static Shoe Of(const Composition& c);
  void Remove(int v) { n[v] -= 1; total -= 1; }
  void Put(int v) { n[v] += 1; total += 1; }
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The rules for the calls that follow; dealer odds kept for other dealer rules are dropped.
  void SetRules(const TableRules& rules);
  const TableRules& Rules() const { return rules_; }

  // The dealer's final hand for `up` at `shoe` (checked by the caller).
  DealerOutcomes Dealer(int up, const Shoe& shoe);

  // Every allowed play of `hand` (checked by the caller) at `shoe`.
  HandEvs Evaluate(std::span<const int> hand, int up, const Shoe& shoe, HandSituation situation,
                   Precision precision);

  void Clear();

 private:
  struct Tables;
  void DrawOdds(std::array<double, kValues>& odds) const;
  double StandValue(int total, const Shoe& shoe);
  double HitValue(int hard, bool ace, std::uint64_t key);
  double DoubleValue(int hard, bool ace);
  double SplitValue(int card, int handsAfter);
  double BestAfterSplit(int card, int second, bool& mayResplit);

  TableRules rules_;
  std::unique_ptr<Tables> tables_;
  // The evaluation in progress.
  int up_ = 0;
  Precision precision_ = Precision::DecisionShoe;
  Shoe shoe_;                 // the shoe as the recursion has left it
  DealerOutcomes atDecision_;  // the dealer's odds at the decision's shoe
  Shoe full_;                  // a fresh shoe, for a shoe that runs out
};

// This thread's engine.
Engine& ThreadEngine();

}  // namespace vorpeth::strategy_internal
