/*
 * Turns Unix seconds into calendar dates, decides whether a day, week or month boundary lies
 * between two times, and adds a few text and device helpers. The boundary tests first reduce each
 * time to its UTC day, so the hours that passed do not matter, only the calendar. The single
 * instance holds no data, and the calls do not depend on one another.
 */
#include "net/qd_util.h"

#include <chrono>

#include "data/table/utf16_text.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/services/android_bridge.h"
#include "platform/services/device.h"

namespace {

using namespace std::chrono;

// Rounds down, not toward zero, so times before 1970 land on the right day: -1 gives 1969-12-31.
sys_days DayOf(int64_t utc_seconds) { return floor<days>(sys_seconds(seconds(utc_seconds))); }

year_month_day DateOf(int64_t utc_seconds) { return year_month_day(DayOf(utc_seconds)); }

// Day of the year, 1 to 366.
int DayOfYear(sys_days day) {
  const year_month_day date(day);
  return static_cast<int>((day - sys_days(date.year() / January / 1)).count()) + 1;
}

// Example: 2023-01-01 is a Sunday, so firstMonday is 2 and day 1 lies before it. The call then
// repeats for 2022-12-31, where firstMonday is 3 and (365 - 3) / 7 + 1 gives 52. It repeats at
// most once, because 31 December is far past any first Monday.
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

QDUtil& QDUtil::instance() {
  static QDUtil util;
  return util;
}

QDUtil::DateTime QDUtil::date_by_timestamp_seconds(int64_t utc_seconds) {
  constexpr int64_t kMin = -platform::ticks::kUnixEpoch / platform::ticks::kPerSecond;
  constexpr int64_t kMax = (platform::ticks::kMaxValue - platform::ticks::kUnixEpoch) / platform::ticks::kPerSecond;
  // Checked before the multiplication below, which could otherwise overflow 64 bits.
  if (utc_seconds < kMin || utc_seconds > kMax) throw std::out_of_range("date outside years 1 to 9999");
  return {platform::ticks::kUnixEpoch + utc_seconds * platform::ticks::kPerSecond, DateTimeKind::Utc};
}

int64_t QDUtil::UtcTicksToEpochSeconds(int64_t utcTicks) {
  return (utcTicks - platform::ticks::kUnixEpoch) / platform::ticks::kPerSecond;
}

int32_t QDUtil::timestamp_seconds(DateTime date) {
  int64_t utc = date.ticks;
  // Unspecified dates take this path as well as Local ones. With no engine running the offset
  // counts as zero, so the ticks are read as UTC.
  if (date.kind != DateTimeKind::Utc) {
    const platform::Engine* engine = platform::Engine::Current();
    utc -= engine ? engine->clock().UtcOffsetTicks() : 0;
  }
  const int64_t seconds = (utc - UnixEpoch.ticks) / platform::ticks::kPerSecond;
  if (!std::in_range<int32_t>(seconds)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(seconds);
}

// Goes back to midnight of check_time's day, moves by the weekday difference and adds the time of
// day. Example: 0 is a Thursday (4), so Monday (1) at 3600 gives 3600 - 3 * 86400 = -255600, which
// is 1969-12-29 01:00. The result may lie before or after check_time.
int64_t QDUtil::specific_unix_time_in_this_week(int64_t check_time, int32_t specific_week,
                                                int32_t specific_time_seconds) {
  const platform::ticks::DateParts d =
      platform::ticks::ToDate(platform::ticks::kUnixEpoch + check_time * platform::ticks::kPerSecond);
  return check_time + specific_time_seconds - (int64_t{d.dayOfWeek} - specific_week) * 86400 - d.second -
         int64_t{60} * d.minute - int64_t{3600} * d.hour;
}

// One second can be enough: 86399 and 86400 fall on days 1 and 2 of 1970, so the answer is true.
// Two times on the same day give false.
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
  // Comparing week numbers before years would miss the turn of the year (the first days of a
  // year belong to the last week of the year before); the Mondays that start both weeks do not.
  const auto monday = [](int64_t t) {
    // The weekday difference runs from 0 for Monday to 6 for Sunday, so a Sunday belongs to the
    // week begun six days earlier. Time 0, a Thursday, goes back 3 days to 1969-12-29.
    const sys_days day = DayOf(t);
    return day - (weekday(day) - Monday);
  };
  return monday(current_time) > monday(check_time);
}

// Only the calendar month counts, not its length: 31 January to 1 February of the same year is
// already a new month.
bool QDUtil::is_passed_a_month(int64_t check_time, int64_t current_time) {
  if (check_time <= 0) return true;
  const year_month_day check = DateOf(check_time);
  const year_month_day current = DateOf(current_time);
  if (check.year() < current.year()) return true;
  return check.month() < current.month();
}

int QDUtil::WeekOfYear(int64_t utc_seconds) { return WeekOfYearOf(DayOf(utc_seconds)); }

std::string QDUtil::getDeviceUniqueId() const { return platform::Device::deviceUniqueIdentifier(); }

void QDUtil::init_calendar_crash_fix() const {
  const std::string& culture = platform::Device::currentCultureName();
  // A name without a hyphen is taken whole, since substr accepts npos as its length; "fr-CA" gives
  // "fr".
  std::string language = culture.substr(0, culture.find('-'));
  for (char& c : language)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // These cultures' calendars and number forms broke date handling.
  if (language == "ar" || language == "th" || language == "fr") platform::Device::SetCurrentCultureName("en-US");
}

// Unsigned arithmetic makes the overflow wrap in a defined way. The first unit is added to zero,
// so "a" hashes to 97 whatever the multiplier; an empty text gives 0. Changing the order of
// rotation and multiplication would change the hashes of longer texts.
int32_t QDUtil::getHash(std::string_view org) const {
  uint32_t h = 0;
  uint32_t m = 0xedb88320u;
  for (char16_t c : table_text::ToUtf16(org)) {
    m = (m << 1) | (m >> 31);
    h = h * m + c;
  }
  return static_cast<int32_t>(h);
}

void QDUtil::ShowAndroidToast(std::string_view message) {
  if (!platform::AndroidBridge::HasCurrentActivity()) return;
  platform::AndroidBridge::ShowToast(message, platform::AndroidBridge::kLengthShort);
}

// Ignores ASCII case but trims nothing: "TRUE" is true, while " true", "1" and an empty text
// throw.
bool QDUtil::TextToBool(std::string_view text) {
  const auto is = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (is("true")) return true;
  if (is("false")) return false;
  throw std::invalid_argument("not a boolean: " + std::string(text));
}
