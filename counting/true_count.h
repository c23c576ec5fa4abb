#pragma once

// The true count a player bets and plays by: the running count per deck of cards not yet seen,
// made a whole number by one of the roundings counters use. Integer arithmetic throughout, so the
// windows, the grading, the drill and the simulator agree on every count.

#include <concepts>
#include <cstdint>
#include <string_view>

namespace vorpeth {

enum class Rounding : std::uint8_t {
  Floor,     // down: +2.9 is 2, -0.5 is -1 (the usual teaching)
  Truncate,  // toward zero: +2.9 is 2, -0.5 is 0
  Nearest,   // to the nearer whole number, a half away from zero: +2.5 is 3, -2.5 is -3
};

// "floor", "truncate", "nearest".
std::string_view RoundingName(Rounding rounding);

// a / b as a whole number rounded by `rounding`, for b > 0.
template <std::signed_integral Int>
constexpr Int DivideRounded(Int a, Int b, Rounding rounding) {
  const Int q = a / b;
  const Int r = a % b;
  switch (rounding) {
    case Rounding::Truncate:
      return q;
    case Rounding::Nearest: {
      const Int twice = 2 * (r < 0 ? -r : r);
      if (twice >= b) return a < 0 ? q - 1 : q + 1;
      return q;
    }
    case Rounding::Floor:
    default:
      return (r != 0 && a < 0) ? q - 1 : q;
  }
}

// The running count per 52 unseen cards. With no unseen cards the true count is 0.
constexpr int TrueCount(int running, int unseenCards, Rounding rounding) {
  if (unseenCards <= 0) return 0;
  // A shoe's count and cards are far below the range where 32 bits could overflow.
  return DivideRounded(running * 52, unseenCards, rounding);
}

// The same counts by multiplication: a reciprocal per number of unseen cards, exact for every
// running count a shoe of up to eight decks can reach (|running| * 52 below 2^22), so the
// simulator's loop has no division in it.
class TrueCounter {
 public:
  explicit TrueCounter(Rounding rounding) : rounding_(rounding), magic_{}, magic2_{} {
    for (std::uint64_t u = 1; u <= kMaxUnseen; ++u) {
      magic_[u] = (std::uint64_t{1} << 32) / u + 1;
      magic2_[u] = (std::uint64_t{1} << 32) / (2 * u) + 1;
    }
  }
  int operator()(int running, int unseenCards) const {
    switch (rounding_) {
      case Rounding::Truncate:
        return At<Rounding::Truncate>(running, unseenCards);
      case Rounding::Nearest:
        return At<Rounding::Nearest>(running, unseenCards);
      case Rounding::Floor:
      default:
        return At<Rounding::Floor>(running, unseenCards);
    }
  }

  // The same with the rounding fixed when compiling, for a loop that chose it once.
  template <Rounding kRounding>
  int At(int running, int unseenCards) const {
    if (unseenCards <= 0 || unseenCards > kMaxUnseen) [[unlikely]] {
      return TrueCount(running, unseenCards, kRounding);
    }
    const std::uint32_t u = static_cast<std::uint32_t>(unseenCards);
    // The sign is applied by masks rather than by branches: a count's sign changes as often as
    // the cards do, and a mispredicted jump costs more than the arithmetic.
    const std::int64_t sign = running < 0 ? -1 : 0;  // all ones for a negative count
    const std::uint64_t mask = static_cast<std::uint64_t>(sign);
    const std::uint64_t a = ((static_cast<std::uint64_t>(static_cast<std::int64_t>(running)) ^ mask) - mask) * 52;
    std::uint64_t q = 0;
    if constexpr (kRounding == Rounding::Truncate) {
      q = (a * magic_[u]) >> 32;
    } else if constexpr (kRounding == Rounding::Nearest) {
      q = ((2 * a + u) * magic2_[u]) >> 32;
    } else {
      // Down for a negative count: its magnitude rounds up.
      q = ((a + ((u - 1) & mask)) * magic_[u]) >> 32;
    }
    return static_cast<int>(static_cast<std::int64_t>((q ^ mask) - mask));
  }

  Rounding Convention() const { return rounding_; }

  static constexpr int kMaxUnseen = 8 * 52;

 private:
  Rounding rounding_;
  std::uint64_t magic_[kMaxUnseen + 1];   // 2^32 / u, rounded up past it
  std::uint64_t magic2_[kMaxUnseen + 1];  // the same for 2u
};

}  // namespace vorpeth
