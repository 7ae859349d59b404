#pragma once
// Time helpers of the network code. All times are UTC; Unix seconds count from 1970-01-01.
#include <cstdint>

class QDUtil {
 public:
  QDUtil() = delete;

  // A new UTC day began after check_time: check_time <= 0, an earlier year, or an earlier day of
  // the year.
  static bool is_passed_a_day(int64_t check_time, int64_t current_time);
  // A new week began: check_time <= 0, an earlier week number (weeks start on Monday, week 1 is the
  // first full week of the year), or else an earlier year.
  static bool is_passed_a_week(int64_t check_time, int64_t current_time);
  // A new month began: check_time <= 0, an earlier year, or an earlier month.
  static bool is_passed_a_month(int64_t check_time, int64_t current_time);

  // The week of the year of a UTC time: Monday-started weeks, week 1 the first full week; days
  // before it belong to the last week of the year before (52 or 53).
  static int WeekOfYear(int64_t utc_seconds);
};
