#pragma once
// The base of the scene objects that the scene manager loads and drives (main, battle, test
// scenes). This is the part the windows use: the player's data handed to the scene, and the widget
// factory, which forwards to the window manager; asynchronous creations run on the scene object and
// end with it.
#include <functional>
#include <utility>

#include "platform/component.h"
#include "platform/routine.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_widget.h"

// The player root (the player's saved state).
class UserData;

class GameScene : public platform::Component {
 public:
  enum class SceneType { None = 0, Main = 1, Battle = 2 };

  // The player's data, handed over by the scene manager; not owned.
  UserData* userData = nullptr;

  template <class T>
  T* CreateWidget() {
    return UIManager::Instance()->CreateWidget<T>(this);
  }
  template <class T>
  T* CreateWindow() {
    return UIManager::Instance()->CreateWindow<T>(this);
  }
  template <class T, class TData>
  T* CreateWindow(TData data) {
    return UIManager::Instance()->CreateWindow<T, TData>(std::move(data), this);
  }
  // Without a callback the creation runs on the manager.
  template <class T>
  void CreateWidgetAsync() {
    UIManager::Instance()->CreateWidgetAsync<T>(nullptr, this);
  }
  template <class T>
  void CreateWidgetAsync(std::function<void(T*)> onComplete) {
    StartRoutine(CreateWidgetAsyncRoutine<T>(std::move(onComplete)));
  }
  template <class T, class TData>
  void CreateWidgetAsync(TData data, std::function<void(T*)> onComplete) {
    StartRoutine(UIManager::Instance()->CreateWidgetAsyncRoutine<T, TData>(std::move(data), std::move(onComplete), this));
  }
  template <class T>
  platform::Routine CreateWidgetAsyncRoutine(std::function<void(T*)> onComplete) {
    return UIManager::Instance()->CreateWidgetAsyncRoutine<T>(std::move(onComplete), this);
  }
  template <class T>
  T* GetWidget() {
    return UIManager::Instance()->GetActiveWidget<T>();
  }
  // The open T after its Refresh(), else a new one.
  template <class T>
  T* GetOrCreateWidget() {
    if (T* open = GetWidget<T>()) {
      open->Refresh();
      return open;
    }
    return CreateWidget<T>();
  }
};

namespace UI {

template <class T>
void UIWidget::CreateWidgetAsync(std::function<void(T*)> onComplete) {
  if (GameScene* scene = ParentScene()) {
    scene->CreateWidgetAsync<T>(std::move(onComplete));
    return;
  }
  UIManager::Instance()->CreateWidgetAsync<T>(std::move(onComplete), nullptr);
}

template <class T, class TData>
void UIWidget::CreateWidgetAsync(TData data, std::function<void(T*)> onComplete) {
  if (GameScene* scene = ParentScene()) {
    scene->CreateWidgetAsync<T, TData>(std::move(data), std::move(onComplete));
    return;
  }
  UIManager::Instance()->CreateWidgetAsync<T, TData>(std::move(data), std::move(onComplete), nullptr);
}

}  // namespace UI
