#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/random_source.h"

namespace vorpeth::testing {

// Replays a fixed list of values, from the start again after the last one; counts reseeds.
// Reseeding does not restart the list, so three shuffles in a row see fresh values.
class FakeRandom final : public RandomSource {
 public:
  explicit FakeRandom(std::vector<float> values) : values_(std::move(values)) {}

  void Reseed() override { ++reseeds_; }
  float Next() override {
    ++draws_;
    const float u = values_[next_];
    next_ = (next_ + 1) % values_.size();
    return u;
  }

  int Reseeds() const { return reseeds_; }
  int Draws() const { return draws_; }

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
  int reseeds_ = 0;
  int draws_ = 0;
};

// The largest float below 1.
inline constexpr float kJustBelowOne = 1.0f - 0x1p-24f;

}  // namespace vorpeth::testing
