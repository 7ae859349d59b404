/*
 * Steps a FramePump over the fixture's engine and checks the order in each step: the engine's
 * frame, then the observers, then the presenter. Callbacks write to a shared list or a counter,
 * which the tests compare with the clock's frame count and unscaled time. An observer lasts only
 * as long as the Subscription that Observe returns, so the tests hold each one in a named local.
 */
#include "platform/frame_pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

class FramePumpTest : public platform_test::EngineTest {
 protected:
  static constexpr float kStep = 0.25f;
  // Built from the base fixture's engine, which exists before this member is initialised and
  // outlives it.
  platform::FramePump pump{*engine, kStep};
  std::vector<std::string> calls;
};

TEST_F(FramePumpTest, EachStepRunsTheFrameThenTheObserversInOrderThenThePresenter) {
  auto* recorder = engine->CreateNode("n")->AddComponent<platform_test::Recorder>(&log, "n");
  // Only Update is recorded, so any other call the recorder reports cannot disturb the expected
  // order.
  recorder->hook = [&](const std::string& call) {
    if (call == "Update") calls.push_back("update");
  };
  auto first = pump.Observe([&](int64_t frame) { calls.push_back("first@" + std::to_string(frame)); });
  auto second = pump.Observe([&](int64_t frame) { calls.push_back("second@" + std::to_string(frame)); });
  pump.SetPresenter([&](const platform::Engine& shown) {
    calls.push_back("present@" + std::to_string(shown.clock().frameCount()));
  });
  pump.Step();
  pump.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "first@1", "second@1", "present@1", "update", "first@2",
                                             "second@2", "present@2"}));
  EXPECT_FLOAT_EQ(engine->clock().unscaledTime(), 2 * kStep);
}

TEST_F(FramePumpTest, AStillFrameAdvancesNoTimeAndTheStepFunctionStepsTheFixedStep) {
  int seen = 0;
  auto counting = pump.Observe([&](int64_t) { ++seen; });
  // An explicit zero replaces the fixed step: the frame is counted and observers run, but time
  // stays at 0. The two calls of step below then add 0.25 each, giving three observed frames and
  // 0.5 of time.
  pump.Step(0.0f);
  EXPECT_EQ(engine->clock().frameCount(), 1);
  EXPECT_FLOAT_EQ(engine->clock().unscaledTime(), 0.0f);
  const std::function<void()> step = pump.StepFunction();
  step();
  step();
  EXPECT_EQ(seen, 3);
  EXPECT_FLOAT_EQ(engine->clock().unscaledTime(), 2 * kStep);
}

TEST_F(FramePumpTest, ASubscriptionEndsItsObserverAlsoDuringThePass) {
  // Declared ahead of the first observer because its lambda captures both by reference and changes
  // them mid-pass.
  platform::FramePump::Subscription second;
  platform::FramePump::Subscription late;
  // The first observer ends the second within the pass and adds a third, which waits a frame.
  auto first = pump.Observe([&](int64_t frame) {
    calls.push_back("first@" + std::to_string(frame));
    if (frame == 1) {
      // This runs before the second observer's turn in frame 1, so "second@1" is never recorded.
      second.Reset();
      late = pump.Observe([&](int64_t f) { calls.push_back("late@" + std::to_string(f)); });
    }
  });
  second = pump.Observe([&](int64_t frame) { calls.push_back("second@" + std::to_string(frame)); });
  EXPECT_EQ(pump.observerCount(), 2u);
  pump.Step();
  pump.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first@1", "first@2", "late@2"}));
  {
    // Moving hands over the registration without ending it, so the count stays at 2 (first and
    // late). Leaving the block destroys the new holder and ends the late observer.
    platform::FramePump::Subscription moved = std::move(late);
    EXPECT_EQ(pump.observerCount(), 2u);
  }
  first.Reset();
  EXPECT_EQ(pump.observerCount(), 0u);
  pump.Step();
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(FramePumpTest, AStepFromInsideAnObserverOrThePresenterIsRefused) {
  platform::LogCapture capture;
  auto nested = pump.Observe([&](int64_t) { pump.Step(); });
  pump.SetPresenter([&](const platform::Engine&) { pump.Step(); });
  pump.Step();
  EXPECT_EQ(engine->clock().frameCount(), 1);
  // One error comes from the observer's nested step and one from the presenter's, while the frame
  // count stays at 1.
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 2u);
  // The pump steps again once the refused calls are over.
  nested.Reset();
  pump.SetPresenter(nullptr);
  pump.Step();
  EXPECT_EQ(engine->clock().frameCount(), 2);
}

}  // namespace
