#include "app/scenes/game_scene_manager.h"

float GameSceneManager::gameTime = 0.0f;

UserData* GameSceneManager::GetCurrentUserData() {
  if (!HasInstance()) return nullptr;
  return Instance()->userData.get();
}

HeroData* GameSceneManager::GetCurrentHeroData() {
  UserData* user = GetCurrentUserData();
  return user != nullptr ? user->CurrentHero() : nullptr;
}
