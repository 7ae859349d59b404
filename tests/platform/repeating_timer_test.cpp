/*
 * Drives a repeating timer with simulated frames and checks when it ticks, what ends it and which
 * starts it refuses. The fixture puts an owner component on an engine node, and the tests start
 * one shared timer on it. Where timing matters they advance the engine by frames of chosen length
 * and compare the ticks with the time passed.
 */
#include "platform/repeating_timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

class Owner : public platform::Component {};

class RepeatingTimerTest : public platform_test::EngineTest {
 protected:
  void SetUp() override { owner = engine->CreateNode("owner")->AddComponent<Owner>(); }
  double Now() const { return clock->realtimeSinceStartup(); }

  Owner* owner = nullptr;
  platform::RepeatingTimer timer;
  std::vector<double> ticks;  // real time of each tick
};

TEST_F(RepeatingTimerTest, TicksAfterTheFirstDelayThenEveryIntervalCatchingUpLongFrames) {
  ASSERT_TRUE(timer.Start(*owner, 1.0, 0.5, [this] { ticks.push_back(Now()); }));
  Frames(9, 0.1f);
  EXPECT_TRUE(ticks.empty());
  // Nine frames made 0.9 s; two more make 1.1 s, past the 1.0 s delay by a margin that float
  // rounding of 0.1 cannot eat.
  Frames(2, 0.1f);
  ASSERT_EQ(ticks.size(), 1u);
  // One frame of 1.5 s holds the ticks due at 1.5, 2.0 and 2.5 s.
  Frames(1, 1.5f);
  EXPECT_EQ(ticks.size(), 4u);
  EXPECT_TRUE(timer.IsRunning());

  // Starting again drops the old schedule.
  ticks.clear();
  ASSERT_TRUE(timer.Start(*owner, 1.0, 1.0, [this] { ticks.push_back(Now()); }));
  Frames(1, 0.6f);
  EXPECT_TRUE(ticks.empty());
  Frames(1, 0.6f);
  EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(RepeatingTimerTest, StopsFromItsTickAndWithItsOwner) {
  int count = 0;
  ASSERT_TRUE(timer.Start(*owner, 0.0, 1.0, [&] {
    if (++count == 2) timer.Stop();
  }));
  Frames(1, 10.0f);  // eleven ticks due, the second one stops it
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(timer.IsRunning());

  count = 0;
  ASSERT_TRUE(timer.Start(*owner, 1.0, 1.0, [&] { ++count; }));
  // An inactive owner ends the timer instead of pausing it: the ticks due in the next 5 s do not
  // come and IsRunning turns false.
  owner->node()->SetActive(false);
  Frames(1, 5.0f);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(RepeatingTimerTest, RefusesWhatCannotRun) {
  platform::LogCapture capture;
  EXPECT_FALSE(timer.Start(*owner, 1.0, 0.0, [] {}));
  EXPECT_FALSE(timer.Start(*owner, 1.0, 1.0, nullptr));
  Owner bare;  // on no node
  EXPECT_FALSE(timer.Start(bare, 1.0, 1.0, [] {}));
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 3u);
  EXPECT_FALSE(timer.IsRunning());
}

}  // namespace
