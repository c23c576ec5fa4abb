#include "platform/random_source.h"

#include <gtest/gtest.h>

namespace vorpeth {
namespace {

TEST(ClockRandomTest, ValuesStayInTheHalfOpenUnitInterval) {
  auto random = MakeClockRandom();
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float u = random->Next();
    ASSERT_GE(u, 0.0f) << i;
    ASSERT_LT(u, 1.0f) << i;
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);
  }
  // A uniform source covers the interval, not a corner of it.
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

// What a user would notice of the clock's seeds is tested where they show, in the shoe's
// shuffles (shoe/bj_deck_test.cpp).

}  // namespace
}  // namespace vorpeth
