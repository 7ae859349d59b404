#pragma once
// The scene manager's game clock: seconds of simulated game time, running at the game speed and
// standing still while the game is paused. Cooldowns, UI throttles and summon spacing read it.

class GameSceneManager {
 public:
  // The game clock; read by everyone.
  static float GameTime() { return gameTime; }

  // Written by the manager only: zeroed when it boots, then advanced each frame (while initialised and
  // not paused) by the simulated time that the current scene stepped.
  static void ResetGameTime() { gameTime = 0.0f; }
  static void AdvanceGameTime(float simulatedSeconds) { gameTime += simulatedSeconds; }

 private:
  static float gameTime;
};
