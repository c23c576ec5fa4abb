// Every seven-card hand of one deck, twice:
// 1. through Hand::BestFive on one thread, timed (pin it to one core with taskset): each hand is
//    loaded with the full round (NewHand, two AddCard, WindowHand, BestFive, ShowScore), its cards
//    in ascending slots and the board made afresh from the loop counters, so that little of the
//    time is the enumeration's; the categories of the best five are counted and compared with the
//    published seven-card table;
// 2. through both BestFive and BestFiveReference, which must agree on everything a caller can
//    see: the returned slots, ShowHand, ShowScore to the bit, ShowTextRank, ShowCardCount, no
//    warning, the saved cards that BuildHand loads, and the kicker entries that a ranking of a
//    lone pair reads afterwards; on all cores, or as many threads as given.
//   build-dir/bench/exhaustive7/exhaustive7 [threads] [--no-compare]
// In the comparison each combination is placed in the seven slots in a pseudo-random order
// (fixed per run), so the slot order that decides ties varies. Exits non-zero on any mismatch or
// difference.
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/testing/fake_alert.h"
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

bool CountCategories(unsigned threads) {
  std::vector<std::pair<int, int>> units;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b) units.emplace_back(a, b);
  std::atomic<std::size_t> next{0};
  std::vector<Tally> tallies(threads);

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      testing::FakeAlert alert;
      Hand hand(&alert);
      // Counted here and copied out at the end: the shared tallies would stay in memory across
      // each search.
      Tally tally;
      for (std::size_t u; (u = next.fetch_add(1)) < units.size();) {
        // Every combination whose two lowest cards are (a, b), the others in ascending order; each
        // board is made afresh from the loop counters, which stay in registers.
        const auto a = static_cast<CardCode>(units[u].first);
        const auto b = static_cast<CardCode>(units[u].second);
        for (auto c = static_cast<CardCode>(b + 1); c < 48; ++c)
          for (auto d = static_cast<CardCode>(c + 1); d < 49; ++d)
            for (auto e = static_cast<CardCode>(d + 1); e < 50; ++e)
              for (auto f = static_cast<CardCode>(e + 1); f < 51; ++f)
                for (auto g = static_cast<CardCode>(f + 1); g < 52; ++g) {
                  const std::array<CardCode, 5> board{c, d, e, f, g};
                  hand.NewHand();
                  hand.AddCard(a);
                  hand.AddCard(b);
                  hand.WindowHand(board);
                  hand.BestFive();
                  // Scores are below 9000 and never negative: whole thousands in integers.
                  const auto category =
                      static_cast<std::size_t>(static_cast<unsigned>(hand.ShowScore()) / 1000);
                  if (category < 9 && hand.ShowCardCount() == 5) {
                    ++tally.categories[category];
                  } else {
                    ++tally.failures;
                  }
                }
      }
      // Each hand counted once, in a category or as a failure.
      for (const std::int64_t count : tally.categories) tally.hands += count;
      tally.hands += tally.failures;
      tally.failures += static_cast<std::int64_t>(alert.shown.size());
      tallies[t] = tally;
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
  std::printf("BestFive over %lld seven-card hands on %u thread(s): %.2f s, %.3g hands/s\n",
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
  return ok;
}

using Slots = std::array<CardCode, 7>;

void Load(Hand& hand, std::span<const CardCode, 7> cards) {
  hand.NewHand();
  hand.AddCard(cards[0]);
  hand.AddCard(cards[1]);
  hand.WindowHand(cards.subspan(2, 5));
}

// What a caller sees of a hand, for comparing.
struct Seen {
  Slots slots{};
  std::uint64_t score = 0;
  std::string words;
  std::int16_t count = 0;
  bool operator==(const Seen&) const = default;
};

Seen Look(const Hand& hand) {
  return {hand.ShowHand(), std::bit_cast<std::uint64_t>(hand.ShowScore()), hand.ShowTextRank(),
          hand.ShowCardCount()};
}

// Searches one hand both ways and probes what the searches left behind; true when all agree.
bool Agree(Hand& fast, Hand& reference, std::span<const CardCode, 7> cards) {
  Load(fast, cards);
  Load(reference, cards);
  if (fast.BestFive() != reference.BestFiveReference()) return false;
  if (!(Look(fast) == Look(reference))) return false;
  fast.BuildHand(6, 5, 4, 3, 2);
  reference.BuildHand(6, 5, 4, 3, 2);
  if (!(Look(fast) == Look(reference))) return false;
  const auto pairOf = static_cast<CardCode>((cards[0] + 13) % 52);
  for (Hand* hand : {&fast, &reference}) {
    hand->NewHand();
    hand->AddCard(cards[0]);
    hand->AddCard(pairOf);
    hand->ScoreHand();
  }
  return Look(fast) == Look(reference);
}

bool CompareBothWays(unsigned threads) {
  std::vector<std::pair<int, int>> units;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b) units.emplace_back(a, b);
  std::atomic<std::size_t> next{0};
  std::atomic<std::int64_t> compared{0};
  std::atomic<std::int64_t> differences{0};
  std::atomic<std::int64_t> warnings{0};
  std::mutex printing;

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      testing::FakeAlert fastAlert;
      testing::FakeAlert referenceAlert;
      Hand fast(&fastAlert);
      Hand reference(&referenceAlert);
      std::int64_t done = 0;
      for (std::size_t u; (u = next.fetch_add(1)) < units.size();) {
        SplitMix random{u * 7919 + 1};
        ForEachHand(units[u].first, units[u].second, random,
                    [&](std::span<const CardCode, 7> cards) {
                      ++done;
                      if (Agree(fast, reference, cards)) return;
                      if (differences.fetch_add(1) < 10) {
                        const std::lock_guard lock(printing);
                        std::printf("DIFFERENT:");
                        for (CardCode c : cards) std::printf(" %d", c);
                        std::printf("\n");
                      }
                    });
      }
      compared += done;
      warnings += static_cast<std::int64_t>(fastAlert.shown.size() + referenceAlert.shown.size());
    });
  }
  for (auto& worker : workers) worker.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "BestFive against BestFiveReference on %lld seven-card hands, %u threads, %.1f s: "
      "%lld differences, %lld warnings\n",
      static_cast<long long>(compared.load()), threads, seconds,
      static_cast<long long>(differences.load()), static_cast<long long>(warnings.load()));
  return compared.load() == kAllHands && differences.load() == 0 && warnings.load() == 0;
}

}  // namespace
}  // namespace vorpeth

int main(int argc, char** argv) {
  unsigned threads = std::thread::hardware_concurrency();
  bool compare = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-compare") == 0) {
      compare = false;
    } else {
      threads = static_cast<unsigned>(std::strtoul(argv[i], nullptr, 10));
    }
  }
  if (threads == 0) threads = 1;
  bool ok = vorpeth::CountCategories(1);
  if (compare) ok = vorpeth::CompareBothWays(threads) && ok;
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
