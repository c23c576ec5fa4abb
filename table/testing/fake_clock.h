#pragma once

#include <chrono>

#include "table/table_session.h"

namespace vorpeth::table::testing {

// A clock that moves only when the test moves it.
class FakeClock final : public Clock {
 public:
  std::chrono::milliseconds Now() const override { return now; }
  void Advance(std::chrono::milliseconds by) { now += by; }
  std::chrono::milliseconds now{1000};
};

}  // namespace vorpeth::table::testing
