// Time per hand of the poker evaluator over pre-dealt random hands, and of the shoe's shuffle.
//   build-dir/bench/toolkit/toolkit_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string_view>
#include <vector>

#include "cards/deck.h"
#include "poker/hand.h"
#include "shoe/bj_deck.h"

namespace vorpeth {
namespace {

class SilentAlert final : public Alert {
 public:
  void Show(std::string_view, std::string_view) override {}
};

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

constexpr std::size_t kHands = 1 << 16;

void SetRates(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.counters["ns/hand"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ScoreHandFiveCards(benchmark::State& state) {
  const auto hands = RandomHands(kHands, 5);
  SilentAlert alert;
  Hand hand(&alert);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& cards = hands[i++ & (kHands - 1)];
    hand.NewHand();
    for (int k = 0; k < 5; ++k) hand.AddCard(cards[static_cast<std::size_t>(k)]);
    benchmark::DoNotOptimize(hand.ScoreHand());
  }
  SetRates(state);
}
BENCHMARK(BM_ScoreHandFiveCards);

// The whole seven-card round: two AddCard, WindowHand, BestFive.
void BM_BestFiveSevenCards(benchmark::State& state) {
  const auto hands = RandomHands(kHands, 7);
  SilentAlert alert;
  Hand hand(&alert);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& cards = hands[i++ & (kHands - 1)];
    hand.NewHand();
    hand.AddCard(cards[0]);
    hand.AddCard(cards[1]);
    hand.WindowHand(std::span(cards).subspan(2, 5));
    benchmark::DoNotOptimize(hand.BestFive());
  }
  SetRates(state);
}
BENCHMARK(BM_BestFiveSevenCards);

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
