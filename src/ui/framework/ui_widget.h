#pragma once
// The base of every window, popup, bar and overlay. The window manager (UIManager) makes a widget
// from its window template, places it under its root, drives it once per frame and, when it is asked
// to close, removes it in its next pass: parked for reuse when Reusable, destroyed otherwise.
//
// Calls a widget receives, in order: OnCreate (a new instance) or OnChangeScene (a parked one),
// then Refresh() or Refresh(data) once, OnUpdate every frame while IsActive, and after Close() the
// manager's OnClose. Subclasses that override OnCreate, OnChangeScene, OnClose or OnUpdate call the
// base version.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/enum_equility_comparer.h"
#include "platform/component.h"
#include "platform/object.h"
#include "ui/framework/ui_container.h"

class GameScene;
class UserData;

namespace UI {

class UIManager;

class UIWidget : public platform::Component {
 public:
  // The screen root a widget lives under; the back key walks them from System down to Floating.
  enum class AttachRootType : int32_t {
    Floating = 0,
    BottomMain = 1,
    BottomButtons = 2,
    TopWIndow = 3,
    TopWidget = 4,
    Main = 5,
    System = 6,
  };
  static constexpr int ATTACH_ROOT_COUNT = 7;

  class AttachRootComparer final : public EnumEquilityComparer<AttachRootType, AttachRootComparer> {
   public:
    int32_t ToInt(AttachRootType x) const override { return static_cast<int32_t>(x); }
  };

  UIWidget();
  // A copy is a new widget: it keeps nothing of the original's scene, parts or state.
  UIWidget(const UIWidget& other);

  virtual AttachRootType AttachType() const { return AttachRootType::Main; }
  // False: the back key may close the widget.
  virtual bool IgnoreEscapeKey() const { return false; }
  // False: the widget is destroyed when it closes; true: it is parked for reuse.
  virtual bool Reusable() const { return false; }
  virtual void OnCreate(GameScene* scene);
  // Called instead of OnCreate when a parked instance is reused.
  virtual void OnChangeScene(GameScene* scene);
  // The manager calls one of the two right after opening: without data, or with data that the
  // widget casts to the types it accepts.
  virtual void Refresh() {}
  virtual void Refresh(const std::any& uiData) { (void)uiData; }
  virtual void OnClose();
  // Close buttons and the back key: closes an active widget, does nothing otherwise.
  virtual void OnClickClose();
  // Updates the parts; true asks the manager to close the widget.
  virtual bool OnUpdate(float deltaTime);

  // Replaces the close callback (an empty one clears it). It is kept after it runs, so a reused
  // widget calls it again on its next close.
  void SetOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }
  // Hands the widget to the manager's deferred close; an inactive widget only logs.
  void Close();
  // Queues a part for removal at the next OnUpdate.
  void RemoveContainer(UIContainer* container);

  bool IsActive() const { return isActive_; }

 protected:
  void AddContainer(UIContainer* container);

  // The scene that created or last reused the widget; nullptr when it is gone.
  GameScene* ParentScene() const { return parentScene_.Get(); }
  void SetParentScene(GameScene* scene);
  // The player's data of the parent scene, or nullptr.
  UserData* SceneUserData() const;

  // Asks the parent scene to create widget T asynchronously; the routine runs on the scene and
  // ends with it. Defined in ui/framework/game_scene.h.
  template <class T>
  void CreateWidgetAsync(std::function<void(T*)> onComplete);
  template <class T, class TData>
  void CreateWidgetAsync(TData data, std::function<void(T*)> onComplete);

 private:
  friend class UIManager;

  // The manager's close-all: the flag only.
  void CloseByUIManager() { isActive_ = false; }

  platform::ObjectRef<GameScene> parentScene_;
  std::function<void()> onClose_;
  // Absent until the first AddContainer.
  std::unique_ptr<std::vector<platform::ObjectRef<UIContainer>>> containers_;
  std::vector<platform::ObjectRef<UIContainer>> finishContainers_;
  bool isActive_ = false;
  // The manager's pass in which the widget joined its root's list.
  uint64_t openedInPass_ = 0;
  // Waiting in the manager's queue of deferred closes.
  bool queuedForClose_ = false;
};

}  // namespace UI
