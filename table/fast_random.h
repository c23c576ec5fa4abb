#pragma once

// The generator the table's shoe shuffles with: xoshiro256** (Blackman and Vigna), seeded through
// splitmix64 so that any 64-bit seed, and any (seed, stream) pair, gives a well-mixed state.
// It is small, needs no allocation and gives the same numbers on every compiler and system, so a
// simulation seeded the same way deals the same cards everywhere.

#include <cstdint>

namespace vorpeth::table {

// One step of splitmix64: the state advances by the golden gamma and the result is mixed.
constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
  state += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

class Xoshiro256 {
 public:
  explicit constexpr Xoshiro256(std::uint64_t seed = 0, std::uint64_t stream = 0) {
    Seed(seed, stream);
  }

  // The state for stream `stream` of seed `seed`: streams of one seed are unrelated sequences.
  constexpr void Seed(std::uint64_t seed, std::uint64_t stream = 0) {
    std::uint64_t mix = seed;
    const std::uint64_t first = SplitMix64(mix);
    mix = first ^ (stream * 0xd1342543de82ef95ULL + 0x2545f4914f6cdd1dULL);
    for (auto& word : s_) word = SplitMix64(mix);
  }

  constexpr std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // A value in [0, n) for 0 < n < 2^32, by the multiply-and-shift method: the bias is below
  // n / 2^32, far under one part in a million for any shoe.
  constexpr std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4]{};
};

}  // namespace vorpeth::table
