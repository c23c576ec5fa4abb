#include "platform/wall_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/local_time.h"

namespace vorpeth {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

// Howard Hinnant's days-to-civil algorithm (proleptic Gregorian calendar).
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2 ? 1 : 0), static_cast<int>(m), static_cast<int>(d)};
}

// At least `width` digits, zeros in front.
std::string Padded(std::int64_t n, std::size_t width) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return (n < 0 ? "-" : "") + digits;
}

// Days since 1970-01-01 of a date on the proportional Gregorian calendar (the same algorithm's
// inverse).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(y, 400);
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

class SystemWallClock final : public WallClock {
 public:
  TimeStamp Now() const override {
    const auto now = std::chrono::system_clock::now();
    const std::int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(ms, 1000));
    std::tm local{};
    if (!LocalTimeOf(seconds, local)) return {ms, 0};
    // The local time's fields read as if they were UTC, less the moment itself: the offset.
    const std::int64_t localSeconds =
        DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday)) * 86'400 +
        local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    const std::int64_t offset = (localSeconds - static_cast<std::int64_t>(seconds)) / 60;
    return {ms, static_cast<std::int32_t>(offset)};
  }
};

}  // namespace

std::shared_ptr<WallClock> MakeSystemWallClock() { return std::make_shared<SystemWallClock>(); }

std::int64_t LocalDay(TimeStamp at) {
  return FloorDiv(at.utcMs + std::int64_t{at.offsetMinutes} * 60'000, kMsPerDay);
}

std::string DayText(std::int64_t day) {
  const Civil c = CivilFromDays(day);
  return Padded(c.year, 4) + "-" + Padded(c.month, 2) + "-" + Padded(c.day, 2);
}

std::string TimeText(TimeStamp at) {
  const std::int64_t local = at.utcMs + std::int64_t{at.offsetMinutes} * 60'000;
  const std::int64_t day = FloorDiv(local, kMsPerDay);
  const std::int64_t secondOfDay = (local - day * kMsPerDay) / 1000;
  const int offset = std::abs(at.offsetMinutes);
  return DayText(day) + "T" + Padded(secondOfDay / 3600, 2) + ":" +
         Padded(secondOfDay / 60 % 60, 2) + ":" + Padded(secondOfDay % 60, 2) +
         (at.offsetMinutes < 0 ? "-" : "+") + Padded(offset / 60, 2) + ":" + Padded(offset % 60, 2);
}

}  // namespace vorpeth
