#include "core/cooltime_data.h"

#include "app/scenes/game_scene_manager.h"

float CooltimeClock::Now() { return GameSceneManager::GameTime(); }
