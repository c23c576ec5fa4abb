#include "platform/wall_clock.h"

#include <gtest/gtest.h>

namespace vorpeth {
namespace {

constexpr std::int64_t kHour = 3'600'000;
// 2027-01-02 00:00 UTC.
constexpr std::int64_t kJan2 = 1'798'848'000'000;

TEST(TimeText, LocalTimeAndDayFollowTheOffset) {
  struct Case {
    TimeStamp at;
    const char* text;
  };
  const Case cases[] = {
      {{0, 0}, "1970-01-01T00:00:00+00:00"},
      {{kJan2 + 23 * kHour + 30 * 60'000, 0}, "2027-01-02T23:30:00+00:00"},
      // Half past eleven in London is half past midnight the next day in Berlin.
      {{kJan2 + 23 * kHour + 30 * 60'000, 60}, "2027-01-03T00:30:00+01:00"},
      // Before midnight UTC on New York's evening: still the day before there.
      {{kJan2 + 2 * kHour, -300}, "2027-01-01T21:00:00-05:00"},
      {{kJan2 + 12 * kHour, 330}, "2027-01-02T17:30:00+05:30"},
      // A leap day, and an instant before 1970.
      {{1'835'395'200'000 + 1000, 0}, "2028-02-29T00:00:01+00:00"},
      {{-1000, 0}, "1969-12-31T23:59:59+00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeText(c.at), c.text);
    EXPECT_EQ(DayText(LocalDay(c.at)), std::string(c.text).substr(0, 10)) << c.text;
  }
}

// The system clock's offset is whole minutes within a day of UTC, and its time is now.
TEST(SystemWallClock, GivesNowWithAPlausibleOffset) {
  const TimeStamp now = MakeSystemWallClock()->Now();
  EXPECT_GT(now.utcMs, kJan2 - 10LL * 365 * 24 * kHour);  // after 2017: the clock is set
  EXPECT_LE(now.offsetMinutes, 14 * 60);
  EXPECT_GE(now.offsetMinutes, -12 * 60);
}

}  // namespace
}  // namespace vorpeth
