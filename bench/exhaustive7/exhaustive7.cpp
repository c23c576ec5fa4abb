// Every seven-card hand of one deck through Hand::BestFive, on all cores: the categories of the
// best five are counted and compared with the published seven-card table.
//   build-dir/bench/exhaustive7/exhaustive7 [threads]
// Each combination is placed in the seven slots in a pseudo-random order (fixed per run), so
// the slot order that decides ties varies. Exits non-zero on any mismatch.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "poker/hand.h"

namespace vorpeth {
namespace {

constexpr std::int64_t kAllHands = 133784560;

struct Category {
  const char* name;
  std::int64_t published;
};

// By the score's thousands: 0 high card up to 8 straight flush.
constexpr std::array<Category, 9> kCategories = {{
    {"High card", 23294460},
    {"One pair", 58627800},
    {"Two pair", 31433400},
    {"Three of a kind", 6461620},
    {"Straight", 6180020},
    {"Flush", 4047644},
    {"Full house", 3473184},
    {"Four of a kind", 224848},
    {"Straight flush", 41584},
}};

class SilentAlert final : public Alert {
 public:
  void Show(std::string_view, std::string_view) override { ++shown; }
  int shown = 0;
};

// A small fast generator for the slot orders; quality hardly matters here.
struct SplitMix {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
};

struct Tally {
  std::array<std::int64_t, 9> categories{};
  std::int64_t hands = 0;
  std::int64_t failures = 0;
};

// Calls visit(cards) for every combination whose two lowest cards are (a, b), in shuffled slots.
template <typename Visit>
void ForEachHand(int a, int b, SplitMix& random, Visit&& visit) {
  std::array<CardCode, 7> cards{};
  for (int c = b + 1; c < 52; ++c)
    for (int d = c + 1; d < 52; ++d)
      for (int e = d + 1; e < 52; ++e)
        for (int f = e + 1; f < 52; ++f)
          for (int g = f + 1; g < 52; ++g) {
            cards = {static_cast<CardCode>(a), static_cast<CardCode>(b), static_cast<CardCode>(c),
                     static_cast<CardCode>(d), static_cast<CardCode>(e), static_cast<CardCode>(f),
                     static_cast<CardCode>(g)};
            std::uint64_t bits = random.Next();
            for (std::size_t i = 6; i > 0; --i, bits >>= 8) {
              const std::size_t j = ((bits & 0xff) * (i + 1)) >> 8;
              std::swap(cards[i], cards[j]);
            }
            visit(cards);
          }
}

void Run(unsigned threads) {
  std::vector<std::pair<int, int>> units;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b) units.emplace_back(a, b);
  std::atomic<std::size_t> next{0};
  std::vector<Tally> tallies(threads);

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      SilentAlert alert;
      Hand hand(&alert);
      Tally& tally = tallies[t];
      for (std::size_t u; (u = next.fetch_add(1)) < units.size();) {
        SplitMix random{u * 7919 + 1};
        ForEachHand(units[u].first, units[u].second, random,
                    [&](std::span<const CardCode, 7> cards) {
                      hand.NewHand();
                      hand.AddCard(cards[0]);
                      hand.AddCard(cards[1]);
                      hand.WindowHand(cards.subspan(2, 5));
                      hand.BestFive();
                      const auto category = static_cast<std::size_t>(hand.ShowScore() / 1000);
                      if (category < 9 && hand.ShowCardCount() == 5) {
                        ++tally.categories[category];
                      } else {
                        ++tally.failures;
                      }
                      ++tally.hands;
                    });
      }
      if (alert.shown != 0) tally.failures += alert.shown;
    });
  }
  for (auto& worker : workers) worker.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  Tally total;
  for (const Tally& tally : tallies) {
    total.hands += tally.hands;
    total.failures += tally.failures;
    for (std::size_t c = 0; c < 9; ++c) total.categories[c] += tally.categories[c];
  }
  std::printf("BestFive over %lld seven-card hands on %u threads: %.2f s, %.3g hands/s\n",
              static_cast<long long>(total.hands), threads, seconds,
              static_cast<double>(total.hands) / seconds);
  std::printf("%-16s %12s %12s\n", "category", "counted", "published");
  bool ok = total.hands == kAllHands && total.failures == 0;
  for (std::size_t c = kCategories.size(); c-- > 0;) {
    const bool same = total.categories[c] == kCategories[c].published;
    ok = ok && same;
    std::printf("%-16s %12lld %12lld %s\n", kCategories[c].name,
                static_cast<long long>(total.categories[c]),
                static_cast<long long>(kCategories[c].published), same ? "equal" : "DIFFERENT");
  }
  if (total.failures != 0) {
    std::printf("%lld hands left no five-card result or warned\n",
                static_cast<long long>(total.failures));
  }
  std::printf("%s\n", ok ? "all nine categories equal the published table" : "MISMATCH");
  std::exit(ok ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace
}  // namespace vorpeth

int main(int argc, char** argv) {
  unsigned threads = std::thread::hardware_concurrency();
  if (argc > 1) threads = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
  if (threads == 0) threads = 1;
  vorpeth::Run(threads);
}
