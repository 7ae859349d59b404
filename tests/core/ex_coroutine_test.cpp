#include "core/ex_coroutine.h"

#include <gtest/gtest.h>

#include "core/scene_fixture.h"
#include "platform/object.h"

namespace {

platform::Routine Tick(int* counter) {
  while (true) {
    ++*counter;
    co_await platform::NextFrame{};
  }
}

class ExCoroutineTest : public core_test::SceneTest {};

TEST_F(ExCoroutineTest, RunnerIsOneUnnamedKeptNodeWhoseRoutinesOutliveSceneLoads) {
  engine->RegisterScene("Next", [](platform::Scene& scene) { scene.CreateNode("stage"); });
  int ticks = 0;
  platform::RoutineHandle handle = ExCoroutine::ExStartCoroutine(Tick(&ticks));
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(handle.IsRunning());
  ExCoroutine* runner = ExCoroutine::Instance();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->node()->name(), "");
  EXPECT_TRUE(runner->node()->IsKeptAcrossLoads());
  engine->LoadSceneAsync("Next");
  Frames(3);
  EXPECT_EQ(engine->activeSceneName(), "Next");
  EXPECT_EQ(ExCoroutine::Instance(), runner);
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(handle.IsRunning());
}

TEST_F(ExCoroutineTest, StartOnceStopsThePreviousCopy) {
  int first = 0;
  int second = 0;
  platform::RoutineHandle handle = ExCoroutine::StartOnceCoroutine(Tick(&first), {});
  handle = ExCoroutine::StartOnceCoroutine(Tick(&second), handle);
  Frames(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 3);
  ExCoroutine::ExStopCoroutine(handle);
  ExCoroutine::ExStopCoroutine({});
  Frames();
  EXPECT_EQ(second, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ExCoroutineTest, DestroyStopsEverythingUnlessDisposalIsSet) {
  int a = 0;
  int b = 0;
  platform::RoutineHandle ha = ExCoroutine::ExStartCoroutine(Tick(&a));
  platform::RoutineHandle hb = ExCoroutine::ExStartCoroutine(Tick(&b));
  ExCoroutine::Instance()->bDisposal = true;
  ExCoroutine::DestroyExCoroutine();
  Frames();
  EXPECT_EQ(a, 2);
  ExCoroutine::Instance()->bDisposal = false;
  ExCoroutine::DestroyExCoroutine();
  Frames();
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_FALSE(ha.IsRunning());
  EXPECT_FALSE(hb.IsRunning());
}

TEST_F(ExCoroutineTest, ClearStopsThisRunnerAndADestroyedRunnerIsMadeAgain) {
  int ticks = 0;
  ExCoroutine::ExStartCoroutine(Tick(&ticks));
  ExCoroutine* runner = ExCoroutine::Instance();
  runner->Clear();
  Frames();
  EXPECT_EQ(ticks, 1);
  platform::ObjectRef<ExCoroutine> old(runner);
  engine->Destroy(runner->node());
  Frames();
  EXPECT_TRUE(old.IsDestroyed());
  platform::RoutineHandle again = ExCoroutine::ExStartCoroutine(Tick(&ticks));
  EXPECT_TRUE(again.IsRunning());
  EXPECT_NE(ExCoroutine::Instance(), nullptr);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
