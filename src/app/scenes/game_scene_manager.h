#pragma once
// The scene manager: the game clock and the current player. The game clock is seconds of simulated
// game time, running at the game speed and standing still while the game is paused; cooldowns, UI
// throttles and summon spacing read it.
#include <memory>

#include "core/mono_singleton.h"
#include "model/player/user_data.h"

class GameSceneManager : public MonoSingleton<GameSceneManager> {
 public:
  static constexpr const char* ClassName = "GameSceneManager";

  // The game clock; read by everyone.
  static float GameTime() { return gameTime; }

  // Written by the manager only: zeroed when it boots, then advanced each frame (while initialised and
  // not paused) by the simulated time that the current scene stepped.
  static void ResetGameTime() { gameTime = 0.0f; }
  static void AdvanceGameTime(float simulatedSeconds) { gameTime += simulatedSeconds; }

  // The user data of the manager, or nullptr when no manager exists yet.
  static UserData* GetCurrentUserData();
  // The hero of the current user data, or nullptr.
  static HeroData* GetCurrentHeroData();

  // The player root: created with the manager and kept for the run.
  const std::unique_ptr<UserData> userData = std::make_unique<UserData>();

 private:
  static float gameTime;
};
