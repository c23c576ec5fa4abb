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
    // Nanosecond ticks: three reseeds in a row still get three different seeds.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks),
                      static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32)};
    engine_.seed(seq);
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
