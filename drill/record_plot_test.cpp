#include "drill/record_plot.h"

#include <gtest/gtest.h>

namespace vorpeth::drill {
namespace {

Attempt Timed(int ms, bool right) {
  Attempt a;
  a.time = std::chrono::milliseconds(ms);
  a.right = right;
  return a;
}

TEST(RecordPlotTest, AttemptsLeftToRightTimeUpToARoundTop) {
  const RecordPlot plot = PlotOf({Timed(3000, true), Timed(6000, false), Timed(1500, true)}, DrillKind::Countdown);
  EXPECT_EQ(plot.topSeconds, 10);
  ASSERT_EQ(plot.points.size(), 3u);
  EXPECT_DOUBLE_EQ(plot.points[0].x, 0.0);
  EXPECT_DOUBLE_EQ(plot.points[1].x, 0.5);
  EXPECT_DOUBLE_EQ(plot.points[2].x, 1.0);
  EXPECT_DOUBLE_EQ(plot.points[0].y, 0.3);
  EXPECT_DOUBLE_EQ(plot.points[1].y, 0.6);
  EXPECT_FALSE(plot.points[1].right);
  EXPECT_TRUE(plot.points[2].right);
}

TEST(RecordPlotTest, TopsEmptyAndSingleAndTheLastAttemptsOnly) {
  EXPECT_TRUE(PlotOf({}, DrillKind::Countdown).points.empty());
  EXPECT_EQ(PlotOf({}, DrillKind::Countdown).topSeconds, 1);
  const RecordPlot one = PlotOf({Timed(2000, true)}, DrillKind::Countdown);
  EXPECT_EQ(one.topSeconds, 2);
  EXPECT_DOUBLE_EQ(one.points[0].x, 0.5);
  EXPECT_DOUBLE_EQ(one.points[0].y, 1.0);
  EXPECT_EQ(PlotOf({Timed(4100, true)}, DrillKind::Countdown).topSeconds, 5);
  EXPECT_EQ(PlotOf({Timed(51000, true)}, DrillKind::Countdown).topSeconds, 100);

  std::vector<Attempt> many;
  for (int i = 0; i < 60; ++i) many.push_back(Timed(i < 10 ? 90000 : 1000, i % 2 == 0));
  const RecordPlot last = PlotOf(many, DrillKind::Countdown, 50);
  EXPECT_EQ(last.points.size(), 50u);
  EXPECT_EQ(last.topSeconds, 1) << "the slow first ten are no longer shown";
}

TEST(RecordPlotTest, OneDrillAtATimeOnItsOwnScale) {
  Attempt quick = Timed(3000, true);
  quick.drill = DrillKind::TrueCount;
  const std::vector<Attempt> record = {Timed(48000, true), quick, Timed(41000, false), quick};
  const RecordPlot countdowns = PlotOf(record, DrillKind::Countdown);
  EXPECT_EQ(countdowns.points.size(), 2u);
  EXPECT_EQ(countdowns.topSeconds, 50);
  const RecordPlot trueCounts = PlotOf(record, DrillKind::TrueCount);
  ASSERT_EQ(trueCounts.points.size(), 2u);
  EXPECT_EQ(trueCounts.topSeconds, 5);  // not flattened under the countdowns' 50 s
  EXPECT_DOUBLE_EQ(trueCounts.points[1].y, 0.6);
  EXPECT_TRUE(PlotOf(record, DrillKind::Bet).points.empty());
}

TEST(RecordPlotTest, ATimeBelowZeroSitsOnTheAxis) {
  const RecordPlot plot = PlotOf({Timed(-4000, true), Timed(2000, false)}, DrillKind::Countdown);
  EXPECT_EQ(plot.topSeconds, 2);
  EXPECT_DOUBLE_EQ(plot.points[0].y, 0.0);
  EXPECT_DOUBLE_EQ(plot.points[1].y, 1.0);
}

}  // namespace
}  // namespace vorpeth::drill
