/*
 * Tests the QDUtil helpers against results that can be worked out by hand: calendar resets, week
 * numbers, tick and second conversions, a text hash, JSON, formatting, casts and the calls that
 * end in the platform layer. The calendar cases take fixed UTC seconds from one small date helper,
 * so the real clock plays no part; the local-time case makes its own engine with a manual clock.
 * The culture name and the toast list outlive a test, so the tests that change them restore or
 * clear them.
 */
#include "net/qd_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <map>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/android_bridge.h"
#include "platform/services/device.h"

namespace {

// Unix seconds of a UTC date and time.
int64_t At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  using namespace std::chrono;
  const sys_days date = year(y) / month(m) / std::chrono::day(d);
  // Whole days since 1970-01-01 as seconds, plus the time of day: At(1970, 1, 2, 1) is 86400 +
  // 3600 = 90000. Hours above 23 simply run on into the next day.
  return duration_cast<seconds>(date.time_since_epoch()).count() + hh * 3600 + mm * 60 + ss;
}

TEST(QDUtilTest, DayWeekAndMonthResets) {
  struct Case {
    int64_t check;
    int64_t now;
    bool day, week, month;
  };
  // A reset follows the calendar, not elapsed time: one second across midnight passes a day, while
  // nearly 24 hours within one date do not. A check time of zero or below passes all three.
  const Case cases[] = {
      {0, At(2024, 3, 10), true, true, true},
      {-5, At(2024, 3, 10), true, true, true},
      {At(2024, 3, 10, 23, 59, 59), At(2024, 3, 11), true, true, false},  // Sunday to Monday
      {At(2024, 3, 31, 23, 59, 59), At(2024, 4, 1), true, true, true},
      // Tuesday and Wednesday of the week that starts on Monday 2024-12-30: a new year, no new week.
      {At(2024, 12, 31, 12), At(2025, 1, 1), true, false, true},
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
  // The first Monday of 2022 is 3 January. 31 December is day 365, and (365 - 3) / 7 gives 51 full
  // weeks before its own, which makes it the 52nd.
  EXPECT_EQ(QDUtil::WeekOfYear(At(2022, 12, 31)), 52);
}

TEST(QDUtilTest, ANewWeekBeginsOnMondayAcrossTheTurnOfTheYear) {
  struct Case {
    int64_t check;
    int64_t now;
    bool week;
  };
  // Week numbers alone can't decide these rows. 2025-01-02 has number 53 and 2025-01-06 has number
  // 1, so looking for a larger number would miss the new week. 2023-06-12 and 2024-06-12 are both
  // in week 24, so looking for a different number would miss a whole year.
  const Case cases[] = {
      // Thursday 2025-01-02 lies in the last week of 2024 by week number; 2025-01-06 starts a new one.
      {At(2025, 1, 2), At(2025, 1, 5, 23, 59, 59), false},
      {At(2025, 1, 2), At(2025, 1, 6), true},
      {At(2025, 1, 2), At(2025, 6, 1), true},
      // Monday 2024-12-30 and Thursday 2025-01-02 share one week.
      {At(2024, 12, 30), At(2025, 1, 2), false},
      {At(2024, 12, 29, 23, 59, 59), At(2024, 12, 30), true},  // Sunday to Monday
      {At(2024, 6, 12), At(2024, 6, 10), false},              // the current time earlier in the same week
      {At(2024, 6, 12), At(2024, 6, 3), false},               // or in an earlier week
      {At(2023, 6, 12), At(2024, 6, 12), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QDUtil::is_passed_a_week(c.check, c.now), c.week) << c.check << " " << c.now;
}

TEST(QDUtilTest, SecondsTicksAndDates) {
  using platform::ticks::kUnixEpoch;
  EXPECT_EQ(QDUtil::UtcTicksToEpochSeconds(kUnixEpoch), 0);
  EXPECT_EQ(QDUtil::UtcTicksToEpochSeconds(kUnixEpoch + 9'999'999), 0);
  EXPECT_EQ(QDUtil::UtcTicksToEpochSeconds(kUnixEpoch + 10'000'000), 1);
  EXPECT_EQ(QDUtil::UtcTicksToEpochSeconds(kUnixEpoch - 9'999'999), 0);  // toward zero

  const QDUtil::DateTime day = QDUtil::date_by_timestamp_seconds(86400);
  EXPECT_EQ(day, (QDUtil::DateTime{platform::ticks::FromDate(1970, 1, 2), QDUtil::DateTimeKind::Utc}));
  EXPECT_EQ(QDUtil::timestamp_seconds(day), 86400);
  EXPECT_EQ(QDUtil::timestamp_seconds(QDUtil::UnixEpoch), 0);
  // Half a second before the epoch truncates to 0; past 2038 the count leaves 32 bits.
  EXPECT_EQ(QDUtil::timestamp_seconds({kUnixEpoch - 5'000'000, QDUtil::DateTimeKind::Utc}), 0);
  // 2040-01-01 is second 2208988800, above 2147483647. Such a count becomes the lowest int32_t,
  // not the wrapped value -2085978496.
  EXPECT_EQ(QDUtil::timestamp_seconds({platform::ticks::FromDate(2040, 1, 1), QDUtil::DateTimeKind::Utc}),
            std::numeric_limits<int32_t>::min());
  // 2^40 seconds is more than 34,000 years. That is out of the date's range, and the call throws
  // instead of clamping.
  EXPECT_THROW(QDUtil::date_by_timestamp_seconds(int64_t{1} << 40), std::out_of_range);
  {
    // A date not marked UTC is the device's local time: nine hours east, 09:00 is midnight UTC.
    auto owned = std::make_unique<platform::ManualClock>();
    // Set before the move below, because the engine then owns the clock. The conversion of local
    // dates reads the offset while that engine lives, which is until the end of this block.
    owned->SetUtcOffset(9 * platform::ticks::kPerHour);
    platform::Engine engine(std::move(owned));
    const int64_t nine = platform::ticks::FromDate(1970, 1, 2, 9);
    EXPECT_EQ(QDUtil::timestamp_seconds({nine, QDUtil::DateTimeKind::Local}), 86400);
    EXPECT_EQ(QDUtil::timestamp_seconds({nine, QDUtil::DateTimeKind::Unspecified}), 86400);
    EXPECT_EQ(QDUtil::timestamp_seconds({nine, QDUtil::DateTimeKind::Utc}), 86400 + 9 * 3600);
  }

  // Wednesday 2024-03-13 15:20:05: the week's Sunday and Saturday at 01:00.
  const int64_t wednesday = At(2024, 3, 13, 15, 20, 5);
  // Weekday 0 is Sunday here, so this week runs from Sunday to Saturday, unlike the Monday weeks
  // of the resets. The time of day in the input is dropped: three days back to 10 March 00:00,
  // plus 3600 seconds.
  EXPECT_EQ(QDUtil::specific_unix_time_in_this_week(wednesday, 0, 3600), At(2024, 3, 10, 1));
  EXPECT_EQ(QDUtil::specific_unix_time_in_this_week(wednesday, 6, 3600), At(2024, 3, 16, 1));
  // Past the signed 32-bit count of seconds (Tuesday 2038-01-19 03:14:07): the week that holds
  // its last second, whose Saturday is beyond it, and a week in 2040.
  const int64_t lastSecond = std::numeric_limits<int32_t>::max();
  ASSERT_EQ(lastSecond, At(2038, 1, 19, 3, 14, 7));
  EXPECT_EQ(QDUtil::specific_unix_time_in_this_week(lastSecond, 6, 23 * 3600), At(2038, 1, 23, 23));
  EXPECT_EQ(QDUtil::specific_unix_time_in_this_week(lastSecond, 0, 0), At(2038, 1, 17));
  EXPECT_EQ(QDUtil::specific_unix_time_in_this_week(At(2040, 7, 4, 12), 1, 1800), At(2040, 7, 2, 0, 30));
}

TEST(QDUtilTest, HashOverUtf16CodeUnits) {
  const QDUtil& util = QDUtil::instance();
  EXPECT_EQ(util.getHash(""), 0);
  EXPECT_EQ(util.getHash("A"), 65);
  // For each code unit the multiplier is first rotated left by one bit, then hash = hash *
  // multiplier + unit. After A the hash is 65; for B the multiplier is 0xB6E20C83, and 65 *
  // 3068267651 + 66 modulo 2^32 is 1868901765.
  EXPECT_EQ(util.getHash("AB"), 1868901765);
  EXPECT_EQ(util.getHash("abc"), -151933050);
  // A character beyond the basic plane counts as its two surrogates.
  uint32_t h = 0, m = 0xedb88320u;
  // U+1F600 less 0x10000 is 0xF600: the top ten bits give 0xD800 + 0x3D, the low ten 0xDC00 +
  // 0x200. Hashing the four UTF-8 bytes would give another result.
  for (uint32_t unit : {0xD83Du, 0xDE00u}) {
    m = (m << 1) | (m >> 31);
    h = h * m + unit;
  }
  EXPECT_EQ(util.getHash("\xF0\x9F\x98\x80"), static_cast<int32_t>(h));
}

TEST(QDUtilTest, JsonWritesInMemberOrderAndReadsBack) {
  const QDUtil& util = QDUtil::instance();
  // The ordered type keeps insertion order, so b stays ahead of a; the plain json type would sort
  // the keys.
  nlohmann::ordered_json object;
  object["b"] = 1;
  object["a"] = 0.1;
  object["list"] = {true, "x"};
  EXPECT_EQ(util.jsonStrToJsonObj(object), R"({"b":1,"a":0.1,"list":[true,"x"]})");
  EXPECT_EQ(util.jsonStrToJsonObj(nullptr), "");
  const std::vector<int>* absent = nullptr;
  EXPECT_EQ(util.jsonStrToJsonObj(absent), "");
  std::string out = "old";
  util.jsonStrToJsonObj(std::map<std::string, int>{{"k", 2}}, out);
  EXPECT_EQ(out, R"({"k":2})");

  platform::LogCapture log;
  // A lone 0xFF byte is not UTF-8, so the JSON writer refuses it. The returning form answers
  // nullopt; the form with an out parameter empties it, so no old text survives a failure.
  EXPECT_EQ(util.jsonStrToJsonObj(std::string("\xFF")), std::nullopt);
  util.jsonStrToJsonObj(std::string("\xFF"), out);
  EXPECT_EQ(out, "");
  ASSERT_EQ(log.Count(platform::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Texts(platform::LogLevel::Error)[0].starts_with("jsonStrToJsonObj json writer fail : "));

  const auto map = util.jsonObjToJsonStr<std::map<std::string, int>>(R"({"x":1,"y":2})");
  EXPECT_EQ(map, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));
  log.Clear();
  // A parse failure shows only in the log: the caller gets an empty value, just as for a valid
  // empty list.
  EXPECT_TRUE(util.jsonObjToJsonStr<std::vector<int>>("[1, 2").empty());
  ASSERT_EQ(log.Count(platform::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Texts(platform::LogLevel::Error)[0].starts_with("jsonToDataStr json parser fail : "));
}

TEST(QDUtilTest, FormatAndCastUseTheInvariantCulture) {
  const QDUtil& util = QDUtil::instance();
  EXPECT_EQ(util.Format("{0}/{1}/{2}", 1.5, 2, "x"), "1.5/2/x");
  const core::FormatArg args[] = {core::FormatArg(1234567), core::FormatArg(0.25)};
  EXPECT_EQ(util.Format("{0:#,0} {1}", args), "1,234,567 0.25");

  EXPECT_EQ(util.CastIt<double>(std::string("1.5")), 1.5);
  EXPECT_EQ(util.CastIt<int32_t>(int64_t{70000}), 70000);
  EXPECT_THROW(util.CastIt<int32_t>(int64_t{1} << 40), std::overflow_error);
  EXPECT_EQ(util.CastIt<int32_t>(2.5), 2);  // half to even
  EXPECT_EQ(util.CastIt<int32_t>(3.5), 4);
  EXPECT_EQ(util.CastIt<std::string>(0.1), "0.1");
  EXPECT_EQ(util.CastIt<bool>(std::string("True")), true);
  // Text is parsed directly as the target type, so 1.5 is malformed for an integer, although the
  // number 2.5 above is accepted and rounded.
  EXPECT_THROW(util.CastIt<int32_t>(std::string("1.5")), std::invalid_argument);
  EXPECT_THROW(util.CastIt<int16_t>(std::string("40000")), std::overflow_error);
  int64_t target = 0;
  util.CastIt(std::string("-42"), target);
  EXPECT_EQ(target, -42);
}

TEST(QDUtilTest, TheCultureFixSwitchesOnlyTheListedLanguages) {
  // The culture name is global and is put back at the end. The loop uses EXPECT so that a failed
  // row still reaches that line; ASSERT would return before it.
  const std::string saved = platform::Device::currentCultureName();
  const std::pair<const char*, const char*> cases[] = {
      {"th-TH", "en-US"}, {"ar-SA", "en-US"}, {"fr-FR", "en-US"}, {"fr", "en-US"},
      {"ko-KR", "ko-KR"}, {"fil-PH", "fil-PH"}, {"", ""},
  };
  for (const auto& [culture, after] : cases) {
    platform::Device::SetCurrentCultureName(culture);
    QDUtil::instance().init_calendar_crash_fix();
    EXPECT_EQ(platform::Device::currentCultureName(), after) << culture;
  }
  platform::Device::SetCurrentCultureName(saved);
}

TEST(QDUtilTest, TheToastAndTheDeviceIdentifierComeFromThePlatform) {
  platform::AndroidBridge::ClearShownToasts();
  QDUtil::ShowAndroidToast("hello");
  platform::AndroidBridge::SetCurrentActivity(false);
  // With no current activity the toast is dropped, not kept for later: the list still has one
  // entry after the activity returns.
  QDUtil::ShowAndroidToast("nobody");
  platform::AndroidBridge::SetCurrentActivity(true);
  const auto toasts = platform::AndroidBridge::shownToasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].text, "hello");
  EXPECT_EQ(toasts[0].duration, platform::AndroidBridge::kLengthShort);
  platform::AndroidBridge::ClearShownToasts();

  EXPECT_EQ(QDUtil::instance().getDeviceUniqueId(), platform::Device::deviceUniqueIdentifier());
}

// A saved part with a server form, copied into another through it.
struct Counter : IServerDataConverter<std::vector<int>> {
  std::vector<int> values;
  std::vector<int> ToServerData() const override { return values; }
  // Null empties the values instead of leaving the old ones in place.
  void CopyFrom(const std::vector<int>* data) override { values = data ? *data : std::vector<int>{}; }
};

TEST(QDUtilTest, CopyToGoesThroughTheServerForm) {
  Counter source, target;
  source.values = {3, 1, 2};
  target.values = {9};
  IServerDataConverterExtention::CopyTo<std::vector<int>>(source, target);
  EXPECT_EQ(target.values, source.values);
}

}  // namespace
