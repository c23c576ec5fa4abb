#include "table/simulation.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "table/decision_table.h"
#include "table/one_seat_round.h"

namespace vorpeth::table {

void SimTotals::Add(const SimTotals& other) {
  rounds += other.rounds;
  shoes += other.shoes;
  result += other.result;
  squares.Add(other.squares);
  bet += other.bet;
}

BlockRange PartBlocks(std::int64_t rounds, int part, int parts) {
  if (rounds < 0 || parts < 1 || part < 1 || part > parts) {
    throw std::invalid_argument("part " + std::to_string(part) + " of " + std::to_string(parts));
  }
  const std::int64_t blocks = (rounds + kRoundsPerBlock - 1) / kRoundsPerBlock;
  return {blocks * (part - 1) / parts, blocks * part / parts};
}

std::int64_t RoundsInBlock(std::int64_t rounds, std::int64_t block) {
  const std::int64_t start = block * kRoundsPerBlock;
  if (start >= rounds) return 0;
  return rounds - start < kRoundsPerBlock ? rounds - start : kRoundsPerBlock;
}

namespace {

// One thread's table: its shoe and round live as long as the thread, so a block allocates
// nothing.
class Player {
 public:
  Player(const SimSetup& setup, const DecisionTable& decisions)
      : setup_(setup),
        decisions_(decisions),
        counter_(setup.rounding),
        shoe_(setup.rules.decks, setup.penetration) {
    shoe_.SetCount(setup.tags, setup.initialCount);
  }

  // The count's convention is chosen here once per block, not at every decision.
  SimTotals Play(std::int64_t block, std::int64_t rounds) {
    if (!setup_.balanced) return PlayAs<Rounding::Floor, false>(block, rounds);
    switch (setup_.rounding) {
      case Rounding::Truncate:
        return PlayAs<Rounding::Truncate, true>(block, rounds);
      case Rounding::Nearest:
        return PlayAs<Rounding::Nearest, true>(block, rounds);
      case Rounding::Floor:
      default:
        return PlayAs<Rounding::Floor, true>(block, rounds);
    }
  }

 private:
  // Every call of the round is inlined into this loop, which keeps the round's steps from
  // saving and reloading their registers at each call (a tenth of the instructions a round).
  // The simulator's choices: plays from the flat table, insurance by the count.
  template <Rounding kRounding, bool kBalanced>
  struct Choices {
    const Player& player;
    bool Insure(bool /*evenMoney*/, int unseen) const {
      return player.setup_.tables.Insures(player.Count<kRounding, kBalanced>(unseen));
    }
    Action Play(const OneSeatHand& hand, CardCode up, ActionSet allowed, int unseen) const {
      return player.decisions_.Decide(hand, up, allowed,
                                      [this, unseen] { return player.Count<kRounding, kBalanced>(unseen); });
    }
  };

  // The round is inlined into this loop (PlayOneSeat always is), which keeps its state and the
  // rules in registers. The shuffle and the rest of the shoe stay calls: inlined as well, they
  // cost the loop more in registers than the calls cost (462 instructions a round against 454).
  template <Rounding kRounding, bool kBalanced>
  SimTotals PlayAs(std::int64_t block, std::int64_t rounds) {
    SimTotals totals;
    shoe_.Restart(setup_.seed, static_cast<std::uint64_t>(block));
    totals.shoes = 1;
    const OneSeatRules rules(setup_.rules);
    Choices<kRounding, kBalanced> choices{*this};
    for (std::int64_t r = 0; r < rounds; ++r) {
      if (shoe_.CutCardOut()) {
        shoe_.Shuffle();
        ++totals.shoes;
      }
      const std::int32_t bet = setup_.spread.UnitsFor(Count<kRounding, kBalanced>(shoe_.CardsLeft()));
      const Tenths result = PlayOneSeat(rules, shoe_, bet, choices).result;
      totals.result += result;
      // A round moves at most 85 tenths a unit (four doubled hands and an insurance stake) of
      // at most 10,000 units, so the square fits a signed word with no sign taken off first.
      totals.squares.Add(static_cast<std::uint64_t>(result * result));
      totals.bet += UnitsToTenths(bet);
    }
    totals.rounds = rounds;
    return totals;
  }

  template <Rounding kRounding, bool kBalanced>
  int Count(int unseen) const {
    const int running = shoe_.RunningCount();
    if constexpr (kBalanced) {
      return counter_.At<kRounding>(running, unseen);
    } else {
      return running;
    }
  }

  const SimSetup& setup_;
  const DecisionTable& decisions_;
  TrueCounter counter_;
  TableShoe shoe_;
};

}  // namespace

SimTotals Simulate(const SimSetup& setup, std::int64_t rounds, BlockRange range, int threads,
                   const std::atomic<bool>* stop, std::atomic<std::int64_t>* done) {
  if (threads < 1) throw std::invalid_argument("threads " + std::to_string(threads));
  std::atomic<std::int64_t> next{range.first};
  std::mutex mutex;
  SimTotals all;
  const DecisionTable decisions(setup.tables);
  auto work = [&] {
    Player player(setup, decisions);
    SimTotals mine;
    while (stop == nullptr || !stop->load(std::memory_order_relaxed)) {
      const std::int64_t block = next.fetch_add(1, std::memory_order_relaxed);
      if (block >= range.last) break;
      const std::int64_t n = RoundsInBlock(rounds, block);
      mine.Add(player.Play(block, n));
      if (done != nullptr) done->fetch_add(n, std::memory_order_relaxed);
    }
    const std::lock_guard lock(mutex);
    all.Add(mine);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();
  return all;
}

SimSummary Summarize(const SimTotals& totals) {
  SimSummary s;
  if (totals.rounds == 0) return s;
  const double n = static_cast<double>(totals.rounds);
  const double mean = TenthsToUnits(totals.result) / n;
  const double meanSquare = totals.squares.ToDouble() / (kTenthsPerUnit * kTenthsPerUnit) / n;
  const double variance = std::max(0.0, meanSquare - mean * mean) * (n > 1 ? n / (n - 1) : 1.0);
  s.sdPerRound = std::sqrt(variance);
  s.evPercent = 100.0 * mean;
  s.ci95Percent = 100.0 * 1.959964 * s.sdPerRound / std::sqrt(n);
  s.averageBet = TenthsToUnits(totals.bet) / n;
  s.winPer100 = 100.0 * mean;
  s.evPercentOfBet = totals.bet == 0 ? 0.0 : 100.0 * static_cast<double>(totals.result) / static_cast<double>(totals.bet);
  s.n0 = mean <= 0.0 ? std::numeric_limits<double>::infinity() : variance / (mean * mean);
  return s;
}

}  // namespace vorpeth::table
