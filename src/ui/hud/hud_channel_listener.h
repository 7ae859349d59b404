#pragma once
// The HUD's bindings to keyed event channels. A widget names the key of each channel in its
// template; it keeps its own copy of the key (the channel itself while no other copy stands for
// the key) and listens through a child node, which goes with the widget.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_event.h"
#include "platform/scene_node.h"

namespace UI {

class HudChannels {
 public:
  // Nothing for an empty key or without a parent; otherwise the copy of the key it listens through.
  template <class T>
  GameEvent<T>* Listen(platform::SceneNode* parent, const std::string& key, const char* name,
                       std::function<void(T)> response) {
    if (parent == nullptr || key.empty()) return nullptr;
    auto channel = std::make_unique<GameEvent<T>>();
    GameEvent<T>* copy = channel.get();
    copy->key = key;
    copy->name = key;
    copy->OnEnable();
    owned.push_back(std::move(channel));
    ListenTo<T>(parent, copy, name, std::move(response));
    return copy;
  }

  // A channel someone else owns.
  template <class T>
  void ListenTo(platform::SceneNode* parent, GameEvent<T>* channel, const char* name, std::function<void(T)> response) {
    if (parent == nullptr || channel == nullptr) return;
    platform::SceneNode* listenerNode = parent->CreateChild(name);
    const bool active = listenerNode->activeSelf();
    listenerNode->SetActive(false);
    auto* listener = listenerNode->AddComponent<GameEventListener<T>>();
    listener->gameEvent = platform::ObjectRef<GameEvent<T>>(channel);
    listener->response.push_back(std::move(response));
    listenerNode->SetActive(active);
  }

  GameEvent<>* Listen(platform::SceneNode* parent, const std::string& key, const char* name,
                      std::function<void()> response) {
    if (parent == nullptr || key.empty()) return nullptr;
    GameEvent<>* copy = Channel(key);
    platform::SceneNode* listenerNode = parent->CreateChild(name);
    const bool active = listenerNode->activeSelf();
    listenerNode->SetActive(false);
    auto* listener = listenerNode->AddComponent<GameEventListener<>>();
    listener->gameEvent = platform::ObjectRef<GameEvent<>>(copy);
    listener->response.push_back(std::move(response));
    listenerNode->SetActive(active);
    return copy;
  }

  // A copy of the key to raise on, without a listener; nothing for an empty key.
  GameEvent<>* Channel(const std::string& key) {
    if (key.empty()) return nullptr;
    auto channel = std::make_unique<GameEvent<>>();
    GameEvent<>* copy = channel.get();
    copy->key = key;
    copy->name = key;
    copy->OnEnable();
    owned.push_back(std::move(channel));
    return copy;
  }

  bool empty() const { return owned.empty(); }

 private:
  std::vector<std::unique_ptr<GameEventBase>> owned;
};

}  // namespace UI
