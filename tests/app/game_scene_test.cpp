/*
 * Checks how a scene turns frame time into fixed steps of kStep and hands each step to its update
 * chain of managers and listeners. The fixture builds a loaded scene on a manual clock, so the
 * tests choose both the simulated time of a frame and the wall time each step costs. A frame must
 * run on the engine before the scene's OnUpdate, which takes no argument and returns the simulated
 * seconds it stepped. The later tests cover the gates before stepping, the call order in the
 * chain, and what finishing or completing a load clears.
 */
#include "ui/framework/game_scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/app_fixture.h"
#include "app/scenes/plain_game_scene.h"
#include "model/player/user_data.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using SceneType = GameScene::SceneType;

constexpr float kStep = GameScene::MAXIMUM_UPDATE_TIME;

// Appends its name and the call to a borrowed log, so several managers sharing one vector reveal
// their relative order. The vector must outlive the manager.
class RecordingManager : public IManager {
 public:
  RecordingManager(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  void Play() override { log->push_back(name + ".Play"); }
  void Pause() override { log->push_back(name + ".Pause"); }
  void OnUpdate(float deltaTime) override {
    EXPECT_EQ(deltaTime, kStep);
    log->push_back(name + ".OnUpdate");
  }

 private:
  std::vector<std::string>* log;
  std::string name;
};

// The listener added here is one link of the scene's update chain, so a test that adds one manager
// sees a chain length of 2.
class GameSceneTest : public app_test::AppTest {
 protected:
  GameSceneTest() {
    scene = engine->CreateNode("Scene")->AddComponent<PlainGameScene>(SceneType::Main);
    scene->OnLoadingStart(&user);
    scene->AddOnUpdate([this](float deltaTime) {
      EXPECT_EQ(deltaTime, kStep);
      ++steps;
      // Moves the manual clock instead of sleeping, so a slow step uses up the wall budget without
      // slowing the test.
      if (stepWallSeconds > 0.0) clock->AdvanceRealtime(stepWallSeconds);
    });
    scene->OnLoadingComplete();
  }

  // One engine frame of dt, then the scene's update for it; the simulated seconds stepped.
  float Frame(float dt) {
    engine->RunFrame(dt);
    return scene->OnUpdate();
  }

  UserData user;
  PlainGameScene* scene = nullptr;
  int steps = 0;
  double stepWallSeconds = 0.0;  // wall time each step takes
};

// `frames` and `stepsPerFrame` run in parallel, one entry per frame. `lastResult` is the return of
// the final frame only, while `remain` is what is carried after all of them.
struct StepCase {
  const char* name;
  float gameSpeed;
  std::vector<float> frames;
  std::vector<int> stepsPerFrame;
  float lastResult;
  float remain;
};

// Frame time is scaled by the game speed before it is cut into steps: 0.04 s at speed 2 is 0.08 s,
// four steps with about 0.0133 s left. Two frames of 0.010 s run none and then one, leaving about
// 0.0033 s.
TEST_F(GameSceneTest, FrameTimeBecomesFixedStepsAndTheRestIsCarried) {
  const std::vector<StepCase> cases = {
      {"two steps of 0.04 s", 1.0f, {0.04f}, {2}, 0.033333335f, 0.04f - 2 * kStep},
      {"four steps at speed 2", 2.0f, {0.04f}, {4}, 0.0666666701f, 0.08f - 4 * kStep},
      {"a short frame carries it all", 1.0f, {0.010f, 0.010f}, {0, 1}, kStep, 0.00333333202f},
      // Three steps of 0.016666668 exceed 0.05 in single precision.
      {"exactly 0.05 s runs two", 1.0f, {0.05f}, {2}, 0.033333335f, 0.0166666638f},
      {"frames of 1/60 s run one each", 1.0f, {1 / 60.0f, 1 / 60.0f, 1 / 60.0f}, {1, 1, 1}, kStep, 0.0f},
      {"speed 0 stands still", 0.0f, {0.04f, 1.0f}, {0, 0}, 0.0f, 0.0f},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    user.gameOption->GameSpeed = c.gameSpeed;
    // Drops the remainder of the previous case, which would otherwise add to this case's first
    // frame.
    scene->OnLoadingComplete();
    float result = -1.0f;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      steps = 0;
      result = Frame(c.frames[i]);
      EXPECT_EQ(steps, c.stepsPerFrame[i]) << "frame " << i;
      EXPECT_FLOAT_EQ(result, static_cast<float>(steps) * kStep);
    }
    EXPECT_FLOAT_EQ(result, c.lastResult);
    // An absolute tolerance, because the expected remainder can be 0, where a comparison in units
    // of the last place would be far too strict.
    EXPECT_NEAR(scene->RemainUpdateTime(), c.remain, 1e-7f);
    EXPECT_LT(scene->RemainUpdateTime(), kStep);
  }
}

// With steps of 10 ms the second ends at 20 ms, so two run and four are lost. With 6 ms the third
// ends at 18 ms, still within the budget, and the fourth at 24 ms, so four run and two are lost.
TEST_F(GameSceneTest, StepsOverTheWallBudgetDropWholeStepsWithOneLogLine) {
  struct SlowCase {
    double stepSeconds;
    int stepsRun;
    std::string log;
  };
  // 0.1 s owes six steps; the loop leaves after the step that passes now + 18 ms.
  for (const SlowCase& c : {SlowCase{0.010, 2, "count: 2 lost time count : 4"},
                            SlowCase{0.006, 4, "count: 4 lost time count : 2"}}) {
    SCOPED_TRACE(c.log);
    scene->OnLoadingComplete();
    stepWallSeconds = c.stepSeconds;
    steps = 0;
    platform::LogCapture capture;
    EXPECT_FLOAT_EQ(Frame(0.1f), static_cast<float>(c.stepsRun) * kStep);
    EXPECT_EQ(steps, c.stepsRun);
    EXPECT_EQ(capture.Texts(LogLevel::Info), std::vector<std::string>{c.log});
    // The lost steps are not carried: less than one step remains for the next frame.
    EXPECT_LT(scene->RemainUpdateTime(), kStep);
    EXPECT_GE(scene->RemainUpdateTime(), 0.0f);
  }
}

TEST_F(GameSceneTest, SlowStepsWithinTheBudgetLoseNothing) {
  stepWallSeconds = 0.009;  // two steps end at 18 ms: not past the deadline
  platform::LogCapture capture;
  EXPECT_FLOAT_EQ(Frame(0.04f), 0.033333335f);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(capture.Texts(LogLevel::Info).empty());
}

// Six steps sleep for at least 60 ms, well over the 18 ms budget, yet all run, because this clock
// does not advance while the steps run.
TEST(GameSceneHeadlessTest, OnAHeadlessRunsClockSlowStepsLoseNothing) {
  // Steps that really take 10 ms each: the device time that the budget reads follows the frames.
  platform::Engine engine(platform::ManualClock::StartingAtDeviceTime());
  UserData user;
  auto* scene = engine.CreateNode("Scene")->AddComponent<PlainGameScene>(SceneType::Main);
  scene->OnLoadingStart(&user);
  int steps = 0;
  scene->AddOnUpdate([&](float) {
    ++steps;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  scene->OnLoadingComplete();
  platform::LogCapture capture;
  engine.RunFrame(0.1f);
  EXPECT_FLOAT_EQ(scene->OnUpdate(), 6 * kStep);
  EXPECT_EQ(steps, 6);
  EXPECT_TRUE(capture.Texts(LogLevel::Info).empty());
}

// Stepping needs both a completed load and user data. The half second spent loading must not be
// kept either, or it would burst out as many steps on the first frame afterwards.
TEST_F(GameSceneTest, NothingIsSteppedOrCarriedBeforeLoadingCompletes) {
  scene->OnLoadingStart(&user);
  EXPECT_EQ(Frame(0.5f), 0.0f);
  EXPECT_EQ(scene->RemainUpdateTime(), 0.0f);
  EXPECT_EQ(steps, 0);

  scene->OnLoadingComplete();
  scene->userData = nullptr;
  EXPECT_EQ(Frame(0.5f), 0.0f);
  EXPECT_EQ(steps, 0);
}

// Resuming calls Play again, so the log holds a second pair of Play entries. The frame lasts
// exactly one step, which gives each link a single update.
TEST_F(GameSceneTest, ManagersPlayAndUpdateInRegistrationOrderAheadOfLaterListeners) {
  std::vector<std::string> log;
  RecordingManager first(&log, "first"), second(&log, "second");
  auto* fresh = engine->CreateNode("Fresh")->AddComponent<PlainGameScene>(SceneType::Battle);
  fresh->OnLoadingStart(&user);
  fresh->AddManager(&first);
  fresh->AddManager(&second);
  fresh->AddOnUpdate([&log](float) { log.push_back("world"); });
  fresh->OnLoadingComplete();
  fresh->PlayManagers();
  fresh->PauseManagers();
  fresh->ResumeManagers();
  engine->RunFrame(kStep);
  fresh->OnUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"first.Play", "second.Play", "first.Pause", "second.Pause", "first.Play",
                                           "second.Play", "first.OnUpdate", "second.OnUpdate", "world"}));
}

TEST_F(GameSceneTest, ALinkThatClearsTheChainLetsTheStepFinishAndLaterStepsRunNothing) {
  std::vector<std::string> log;
  RecordingManager manager(&log, "manager");
  auto* fresh = engine->CreateNode("Fresh")->AddComponent<PlainGameScene>(SceneType::Battle);
  fresh->OnLoadingStart(&user);
  // A link that starts a scene change from inside a step: the scene finishes at once.
  fresh->AddOnUpdate([&](float) {
    log.push_back("leave");
    // Starting the routine runs OnFinish up to its first wait, so the chain is emptied while this
    // step is still walking it.
    fresh->StartRoutine(fresh->OnFinish());
  });
  fresh->AddManager(&manager);
  fresh->OnLoadingComplete();
  // The extra millisecond keeps rounding from costing the third step. The first step still reaches
  // the manager behind the clearing link; the other two call nothing but count in the returned
  // time.
  engine->RunFrame(3 * kStep + 0.001f);
  EXPECT_FLOAT_EQ(fresh->OnUpdate(), 3 * kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"leave", "manager.OnUpdate"}));
  EXPECT_EQ(fresh->UpdateChainLength(), 0u);
  EXPECT_EQ(fresh->ManagerCount(), 0u);
}

TEST_F(GameSceneTest, OnFinishEmptiesManagersAndChainAndTakesOneFrame) {
  std::vector<std::string> log;
  RecordingManager manager(&log, "manager");
  scene->AddManager(&manager);
  EXPECT_EQ(scene->ManagerCount(), 1u);
  EXPECT_EQ(scene->UpdateChainLength(), 2u);
  // The managers and the chain are gone as soon as this returns; only the end of the routine waits
  // for the next frame.
  platform::RoutineHandle finish = scene->StartRoutine(scene->OnFinish());
  EXPECT_EQ(scene->ManagerCount(), 0u);
  EXPECT_EQ(scene->UpdateChainLength(), 0u);
  EXPECT_TRUE(finish.IsRunning());
  Frames(1);
  EXPECT_FALSE(finish.IsRunning());
  EXPECT_FLOAT_EQ(Frame(kStep), kStep);  // still steps time, with nothing to call
  EXPECT_EQ(steps, 0);
  scene->PlayManagers();
  EXPECT_TRUE(log.empty());
}

// A frame of 0.01 s is shorter than a step, so all of it is carried until the completed load
// resets it to 0.
TEST_F(GameSceneTest, LoadingCompleteTakesTheGameClockAndDropsTheRest) {
  Frame(0.01f);
  EXPECT_GT(scene->RemainUpdateTime(), 0.0f);
  scene->OnLoadingComplete();
  EXPECT_EQ(scene->RemainUpdateTime(), 0.0f);
  EXPECT_TRUE(scene->IsLoadingComplete);
}

}  // namespace
