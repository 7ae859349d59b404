/*
 * Boots the game, then drives the current scene once per frame and swaps scenes. Start launches
 * Boot, which waits for resources, tables and windows before it asks for the main scene; Update
 * does nothing until then. LoadScene runs LoadSceneRoutine on the manager, and that routine runs
 * the scene's own OnFinish and Load on the scene object. currentScene stays empty from the old
 * scene's finish until the new one is ready, so frames in between simulate zero seconds. Windows
 * and scenes can vanish during a wait, hence the object references that are tested again
 * afterwards.
 */
#include "app/scenes/game_scene_manager.h"

#include <algorithm>
#include <utility>

#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "battle/characters/effect_manager.h"
#include "battle/world/relation_manager.h"
#include "platform/camera_rig.h"
#include "platform/enum_names.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/player/user_data.h"
#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ticks.h"
#include "platform/time.h"
#include "ui/framework/fade_window.h"
#include "ui/framework/loading_window.h"
#include "ui/framework/ui_manager.h"

namespace {

// A window of the load that is still open; a close-all may have taken it meanwhile.
template <class W>
W* OpenWindow(const platform::ObjectRef<W>& window) {
  // Both tests are needed: the reference is null once the object is gone, while an object that
  // still exists may already be inactive.
  W* open = window.Get();
  return open != nullptr && open->IsActive() ? open : nullptr;
}

// Seconds as ticks at whole milliseconds, halves away from zero.
int64_t SecondsToTicks(double seconds) {
  // The cast drops the fraction, so the half is added first: 0.0625 s becomes 62.5 + 0.5 = 63 ms,
  // and -0.0625 s becomes -63 ms.
  const double milliseconds = seconds * 1000.0 + (seconds >= 0.0 ? 0.5 : -0.5);
  return static_cast<int64_t>(milliseconds) * platform::ticks::kPerMillisecond;
}

}  // namespace

std::string GameSceneManager::SceneName(SceneType sceneType) { return platform::EnumToString(sceneType); }

GameSceneManager::GameSceneManager() : userData(std::make_unique<UserData>()) {}

// Defaulted here rather than in the header, because deleting the UserData needs its full type.
GameSceneManager::~GameSceneManager() = default;

// Instance() is reached only when one exists; a manager other than the registered one answers
// false.
bool GameSceneManager::ContextAlive() const { return HasInstance() && Instance() == this; }

HeroData* GameSceneManager::ContextHeroData() const { return userData != nullptr ? userData->CurrentHero() : nullptr; }

float GameSceneManager::ContextGameSpeed() const {
  if (userData == nullptr || userData->gameOption == nullptr) return 1.0f;
  return userData->gameOption->GameSpeed;
}

// With no current scene, or one that is not a battle, the cast gives null and the request is
// dropped.
void GameSceneManager::ContextExitMode() {
  if (auto* battle = dynamic_cast<BattleScene*>(CurrentScene())) battle->ExitMode();
}

// --- delayed actions ---

void GameSceneManager::ContextAddDelayedAction(std::function<void()> action, float delaySec) {
  // Calling an empty std::function would throw, so it is never queued.
  if (!action) return;
  if (delaySec <= 0.0f) {
    action();
    return;
  }
  const float now = platform::Time::time();
  // The due time is on the engine frame clock, so game speed does not stretch it: a delay of 1.5
  // added at 12.0 is due at 13.5. The check runs from Update, so an action that falls due during a
  // pause waits for the resume.
  delayedActionList.push_back({std::move(action), now + delaySec, now});
}

void GameSceneManager::RunDelayedActions() {
  const float now = platform::Time::time();
  // Newest first; whatever an action adds lands behind the walk and waits for a later frame.
  for (size_t i = delayedActionList.size(); i-- > 0;) {
    // Walking down keeps the indices valid: erasing entry 1 of three moves only entry 2, already
    // visited, and an action added then lands at index 2 while the walk goes on to 0.
    if (i >= delayedActionList.size() || now < delayedActionList[i].actionTime) continue;
    // Taken out of the list before the call, since the action may add another and make the vector
    // reallocate under the function being run.
    std::function<void()> action = std::move(delayedActionList[i].action);
    delayedActionList.erase(delayedActionList.begin() + static_cast<std::ptrdiff_t>(i));
    action();
  }
}

// --- boot and the per-frame driver ---

void GameSceneManager::Start() { StartRoutine(Boot()); }

platform::Routine GameSceneManager::Boot() {
  isInitialized = false;
  ResetGameTime();
  if (platform::Engine* engine = this->engine()) startDateTime = engine->clock().LocalNowTicks();
  startTime = platform::Time::time();
  SetRealTime(startDateTime);

  // The wait below ends at once when there is no instance, so one is asked for first.
  if (!ResourceManager::HasInstance()) ResourceManager::Instance();
  // The title scene's preload fills the resource manager.
  while (ResourceManager::HasInstance() && !ResourceManager::Instance()->IsLoaded()) {
    LogUtil::Log("ResourceManager.LoadingWait()");
    co_await platform::EndOfFrame{};
  }

  RelationManager::Instance()->Initialize();
  // Routines are named before they are awaited: temporaries with destructors in a co_await operand
  // are not reliable with every compiler.
  platform::Routine tables = TableManager::Instance()->Initialize();
  co_await std::move(tables);

  if (UI::UIManager* ui = UI::UIManager::Instance()) {
    platform::Routine uiLoad = ui->Load();
    co_await std::move(uiLoad);
  }

  Game::Effect::EffectManager::Instance();

  LoadScene(SceneType::Main, false, false, false);
  // LoadScene only starts the load, so Update may run from here on before there is a current
  // scene.
  isInitialized = true;
}

void GameSceneManager::Update() {
  // A pause also holds back the delayed actions, the wall clock update and the back key, not just
  // the scene.
  if (!isInitialized || IsPause) return;
  GameScene* scene = CurrentScene();
  const float simulated = scene != nullptr ? scene->OnUpdate() : 0.0f;
  if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->OnUpdate(simulated);
  AdvanceGameTime(simulated);
  // Computed from the boot reading plus the elapsed time, not summed per frame, so rounding to
  // milliseconds does not build up.
  SetRealTime(startDateTime + SecondsToTicks(static_cast<double>(platform::Time::time() - startTime)));
  RunDelayedActions();
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) OnPressEscapeKey();
}

void GameSceneManager::OnPressEscapeKey() {
  // The battle scene keeps the key in the modes (their give-up); otherwise the windows take it.
  if (auto* battle = dynamic_cast<BattleScene*>(CurrentScene()); battle != nullptr && battle->OnPressEscapeKey()) return;
  if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->OnEscapeKeyDown();
}

// --- scene loads ---

platform::Routine GameSceneManager::RunOnScene(GameScene* scene, platform::Routine routine) {
  // The owner is kept so that StopSceneRoutine can reach a routine that runs on another object
  // than the manager.
  sceneRoutineOwner = platform::ObjectRef<GameScene>(scene);
  sceneRoutine = scene->StartRoutine(std::move(routine));
  // The routine may already have ended inside StartRoutine; only a running one is awaited.
  if (sceneRoutine.IsRunning()) co_await sceneRoutine;
  sceneRoutineOwner.Reset();
}

void GameSceneManager::StopSceneRoutine() {
  if (GameScene* owner = sceneRoutineOwner.Get()) owner->StopRoutine(sceneRoutine);
  sceneRoutineOwner.Reset();
}

void GameSceneManager::LoadScene(SceneType sceneType, bool reload, bool fade_action, bool loading_action) {
  GameScene* current = CurrentScene();
  if (!reload && current != nullptr && current->Type() == sceneType) return;
  const std::string name = SceneName(sceneType);
  platform::Engine* engine = this->engine();
  // Tested before anything is stopped, so a refused type leaves a running load untouched.
  if (engine == nullptr || !engine->IsSceneRegistered(name)) {
    LogUtil::LogError("Scene[" + name + "] has no engine scene to load");
    return;
  }
  if (loadingRoutine.IsSet()) {
    if (sceneType == loadingSceneType) return;
    // Stopping the manager's routine is not enough: the OnFinish or Load it awaits runs on the
    // scene object and is stopped separately.
    StopRoutine(loadingRoutine);
    StopSceneRoutine();
  }
  loadingRoutine = StartRoutine(LoadSceneRoutine(sceneType, fade_action, loading_action));
}

platform::Routine GameSceneManager::LoadSceneRoutine(SceneType sceneType, bool fade_action, bool loading_action) {
  // The lock is waited out before anything changes, so the current scene is still driven
  // meanwhile.
  while (HasSceneLock()) {
    LogUtil::Log("wait game event");
    co_await platform::EndOfFrame{};
  }

  UI::UIManager* ui = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
  platform::ObjectRef<UI::FadeWindow> fadeWindow;
  if (fade_action && ui != nullptr) {
    fadeWindow = platform::ObjectRef<UI::FadeWindow>(ui->CreateSystemWindow<UI::FadeWindow>());
    if (UI::FadeWindow* fade = fadeWindow.Get()) fade->Play(UI::FadeWindow::ActionType::Out, 0.2f, nullptr);
  }
  loadingWindow.Reset();
  if (loading_action && ui != nullptr)
    loadingWindow = platform::ObjectRef<UI::LoadingWindow>(ui->CreateSystemWindow<UI::LoadingWindow>());

  if (GameScene* previous = CurrentScene()) {
    // Cleared before OnFinish, so Update no longer drives a scene that is shutting down.
    currentScene.Reset();
    platform::Routine finish = RunOnScene(previous, previous->OnFinish());
    co_await std::move(finish);
  }

  loadingSceneType = sceneType;
  const std::string typeName = SceneName(sceneType);
  platform::AsyncOperation operation = engine()->LoadSceneAsync(typeName, platform::LoadSceneMode::Single);
  while (!operation.isDone()) {
    LogUtil::LogFormat("Scene[{0}] loading {1}", typeName, operation.progress());
    // The window is looked up on each pass because it may close during the wait. A progress of 0.5
    // shows as 5.
    if (UI::LoadingWindow* window = loadingWindow.Get())
      window->SetRate(static_cast<int>(operation.progress() * static_cast<float>(sceneLoadingPercent)), false);
    co_await platform::EndOfFrame{};
  }
  if (UI::LoadingWindow* window = loadingWindow.Get()) window->SetRate(sceneLoadingPercent, false);
  LogUtil::LogFormat("Scene[{0}] loading complete", typeName);

  GameScene* scene = nullptr;
  for (GameScene* candidate : platform::FindObjectsOfType<GameScene>()) {
    if (candidate->Type() == loadingSceneType) {
      scene = candidate;
      break;
    }
  }
  // Taken before the wait on Load; the raw pointer may be used afterwards only if this reference
  // is still alive. A null scene ends in the same failure branch.
  const platform::ObjectRef<GameScene> loaded(scene);
  if (scene != nullptr) {
    scene->OnLoadingStart(userData.get());
    platform::Routine load = RunOnScene(scene, scene->Load([this](int percent) { SetLoadingPercentForLoad(percent); }));
    co_await std::move(load);
  }
  if (!loaded.IsAlive()) {
    // Nothing to drive: the windows go and the manager idles until the next load.
    LogUtil::LogError(scene == nullptr ? "Scene[" + typeName + "] holds no scene object of its type; the load stops"
                                       : "Scene[" + typeName + "] went away while it loaded");
    // Cleared so that LoadScene does not take a later request for this type as one already in
    // progress.
    loadingSceneType = SceneType::None;
    if (UI::LoadingWindow* window = OpenWindow(loadingWindow)) window->Close();
    loadingWindow.Reset();
    if (UI::FadeWindow* fade = OpenWindow(fadeWindow)) {
      // The callback holds its own copy of the reference, as this routine has ended by the time
      // the fade is done.
      fade->Play(UI::FadeWindow::ActionType::In, 0.5f, [fadeWindow] {
        if (UI::FadeWindow* done = OpenWindow(fadeWindow)) done->Close();
      });
    }
    co_return;
  }
  scene->OnLoadingComplete();

  if (loadingWindow.IsAlive()) {
    loadingWindow.Get()->SetRate(100, false);
    co_await platform::WaitForSeconds{0.5f};
    if (UI::LoadingWindow* window = OpenWindow(loadingWindow)) window->Close();
    loadingWindow.Reset();
  }

  // The scene may have gone during the half second in which the full bar is shown.
  if (!loaded.IsAlive()) co_return;
  // From here Update drives the scene; no wait separates this from PlayManagers, so no frame falls
  // between them.
  currentScene = loaded;
  loadingSceneType = SceneType::None;
  scene->PlayManagers();
  // Assets that only the previous scene held go now, after the new scene has taken what it shares
  // with it.
  platform::Assets::UnloadUnusedAssets();

  if (fade_action) {
    if (UI::FadeWindow* fade = OpenWindow(fadeWindow)) {
      fade->Play(UI::FadeWindow::ActionType::In, 0.5f, [fadeWindow] {
        if (UI::FadeWindow* done = OpenWindow(fadeWindow)) done->Close();
      });
    }
  }
}

void GameSceneManager::SetLoadingPercentForLoad(int percent) {
  UI::LoadingWindow* window = loadingWindow.Get();
  if (window == nullptr) return;
  // The scene's share of the bar, after the engine load's; the product is taken whole first.
  const int64_t share = static_cast<int64_t>(percent) * sceneLoadPercent;
  // A percent of 50 gives 4500 * 0.01 + 10 = 55, and 100 gives exactly 100; larger values are
  // capped below.
  const double rate = static_cast<double>(share) * 0.01 + sceneLoadingPercent;
  window->SetRate(static_cast<int>(std::min(rate, 100.0)), false);
}

// The header declares this instantiation extern, so without this line the members would be missing
// at link time.
template class MonoSingleton<GameSceneManager>;
