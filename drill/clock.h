#pragma once

#include <chrono>
#include <memory>

namespace vorpeth::drill {

// The time the drill measures answers and paces by. Tests replace it with a clock they move.
class Clock {
 public:
  virtual ~Clock() = default;
  // Time since some fixed start; only differences mean anything.
  virtual std::chrono::milliseconds Now() const = 0;
};

// std::chrono::steady_clock: never jumps when the system time is set.
std::shared_ptr<Clock> MakeSteadyClock();

}  // namespace vorpeth::drill
