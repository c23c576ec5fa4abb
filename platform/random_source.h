#pragma once

#include <memory>

namespace vorpeth {

// A source of uniform values in [0, 1). Shuffles draw only from this interface, so a test can
// replay a fixed sequence and compare the whole resulting order.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Starts a new sequence seeded from the system clock.
  virtual void Reseed() = 0;
  // The next value u, 0 <= u < 1.
  virtual float Next() = 0;
};

// The default source: std::mt19937 seeded from the clock on every Reseed.
std::shared_ptr<RandomSource> MakeClockRandom();

}  // namespace vorpeth
