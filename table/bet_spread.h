#pragma once

// A bet spread: how many units to bet at each count. Written as "TC:units,..." ("1:2,2:3,4:4,
// 6:5" is the trainer's own ramp): at a count at or above a step's count the bet is that step's
// units, below the lowest step it is one unit. The steps are kept as a table over every count a
// shoe can reach, so a bet is one load.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorpeth::table {

class BetSpread {
 public:
  static constexpr int kLowest = -128;
  static constexpr int kHighest = 127;
  static constexpr std::int32_t kMaxUnits = 10'000;

  // The trainer's ramp: 1 below 1, 2 from 1, 3 from 2, 4 from 4, 5 from 6.
  BetSpread();
  // Reads "TC:units,..." (spaces allowed, steps in any order, counts -128 to 127, units 1 to
  // 10,000, each count once). Anything else throws std::invalid_argument with a sentence naming
  // the part that is wrong.
  static BetSpread Parse(std::string_view text);

  std::int32_t UnitsFor(int count) const {
    if (count < kLowest) count = kLowest;
    if (count > kHighest) count = kHighest;
    return units_[static_cast<std::size_t>(count - kLowest)];
  }
  std::int32_t MaxUnits() const;
  const std::vector<std::pair<int, std::int32_t>>& Steps() const { return steps_; }
  // The steps written back as "TC:units,...", lowest count first.
  std::string Text() const;

 private:
  explicit BetSpread(std::vector<std::pair<int, std::int32_t>> steps);
  std::vector<std::pair<int, std::int32_t>> steps_;
  std::array<std::int32_t, kHighest - kLowest + 1> units_{};
};

}  // namespace vorpeth::table
