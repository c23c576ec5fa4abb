#pragma once

#include <chrono>

#include "drill/clock.h"

namespace vorpeth::drill::testing {

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
 public:
  std::chrono::milliseconds Now() const override { return now_; }
  void Advance(std::chrono::milliseconds step) { now_ += step; }

 private:
  std::chrono::milliseconds now_{1'000'000};
};

}  // namespace vorpeth::drill::testing
