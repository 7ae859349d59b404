#pragma once
// What the battle scene's two units share: the current hero of a scene and a listener on a
// channel, made on a child node of the listening scene.
#include <functional>
#include <utility>

#include "ui/framework/game_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "core/game_event.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"

namespace battle_scene_support {

inline HeroData* CurrentHeroData(const GameScene& scene) {
  if (scene.userData != nullptr) return scene.userData->CurrentHero();
  return GameSceneManager::GetCurrentHeroData();
}

template <class T>
GameEventListener<T>* Listen(platform::SceneNode* parent, const char* name, GameEvent<T>* channel,
                             std::function<void(T)> response) {
  platform::SceneNode* node = parent->CreateChild(name);
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventListener<T>>();
  listener->gameEvent = platform::ObjectRef<GameEvent<T>>(channel);
  listener->response.push_back(std::move(response));
  node->SetActive(true);
  return listener;
}

inline GameEventListener<>* ListenVoid(platform::SceneNode* parent, const char* name, GameEvent<>* channel,
                                       std::function<void()> response) {
  platform::SceneNode* node = parent->CreateChild(name);
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventListener<>>();
  listener->gameEvent = platform::ObjectRef<GameEvent<>>(channel);
  listener->response.push_back(std::move(response));
  node->SetActive(true);
  return listener;
}

}  // namespace battle_scene_support
