#pragma once
// What the floors below the scenes may ask of the running game: the player, the scene being driven,
// the camera, the clocks, the scene locks and the way back to the title.
// The scene manager implements it and is the registered context while it lives; without one (bare
// tests, tools) the player and scene are absent, the game speed is 1 and the clocks still run.
#include <cstdint>
#include <functional>

class GameScene;
class HeroData;
class UserData;

namespace platform {
class Camera;
class Routine;
}

class GameContext {
 public:
  static constexpr const char* TITLE_SCENE_NAME = "Title";

  // The registered context while it is alive, or nullptr.
  static GameContext* Current() { return current_ != nullptr && current_->ContextAlive() ? current_ : nullptr; }
  static bool HasInstance() { return Current() != nullptr; }

  static UserData* GetCurrentUserData();
  // The hero of the current user data, or nullptr.
  static HeroData* GetCurrentHeroData();
  // The scene being driven; none during a scene change.
  static GameScene* CurrentGameScene();
  // The game-speed option of the user data; 1 without a context.
  static float GameSpeed();
  // The camera that draws the game.
  static platform::Camera* MainCam();

  // The game clock: seconds of simulated game time at the game speed, still while paused.
  static float GameTime() { return gameTime_; }
  static void ResetGameTime() { gameTime_ = 0.0f; }
  static void AdvanceGameTime(float simulatedSeconds) { gameTime_ += simulatedSeconds; }
  // Device local time in ticks.
  static int64_t RealTime() { return realTime_; }

  // A scene change waits while any lock is held.
  static int SceneLock();
  static void SceneUnlock(int lockId);
  static bool HasSceneLock();

  static bool IsTitleScene();
  // Clears every scene lock, runs the leave listener (the windows close) unless the title is
  // showing, and loads the title scene.
  static void GoTitle();
  // One listener, set by the window manager while it lives; an empty function clears it.
  static void SetLeaveForTitleListener(std::function<void()> listener);

  // Runs the action once the engine frame clock has advanced by delaySec (at once for 0 or less);
  // dropped without a context.
  static void AddDelayedAction(std::function<void()> action, float delaySec);
  // Runs the routine on the context, which lives for the whole run; dropped without a context.
  static void RunRoutine(platform::Routine routine);

  // The current mode ends and the hero goes back to the field; nothing outside a battle scene.
  static void ExitMode();

 protected:
  GameContext() = default;
  virtual ~GameContext();
  // Makes this the registered context (the one that became the scene manager).
  void RegisterContext() { current_ = this; }
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  static void SetRealTime(int64_t ticks) { realTime_ = ticks; }

  virtual UserData* ContextUserData() const = 0;
  virtual GameScene* ContextScene() const = 0;
  virtual bool ContextAlive() const = 0;
  virtual void ContextAddDelayedAction(std::function<void()> action, float delaySec) = 0;
  virtual void ContextRunRoutine(platform::Routine routine) = 0;
  virtual void ContextExitMode() = 0;
  virtual float ContextGameSpeed() const = 0;
  virtual HeroData* ContextHeroData() const = 0;

 private:
  static inline GameContext* current_ = nullptr;
  static inline float gameTime_ = 0.0f;
  static inline int64_t realTime_ = 0;
};
