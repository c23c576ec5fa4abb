#pragma once

#include <chrono>
#include <cstdint>

#include "platform/wall_clock.h"

namespace vorpeth::testing {

// A wall clock that stands where the test puts it: 2027-01-02 09:00 at UTC+1 to begin with.
class FakeWallClock final : public WallClock {
 public:
  TimeStamp Now() const override { return now_; }
  void Set(TimeStamp at) { now_ = at; }
  void Advance(std::chrono::milliseconds step) { now_.utcMs += step.count(); }

 private:
  TimeStamp now_{1'798'876'800'000, 60};
};

}  // namespace vorpeth::testing
