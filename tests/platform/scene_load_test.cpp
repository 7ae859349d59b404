/*
 * Follows scene loads from the request to the finished scene: when they complete, what they
 * replace, and in which order nodes wake. Scenes are registered as build functions under a name,
 * LoadSceneAsync returns an operation to poll or hook, and the work itself happens while Frames
 * steps the engine. Recorders tagged by node write into one log, which shows the order of
 * teardown, waking and updates.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

using platform::AsyncOperation;
using platform::LoadSceneMode;
using platform::ObjectRef;
using platform::Scene;
using platform::SceneNode;
using platform_test::CallLog;
using platform_test::EngineTest;
using platform_test::Recorder;

class SceneLoadTest : public EngineTest {
 protected:
  SceneLoadTest() {
    // Each scene: one root named after the scene with a recorder tagged the same.
    for (const char* name : {"Title", "Main", "Battle"}) {
      // The builder runs later, during a load. It copies the name pointer, which stays valid
      // because it points to a string literal, and reaches the log through this.
      engine->RegisterScene(name, [this, name](Scene& scene) {
        scene.CreateNode(name)->AddComponent<Recorder>(&log, name);
      });
    }
  }
};

TEST_F(SceneLoadTest, SingleLoadTakesAFrameAndReplacesTheScene) {
  SceneNode* old = engine->CreateNode("old");
  old->AddComponent<Recorder>(&log, "old");
  // The raw pointer dangles once the load has replaced the scene; the reference can still be asked
  // whether its node is gone.
  ObjectRef<SceneNode> oldRef(old);
  Frames(1);
  Take();

  AsyncOperation op = engine->LoadSceneAsync("Title");
  int callbacks = 0;
  op.OnCompleted([&](const AsyncOperation& done) {
    ++callbacks;
    EXPECT_TRUE(done.isDone());
    log.push_back("completed");
  });
  // The request alone changes nothing: until a frame runs, the first scene stays active and
  // progress is 0.
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(op.progress(), 0.0f);
  EXPECT_EQ(engine->activeSceneName(), platform::Engine::kInitialSceneName);

  Frames(1);
  EXPECT_TRUE(op.isDone());
  EXPECT_FALSE(op.failed());
  EXPECT_EQ(op.progress(), 1.0f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(engine->activeSceneName(), "Title");
  EXPECT_EQ(engine->loadedSceneCount(), 1u);
  EXPECT_TRUE(oldRef.IsDestroyed());
  // Old scene goes, new one wakes, completes, then starts and updates in the same frame.
  EXPECT_EQ(Take(), (CallLog{"old.OnDisable", "old.OnDestroy", "Title.Awake", "Title.OnEnable", "completed",
                             "Title.Start", "Title.Update", "Title.LateUpdate"}));
  op.OnCompleted([&](const AsyncOperation&) { ++callbacks; });  // already done: at once
  // The late callback adds one call and the first is not repeated, so the count goes from 1 to 2.
  EXPECT_EQ(callbacks, 2);
}

TEST_F(SceneLoadTest, NodesOfABuildWakeTogetherAfterTheBuild) {
  std::vector<size_t> seen;
  engine->RegisterScene("Pair", [&](Scene& scene) {
    for (const char* name : {"first", "second"}) {
      auto* r = scene.CreateNode(name)->AddComponent<Recorder>(&log, name);
      r->hook = [&](const std::string& call) {
        // Counts the recorders that can be found at the moment of waking. If nodes woke as they
        // were created, "first" would see 1 instead of 2.
        if (call == "Awake") seen.push_back(platform::FindObjectsOfType<Recorder>().size());
      };
    }
    log.push_back("built");
  });
  engine->LoadSceneAsync("Pair", LoadSceneMode::Additive);
  Frames(1);
  EXPECT_EQ(seen, (std::vector<size_t>{2, 2}));
  EXPECT_EQ(log.front(), "built");
}

TEST_F(SceneLoadTest, ARootKeptFromItsAwakeDoesNotHideTheNextRoots) {
  engine->RegisterScene("Loading", [&](Scene& scene) {
    auto* manager = scene.CreateNode("manager")->AddComponent<Recorder>(&log, "manager");
    manager->hook = [manager](const std::string& call) {
      // Takes the manager out of the scene's roots while they are being woken. A walk by plain
      // index would then miss one: "ui" slides from place 1 to 0 as the walk moves on to 1.
      if (call == "Awake") platform::DontDestroyOnLoad(manager);
    };
    SceneNode* ui = scene.CreateNode("ui");
    ui->AddComponent<Recorder>(&log, "ui");
    SceneNode* leaving = ui->CreateChild("leaving");
    auto* mover = leaving->AddComponent<Recorder>(&log, "leaving");
    mover->hook = [leaving](const std::string& call) {
      // The same trap one level down: "leaving" becomes a root while the children of "ui" are
      // being woken, and "after" moves into its place.
      if (call == "Awake") leaving->SetParent(nullptr);
    };
    ui->CreateChild("after")->AddComponent<Recorder>(&log, "after");
    scene.CreateNode("last")->AddComponent<Recorder>(&log, "last");
  });
  engine->LoadSceneAsync("Loading");
  Frames(1);
  CallLog calls = Take();
  // A count of 0 would mean the node was skipped, and 2 that it was woken twice.
  for (const char* tag : {"manager", "ui", "leaving", "after", "last"})
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(tag) + ".Start"), 1) << tag;
  EXPECT_EQ(engine->keptScene().rootCount(), 1u);
  // "ui", "last" and "leaving", which made itself a root; the manager is counted in the kept scene
  // above.
  EXPECT_EQ(engine->activeScene().rootCount(), 3u);
}

TEST_F(SceneLoadTest, KeptNodesSurviveSingleLoads) {
  SceneNode* keeper = engine->CreateNode("keeper");
  SceneNode* part = keeper->CreateChild("part");
  keeper->AddComponent<Recorder>(&log, "keeper");
  platform::DontDestroyOnLoad(part->AddComponent<Recorder>(&log, "part"));  // keeps the whole root
  engine->LoadSceneAsync("Title");
  Frames(1);
  engine->LoadSceneAsync("Main");
  Frames(1);
  CallLog calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "keeper.OnDestroy"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Title.OnDestroy"), 1);
  // One update per frame, so neither load made the kept node miss or repeat one.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "keeper.Update"), 2);
  EXPECT_TRUE(keeper->IsKeptAcrossLoads());
  EXPECT_TRUE(part->IsKeptAcrossLoads());
  EXPECT_EQ(engine->keptScene().rootCount(), 1u);
  EXPECT_EQ(engine->activeSceneName(), "Main");
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsTheActiveSceneAndBothRun) {
  engine->LoadSceneAsync("Main");
  Frames(1);
  AsyncOperation op = engine->LoadSceneAsync("Battle", LoadSceneMode::Additive);
  Frames(1);
  ASSERT_TRUE(op.isDone());
  EXPECT_EQ(engine->activeSceneName(), "Main");
  ASSERT_EQ(engine->loadedSceneCount(), 2u);
  // The additive scene comes after the active one, which stays at index 0.
  EXPECT_EQ(engine->GetLoadedScene(1).name(), "Battle");
  ASSERT_NE(engine->FindLoadedScene("Battle"), nullptr);
  EXPECT_EQ(engine->FindLoadedScene("Nope"), nullptr);
  Take();
  Frames(1);
  // Update runs through both scenes before LateUpdate begins in either.
  EXPECT_EQ(Take(), (CallLog{"Main.Update", "Battle.Update", "Main.LateUpdate", "Battle.LateUpdate"}));
  // Nodes made without a parent go to the active scene.
  EXPECT_EQ(engine->CreateNode("loose")->scene()->name(), "Main");
  // A single load drops the additive scene as well as the active one.
  engine->LoadSceneAsync("Title");
  Frames(1);
  EXPECT_EQ(engine->loadedSceneCount(), 1u);
  EXPECT_EQ(engine->activeSceneName(), "Title");
}

TEST_F(SceneLoadTest, ProgressRisesOverTheLoadFramesAndLoadsRunInTurn) {
  engine->SetSceneLoadFrames(3);
  AsyncOperation main = engine->LoadSceneAsync("Main");
  AsyncOperation battle = engine->LoadSceneAsync("Battle", LoadSceneMode::Additive);
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    progress.push_back(main.progress());
    progress.push_back(battle.progress());
  }
  // Pairs of main and battle, one per frame. A load of 3 frames shows 0.45, 0.9 and then 1. Battle
  // stays at 0 until Main is done, so the two need 6 frames together.
  EXPECT_EQ(progress, (std::vector<float>{0.45f, 0.0f, 0.9f, 0.0f, 1.0f, 0.0f, 1.0f, 0.45f, 1.0f, 0.9f, 1.0f, 1.0f}));
  EXPECT_TRUE(battle.isDone());
  EXPECT_EQ(engine->loadedSceneCount(), 2u);
}

TEST_F(SceneLoadTest, UnknownSceneFailsAtOnce) {
  platform::LogCapture capture;
  AsyncOperation op = engine->LoadSceneAsync("Nowhere");
  // Done and failed already on return, with no frame run, so a caller that waits on the operation
  // isn't left hanging.
  EXPECT_TRUE(op.isDone());
  EXPECT_TRUE(op.failed());
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
  Frames(1);
  EXPECT_EQ(engine->activeSceneName(), platform::Engine::kInitialSceneName);
}

TEST_F(SceneLoadTest, NodesMadeInOnDestroyDuringAnUnloadLandInTheNewScene) {
  SceneNode* old = engine->CreateNode("old");
  auto* r = old->AddComponent<Recorder>(&log, "old");
  r->hook = [&](const std::string& call) {
    // Creates a node without a parent while its own scene is being torn down. If it went into the
    // old scene, it would be lost with it.
    if (call == "OnDestroy") engine->CreateNode("orphan")->AddComponent<Recorder>(&log, "orphan");
  };
  engine->LoadSceneAsync("Title");
  Frames(1);
  ASSERT_EQ(engine->activeScene().rootCount(), 2u);
  // The orphan comes first because it was made during the unload, before the builder added the
  // "Title" root.
  EXPECT_EQ(engine->activeScene().GetRoot(0)->name(), "orphan");
  CallLog calls = Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "orphan.Awake"), calls.end());
}

}  // namespace
