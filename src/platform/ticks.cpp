/*
 * Converts between calendar dates and tick counts by way of whole days since 0001-01-01. FromDate
 * checks its fields, adds up the days before the year, month and day, then adds the time of day.
 * ToDate reverses this by peeling off 400-, 100-, 4- and 1-year cycles and then searching the same
 * cumulative month table.
 */
#include "platform/ticks.h"

#include <cmath>
#include <stdexcept>

namespace platform::ticks {
namespace {

// Row 1 is for leap years. Entry m holds the days before month m + 1, so entry m - 1 starts month
// m and entry 12 is the year's length.
constexpr int kCumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

// Days from 0001-01-01 to the first day of the year.
int64_t DaysBeforeYear(int year) {
  // Only completed years count. For 2001, y is 2000: 730000 + 500 - 20 + 5 = 730485 days.
  const int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  const int leap = IsLeapYear(year) ? 1 : 0;
  // February of a leap year gives 60 - 31 = 29.
  return kCumulativeDays[leap][month] - kCumulativeDays[leap][month - 1];
}

int64_t FromDate(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  if (day < 1 || day > DaysInMonth(year, month)) throw std::out_of_range("day out of range");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw std::out_of_range("time of day out of range");
  const int leap = IsLeapYear(year) ? 1 : 0;
  const int64_t days = DaysBeforeYear(year) + kCumulativeDays[leap][month - 1] + (day - 1);
  return days * kPerDay + hour * kPerHour + minute * kPerMinute + second * kPerSecond +
         millisecond * kPerMillisecond;
}

DateParts ToDate(int64_t t) {
  if (t < 0 || t > kMaxValue) throw std::out_of_range("ticks out of range");
  DateParts p;
  int64_t days = t / kPerDay;
  const int64_t timeOfDay = t % kPerDay;
  // Day 0 was a Monday, hence the + 1 with Sunday as 0.
  p.dayOfWeek = static_cast<int>((days + 1) % 7);
  // 400-year cycles have 146097 days, 100-year ones 36524, 4-year ones 1461.
  const int64_t n400 = days / 146097;
  days %= 146097;
  int64_t n100 = days / 36524;
  // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4, though the cycle has
  // only centuries 0 to 3. Without the clamp 2000-12-31 would land in the wrong year.
  if (n100 == 4) n100 = 3;
  days -= n100 * 36524;
  const int64_t n4 = days / 1461;
  days %= 1461;
  int64_t n1 = days / 365;
  // Likewise the 366th day of a leap year: 1460 / 365 is 4, but it belongs to year 3 of the four.
  if (n1 == 4) n1 = 3;
  days -= n1 * 365;
  p.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  p.dayOfYear = static_cast<int>(days) + 1;
  const int leap = IsLeapYear(p.year) ? 1 : 0;
  int month = 1;
  while (days >= kCumulativeDays[leap][month]) ++month;
  // Day index 59 in a leap year passes 31 but not 60, so it is month 2, day 59 - 31 + 1 = 29.
  p.month = month;
  p.day = static_cast<int>(days - kCumulativeDays[leap][month - 1]) + 1;
  p.hour = static_cast<int>(timeOfDay / kPerHour);
  p.minute = static_cast<int>(timeOfDay % kPerHour / kPerMinute);
  p.second = static_cast<int>(timeOfDay % kPerMinute / kPerSecond);
  // Ticks below a whole millisecond are dropped here.
  p.millisecond = static_cast<int>(timeOfDay % kPerSecond / kPerMillisecond);
  return p;
}

int64_t FromSeconds(double seconds) {
  const double t = std::round(seconds * static_cast<double>(kPerSecond));
  // Written as a negated range so that NaN fails too; the bounds lie inside int64_t, which keeps
  // the cast defined.
  if (!(t >= -9.2e18 && t <= 9.2e18)) throw std::out_of_range("seconds out of range");
  return static_cast<int64_t>(t);
}

}  // namespace platform::ticks
