#pragma once
// Battle-wide state kept across scene loads: the map type the battle scene loads (and so runs), the
// power-saving view and the hold on player input. The battle scene writes the load target; the
// HUD, the input and the battle read the rest.
#include "battle/world/map_type.h"

class BattleState {
 public:
  // The map type of the battle scene's next load, the running one once loaded.
  static inline MapType loadMapType = MapType::Town;
  // The power-saving view is on (the idle timer of the input does not run, sounds are held back).
  static inline bool IsSleepMode = false;
  // Player input is held (a world loading or counting down).
  static inline bool isInputLock = false;

  static MapType CurrentMapType() { return loadMapType; }
  // Stores the flag, holds back or gives back the sound and switches the main camera off or on.
  static void SetSleepMode(bool isSleepMode);
  // The map type and the sleep mode back to their starting values (tests); the input lock is the
  // worlds' to give back.
  static void ResetStatics();
};
