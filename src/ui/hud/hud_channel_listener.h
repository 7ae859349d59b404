#pragma once
// A HUD widget's tie to a scene-wide channel named by key in its template: a copy of the channel
// (acting through the key's main copy) and a listener on a child node, so the widget hears the
// channel while it is switched on and stops hearing it while it is parked.
#include <functional>
#include <memory>
#include <string>

#include "core/game_event.h"
#include "platform/scene_node.h"

namespace hud_detail {
template <class T>
struct ResponseOf {
  using type = std::function<void(T)>;
};
template <>
struct ResponseOf<void> {
  using type = std::function<void()>;
};
}  // namespace hud_detail

template <class T = void>
class HudChannelListener {
 public:
  using Response = typename hud_detail::ResponseOf<T>::type;

  // Once per widget; nothing for an empty key, a missing owner or when already bound.
  void Bind(platform::SceneNode* owner, const std::string& key, const char* childName, Response response) {
    if (listener_ != nullptr || key.empty() || owner == nullptr) return;
    Channel(key);
    platform::SceneNode* child = owner->CreateChild(childName);
    const bool active = child->activeSelf();
    child->SetActive(false);
    listener_ = child->AddComponent<GameEventListener<T>>();
    listener_->gameEvent = platform::ObjectRef<GameEvent<T>>(channel_.get());
    listener_->response.push_back(std::move(response));
    child->SetActive(active);
  }
  // The channel copy of the key, made on first use; nullptr for an empty key.
  GameEvent<T>* Channel(const std::string& key) {
    if (channel_ == nullptr && !key.empty()) {
      channel_ = std::make_unique<GameEvent<T>>();
      channel_->key = key;
      channel_->name = key;
      channel_->OnEnable();
    }
    return channel_.get();
  }
  bool IsBound() const { return listener_ != nullptr; }

 private:
  std::unique_ptr<GameEvent<T>> channel_;
  GameEventListener<T>* listener_ = nullptr;
};
