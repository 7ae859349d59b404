#pragma once
// The scene manager: the one object that lives for the whole run once the "Loading" scene has
// brought it up. It owns the player's user data and hands it to every scene it loads, loads the
// game's scenes, drives the current scene once per engine frame, keeps the game clock and a wall
// clock, runs delayed actions, routes the back key and returns to the title scene.
//
// The game clock is seconds of simulated game time, running at the game speed and standing still
// while the game is paused; cooldowns, UI throttles and summon spacing read it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_context.h"
#include "core/mono_singleton.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "ui/framework/game_scene.h"

class HeroData;
class UserData;

namespace platform {
class Camera;
}

namespace UI {
class LoadingWindow;
}

class GameSceneManager : public MonoSingleton<GameSceneManager>, public GameContext {
 public:
  using MonoSingleton<GameSceneManager>::HasInstance;
  using SceneType = GameScene::SceneType;

  static constexpr const char* ClassName = "GameSceneManager";
  // The two shares of the loading bar: the engine scene load fills the first, the scene's own
  // load the rest.
  static constexpr int sceneLoadingPercent = 10;
  static constexpr int sceneLoadPercent = 90;

  struct DelayedActionInfo {
    std::function<void()> action;
    float actionTime = 0.0f;  // engine frame clock at which it is due
    float callTime = 0.0f;    // engine frame clock when it was added
  };

  // The engine scene that holds the scene object of a type: named exactly like the type.
  static std::string SceneName(SceneType sceneType);

  // Starts a scene load. Without reload, a load of the current scene's type does nothing; a load of
  // the type already being loaded does nothing; any other load stops the running one and starts over.
  // A type whose engine scene is not registered is refused with an error and changes nothing.
  void LoadScene(SceneType sceneType, bool reload, bool fade_action, bool loading_action);

  void Pause() { IsPause = true; }
  void Resume() { IsPause = false; }

  // The scene being driven; none during a scene change and once its object is gone.
  GameScene* CurrentScene() const { return currentScene.Get(); }
  void SetCurrentScene(GameScene* scene) { currentScene = platform::ObjectRef<GameScene>(scene); }
  SceneType LoadingSceneType() const { return loadingSceneType; }
  bool IsInitialized() const { return isInitialized; }
  size_t DelayedActionCount() const { return delayedActionList.size(); }

  GameSceneManager();
  ~GameSceneManager() override;

  // The player root: created with the manager and kept for the run.
  const std::unique_ptr<UserData> userData;
  // While set, the per-frame driver does nothing.
  bool IsPause = false;

 protected:
  void init() override { RegisterContext(); }
  void Start() override;
  void Update() override;

 private:
  platform::Routine Boot();
  // Runs a routine of the scene object on that object, so that it stops, rather than running on a
  // freed scene, when the object goes away meanwhile; a load that starts over stops it too.
  platform::Routine RunOnScene(GameScene* scene, platform::Routine routine);
  void StopSceneRoutine();
  // The context's answers.
  bool ContextAlive() const override;
  UserData* ContextUserData() const override { return userData.get(); }
  HeroData* ContextHeroData() const override;
  GameScene* ContextScene() const override { return CurrentScene(); }
  void ContextAddDelayedAction(std::function<void()> action, float delaySec) override;
  void ContextRunRoutine(platform::Routine routine) override { StartRoutine(std::move(routine)); }
  void ContextExitMode() override;
  float ContextGameSpeed() const override;
  platform::Routine LoadSceneRoutine(SceneType sceneType, bool fade_action, bool loading_action);
  void SetLoadingPercentForLoad(int percent);
  void OnPressEscapeKey();
  void RunDelayedActions();

  static inline int64_t startDateTime = 0;
  static inline float startTime = 0.0f;

  platform::ObjectRef<GameScene> currentScene;
  SceneType loadingSceneType = SceneType::None;
  platform::RoutineHandle loadingRoutine;
  platform::ObjectRef<GameScene> sceneRoutineOwner;
  platform::RoutineHandle sceneRoutine;
  platform::ObjectRef<UI::LoadingWindow> loadingWindow;
  std::vector<DelayedActionInfo> delayedActionList;
  bool isInitialized = false;
};

// Compiled once, in game_scene_manager.cpp.
extern template class MonoSingleton<GameSceneManager>;
