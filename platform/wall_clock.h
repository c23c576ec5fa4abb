#pragma once

// The time of day a record is stamped with: the wall clock, in UTC with the local offset, and
// the texts the records show it by.

#include <cstdint>
#include <memory>
#include <string>

namespace vorpeth {

// A moment: milliseconds since 1970-01-01 00:00 UTC, and how far the local clock stood from UTC
// then. Days are the user's local days, so an evening's practice stays on its evening.
struct TimeStamp {
  std::int64_t utcMs = 0;
  std::int32_t offsetMinutes = 0;
};

// Days since 1970-01-01 on the local calendar of `at` (negative before it).
std::int64_t LocalDay(TimeStamp at);
// "2027-01-02" for a local day.
std::string DayText(std::int64_t day);
// "2027-01-02T18:24:49+01:00": the local time and its offset (ISO 8601).
std::string TimeText(TimeStamp at);

// The wall clock. Tests replace it with one they set.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual TimeStamp Now() const = 0;
};

// The system's clock and the local time zone's offset from UTC at each moment.
std::shared_ptr<WallClock> MakeSystemWallClock();

}  // namespace vorpeth
