#include "progress/records.h"

#include <gtest/gtest.h>

namespace vorpeth::progress {
namespace {

TEST(WholeRun, OnlyACountdownThatDealtEveryCardButTheHeldBack) {
  AttemptRow a;
  a.drill = std::string(kCountdownDrill);
  a.decks = 1;
  a.cardsSeen = 52;
  EXPECT_TRUE(a.WholeRun());
  a.cardsSeen = 49;
  EXPECT_FALSE(a.WholeRun());  // stopped early
  a.holdBack = 3;
  EXPECT_TRUE(a.WholeRun());
  a.drill = std::string(kTrueCountDrill);
  EXPECT_FALSE(a.WholeRun());
}

}  // namespace
}  // namespace vorpeth::progress
