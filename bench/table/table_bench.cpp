// Rounds per second of the simulator's engine, one seat, on one thread and on many.
//   build-dir/bench/table/table_bench
#include <benchmark/benchmark.h>

#include <cstdint>

#include "table/simulation.h"
#include "table/testing/mimic.h"

namespace vorpeth::table {
namespace {

SimSetup BenchSetup() {
  SimSetup setup;
  setup.tables = testing::MimicTheDealer();
  setup.seed = 99;
  return setup;
}

void BM_RoundsOnThreads(benchmark::State& state) {
  const SimSetup setup = BenchSetup();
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
BENCHMARK(BM_RoundsOnThreads)->Arg(1)->Arg(15)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorpeth::table

BENCHMARK_MAIN();
