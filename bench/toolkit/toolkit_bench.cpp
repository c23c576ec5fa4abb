// Time per hand of the poker evaluator over pre-dealt random hands, and of the shoe's shuffle.
//   build-dir/bench/toolkit/toolkit_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "cards/deck.h"
#include "platform/testing/fake_alert.h"
#include "poker/hand.h"
#include "shoe/bj_deck.h"

namespace vorpeth {
namespace {

// `count` hands of `size` distinct cards each, from a fixed seed.
std::vector<std::array<CardCode, 7>> RandomHands(std::size_t count, int size) {
  std::mt19937 engine(20240601);
  std::array<CardCode, 52> deck{};
  std::iota(deck.begin(), deck.end(), CardCode{0});
  std::vector<std::array<CardCode, 7>> hands(count);
  for (auto& hand : hands) {
    // A partial Fisher-Yates draw of the first `size` cards.
    for (int i = 0; i < size; ++i) {
      std::uniform_int_distribution<int> pick(i, 51);
      std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(pick(engine))]);
      hand[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
    }
  }
  return hands;
}

// Random hands, about a million: too many for the branch predictor to learn their outcomes, as it
// learns a few thousand repeated hands. They are read in order, so the prefetcher keeps them
// coming and the time is still the evaluator's.
constexpr std::size_t kHands = 1 << 20;

// One hand per iteration: the time column is the time per hand, items per second are hands/s.
void SetRates(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Five cards added and ranked, by the fast path or the straightforward ranking.
void ScoreFiveCards(benchmark::State& state, double (Hand::*score)()) {
  const auto hands = RandomHands(kHands, 5);
  testing::FakeAlert alert;
  Hand hand(&alert);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& cards = hands[i++ & (kHands - 1)];
    hand.NewHand();
    for (int k = 0; k < 5; ++k) hand.AddCard(cards[static_cast<std::size_t>(k)]);
    benchmark::DoNotOptimize((hand.*score)());
  }
  SetRates(state);
}
void BM_ScoreHandFiveCards(benchmark::State& state) { ScoreFiveCards(state, &Hand::ScoreHand); }
BENCHMARK(BM_ScoreHandFiveCards);
void BM_ScoreHandReferenceFiveCards(benchmark::State& state) {
  ScoreFiveCards(state, &Hand::ScoreHandReference);
}
BENCHMARK(BM_ScoreHandReferenceFiveCards);

void Load(Hand& hand, const std::array<CardCode, 7>& cards) {
  hand.NewHand();
  hand.AddCard(cards[0]);
  hand.AddCard(cards[1]);
  hand.WindowHand(std::span(cards).subspan(2, 5));
}

// BestFive alone: a batch of hands is loaded untimed, then each is searched, and the batch is
// timed on the steady clock (manual time). PauseTiming would read the process CPU clock at
// every batch, which on a virtual machine is a system call of about a microsecond, several
// nanoseconds a hand. The time column is per batch; per_hand_ns and hands_per_second count the
// searches alone.
template <std::array<CardCode, 7> (Hand::*Search)()>
void BestFiveOfSeven(benchmark::State& state) {
  constexpr std::size_t kBatch = 256;
  const auto hands = RandomHands(kHands, 7);
  testing::FakeAlert alert;
  std::vector<Hand> batch;
  batch.reserve(kBatch);
  for (std::size_t b = 0; b < kBatch; ++b) batch.emplace_back(&alert);
  std::size_t next = 0;
  double seconds = 0;
  for (auto _ : state) {
    for (Hand& hand : batch) Load(hand, hands[next++ & (kHands - 1)]);
    const auto start = std::chrono::steady_clock::now();
    for (Hand& hand : batch) benchmark::DoNotOptimize((hand.*Search)());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    seconds += elapsed.count();
  }
  const auto searched = static_cast<double>(state.iterations() * kBatch);
  state.SetItemsProcessed(static_cast<std::int64_t>(searched));
  state.counters["per_hand_ns"] = seconds * 1e9 / searched;
  state.counters["hands_per_second"] = searched / seconds;
}
BENCHMARK(BestFiveOfSeven<&Hand::BestFive>)->Name("BM_BestFive")->UseManualTime();
BENCHMARK(BestFiveOfSeven<&Hand::BestFiveReference>)->Name("BM_BestFiveReference")->UseManualTime();

// The whole seven-card round on one hand: NewHand, two AddCard, WindowHand, BestFive and
// ShowScore. The time column is the time per round. BM_BestFiveScoreRound is the round of a
// caller that reads only the score, as an equity calculator does: the returned slots go unused,
// and their order is not worked out.
template <bool kReadsSlots>
void BestFiveRound(benchmark::State& state) {
  const auto hands = RandomHands(kHands, 7);
  testing::FakeAlert alert;
  Hand hand(&alert);
  std::size_t i = 0;
  for (auto _ : state) {
    Load(hand, hands[i++ & (kHands - 1)]);
    if constexpr (kReadsSlots) {
      benchmark::DoNotOptimize(hand.BestFive());
    } else {
      hand.BestFive();
    }
    benchmark::DoNotOptimize(hand.ShowScore());
  }
  SetRates(state);
}
BENCHMARK(BestFiveRound<true>)->Name("BM_BestFiveRound");
BENCHMARK(BestFiveRound<false>)->Name("BM_BestFiveScoreRound");

// What the trainer does at start-up and at every reshuffle: three shuffles of the 8-deck shoe.
void BM_ShoeTripleShuffle(benchmark::State& state) {
  BJDeck shoe;
  for (auto _ : state) {
    shoe.ShuffleDeck();
    shoe.ShuffleDeck();
    shoe.ShuffleDeck();
    benchmark::DoNotOptimize(shoe.CardAt(0));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ShoeTripleShuffle);

void BM_DeckShuffle(benchmark::State& state) {
  Deck deck;
  for (auto _ : state) {
    deck.ShuffleDeck();
    benchmark::DoNotOptimize(deck.ShowCard(0));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_DeckShuffle);

}  // namespace
}  // namespace vorpeth

BENCHMARK_MAIN();
