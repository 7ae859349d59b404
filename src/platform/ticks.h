#pragma once
// Dates as signed 64-bit counts of 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian).
#include <cstdint>

namespace platform::ticks {

inline constexpr int64_t kPerMillisecond = 10'000;
inline constexpr int64_t kPerSecond = 10'000'000;
inline constexpr int64_t kPerMinute = 60 * kPerSecond;
inline constexpr int64_t kPerHour = 60 * kPerMinute;
inline constexpr int64_t kPerDay = 24 * kPerHour;
// 1970-01-01 00:00:00.
inline constexpr int64_t kUnixEpoch = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999.
inline constexpr int64_t kMaxValue = 3'155'378'975'999'999'999;

struct DateParts {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 1;  // 0 Sunday .. 6 Saturday; 0001-01-01 was a Monday
  int dayOfYear = 1;  // 1..366
};

// Ticks of a calendar date and time; fields out of range throw std::out_of_range.
int64_t FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                 int millisecond = 0);
// Calendar fields of a tick count in [0, kMaxValue]; others throw std::out_of_range.
DateParts ToDate(int64_t ticks);

constexpr int64_t FromUnixMilliseconds(int64_t ms) { return kUnixEpoch + ms * kPerMillisecond; }
// Floors toward the past, so times before 1970 stay ordered.
constexpr int64_t ToUnixMilliseconds(int64_t t) {
  const int64_t d = t - kUnixEpoch;
  return d >= 0 ? d / kPerMillisecond : -((-d + kPerMillisecond - 1) / kPerMillisecond);
}
constexpr int64_t ToUnixSeconds(int64_t t) {
  const int64_t d = t - kUnixEpoch;
  return d >= 0 ? d / kPerSecond : -((-d + kPerSecond - 1) / kPerSecond);
}
// Seconds as ticks, rounded to the nearest tick.
int64_t FromSeconds(double seconds);
constexpr double ToSeconds(int64_t t) { return static_cast<double>(t) / static_cast<double>(kPerSecond); }

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

}  // namespace platform::ticks
