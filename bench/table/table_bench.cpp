// Rounds per second of the simulator's engine: one seat, eight decks, S17, DAS, late surrender,
// splits to four hands, insurance, Hi-Lo with the Illustrious 18 and the Fab 4, a 1-12 spread;
// on one thread and on fifteen.
//   build-dir/bench/table/table_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "table/simulation.h"
#include "tools/sim/sim_command.h"

namespace vorpeth::table {
namespace {

const SimSetup& FullRules() {
  static const SimSetup setup = [] {
    const std::vector<std::string_view> args = {"--rounds", "1", "--indices", "i18+fab4", "--spread",
                                                "1:2,2:4,3:8,4:12", "--seed", "99"};
    return sim::MakeSetup(sim::ParseSimCommand(args, 1));
  }();
  return setup;
}

void BM_FullRulesRounds(benchmark::State& state) {
  const SimSetup& setup = FullRules();
  const int threads = static_cast<int>(state.range(0));
  const std::int64_t rounds = kRoundsPerBlock * 16 * threads;
  std::int64_t played = 0;
  for (auto _ : state) {
    const SimTotals totals = Simulate(setup, rounds, PartBlocks(rounds, 1, 1), threads);
    benchmark::DoNotOptimize(totals.result);
    played += totals.rounds;
  }
  state.SetItemsProcessed(played);
  state.counters["rounds_per_s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullRulesRounds)->Arg(1)->Arg(15)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorpeth::table

BENCHMARK_MAIN();
