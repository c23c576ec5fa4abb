// Rounds per second of the simulator's engine: one seat, eight decks, S17, DAS, late surrender,
// splits to four hands, insurance, Hi-Lo with the Illustrious 18 and the Fab 4, a 1-12 spread;
// on one thread and on fifteen. Beside it, for scale, a crude one-seat loop on the same shoe: no
// splits, no doubles, no surrender, no insurance, no count per decision, the player hitting
// below 17 as the dealer does. The ratio of the two says how much the full game costs over the
// bare dealing, whatever else the machine is running at the time.
//   build-dir/bench/table/table_bench
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

#include "table/simulation.h"
#include "table/table_shoe.h"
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

// The crude loop: one hand against the dealer, both hitting below 17, a natural paying 3:2.
std::int64_t CrudeRounds(std::uint64_t seed, std::int64_t rounds) {
  TableShoe shoe(8, 0.75, seed);
  std::int64_t result = 0;
  auto value = [](int card) {
    const int rank = card % kRanks;
    return rank == 12 ? 1 : rank >= 8 ? 10 : rank + 2;
  };
  auto total = [](int hard, bool ace) { return ace && hard <= 11 ? hard + 10 : hard; };
  for (std::int64_t r = 0; r < rounds; ++r) {
    if (shoe.CutCardOut()) shoe.Shuffle();
    const int p1 = value(shoe.Deal());
    const int d1 = value(shoe.Deal());
    const int p2 = value(shoe.Deal());
    const int d2 = value(shoe.Deal());
    int player = p1 + p2;
    bool playerAce = p1 == 1 || p2 == 1;
    int dealer = d1 + d2;
    bool dealerAce = d1 == 1 || d2 == 1;
    const bool playerNatural = total(player, playerAce) == 21;
    const bool dealerNatural = total(dealer, dealerAce) == 21;
    if (playerNatural || dealerNatural) {
      result += playerNatural == dealerNatural ? 0 : playerNatural ? 15 : -10;
      continue;
    }
    while (total(player, playerAce) < 17) {
      const int v = value(shoe.Deal());
      player += v;
      playerAce = playerAce || v == 1;
    }
    if (player > 21) {
      result -= 10;
      continue;
    }
    while (total(dealer, dealerAce) < 17) {
      const int v = value(shoe.Deal());
      dealer += v;
      dealerAce = dealerAce || v == 1;
    }
    const int mine = total(player, playerAce);
    const int theirs = total(dealer, dealerAce);
    result += dealer > 21 || mine > theirs ? 10 : mine < theirs ? -10 : 0;
  }
  return result;
}

void BM_CrudeRounds(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const std::int64_t perThread = kRoundsPerBlock * 16;
  std::int64_t played = 0;
  for (auto _ : state) {
    std::atomic<std::int64_t> sum{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
      pool.emplace_back([&sum, t, perThread] {
        sum.fetch_add(CrudeRounds(static_cast<std::uint64_t>(t) + 1, perThread), std::memory_order_relaxed);
      });
    }
    for (auto& thread : pool) thread.join();
    benchmark::DoNotOptimize(sum.load());
    played += perThread * threads;
  }
  state.SetItemsProcessed(played);
  state.counters["rounds_per_s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CrudeRounds)->Arg(1)->Arg(15)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorpeth::table

BENCHMARK_MAIN();
