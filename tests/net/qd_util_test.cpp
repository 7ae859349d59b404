#include "net/qd_util.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Unix seconds of a UTC date and time.
int64_t At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  using namespace std::chrono;
  const sys_days date = year(y) / month(m) / std::chrono::day(d);
  return duration_cast<seconds>(date.time_since_epoch()).count() + hh * 3600 + mm * 60 + ss;
}

TEST(QDUtilTest, DayWeekAndMonthResets) {
  struct Case {
    int64_t check;
    int64_t now;
    bool day, week, month;
  };
  const Case cases[] = {
      {0, At(2024, 3, 10), true, true, true},
      {-5, At(2024, 3, 10), true, true, true},
      {At(2024, 3, 10, 23, 59, 59), At(2024, 3, 11), true, true, false},  // Sunday to Monday
      {At(2024, 3, 31, 23, 59, 59), At(2024, 4, 1), true, true, true},
      {At(2024, 12, 31, 12), At(2025, 1, 1), true, true, true},
      {At(2024, 3, 10, 0, 0, 1), At(2024, 3, 10, 23, 59, 59), false, false, false},
      {At(2024, 3, 11), At(2024, 3, 17, 23), true, false, false},          // Monday to the Sunday after
      {At(2024, 8, 1), At(2024, 3, 1), false, false, false},               // later in the same year
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QDUtil::is_passed_a_day(c.check, c.now), c.day) << c.check << " " << c.now;
    EXPECT_EQ(QDUtil::is_passed_a_week(c.check, c.now), c.week) << c.check << " " << c.now;
    EXPECT_EQ(QDUtil::is_passed_a_month(c.check, c.now), c.month) << c.check << " " << c.now;
  }
}

TEST(QDUtilTest, WeeksStartOnMondayAndWeekOneIsTheFirstFullWeek) {
  // 2024 begins on a Monday; 2023 on a Sunday, whose first day belongs to the last week of 2022.
  EXPECT_EQ(QDUtil::WeekOfYear(At(2024, 1, 1)), 1);
  EXPECT_EQ(QDUtil::WeekOfYear(At(2024, 1, 7)), 1);
  EXPECT_EQ(QDUtil::WeekOfYear(At(2024, 1, 8)), 2);
  EXPECT_EQ(QDUtil::WeekOfYear(At(2023, 1, 1)), QDUtil::WeekOfYear(At(2022, 12, 31)));
  EXPECT_EQ(QDUtil::WeekOfYear(At(2023, 1, 2)), 1);
  EXPECT_EQ(QDUtil::WeekOfYear(At(2022, 12, 31)), 52);
}

}  // namespace
