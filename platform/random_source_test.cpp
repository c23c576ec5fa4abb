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

TEST(ClockRandomTest, ReseedsInQuickSuccessionStartDifferentSequences) {
  auto random = MakeClockRandom();
  random->Reseed();
  const float first = random->Next();
  const float second = random->Next();
  random->Reseed();
  EXPECT_FALSE(random->Next() == first && random->Next() == second);
}

}  // namespace
}  // namespace vorpeth
