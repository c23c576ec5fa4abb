#include <algorithm>
#include <bit>
#include <map>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "poker/hand.h"
#include "poker/internal/best_five_tables.h"
#include "poker/internal/exchange_sort.h"

namespace vorpeth::internal {
namespace {

// C(n, k) for n up to 19 and k up to 8, by Pascal's triangle.
constexpr auto kChoose = [] {
  std::array<std::array<std::uint32_t, 9>, 20> c{};
  for (std::size_t n = 0; n < c.size(); ++n) {
    c[n][0] = 1;
    for (std::size_t k = 1; k < c[n].size() && n > 0; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
  }
  return c;
}();
static_assert(kChoose[19][7] == std::tuple_size_v<decltype(Tables::byRanks)>);
static_assert(kChoose[17][5] == std::tuple_size_v<decltype(Tables::byFive)>);
static_assert(std::tuple_size_v<decltype(Tables::classes)> <= kClassBits + 1);

// The number of a multiset of ranks, given sorted, among all multisets of its size: the sum of
// C(rank + k, k + 1) over its sorted slots k. Seven ranks give 0 to C(19, 7) - 1.
std::uint32_t MultisetNumber(std::span<const int> sorted) {
  std::uint32_t number = 0;
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    number += kChoose[static_cast<std::size_t>(sorted[k]) + k][k + 1];
  }
  return number;
}

}  // namespace

// The straightforward ranking fills every table: each multiset of five ranks, of mixed suits
// and, with five distinct ranks, of one suit, is ranked once, and every seven or flush is the
// best of its fives.
Tables::Tables() {
  // Partial numbers: the digits' ranks, from `first`, in sorted slots from `slot` on, or ending
  // at slot -`slot` for a negative `slot`.
  const auto part = [](int digits, int first, int count, int slot) {
    std::vector<int> ranks;
    for (int r = 0; r < count; ++r, digits /= 5) ranks.insert(ranks.end(), digits % 5, first + r);
    if (slot < 0) slot = -slot - static_cast<int>(ranks.size());
    if (slot < 0) return std::uint16_t{0};  // more ranks than slots: no hand has them
    std::uint32_t number = 0;
    for (std::size_t k = 0; k < ranks.size() && slot + k < 8; ++k) {
      number += kChoose[static_cast<std::size_t>(ranks[k]) + slot + k][slot + k + 1];
    }
    return static_cast<std::uint16_t>(number);
  };
  for (int digits = 0; digits < 3125; ++digits) low[digits] = part(digits, 0, 5, 0);
  for (int below = 0; below < 8; ++below)
    for (int d = 0; d < 625; ++d) middle[d * 8 + below] = part(d, 5, 4, below);
  for (int digits = 0; digits < 625; ++digits) {
    high[digits] = part(digits, 9, 4, -7);
    highOfFive[digits] = part(digits, 9, 4, -5);
  }

  std::map<double, std::uint16_t> numbers;
  const auto number = [&](double score, std::uint64_t ranks) {
    const auto [at, added] = numbers.emplace(score, static_cast<std::uint16_t>(numbers.size()));
    if (added) classes.at(at->second) = {score, ranks};
    return at->second;
  };
  std::array<double, kChoose[17][5]> mixed{};
  std::array<double, kChoose[17][5]> suited{};
  Hand ranking;
  std::array<int, 5> five{};
  for (five[0] = 0; five[0] < kRanks; ++five[0])
    for (five[1] = five[0]; five[1] < kRanks; ++five[1])
      for (five[2] = five[1]; five[2] < kRanks; ++five[2])
        for (five[3] = five[2]; five[3] < kRanks; ++five[3])
          for (five[4] = five[3]; five[4] < kRanks; ++five[4]) {
            if (five[0] == five[4]) continue;  // five of a rank: no hand of one deck
            const bool distinct = std::adjacent_find(five.begin(), five.end()) == five.end();
            for (int oneSuit = 0; oneSuit <= int{distinct}; ++oneSuit) {
              ranking.NewHand();
              for (int k = 0; k < 5; ++k) {
                ranking.AddCard(
                    static_cast<CardCode>((oneSuit != 0 ? 0 : k % 4) * kRanks + five[k]));
              }
              (oneSuit != 0 ? suited : mixed)[MultisetNumber(five)] = ranking.ScoreHandReference();
            }
          }

  // The best five of five to seven sorted ranks: the score, and the positions of the ranks left
  // out, n or above for none.
  const auto best = [&](std::span<const int> ranks, std::span<const double> scoreOf) {
    std::pair<double, std::array<std::size_t, 2>> found{-1, {}};
    const std::size_t n = ranks.size();
    for (std::size_t i = 0; i <= n; ++i)
      for (std::size_t j = i + 1; j <= n + 1; ++j) {
        if (std::size_t{i < n} + std::size_t{j < n} != n - 5) continue;
        std::array<int, 5> kept{};
        for (std::size_t k = 0, m = 0; k < n; ++k) {
          if (k != i && k != j) kept[m++] = ranks[k];
        }
        const double score = scoreOf[MultisetNumber(kept)];
        if (score > found.first) found = {score, {i, j}};
      }
    return found;
  };

  std::array<int, 7> seven{};
  for (seven[0] = 0; seven[0] < kRanks; ++seven[0])
    for (seven[1] = seven[0]; seven[1] < kRanks; ++seven[1])
      for (seven[2] = seven[1]; seven[2] < kRanks; ++seven[2])
        for (seven[3] = seven[2]; seven[3] < kRanks; ++seven[3])
          for (seven[4] = seven[3]; seven[4] < kRanks; ++seven[4])
            for (seven[5] = seven[4]; seven[5] < kRanks; ++seven[5])
              for (seven[6] = seven[5]; seven[6] < kRanks; ++seven[6]) {
                std::array<int, kRanks> count{};
                for (int rank : seven) ++count[static_cast<std::size_t>(rank)];
                if (*std::max_element(count.begin(), count.end()) > 4) continue;
                const auto [score, left] = best(seven, mixed);
                std::uint64_t below = 0;  // rank r's count of lower kept ranks at bit 4r
                for (std::size_t k = 0; k < seven.size(); ++k) {
                  if (k == left[0] || k == left[1]) continue;
                  for (int r = seven[k] + 1; r < kRanks; ++r) below += std::uint64_t{1} << (4 * r);
                }
                // Every subset holding a group writes one kicker entry per single rank it holds.
                const auto distinct =
                    static_cast<int>(kRanks - std::count(count.begin(), count.end(), 0));
                const bool group = distinct < 7;
                const int reach = group ? std::min(3, distinct - 1) : 0;
                byRanks[MultisetNumber(seven)] =
                    RanksEntry::Of(number(score, below), static_cast<unsigned>(reach),
                                   static_cast<unsigned>(seven[left[0]]),
                                   static_cast<unsigned>(seven[left[1]]));
              }

  // Five ranks: with a group, the ranking writes one kicker entry per single rank, in ascending
  // order; five distinct ranks write none and may be of one suit.
  for (five[0] = 0; five[0] < kRanks; ++five[0])
    for (five[1] = five[0]; five[1] < kRanks; ++five[1])
      for (five[2] = five[1]; five[2] < kRanks; ++five[2])
        for (five[3] = five[2]; five[3] < kRanks; ++five[3])
          for (five[4] = five[3]; five[4] < kRanks; ++five[4]) {
            if (five[0] == five[4]) continue;
            std::array<int, kRanks> count{};
            std::uint64_t below = 0;
            for (int rank : five) {
              ++count[static_cast<std::size_t>(rank)];
              for (int r = rank + 1; r < kRanks; ++r) below += std::uint64_t{1} << (4 * r);
            }
            const unsigned mixedClass = number(mixed[MultisetNumber(five)], below);
            std::vector<int> kickers;
            unsigned suitedClass = 0;
            if (std::adjacent_find(five.begin(), five.end()) == five.end()) {
              std::uint64_t ascending = 0;
              for (int k = 4; k >= 0; --k) ascending = ascending << 8 | static_cast<unsigned>(five[k]);
              suitedClass = number(suited[MultisetNumber(five)], ascending);
            } else {
              for (int r = 0; r < kRanks; ++r) {
                if (count[static_cast<std::size_t>(r)] == 1) kickers.push_back(r);
              }
            }
            byFive[MultisetNumber(five)] = FiveEntry::Of(mixedClass, suitedClass, kickers);
            scoreOfFive[MultisetNumber(five)] = mixed[MultisetNumber(five)];
          }

  for (unsigned held = 0; held < byFlushRanks.size(); ++held) {
    if (std::popcount(held) < 5 || std::popcount(held) > 7) continue;
    std::vector<int> ranks;
    for (int r = 0; r < kRanks; ++r) {
      if ((held >> r & 1) != 0) ranks.push_back(r);
    }
    const auto [score, left] = best(ranks, suited);
    unsigned kept = held;
    for (std::size_t i : left) {
      if (i < ranks.size()) kept &= ~(1u << ranks[i]);
    }
    std::uint64_t five = 0;  // the kept ranks in ascending order, a byte each
    for (int r = kRanks, n = 5; r-- > 0;) {
      if ((kept >> r & 1) != 0) five |= std::uint64_t(r) << (8 * --n);
    }
    byFlushRanks[held] = number(score, five);
  }
}

}  // namespace vorpeth::internal
