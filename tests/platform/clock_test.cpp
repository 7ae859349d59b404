/*
 * Checks the clocks that drive frames, the tick calendar and the static Time access. Manual clocks
 * are moved by hand with BeginFrame and AdvanceRealtime, so their results are exact, while the
 * system clock is compared with the device within a tolerance. A frame adds its length to unscaled
 * and real time, and its length times the scale to scaled time. Device time is a start instant
 * plus the real time passed since.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "platform/engine.h"
#include "platform/ticks.h"
#include "platform/time.h"

namespace {

namespace ticks = platform::ticks;

TEST(ManualClock, FramesMoveScaledAndUnscaledTime) {
  platform::ManualClock clock;
  clock.BeginFrame(0.5f);
  clock.SetTimeScale(2.0f);
  clock.BeginFrame(0.25f);
  EXPECT_EQ(clock.frameCount(), 2);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.25f);
  // Each frame uses the scale in force when it begins: 0.5 x 1 + 0.25 x 2 = 1.0 scaled, against
  // 0.5 + 0.25 = 0.75 unscaled.
  EXPECT_DOUBLE_EQ(clock.timeAsDouble(), 1.0);
  EXPECT_DOUBLE_EQ(clock.unscaledTimeAsDouble(), 0.75);
  EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 0.75);

  // A scale of zero pauses scaled time only: unscaled time goes from 0.75 to 1.75.
  clock.SetTimeScale(0.0f);
  clock.BeginFrame(1.0f);
  EXPECT_EQ(clock.deltaTime(), 0.0f);
  EXPECT_DOUBLE_EQ(clock.timeAsDouble(), 1.0);
  EXPECT_DOUBLE_EQ(clock.unscaledTimeAsDouble(), 1.75);

  clock.SetTimeScale(-3.0f);
  // A negative scale is held at zero, so scaled time cannot run backwards.
  EXPECT_EQ(clock.timeScale(), 0.0f);
  clock.SetTimeScale(1.0f);
  clock.BeginFrame(-1.0f);  // no negative frames
  EXPECT_EQ(clock.deltaTime(), 0.0f);
  // The frame of negative length counts too, though it moved no time.
  EXPECT_EQ(clock.frameCount(), 4);
}

TEST(ManualClock, DeviceTimeFollowsRealTimeFromASettableInstant) {
  platform::ManualClock clock;
  EXPECT_EQ(clock.UtcNowTicks(), platform::ManualClock::kDefaultStartUtc);
  const int64_t start = ticks::FromDate(2025, 3, 1, 12, 0, 0);
  clock.SetUtcNow(start);
  clock.SetUtcOffset(9 * ticks::kPerHour);
  clock.BeginFrame(1.5f);
  clock.AdvanceRealtime(0.25);  // a slow step: real time moves, frame time does not
  // Real time is 1.5 + 0.25 = 1.75 seconds, and at ten million ticks a second that is 17,500,000.
  EXPECT_EQ(clock.UtcNowTicks(), start + 17'500'000);
  EXPECT_EQ(clock.LocalNowTicks(), start + 17'500'000 + 9 * ticks::kPerHour);
  EXPECT_EQ(clock.WallClockMilliseconds(), start / ticks::kPerMillisecond + 1750);
  EXPECT_DOUBLE_EQ(clock.timeAsDouble(), 1.5);
  EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 1.75);
  const ticks::DateParts local = ticks::ToDate(clock.LocalNowTicks());
  // Noon plus the offset of nine hours is 21, and the 1.75 seconds split into second 1 and
  // millisecond 750.
  EXPECT_EQ(local.hour, 21);
  EXPECT_EQ(local.second, 1);
  EXPECT_EQ(local.millisecond, 750);
}

TEST(SystemClock, ReadsTheDeviceClock) {
  platform::SystemClock clock;
  const int64_t unixNow = static_cast<int64_t>(std::time(nullptr));
  // The two readings are taken apart and one has whole seconds only, hence the margin of two
  // seconds.
  EXPECT_NEAR(static_cast<double>(ticks::ToUnixSeconds(clock.UtcNowTicks())), static_cast<double>(unixNow), 2.0);
  EXPECT_GE(clock.realtimeSinceStartup(), 0.0);
  EXPECT_EQ(clock.LocalNowTicks() - clock.UtcNowTicks() - clock.UtcOffsetTicks() <= ticks::kPerSecond, true);
  clock.BeginFrame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 60.0f);
}

TEST(ManualClock, AHeadlessRunsClockStartsAtTheDeviceTimeAndThenFollowsTheFramesOnly) {
  const platform::SystemClock device;
  const std::unique_ptr<platform::ManualClock> clock = platform::ManualClock::StartingAtDeviceTime();
  EXPECT_NEAR(static_cast<double>(clock->UtcNowTicks() - device.UtcNowTicks()), 0.0,
              static_cast<double>(2 * ticks::kPerSecond));
  EXPECT_EQ(clock->UtcOffsetTicks(), device.UtcOffsetTicks());
  const int64_t start = clock->UtcNowTicks();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // real time passes, simulated time does not
  // Compared for equality, as no frame has run since the start was read.
  EXPECT_EQ(clock->UtcNowTicks(), start);
  EXPECT_EQ(clock->realtimeSinceStartup(), 0.0);
  clock->BeginFrame(0.5f);
  EXPECT_EQ(clock->UtcNowTicks(), start + ticks::kPerSecond / 2);
  EXPECT_DOUBLE_EQ(clock->realtimeSinceStartup(), 0.5);
}

TEST(Ticks, CalendarRoundTripsAndKnownInstants) {
  EXPECT_EQ(ticks::FromDate(1970, 1, 1), ticks::kUnixEpoch);
  EXPECT_EQ(ticks::FromDate(2024, 1, 1), platform::ManualClock::kDefaultStartUtc);
  EXPECT_EQ(ticks::FromUnixMilliseconds(1'000), ticks::kUnixEpoch + ticks::kPerSecond);
  // Times before the epoch round down: one tick earlier is already millisecond -1, where plain
  // integer division would give 0.
  EXPECT_EQ(ticks::ToUnixMilliseconds(ticks::kUnixEpoch - 1), -1);
  EXPECT_EQ(ticks::ToUnixSeconds(ticks::kUnixEpoch + 15'000'000), 1);

  struct Case {
    int y, mo, d, h, mi, s, ms, dayOfWeek, dayOfYear;
  };
  // Days of the week count from Sunday as 0, days of the year from 1. 2024 is a leap year, so 29
  // February is day 31 + 29 = 60. 1900 is not, so 1 March is day 31 + 28 + 1 = 60. 2000 is one,
  // and its last day is number 366.
  const Case cases[] = {{1, 1, 1, 0, 0, 0, 0, 1, 1},          {2024, 2, 29, 23, 59, 59, 999, 4, 60},
                        {2000, 12, 31, 12, 30, 0, 5, 0, 366}, {1900, 3, 1, 0, 0, 0, 0, 4, 60},
                        {9999, 12, 31, 23, 59, 59, 999, 5, 365}};
  for (const Case& c : cases) {
    const int64_t t = ticks::FromDate(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    const ticks::DateParts p = ticks::ToDate(t);
    EXPECT_EQ(p.year, c.y);
    EXPECT_EQ(p.month, c.mo);
    EXPECT_EQ(p.day, c.d);
    EXPECT_EQ(p.hour, c.h);
    EXPECT_EQ(p.minute, c.mi);
    EXPECT_EQ(p.second, c.s);
    EXPECT_EQ(p.millisecond, c.ms);
    EXPECT_EQ(p.dayOfWeek, c.dayOfWeek) << c.y;
    EXPECT_EQ(p.dayOfYear, c.dayOfYear) << c.y;
  }
  EXPECT_THROW(ticks::FromDate(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(ticks::FromDate(2023, 13, 1), std::out_of_range);
  EXPECT_THROW(ticks::ToDate(-1), std::out_of_range);
  EXPECT_THROW(ticks::ToDate(ticks::kMaxValue + 1), std::out_of_range);
}

TEST(Time, ReadsTheCurrentEngineClock) {
  // With no engine made yet, the frame count reads as 0 instead of failing.
  EXPECT_EQ(platform::Time::frameCount(), 0);
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  platform::Time::SetTimeScale(0.5f);
  engine.RunFrame(0.2f);
  EXPECT_EQ(platform::Time::frameCount(), 1);
  // The frame of 0.2 seconds at scale 0.5 gives 0.1 scaled, while unscaled and real time keep the
  // full 0.2.
  EXPECT_FLOAT_EQ(platform::Time::deltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(platform::Time::unscaledDeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(platform::Time::time(), 0.1f);
  EXPECT_FLOAT_EQ(platform::Time::unscaledTime(), 0.2f);
  EXPECT_FLOAT_EQ(platform::Time::realtimeSinceStartup(), 0.2f);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
}

}  // namespace
