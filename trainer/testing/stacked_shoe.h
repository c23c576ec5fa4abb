#pragma once

// Random values that stack a new eight-deck shoe: after the window's three shuffles at start-up
// the shoe deals the wanted cards first, in order. Tests use it to lay known hands.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/testing/fake_random.h"
#include "shoe/bj_deck.h"

namespace vorpeth::testing {

// One shuffle's values that draw pool position r at each step, so that the shoe's last slots
// (dealt first) receive `wanted`. Returns false when this try's random early draws left the
// wanted cards where the last steps cannot reach them.
inline bool StackOneShuffle(std::vector<CardCode> pool, const std::vector<CardCode>& wanted,
                            std::mt19937& tries, std::vector<float>& values) {
  const std::size_t size = pool.size();
  const std::size_t free = size - wanted.size();
  std::array<int, 53> reserved{};
  std::array<int, 53> inPool{};
  for (CardCode c : wanted) ++reserved.at(static_cast<std::size_t>(c));
  for (CardCode c : pool) ++inPool.at(static_cast<std::size_t>(c));
  const auto spare = [&](CardCode c) {
    return inPool[static_cast<std::size_t>(c)] > reserved[static_cast<std::size_t>(c)];
  };
  values.clear();
  for (std::size_t i = 0; i < size; ++i) {
    const std::size_t n = size - 1 - i;
    std::size_t r = 0;
    if (i < free) {
      // Draw any card that is not kept back for the top of the shoe.
      std::vector<std::size_t> choices;
      for (std::size_t p = 0; p < n; ++p) {
        if (spare(pool[p])) choices.push_back(p);
      }
      if (n == 0 && spare(pool[0])) choices.push_back(0);
      if (choices.empty()) return false;
      r = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(tries)];
      --inPool[static_cast<std::size_t>(pool[r])];
    } else {
      // Slot i is dealt as card number size - 1 - i.
      const CardCode want = wanted[size - 1 - i];
      const std::size_t limit = n == 0 ? 1 : n;
      const auto at = std::find(pool.begin(), pool.begin() + static_cast<long>(limit), want);
      if (at == pool.begin() + static_cast<long>(limit)) return false;
      r = static_cast<std::size_t>(at - pool.begin());
    }
    values.push_back(
        n == 0 ? 0.0f
               : static_cast<float>((static_cast<double>(r) + 0.5) / static_cast<double>(n)));
    std::swap(pool[r], pool[n]);
  }
  return true;
}

// Values for a FakeRandom that make a new shoe, shuffled three times, deal `wanted` first.
// The first two shuffles draw with u = 0; the values then replay from the start.
inline std::vector<float> StackedShoeValues(const std::vector<CardCode>& wanted) {
  BJDeck probe(std::make_shared<FakeRandom>(std::vector<float>{0.0f}));
  probe.ShuffleDeck();
  probe.ShuffleDeck();
  std::vector<CardCode> pool;
  for (int i = 0; i < probe.CardsLeft(); ++i)
    pool.push_back(probe.CardAt(static_cast<std::int16_t>(i)));

  std::vector<float> values(2 * pool.size(), 0.0f);
  std::vector<float> third;
  std::mt19937 tries(12345);
  for (int attempt = 0; attempt < 10000; ++attempt) {
    if (StackOneShuffle(pool, wanted, tries, third)) {
      values.insert(values.end(), third.begin(), third.end());
      return values;
    }
  }
  throw std::runtime_error("StackedShoeValues: the wanted cards cannot be stacked");
}

inline std::shared_ptr<FakeRandom> StackedShoe(const std::vector<CardCode>& wanted) {
  return std::make_shared<FakeRandom>(StackedShoeValues(wanted));
}

}  // namespace vorpeth::testing
