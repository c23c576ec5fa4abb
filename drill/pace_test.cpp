#include "drill/pace.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vorpeth::drill {
namespace {

TEST(PaceTest, ARunOfRightAnswersRaisesItAndAWrongOneLowersIt) {
  Pace pace;
  EXPECT_TRUE(pace.Adaptive());
  EXPECT_EQ(pace.CardsPerSecond(), 1.0);
  EXPECT_EQ(pace.Graded(true), 0);
  EXPECT_EQ(pace.Graded(true), 0);
  EXPECT_EQ(pace.Graded(true), +1);
  EXPECT_EQ(pace.CardsPerSecond(), 1.25);
  EXPECT_EQ(pace.Graded(true), 0) << "a new run starts after each rise";
  EXPECT_EQ(pace.Graded(true), 0);
  EXPECT_EQ(pace.Graded(false), -1);
  EXPECT_EQ(pace.CardsPerSecond(), 1.0);
  EXPECT_EQ(pace.Graded(true), 0) << "a wrong answer breaks the run";
  EXPECT_EQ(pace.Graded(true), 0);
  EXPECT_EQ(pace.Graded(true), +1);
}

TEST(PaceTest, StaysWithinItsStepsAndStaysPutWhenFixed) {
  Pace pace;
  pace.SetStep(0);
  EXPECT_EQ(pace.Graded(false), 0);
  EXPECT_EQ(pace.Step(), 0);
  pace.SetStep(static_cast<int>(kPaceSteps.size()) - 1);
  for (int i = 0; i < kRightRunToRise; ++i) pace.Graded(true);
  EXPECT_EQ(pace.CardsPerSecond(), kPaceSteps.back());

  pace.SetStep(4);
  pace.SetAdaptive(false);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pace.Graded(true), 0);
  EXPECT_EQ(pace.Graded(false), 0);
  EXPECT_EQ(pace.Step(), 4);

  EXPECT_THROW(pace.SetStep(-1), std::out_of_range);
  EXPECT_THROW(pace.SetStep(static_cast<int>(kPaceSteps.size())), std::out_of_range);
}

}  // namespace
}  // namespace vorpeth::drill
