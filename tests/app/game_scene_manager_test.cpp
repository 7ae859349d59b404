#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "support/content_folder.h"
#include "test_paths.h"
#include "resources/resource_manager.h"
#include "app/scenes/game_scenes.h"
#include "app/scenes/plain_game_scene.h"
#include "battle/characters/effect_manager.h"
#include "battle/world/battle_assets.h"
#include "battle/world/relation_manager.h"
#include "platform/asset_catalog.h"
#include "platform/log.h"
#include "platform/ticks.h"
#include "platform/time.h"
#include "ui/framework/fade_window.h"
#include "ui/framework/loading_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"

namespace {

using platform::LogLevel;
using SceneType = GameScene::SceneType;

constexpr float kStep = GameScene::MAXIMUM_UPDATE_TIME;

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// A scene whose load takes frames and whose leaving is recorded.
class ProbeScene : public GameScene {
 public:
  static inline int loadFrames = 0;
  static inline int made = 0;

  explicit ProbeScene(SceneType type = SceneType::Battle) : type(type), serial(++made) {}

  SceneType Type() const override { return type; }
  platform::Routine Load(SetLoadingPercent setLoadingPercent) override {
    Events().push_back(Tag() + ".Load");
    for (int i = 1; i <= loadFrames; ++i) {
      co_await platform::NextFrame{};
      setLoadingPercent(100 * i / loadFrames);
    }
    Events().push_back(Tag() + ".Loaded");
  }
  platform::Routine OnFinish() override {
    Events().push_back(Tag() + ".OnFinish");
    platform::Routine base = GameScene::OnFinish();
    co_await std::move(base);
  }
  std::string Tag() const { return platform::EnumToString(type) + std::to_string(serial); }

 private:
  SceneType type;
  int serial;
};

// Which scene a widget belongs to, and that scene's player data, read as the widget reads them.
struct WidgetScene : UI::UIWidget {
  static GameScene* Of(const UI::UIWidget& widget) { return (widget.*(&WidgetScene::ParentScene))(); }
  static UserData* DataOf(const UI::UIWidget& widget) { return (widget.*(&WidgetScene::SceneUserData))(); }
};

// A scene that holds templates for as long as it lives, as a scene's own content would.
class HoldingScene : public GameScene {
 public:
  using Handle = platform::AsyncOperationHandle<platform::SceneNode*>;
  // What the next scene made holds; a hook at the start of its load.
  static inline std::vector<std::string> toHold;
  static inline std::function<void()> onLoad;

  HoldingScene() = default;
  HoldingScene(const HoldingScene& other) : GameScene(other) {}

  SceneType Type() const override { return SceneType::Battle; }
  platform::Routine Load(SetLoadingPercent setLoadingPercent) override {
    (void)setLoadingPercent;
    if (onLoad) onLoad();
    for (const std::string& address : toHold) {
      Handle handle = platform::Assets::LoadAssetAsync<platform::SceneNode>(address);
      co_await handle;
      held.push_back(handle);
    }
  }
  platform::Routine OnFinish() override {
    for (Handle& handle : held) platform::Assets::Release(handle);
    platform::Routine base = GameScene::OnFinish();
    co_await std::move(base);
  }

  std::vector<Handle> held;
};

class GameSceneManagerTest : public app_test::AppTest {
 protected:
  GameSceneManagerTest() {
    platform::Assets::SetContentFolder(test_paths::BuildDir() + "/content");
    GameScenes::Register(*engine);
    engine->RegisterScene(GameScenes::BATTLE, [](platform::Scene& scene) {
      scene.CreateNode("BattleScene")->AddComponent<ProbeScene>(SceneType::Battle);
    });
    Events().clear();
    ProbeScene::loadFrames = 0;
    ProbeScene::made = 0;
    HoldingScene::toHold.clear();
    HoldingScene::onLoad = nullptr;
  }
  ~GameSceneManagerTest() override { HoldingScene::onLoad = nullptr; }

  // Title (its logos take three seconds), then "Loading", then the boot up to the main scene.
  GameSceneManager* Boot() {
    engine->LoadSceneAsync(GameScenes::TITLE);
    for (int i = 0; i < 600; ++i) {
      Frames(1);
      if (GameSceneManager::HasInstance()) {
        GameSceneManager* manager = GameSceneManager::Instance();
        if (manager->IsInitialized() && manager->CurrentScene() != nullptr) return manager;
      }
    }
    ADD_FAILURE() << "the boot did not reach the main scene";
    return GameSceneManager::HasInstance() ? GameSceneManager::Instance() : nullptr;
  }

  // Frames until the current scene is of the type (and none is loading), at most `limit`.
  bool RunUntilCurrent(GameSceneManager* manager, SceneType type, int limit = 60) {
    for (int i = 0; i < limit; ++i) {
      GameScene* current = manager->CurrentScene();
      if (current != nullptr && current->Type() == type && manager->LoadingSceneType() == SceneType::None) return true;
      Frames(1);
    }
    return false;
  }
};

TEST_F(GameSceneManagerTest, BootsThroughTheTitleAndLoadingScenesToTheMainScene) {
  platform::LogCapture capture;
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->CurrentScene()->Type(), SceneType::Main);
  EXPECT_EQ(manager->CurrentScene()->userData, manager->userData.get());
  EXPECT_TRUE(manager->CurrentScene()->IsLoadingComplete);
  EXPECT_TRUE(manager->node()->IsKeptAcrossLoads());
  EXPECT_EQ(engine->activeSceneName(), "Main");
  EXPECT_NE(RelationManager::Instance()->MyHeroParty, nullptr);
  EXPECT_TRUE(Game::Effect::EffectManager::HasInstance());
  ASSERT_NE(BattleAssets::GetGameConfig(), nullptr);  // from the resources the title preloaded
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Scene[Main] loading complete"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Scene[Main] loading 0"));

  // One step per frame of 1/60 s from now on, on the game clock too.
  const float before = GameSceneManager::GameTime();
  Frames(3);
  EXPECT_FLOAT_EQ(GameSceneManager::GameTime() - before, 3 * kStep);
  EXPECT_EQ(GameSceneManager::GetCurrentUserData(), manager->userData.get());
}

TEST_F(GameSceneManagerTest, TheWallClockIsTheBootsLocalTimePlusTheFrameClockAtWholeMilliseconds) {
  clock->SetUtcOffset(9 * platform::ticks::kPerHour);
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  // The manual clock's device time moves with the frames, so the two agree.
  EXPECT_NEAR(static_cast<double>(GameSceneManager::RealTime()), static_cast<double>(clock->LocalNowTicks()),
              static_cast<double>(platform::ticks::kPerMillisecond));
  const int64_t before = GameSceneManager::RealTime();
  Frames(30);
  const int64_t moved = GameSceneManager::RealTime() - before;
  EXPECT_EQ(moved % platform::ticks::kPerMillisecond, 0);
  EXPECT_NEAR(static_cast<double>(moved), 0.5 * platform::ticks::kPerSecond,
              static_cast<double>(platform::ticks::kPerMillisecond));
}

TEST_F(GameSceneManagerTest, LoadingTheCurrentTypeWithoutReloadDoesNothingAndWithReloadLoadsAgain) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  manager->LoadScene(SceneType::Battle, false, false, false);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle));
  GameScene* first = manager->CurrentScene();
  const platform::ObjectRef<GameScene> firstAlive(first);  // a new scene may take the freed one's address

  manager->LoadScene(SceneType::Battle, false, true, true);
  Frames(5);
  EXPECT_EQ(manager->CurrentScene(), first);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Battle1.Load", "Battle1.Loaded"}));

  manager->LoadScene(SceneType::Battle, true, false, false);
  EXPECT_EQ(manager->CurrentScene(), nullptr);  // taken away at once, while it finishes
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle));
  EXPECT_FALSE(firstAlive.IsAlive());
  EXPECT_EQ(Events(), (std::vector<std::string>{"Battle1.Load", "Battle1.Loaded", "Battle1.OnFinish", "Battle2.Load",
                                                "Battle2.Loaded"}));
}

TEST_F(GameSceneManagerTest, ASecondLoadOfTheTypeBeingLoadedIsIgnoredOnceTheEngineLoadHasStarted) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  engine->SetSceneLoadFrames(4);
  manager->LoadScene(SceneType::Battle, false, false, false);
  Frames(2);  // the Main scene has finished; the engine load runs
  ASSERT_EQ(manager->LoadingSceneType(), SceneType::Battle);
  manager->LoadScene(SceneType::Battle, true, false, false);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle));
  EXPECT_EQ(ProbeScene::made, 1);
}

TEST_F(GameSceneManagerTest, ALoadWaitingForLocksOrForAnotherTypeStartsOver) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  const int lock = GameSceneManager::SceneLock();
  platform::LogCapture capture;
  manager->LoadScene(SceneType::Battle, false, false, false);
  Frames(3);
  EXPECT_EQ(manager->CurrentScene()->Type(), SceneType::Main);  // held: nothing finished, nothing loads
  EXPECT_EQ(manager->LoadingSceneType(), SceneType::None);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "wait game event"));

  // Still waiting for the lock: the same type again restarts the routine, which waits again.
  manager->LoadScene(SceneType::Battle, false, false, false);
  Frames(2);
  EXPECT_EQ(manager->CurrentScene()->Type(), SceneType::Main);
  GameSceneManager::SceneUnlock(lock);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle));
  EXPECT_EQ(ProbeScene::made, 1);

  // Another type stops a load wherever it is: here in the middle of the battle scene's own load.
  ProbeScene::loadFrames = 5;
  manager->LoadScene(SceneType::Battle, true, false, false);
  for (int i = 0; i < 20 && Events().back() != "Battle2.Load"; ++i) Frames(1);
  ASSERT_EQ(Events().back(), "Battle2.Load");
  // Held by a lock, the battle scene outlives its own load's frames: its load must stop all the same.
  const int hold = GameSceneManager::SceneLock();
  manager->LoadScene(SceneType::Main, false, false, false);
  Frames(10);
  EXPECT_EQ(Events().back(), "Battle2.Load");
  GameSceneManager::SceneUnlock(hold);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Main));
  EXPECT_EQ(manager->CurrentScene()->Type(), SceneType::Main);
}

TEST_F(GameSceneManagerTest, TheLoadingBarShowsTheEngineLoadThenTheScenesOwnLoad) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  engine->SetSceneLoadFrames(2);  // progress 0, then 0.9, then done
  ProbeScene::loadFrames = 4;     // 25, 50, 75 and 100 percent
  UI::UIManager* ui = UI::UIManager::Instance();
  manager->LoadScene(SceneType::Battle, false, true, true);
  UI::LoadingWindow* window = ui->GetActiveWidget<UI::LoadingWindow>();
  UI::FadeWindow* fade = ui->GetActiveWidget<UI::FadeWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->CurrentAction(), UI::FadeWindow::ActionType::Out);

  std::vector<int> shown = {window->Percent()};
  int framesAtFull = 0;
  while (ui->isActiveWidget<UI::LoadingWindow>() && framesAtFull < 200) {
    Frames(1);
    if (window->Percent() != shown.back()) shown.push_back(window->Percent());
    if (window->Percent() == 100) ++framesAtFull;
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 9, 10, 32, 55, 77, 100}));
  // Half a second at 100, then the window closes (with the window manager's next pass) and the
  // scene becomes current.
  EXPECT_GE(framesAtFull, 30);
  EXPECT_LE(framesAtFull, 34);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle, 5));
  EXPECT_EQ(fade->CurrentAction(), UI::FadeWindow::ActionType::In);
  Frames(40);
  EXPECT_FALSE(ui->isActiveWidget<UI::FadeWindow>());  // closed when the fade in completed
}

TEST_F(GameSceneManagerTest, TheLoadsWindowsBelongToTheSceneThatIsCurrentWhenTheyOpen) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  UI::UIManager* ui = UI::UIManager::Instance();
  UserData* data = manager->userData.get();
  GameScene* main = manager->CurrentScene();

  // Opened while the main scene is still current, before it finishes.
  manager->LoadScene(SceneType::Battle, false, true, true);
  UI::FadeWindow* fade = ui->GetActiveWidget<UI::FadeWindow>();
  UI::LoadingWindow* loading = ui->GetActiveWidget<UI::LoadingWindow>();
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(WidgetScene::Of(*fade), main);
  EXPECT_EQ(WidgetScene::Of(*loading), main);
  EXPECT_EQ(WidgetScene::DataOf(*fade), data);
  EXPECT_EQ(WidgetScene::DataOf(*loading), data);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle, 120));
  Frames(40);  // the fade in ends and both windows are parked
  ASSERT_FALSE(ui->isActiveWidget<UI::FadeWindow>());
  GameScene* battle = manager->CurrentScene();

  // The parked windows come back for the next load, now belonging to the battle scene.
  manager->LoadScene(SceneType::Battle, true, true, true);
  ASSERT_EQ(ui->GetActiveWidget<UI::FadeWindow>(), fade);
  ASSERT_EQ(ui->GetActiveWidget<UI::LoadingWindow>(), loading);
  EXPECT_EQ(WidgetScene::Of(*fade), battle);
  EXPECT_EQ(WidgetScene::Of(*loading), battle);
  EXPECT_EQ(WidgetScene::DataOf(*loading), data);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle, 120));
  Frames(40);

  // An asynchronous creation given no scene takes the one current when it starts.
  UI::LoadingWindow* made = nullptr;
  ui->CreateWidgetAsync<UI::LoadingWindow>([&](UI::LoadingWindow* w) { made = w; }, nullptr);
  Frames(2);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(WidgetScene::Of(*made), manager->CurrentScene());
  EXPECT_EQ(WidgetScene::DataOf(*made), data);
}

TEST_F(GameSceneManagerTest, AfterASceneLoadTheAssetsThatOnlyThePreviousSceneHeldAreReleased) {
  using platform::Assets;
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  test_support::ContentFolder content("scene_assets");
  for (const std::string address : {"scene/only", "scene/shared", "scene/held"})
    content.Add(address, address + ".json", "Template", R"({"name": "Part"})");
  Assets::SetContentFolder(content.path());
  engine->RegisterScene(GameScenes::BATTLE, [](platform::Scene& scene) {
    scene.CreateNode("BattleScene")->AddComponent<HoldingScene>();
  });
  HoldingScene::Handle held = Assets::LoadAssetAsync<platform::SceneNode>("scene/held");
  Frames(1);
  ASSERT_NE(held.Result(), nullptr);

  HoldingScene::toHold = {"scene/only", "scene/shared"};
  manager->LoadScene(SceneType::Battle, false, false, false);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle));
  auto* first = dynamic_cast<HoldingScene*>(manager->CurrentScene());
  ASSERT_NE(first, nullptr);
  const platform::ObjectRef<GameScene> firstAlive(first);
  ASSERT_EQ(first->held.size(), 2u);
  ASSERT_NE(first->held[1].Result(), nullptr);
  first->held[1].Result()->SetName("SharedInMemory");
  // From now on the shared template can only come from memory.
  std::filesystem::remove(std::filesystem::path(content.path()) / "scene/shared.json");

  // The next scene shares one template with the first. While it loads, the first has finished and
  // given up its references; what it alone held is unloaded once the new scene is current.
  HoldingScene::toHold = {"scene/shared"};
  std::vector<int> onlyAtNextLoad;
  HoldingScene::onLoad = [&] {
    onlyAtNextLoad = {Assets::ReferenceCount("scene/only"), Assets::IsLoaded("scene/only") ? 1 : 0};
  };
  manager->LoadScene(SceneType::Battle, true, false, false);
  ASSERT_TRUE(RunUntilCurrent(manager, SceneType::Battle));
  auto* second = dynamic_cast<HoldingScene*>(manager->CurrentScene());
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(firstAlive.IsAlive());
  EXPECT_EQ(onlyAtNextLoad, (std::vector<int>{0, 1}));
  EXPECT_FALSE(Assets::IsLoaded("scene/only"));
  EXPECT_TRUE(Assets::IsLoaded("scene/shared"));
  EXPECT_EQ(Assets::ReferenceCount("scene/shared"), 1);
  ASSERT_EQ(second->held.size(), 1u);
  ASSERT_NE(second->held[0].Result(), nullptr);
  EXPECT_EQ(second->held[0].Result()->name(), "SharedInMemory");  // kept across the load, not read again
  EXPECT_TRUE(Assets::IsLoaded("scene/held"));
  EXPECT_EQ(Assets::ReferenceCount("scene/held"), 1);
  EXPECT_NE(held.Result(), nullptr);
}

TEST_F(GameSceneManagerTest, StepsMadeSlowOnTheInjectedClockAreDroppedAndOnlyTheStepsRunReachTheClocks) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  int steps = 0;
  manager->CurrentScene()->AddOnUpdate([&](float) {
    ++steps;
    clock->AdvanceRealtime(0.010);  // each step takes 10 ms of wall time
  });

  struct SlowFrame {
    float dt;
    int stepsRun;
    std::vector<std::string> log;
  };
  // 0.1 s owes six steps: the second passes the 18 ms budget, four whole steps are dropped. A frame
  // that owes one step runs it however slow it is.
  for (const SlowFrame& f : {SlowFrame{0.1f, 2, {"count: 2 lost time count : 4"}}, SlowFrame{kStep, 1, {}}}) {
    SCOPED_TRACE(f.dt);
    steps = 0;
    const float gameTime = GameSceneManager::GameTime();
    platform::LogCapture capture;
    Frames(1, f.dt);
    EXPECT_EQ(steps, f.stepsRun);
    EXPECT_EQ(capture.Texts(LogLevel::Info), f.log);
    EXPECT_NEAR(GameSceneManager::GameTime() - gameTime, static_cast<float>(f.stepsRun) * kStep, 1e-5f);
  }
}

TEST_F(GameSceneManagerTest, TheBackKeyGoesToTheWindowManager) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  // The boot loaded the confirm dialog's template with the window manager.
  UICommonPopup* popup = manager->CurrentScene()->GetOrCreateWidget<UICommonPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(manager->CurrentScene()->GetOrCreateWidget<UICommonPopup>(), popup);  // no second one
  Frames(2);
  EXPECT_TRUE(popup->IsActive());
  engine->keyboard().Press(platform::KeyCode::Escape);
  Frames(1);
  EXPECT_FALSE(popup->IsActive());
}

TEST_F(GameSceneManagerTest, GoTitleClearsEverySceneLockAndLoadsTheTitleScene) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(GameSceneManager::IsTitleScene());
  ProbeScene::loadFrames = 100;
  manager->LoadScene(SceneType::Battle, false, true, true);
  Frames(10);  // the battle scene loads, with its windows open
  UI::UIManager* ui = UI::UIManager::Instance();
  EXPECT_TRUE(ui->isActiveWidget<UI::LoadingWindow>());
  EXPECT_TRUE(ui->isActiveWidget<UI::FadeWindow>());
  GameSceneManager::SceneLock();
  GameSceneManager::SceneLock();
  GameSceneManager::GoTitle();
  EXPECT_FALSE(GameSceneManager::HasSceneLock());
  EXPECT_FALSE(ui->isActiveWidget<UI::LoadingWindow>());  // every root closed, System included
  EXPECT_FALSE(ui->isActiveWidget<UI::FadeWindow>());
  for (int i = 0; i < 20 && !GameSceneManager::IsTitleScene(); ++i) Frames(1);
  EXPECT_TRUE(GameSceneManager::IsTitleScene());
  // The manager stays; the scene it drove went with the single load.
  EXPECT_TRUE(GameSceneManager::HasInstance());
  Frames(3);
  EXPECT_EQ(GameSceneManager::Instance(), manager);
}

TEST_F(GameSceneManagerTest, AnEngineSceneWithoutASceneObjectOfTheTypeStopsTheLoadWithAnError) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  engine->RegisterScene(GameScenes::BATTLE, [](platform::Scene& scene) {
    scene.CreateNode("WrongScene")->AddComponent<PlainGameScene>(SceneType::None);
  });
  platform::LogCapture capture;
  manager->LoadScene(SceneType::Battle, false, false, false);
  Frames(5);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            std::vector<std::string>{"Scene[Battle] holds no scene object of its type; the load stops"});
  EXPECT_EQ(manager->LoadingSceneType(), SceneType::None);
  EXPECT_EQ(manager->CurrentScene(), nullptr);
  Frames(2);  // the driver idles without a scene
  // A later load still works.
  manager->LoadScene(SceneType::Main, false, false, false);
  EXPECT_TRUE(RunUntilCurrent(manager, SceneType::Main));
}

TEST_F(GameSceneManagerTest, ATypeWithNoEngineSceneIsRefusedAndChangesNothing) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  GameScene* main = manager->CurrentScene();
  platform::LogCapture capture;
  manager->LoadScene(SceneType::None, true, false, false);
  Frames(3);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"Scene[None] has no engine scene to load"});
  EXPECT_EQ(manager->CurrentScene(), main);
}

TEST_F(GameSceneManagerTest, DelayedActionsRunNewestFirstAndOnesAddedDuringTheWalkWait) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  std::vector<std::string> ran;
  GameSceneManager::AddDelayedAction([&] { ran.push_back("now"); }, 0.0f);
  GameSceneManager::AddDelayedAction([&] { ran.push_back("now too"); }, -1.0f);
  GameSceneManager::AddDelayedAction(nullptr, 5.0f);
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "now too"}));
  EXPECT_EQ(manager->DelayedActionCount(), 0u);
  ran.clear();

  GameSceneManager::AddDelayedAction([&] { ran.push_back("older"); }, 0.02f);
  GameSceneManager::AddDelayedAction(
      [&] {
        ran.push_back("newer");
        GameSceneManager::AddDelayedAction([&] { ran.push_back("added in the walk"); }, 0.001f);
      },
      0.03f);
  GameSceneManager::AddDelayedAction([&] { ran.push_back("later"); }, 1.0f);
  Frames(1, 0.05f);
  EXPECT_EQ(ran, (std::vector<std::string>{"newer", "older"}));
  EXPECT_EQ(manager->DelayedActionCount(), 2u);
  Frames(1, 0.05f);
  EXPECT_EQ(ran.back(), "added in the walk");
  EXPECT_EQ(manager->DelayedActionCount(), 1u);
}

TEST_F(GameSceneManagerTest, PauseStopsBothClocksAndTheDelayedActions) {
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  bool ran = false;
  GameSceneManager::AddDelayedAction([&] { ran = true; }, 0.1f);
  manager->Pause();
  const float gameTime = GameSceneManager::GameTime();
  const int64_t realTime = GameSceneManager::RealTime();
  Frames(20);
  EXPECT_EQ(GameSceneManager::GameTime(), gameTime);
  EXPECT_EQ(GameSceneManager::RealTime(), realTime);
  EXPECT_FALSE(ran);
  manager->Resume();
  Frames(1);
  EXPECT_TRUE(ran);
  EXPECT_GT(GameSceneManager::GameTime(), gameTime);
  // The wall clock catches up with the frame clock; the game clock only steps from now on.
  EXPECT_GE(GameSceneManager::RealTime() - realTime, 20 * platform::ticks::kPerSecond / 60);
}

TEST_F(GameSceneManagerTest, GameSpeedIsOneWithoutAManagerAndTheOptionWithOne) {
  EXPECT_EQ(GameSceneManager::GameSpeed(), 1.0f);
  EXPECT_EQ(BattleAssets::GetGameConfig(), nullptr);
  GameSceneManager* manager = Boot();
  ASSERT_NE(manager, nullptr);
  manager->userData->gameOption->ApplyGameSpeed(2.0f);
  EXPECT_EQ(GameSceneManager::GameSpeed(), 2.0f);
  const float before = GameSceneManager::GameTime();
  Frames(1);
  EXPECT_FLOAT_EQ(GameSceneManager::GameTime() - before, 2 * kStep);
}

}  // namespace
