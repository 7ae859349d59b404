#pragma once
// The bottom menu of the town and field maps: six toggles that open the bottom windows (status,
// inventory, skill, dungeon, shop, summon), one at a time. A window arrives frames after its
// toggle; only the latest request is kept, an older window is closed as it arrives.
//
// The windows are reached through a table from the window type to a creation that each window's
// folder fills when the window is built. A type without one logs an error and its toggle goes back
// off. The dungeon hub opens a mode's entry window by map type through a second such table.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/world/map_type.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "ui/framework/bottom_window.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_widget.h"

namespace platform {
class Toggle;
class ToggleGroup;
}  // namespace platform

class BattleBottomWidget : public UI::UIWidget {
 public:
  using BottomWindow = UI::Battle::BottomWindow;
  using WindowType = BottomWindow::WindowType;

  static constexpr const char* ClassName = "BattleBottomWidget";

  struct ToggleInfo {
    WindowType windowType = WindowType::None;
    // A one-shot argument for the window the toggle opens.
    std::optional<std::string> subInfo;
  };

  // Starts the creation of a bottom window on the scene; the callback gets the window once, or
  // nullptr when it could not be made.
  using BottomWindowCreation =
      std::function<platform::Routine(GameScene* scene, std::function<void(BottomWindow*)> onArrive)>;
  // The inventory's own page argument: its window knows its page names.
  using BottomWindowPage = std::function<void(BottomWindow* window, const std::string& subInfo)>;
  // Opens a mode's entry window over the dungeon hub.
  using ModeWindowCreation = std::function<void(GameScene* scene)>;

  // Filled by each window's folder; an empty creation removes the entry.
  static void SetBottomWindowCreation(WindowType type, BottomWindowCreation creation, BottomWindowPage page = nullptr);
  static bool HasBottomWindowCreation(WindowType type);
  // The creation of window class T through the window manager.
  template <class T>
  static void RegistBottomWindow(WindowType type, BottomWindowPage page = nullptr) {
    SetBottomWindowCreation(
        type,
        [](GameScene* scene, std::function<void(BottomWindow*)> onArrive) {
          return UI::UIManager::Instance()->CreateWidgetAsyncRoutine<T>(
              [onArrive = std::move(onArrive)](T* window) { onArrive(window); }, scene);
        },
        std::move(page));
  }
  static void SetModeWindowCreation(MapType mapType, ModeWindowCreation creation);
  // Runs the mode's entry-window creation on the scene; false (logged) for a mode without one.
  static bool CreateModeWindow(MapType mapType, GameScene* scene);

  BattleBottomWidget() = default;
  // A copy (an instantiated template) keeps the settings only.
  BattleBottomWidget(const BattleBottomWidget& other);
  ~BattleBottomWidget() override;

  AttachRootType AttachType() const override { return AttachRootType::BottomButtons; }
  bool IgnoreEscapeKey() const override { return true; }
  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::UIWidget::Refresh;

  // Opens a bottom window as its toggle does, with a one-shot argument; nothing without a scene or
  // an open bottom menu.
  static void Pop(WindowType windowType, const std::string& subInfo);

  void OnToggle(platform::Toggle* toggle, bool isOn);
  void OnCloseBottomWindow(BottomWindow* closeWindow);

  const std::vector<platform::Toggle*>& MainToggles() const { return mainToggles; }
  BottomWindow* OpenBottomWindow() const { return bottomWindow.Get(); }
  WindowType LoadingType() const { return bottomWindowLoadingType; }
  const ToggleInfo* FindToggleInfo(const platform::Toggle* toggle) const;

  // Template values: the toggles' parent, and the group they form (it allows all off).
  std::string togglesPath = "Toggles";

 private:
  void CreateBottomWIndow(WindowType windowType, std::optional<std::string> subInfo);
  void OnArriveBottomWindow(WindowType requested, BottomWindow* window, const std::optional<std::string>& subInfo);
  void OpenModeWindow(const std::string& subInfo);
  void SwitchOff(WindowType windowType);

  std::vector<platform::Toggle*> mainToggles;
  platform::ObjectRef<BottomWindow> bottomWindow;
  WindowType bottomWindowLoadingType = WindowType::None;
  std::unordered_map<const platform::Toggle*, ToggleInfo> toggleTypeTable;
  bool tableBuilt_ = false;
};
