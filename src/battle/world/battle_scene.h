#pragma once
// The battle scene's state that other subsystems read. Here: whether the power-saving sleep view is
// on (the idle timer of the input does not run, sounds are held back meanwhile).
class BattleScene {
 public:
  static inline bool IsSleepMode = false;
  // Stores the flag and holds back or gives back the sound.
  static void SetSleepMode(bool isSleepMode);
};
