#include "net/qd_util.h"

#include <chrono>

namespace {

using namespace std::chrono;

sys_days DayOf(int64_t utc_seconds) { return floor<days>(sys_seconds(seconds(utc_seconds))); }

year_month_day DateOf(int64_t utc_seconds) { return year_month_day(DayOf(utc_seconds)); }

// Day of the year, 1 to 366.
int DayOfYear(sys_days day) {
  const year_month_day date(day);
  return static_cast<int>((day - sys_days(date.year() / January / 1)).count()) + 1;
}

int WeekOfYearOf(sys_days day) {
  const year y = year_month_day(day).year();
  const sys_days first = sys_days(y / January / 1);
  // Day of the year of the first Monday, 1 to 7.
  const int firstMonday = static_cast<int>((Monday - weekday(first)).count()) + 1;
  const int doy = DayOfYear(day);
  if (doy >= firstMonday) return (doy - firstMonday) / 7 + 1;
  // Before the first full week: the last week of the year before.
  return WeekOfYearOf(first - days(1));
}

}  // namespace

bool QDUtil::is_passed_a_day(int64_t check_time, int64_t current_time) {
  if (check_time <= 0) return true;
  const sys_days check = DayOf(check_time);
  const sys_days current = DayOf(current_time);
  const year checkYear = year_month_day(check).year();
  const year currentYear = year_month_day(current).year();
  if (checkYear < currentYear) return true;
  return DayOfYear(check) < DayOfYear(current);
}

bool QDUtil::is_passed_a_week(int64_t check_time, int64_t current_time) {
  if (check_time <= 0) return true;
  if (WeekOfYear(check_time) < WeekOfYear(current_time)) return true;
  return DateOf(check_time).year() < DateOf(current_time).year();
}

bool QDUtil::is_passed_a_month(int64_t check_time, int64_t current_time) {
  if (check_time <= 0) return true;
  const year_month_day check = DateOf(check_time);
  const year_month_day current = DateOf(current_time);
  if (check.year() < current.year()) return true;
  return check.month() < current.month();
}

int QDUtil::WeekOfYear(int64_t utc_seconds) { return WeekOfYearOf(DayOf(utc_seconds)); }
