#include "platform/random_source.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace vorpeth {
namespace {

class ClockRandom final : public RandomSource {
 public:
  ClockRandom() { Reseed(); }

  void Reseed() override {
    // Nanosecond ticks, mixed so that nearby ticks give unrelated seeds: three reseeds in a row
    // still get three different seeds. A plain 32-bit seed keeps a reseed cheap; seeding through
    // std::seed_seq cost more than the shuffle itself.
    auto x = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    engine_.seed(static_cast<std::uint32_t>(x ^ (x >> 32)));
  }

  float Next() override {
    // The top 24 bits make an exact float in [0, 1); std::uniform_real_distribution differs
    // between standard libraries and may even return 1.
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace

std::shared_ptr<RandomSource> MakeClockRandom() { return std::make_shared<ClockRandom>(); }

}  // namespace vorpeth
