/*
 * Each channel call resolves the main copy first, so a listener registered through one copy hears
 * a raise made through another. When no main copy is found the call does nothing.
 */
#include "core/game_event.h"

void GameEvent<void>::RegistListener(GameEventListener<>* listener) {
  if (GameEvent* main = Get<GameEvent>(this)) main->eventListeners_.Add(listener);
}

void GameEvent<void>::UnregistListener(GameEventListener<>* listener) {
  if (GameEvent* main = Get<GameEvent>(this)) main->eventListeners_.RemoveFirst(listener);
}

void GameEvent<void>::Raise() {
  GameEvent* main = Get<GameEvent>(this);
  if (main == nullptr) return;
  // The list is checked after each call, the last included, so a response that disables its own
  // listener makes this throw.
  main->eventListeners_.ForEach([](GameEventListener<>& listener) { listener.OnEventRaise(); });
}

void GameEventListener<void>::OnEnable() {
  GameEvent<>* channel = gameEvent.Get();
  if (channel == nullptr) {
    LogUtil::LogError("GameEventListener has no channel : " + name());
    // registered_ stays empty here, so the matching OnDisable has nothing to unregister.
    return;
  }
  registered_ = gameEvent;
  channel->RegistListener(this);
}

void GameEventListener<void>::OnDisable() {
  if (GameEvent<>* channel = registered_.Get()) channel->UnregistListener(this);
  registered_.Reset();
}
