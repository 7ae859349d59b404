#include "app/scenes/game_scene_manager.h"

#include <algorithm>
#include <utility>

#include "battle/characters/effect_manager.h"
#include "battle/world/relation_manager.h"
#include "core/enum_names.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ticks.h"
#include "platform/time.h"

namespace {

// Seconds as ticks at whole milliseconds, halves away from zero.
int64_t SecondsToTicks(double seconds) {
  const double milliseconds = seconds * 1000.0 + (seconds >= 0.0 ? 0.5 : -0.5);
  return static_cast<int64_t>(milliseconds) * platform::ticks::kPerMillisecond;
}

}  // namespace

std::string GameSceneManager::SceneName(SceneType sceneType) { return core::EnumToString(sceneType); }

UserData* GameSceneManager::GetCurrentUserData() {
  if (!HasInstance()) return nullptr;
  return Instance()->userData.get();
}

HeroData* GameSceneManager::GetCurrentHeroData() {
  UserData* user = GetCurrentUserData();
  return user != nullptr ? user->CurrentHero() : nullptr;
}

float GameSceneManager::GameSpeed() {
  UserData* user = GetCurrentUserData();
  if (user == nullptr || user->gameOption == nullptr) return 1.0f;
  return user->gameOption->GameSpeed;
}

// --- scene locks and the title ---

int GameSceneManager::SceneLock() { return sceneLockCounter.Add(); }

void GameSceneManager::SceneUnlock(int lockId) { sceneLockCounter.Remove(lockId); }

bool GameSceneManager::IsTitleScene() {
  platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr && engine->activeSceneName() == TITLE_SCENE_NAME;
}

void GameSceneManager::GoTitle() {
  sceneLockCounter.Clear();
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr) return;
  engine->LoadSceneAsync(TITLE_SCENE_NAME, platform::LoadSceneMode::Single);
}

// --- delayed actions ---

void GameSceneManager::AddDelayedAction(std::function<void()> action, float delaySec) {
  if (GameSceneManager* manager = Instance()) manager->AddDelayedActionImpl(std::move(action), delaySec);
}

void GameSceneManager::AddDelayedActionImpl(std::function<void()> action, float delaySec) {
  if (!action) return;
  if (delaySec <= 0.0f) {
    action();
    return;
  }
  const float now = platform::Time::time();
  delayedActionList.push_back({std::move(action), now + delaySec, now});
}

void GameSceneManager::RunDelayedActions() {
  const float now = platform::Time::time();
  // Newest first; whatever an action adds lands behind the walk and waits for a later frame.
  for (size_t i = delayedActionList.size(); i-- > 0;) {
    if (i >= delayedActionList.size() || now < delayedActionList[i].actionTime) continue;
    std::function<void()> action = std::move(delayedActionList[i].action);
    delayedActionList.erase(delayedActionList.begin() + static_cast<std::ptrdiff_t>(i));
    action();
  }
}

// --- boot and the per-frame driver ---

void GameSceneManager::Start() { StartRoutine(Boot()); }

platform::Routine GameSceneManager::Boot() {
  isInitialized = false;
  gameTime = 0.0f;
  if (platform::Engine* engine = this->engine()) startDateTime = engine->clock().LocalNowTicks();
  startTime = platform::Time::time();
  realTime = startDateTime;

  RelationManager::Instance()->Initialize();
  co_await TableManager::Instance()->Initialize();

  Game::Effect::EffectManager::Instance();

  LoadScene(SceneType::Main, false, false, false);
  isInitialized = true;
}

void GameSceneManager::Update() {
  if (!isInitialized || IsPause) return;
  GameScene* scene = CurrentScene();
  const float simulated = scene != nullptr ? scene->OnUpdate() : 0.0f;
  gameTime += simulated;
  realTime = startDateTime + SecondsToTicks(static_cast<double>(platform::Time::time() - startTime));
  RunDelayedActions();
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) OnPressEscapeKey();
}

void GameSceneManager::OnPressEscapeKey() {}

// --- scene loads ---

platform::Routine GameSceneManager::RunOnScene(GameScene* scene, platform::Routine routine) {
  sceneRoutineOwner = platform::ObjectRef<GameScene>(scene);
  sceneRoutine = scene->StartRoutine(std::move(routine));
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
  if (engine == nullptr || !engine->IsSceneRegistered(name)) {
    LogUtil::LogError("Scene[" + name + "] has no engine scene to load");
    return;
  }
  if (loadingRoutine.IsSet()) {
    if (sceneType == loadingSceneType) return;
    StopRoutine(loadingRoutine);
    StopSceneRoutine();
  }
  loadingRoutine = StartRoutine(LoadSceneRoutine(sceneType, fade_action, loading_action));
}

platform::Routine GameSceneManager::LoadSceneRoutine(SceneType sceneType, bool fade_action, bool loading_action) {
  (void)fade_action;
  (void)loading_action;
  while (sceneLockCounter.HasCount()) {
    LogUtil::Log("wait game event");
    co_await platform::EndOfFrame{};
  }

  if (GameScene* previous = CurrentScene()) {
    currentScene.Reset();
    co_await RunOnScene(previous, previous->OnFinish());
  }

  loadingSceneType = sceneType;
  const std::string typeName = SceneName(sceneType);
  platform::AsyncOperation operation = engine()->LoadSceneAsync(typeName, platform::LoadSceneMode::Single);
  while (!operation.isDone()) {
    LogUtil::LogFormat("Scene[{0}] loading {1}", typeName, operation.progress());
    co_await platform::EndOfFrame{};
  }
  LogUtil::LogFormat("Scene[{0}] loading complete", typeName);

  GameScene* scene = nullptr;
  for (GameScene* candidate : platform::FindObjectsOfType<GameScene>()) {
    if (candidate->Type() == loadingSceneType) {
      scene = candidate;
      break;
    }
  }
  if (scene == nullptr) {
    LogUtil::LogError("Scene[" + typeName + "] holds no scene object of its type; the load stops");
    loadingSceneType = SceneType::None;
    co_return;
  }
  const platform::ObjectRef<GameScene> loaded(scene);
  scene->OnLoadingStart(userData.get());

  co_await RunOnScene(scene, scene->Load([this](int percent) { SetLoadingPercentForLoad(percent); }));
  if (!loaded.IsAlive()) {
    LogUtil::LogError("Scene[" + typeName + "] went away while it loaded");
    loadingSceneType = SceneType::None;
    co_return;
  }
  scene->OnLoadingComplete();

  currentScene = loaded;
  loadingSceneType = SceneType::None;
  scene->PlayManagers();
}

void GameSceneManager::SetLoadingPercentForLoad(int percent) { (void)percent; }
