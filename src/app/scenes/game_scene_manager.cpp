#include "app/scenes/game_scene_manager.h"

float GameSceneManager::gameTime = 0.0f;
