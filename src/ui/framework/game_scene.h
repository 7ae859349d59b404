#pragma once
// The base of every scene object that the scene manager loads and drives. It holds the scene's
// registered managers and an ordered update chain, turns each frame's time into fixed simulation
// steps under a wall-clock budget, tracks whether the scene has finished loading, and offers the
// widget factory through which the scene's windows are made (it forwards to the window manager;
// asynchronous creations run on the scene object and end with it).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/i_manager.h"
#include "platform/enum_names.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_widget.h"

// The player root (the player's saved state).
class UserData;

class GameScene : public platform::Component {
 public:
  enum class SceneType : int32_t {
    None = 0,
    Main = 1,
    Battle = 2,
  };

  // One link of the update chain, called once per fixed step.
  using OnUpdateListener = std::function<void(float deltaTime)>;
  // Takes the load's progress as a whole percent, 0 to 100.
  using SetLoadingPercent = std::function<void(int percent)>;

  static constexpr int MINIMUM_FPS = 60;
  // The fixed step, in single precision.
  static constexpr float MAXIMUM_UPDATE_TIME = 0.016666668f;
  // The wall-clock budget of one frame's steps, applied at whole milliseconds.
  static constexpr int64_t UPDATE_DEADLINE_MILLISECONDS = 18;

  GameScene();

  virtual SceneType Type() const = 0;
  // Prepares the scene; reports its progress through setLoadingPercent.
  virtual platform::Routine Load(SetLoadingPercent setLoadingPercent) = 0;
  // Run when the scene is left: the managers and the update chain go, then one frame passes.
  virtual platform::Routine OnFinish();
  virtual void OnLoadingComplete();
  // Steps the simulation for this frame; returns the simulated seconds stepped.
  virtual float OnUpdate();

  // The manager is not owned: it must outlive its registration (until OnFinish).
  void AddManager(IManager* manager);
  void AddOnUpdate(OnUpdateListener listener);
  void OnLoadingStart(UserData* data);

  void PlayManagers();
  void PauseManagers();
  void ResumeManagers();

  // Simulated seconds owed but not yet stepped.
  float RemainUpdateTime() const { return remainUpdateTime; }
  size_t ManagerCount() const { return managerList.size(); }
  size_t UpdateChainLength() const { return onUpdate->size(); }

  // The widget factory.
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

  // The player root, given by the scene manager before Load; not owned.
  UserData* userData = nullptr;
  bool IsLoadingComplete = false;
  // The game clock when loading completed.
  float SceneStartGameTime = 0.0f;

 protected:
  GameScene(const GameScene& other);

 private:
  using Chain = std::vector<OnUpdateListener>;

  float remainUpdateTime = 0.0f;
  std::vector<IManager*> managerList;
  // Never changed in place: a step walks the chain it started with, so a link that adds to or
  // clears the chain (a scene change started from a step) does not disturb the walk.
  std::shared_ptr<const Chain> onUpdate;
};

template <class = void>
constexpr auto DescribeEnum(GameScene::SceneType) {
  using enum GameScene::SceneType;
  return platform::MakeEnumTable<GameScene::SceneType>("SceneType", {{"None", None}, {"Main", Main}, {"Battle", Battle}});
}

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
