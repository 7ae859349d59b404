#include "battle/world/battle_scene.h"

#include "app/sound/sound_manager.h"

void BattleScene::SetSleepMode(bool isSleepMode) {
  IsSleepMode = isSleepMode;
  // The music stops (remembered) and effects go silent; the end plays the remembered music again.
  if (SoundManager::HasInstance()) SoundManager::Instance()->SetPauseBySleepMode(isSleepMode);
}
