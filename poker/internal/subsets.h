#pragma once

// The 21 five-card subsets of a hand's seven slots, shared by the two searches of BestFive.

#include <array>
#include <cstdint>

namespace vorpeth::internal {

// In lexicographic order; digit d names slot d - 1. The order decides ties: the latest subset of
// equal score wins.
inline constexpr std::array<int, 21> kSubsetCodes = {
    12345, 12346, 12347, 12356, 12357, 12367, 12456, 12457, 12467, 12567, 13456,
    13457, 13467, 13567, 14567, 23456, 23457, 23467, 23567, 24567, 34567};

using SubsetSlots = std::array<std::int16_t, 5>;
using LeftOutSlots = std::array<std::int16_t, 2>;

constexpr std::array<SubsetSlots, 21> DecodeSubsets() {
  std::array<SubsetSlots, 21> subsets{};
  for (std::size_t i = 0; i < kSubsetCodes.size(); ++i) {
    int code = kSubsetCodes[i];
    for (int d = 4; d >= 0; --d) {
      subsets[i][static_cast<std::size_t>(d)] = static_cast<std::int16_t>(code % 10 - 1);
      code /= 10;
    }
  }
  return subsets;
}

inline constexpr std::array<SubsetSlots, 21> kSubsets = DecodeSubsets();
static_assert(kSubsets[0] == SubsetSlots{0, 1, 2, 3, 4});
static_assert(kSubsets[20] == SubsetSlots{2, 3, 4, 5, 6});

// The two slots each subset leaves out, in the same order.
constexpr std::array<LeftOutSlots, 21> LeftOut() {
  std::array<LeftOutSlots, 21> leftOut{};
  for (std::size_t i = 0; i < kSubsets.size(); ++i) {
    std::size_t n = 0;
    for (std::int16_t slot = 0; slot < 7; ++slot) {
      bool in = false;
      for (std::int16_t s : kSubsets[i]) in = in || s == slot;
      if (!in) leftOut[i][n++] = slot;
    }
  }
  return leftOut;
}

inline constexpr std::array<LeftOutSlots, 21> kLeftOut = LeftOut();
static_assert(kLeftOut[0] == LeftOutSlots{5, 6});
static_assert(kLeftOut[20] == LeftOutSlots{0, 1});

}  // namespace vorpeth::internal
