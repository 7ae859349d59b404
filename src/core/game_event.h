#pragma once
// Event channels: keyed data assets that code raises and listener components subscribe to. All
// copies of a key share the listener list of the key's main copy. GameEvent<> carries no payload;
// GameEvent<T> hands each listener its own copy of a T.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/addressable_scriptable_object.h"
#include "core/log_util.h"
#include "platform/component.h"
#include "platform/object.h"

// Raised to the code that raises a channel when a listener registered or unregistered with that
// channel during the raise; the listeners after that point are not called.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T = void>
class GameEvent;
template <class T = void>
class GameEventListener;

class GameEventBase : public AddressableScriptableObject {};

namespace core::detail {

// The listener list of a channel's main copy. A change during a raise is noticed before the next
// listener is called and ends the raise with InvalidOperationError.
template <class Listener>
class ListenerList {
 public:
  void Add(Listener* listener) {
    listeners_.push_back(listener);
    ++version_;
  }
  void RemoveFirst(Listener* listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (*it == listener) {
        listeners_.erase(it);
        ++version_;
        return;
      }
    }
  }
  template <class Call>
  void ForEach(Call&& call) {
    const uint64_t version = version_;
    for (size_t i = 0; i < listeners_.size(); ++i) {
      call(*listeners_[i]);
      if (version_ != version)
        throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
    }
  }
  const std::vector<Listener*>& items() const { return listeners_; }

 private:
  std::vector<Listener*> listeners_;
  uint64_t version_ = 0;
};

}  // namespace core::detail

template <>
class GameEvent<void> : public GameEventBase {
 public:
  // Appended on the main copy; a listener registered twice is called twice.
  void RegistListener(GameEventListener<>* listener);
  // Removes the first occurrence from the main copy's list.
  void UnregistListener(GameEventListener<>* listener);
  // Calls every listener of the main copy, in registration order.
  void Raise();

  // This copy's own list; only a main copy's list is ever filled.
  const std::vector<GameEventListener<>*>& eventListeners() const { return eventListeners_.items(); }

 private:
  core::detail::ListenerList<GameEventListener<>> eventListeners_;
};

template <class T>
class GameEvent : public GameEventBase {
 public:
  void RegistListener(GameEventListener<T>* listener) {
    if (GameEvent* main = Get<GameEvent>(this)) main->eventListeners_.Add(listener);
  }
  void UnregistListener(GameEventListener<T>* listener) {
    if (GameEvent* main = Get<GameEvent>(this)) main->eventListeners_.RemoveFirst(listener);
  }
  virtual void Raise(T data);

  const std::vector<GameEventListener<T>*>& eventListeners() const { return eventListeners_.items(); }

 private:
  core::detail::ListenerList<GameEventListener<T>> eventListeners_;
};

// A scene component that binds a response to a payload-free channel while it is enabled.
template <>
class GameEventListener<void> : public platform::Component {
 public:
  GameEventListener() = default;
  // A copy is bound to the same channel but not registered with it.
  GameEventListener(const GameEventListener& other)
      : Component(other), gameEvent(other.gameEvent), response(other.response) {}

  // The channel, set in the template; a handle, so a channel freed first is simply gone.
  platform::ObjectRef<GameEvent<>> gameEvent;
  std::vector<std::function<void()>> response;

  void OnEventRaise() {
    for (const auto& callback : response)
      if (callback) callback();
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The channel this listener registered with, so it leaves the same one even if gameEvent changed.
  platform::ObjectRef<GameEvent<>> registered_;
};

template <class T>
class GameEventListener : public platform::Component {
 public:
  GameEventListener() = default;
  GameEventListener(const GameEventListener& other)
      : Component(other), gameEvent(other.gameEvent), response(other.response) {}

  platform::ObjectRef<GameEvent<T>> gameEvent;
  std::vector<std::function<void(T)>> response;

  void OnEventRaise(T data) {
    for (const auto& callback : response)
      if (callback) callback(data);
  }

 protected:
  // Subclasses that override these call the base first.
  void OnEnable() override {
    GameEvent<T>* channel = gameEvent.Get();
    if (channel == nullptr) {
      LogUtil::LogError("GameEventListener has no channel : " + name());
      return;
    }
    registered_ = gameEvent;
    channel->RegistListener(this);
  }
  void OnDisable() override {
    if (GameEvent<T>* channel = registered_.Get()) channel->UnregistListener(this);
    registered_.Reset();
  }

 private:
  platform::ObjectRef<GameEvent<T>> registered_;
};

template <class T>
void GameEvent<T>::Raise(T data) {
  GameEvent* main = Get<GameEvent>(this);
  if (main == nullptr) return;
  main->eventListeners_.ForEach([&](GameEventListener<T>& listener) { listener.OnEventRaise(data); });
}
