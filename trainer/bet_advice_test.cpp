#include "trainer/bet_advice.h"

#include <gtest/gtest.h>

#include "trainer/number_text.h"

namespace vorpeth {
namespace {

TEST(BetCaptionTest, OneUnitIsSingularAndTheRestPlural) {
  const char* const captions[] = {"1 Unit", "2 Units", "3 Units", "4 Units", "5 Units"};
  for (int units = 1; units <= 5; ++units) {
    EXPECT_EQ(BetCaption(units), captions[units - 1]) << units;
  }
}

TEST(BetCaptionTest, TheRampReadsTheRoundedTrueCountAsShown) {
  // A raw 0.996 shows as 1 and bets 2 units.
  const double trueCount = TrueCountFor(249, 13000.0);  // 249 / 250 = 0.996
  EXPECT_EQ(NumberToText(trueCount, '.'), "1");
  EXPECT_EQ(BetUnitsFor(trueCount), 2);
}

}  // namespace
}  // namespace vorpeth
