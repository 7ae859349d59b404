#pragma once
// A window opened one frame after its Show: the window manager opens a loaded window within the
// call, so waiting a frame first keeps a second call of the same frame out, as the window's
// loading flag promises. T's static ResetLoading clears that flag once the window is made, or
// when no manager or scene is left to make it.
#include <utility>

#include "platform/object.h"
#include "platform/routine.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_manager.h"

namespace UI {

template <class T>
platform::Routine OpenNextFrame(platform::ObjectRef<GameScene> scene) {
  co_await platform::NextFrame{};
  if (!UIManager::HasInstance() || scene.IsDestroyed()) {
    T::ResetLoading();
    co_return;
  }
  // Made before the wait: no temporary of the call lives across the suspension.
  platform::Routine open = UIManager::Instance()->CreateWidgetAsyncRoutine<T>([](T*) { T::ResetLoading(); }, scene.Get());
  co_await std::move(open);
}

template <class T, class TData>
platform::Routine OpenNextFrame(platform::ObjectRef<GameScene> scene, TData data) {
  co_await platform::NextFrame{};
  if (!UIManager::HasInstance() || scene.IsDestroyed()) {
    T::ResetLoading();
    co_return;
  }
  platform::Routine open = UIManager::Instance()->CreateWidgetAsyncRoutine<T, TData>(
      std::move(data), [](T*) { T::ResetLoading(); }, scene.Get());
  co_await std::move(open);
}

}  // namespace UI
