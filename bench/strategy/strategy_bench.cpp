// Time of the strategy engine's calls from a cold start (no dealer odds kept from before):
//   build-dir/bench/strategy/strategy_bench
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "counting/count_system.h"
#include "strategy/chart.h"
#include "strategy/expected_value.h"
#include "strategy/index_plays.h"

namespace vorpeth {
namespace {

// The whole basic-strategy chart of the default eight-deck rules.
void BM_Chart8Decks(benchmark::State& state) {
  const TableRules rules;
  for (auto _ : state) {
    ClearStrategyCaches();
    Chart chart = BasicStrategy(rules);
    benchmark::DoNotOptimize(chart);
  }
}
BENCHMARK(BM_Chart8Decks)->Unit(benchmark::kMillisecond);

// One decision's values at a shoe part dealt. The hands are the slowest kinds: a small pair
// against a 2 (hit, double and split trees of many cards) and a soft hand against an Ace (the
// peeked hole card), and a common stiff one.
void Decision(benchmark::State& state, std::vector<int> hand, int up, Precision precision) {
  TableRules rules;
  Composition shoe = Composition::FullShoe(rules.decks);
  // Two decks' worth gone, a few more low cards than high ones.
  for (int v = 0; v < kValues; ++v) shoe.cards[v] = static_cast<std::int16_t>(shoe.cards[v] * 3 / 4);
  shoe.cards[1] -= 3;
  shoe.cards[kTenIndex] += 2;
  for (int v : hand) --shoe.cards[static_cast<std::size_t>(v)];
  --shoe.cards[static_cast<std::size_t>(up)];
  for (auto _ : state) {
    ClearStrategyCaches();
    HandEvs evs = EvaluateHand(rules, hand, up, shoe, {}, precision);
    benchmark::DoNotOptimize(evs);
  }
}
void BM_Decision22v2(benchmark::State& s) { Decision(s, {1, 1}, 1, Precision::DecisionShoe); }
void BM_DecisionA6vA(benchmark::State& s) { Decision(s, {0, 5}, 0, Precision::DecisionShoe); }
void BM_DecisionT6vT(benchmark::State& s) { Decision(s, {9, 5}, 9, Precision::DecisionShoe); }
void BM_DecisionExact22v2(benchmark::State& s) { Decision(s, {1, 1}, 1, Precision::Exact); }
void BM_DecisionExactT6vT(benchmark::State& s) { Decision(s, {9, 5}, 9, Precision::Exact); }
BENCHMARK(BM_Decision22v2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecisionA6vA)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecisionT6vT)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecisionExact22v2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecisionExactT6vT)->Unit(benchmark::kMillisecond);

// The Hi-Lo index table of the default eight-deck rules.
void BM_IndexTableHiLo8Decks(benchmark::State& state) {
  const TableRules rules;
  const ValueTags tags = TagsOf(SystemOf(CountSystemId::HiLo));
  for (auto _ : state) {
    ClearStrategyCaches();
    IndexTable table = ComputeIndexTable(rules, tags);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_IndexTableHiLo8Decks)->Unit(benchmark::kMillisecond);

// The house edge of the default eight-deck rules, every hand's dealer odds followed exactly.
void BM_HouseEdge8Decks(benchmark::State& state) {
  const TableRules rules;
  for (auto _ : state) {
    ClearStrategyCaches();
    benchmark::DoNotOptimize(HouseEdge(rules));
  }
}
BENCHMARK(BM_HouseEdge8Decks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorpeth

BENCHMARK_MAIN();
