#pragma once
// What the scripted mode plays share: the battle scene once a load or warp has settled, its world
// as a given kind, and frames stepped until something holds.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/battle_scene.h"
#include "platform/scene_node.h"
#include "ui/hud/top_window_type.h"
#include "ui/framework/ui_manager.h"

class GameSceneManager;
class InventoryWIndow;
namespace platform {
class Label;
}

namespace app {

// The current battle scene once its load has completed and no warp or scene load is under way.
BattleScene* LoadedScene();

// The loaded battle scene's world when it is a TWorld, else none.
template <class TWorld>
TWorld* CurrentModeWorld() {
  BattleScene* scene = LoadedScene();
  return scene != nullptr ? dynamic_cast<TWorld*>(scene->CurrentSceneWorld()) : nullptr;
}

// Runs `step` until `done` holds, at most 20,000 frames; whether it holds at the end.
bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done);

// The newest open T of the window manager, once it is past its opening; none otherwise. A closed T
// may still be listed until the manager's close step has run, so the lists are walked newest first.
template <class T>
T* ActiveWindow() {
  UI::UIManager* ui = UI::UIManager::Instance();
  for (int root = 0; root < UI::UIWidget::ATTACH_ROOT_COUNT; ++root) {
    const std::vector<UI::UIWidget*> open = ui->GetActiveWidgets(static_cast<UI::UIWidget::AttachRootType>(root));
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (T* widget = dynamic_cast<T*>(*it); widget != nullptr && widget->IsActive()) return widget;
  }
  return nullptr;
}

// Whether the window manager holds no T, closing ones included: a closed window leaves it only
// while the scenes run.
template <class T>
bool WindowGone() {
  return UI::UIManager::Instance()->GetActiveWidget<T>() == nullptr;
}

// The scenes run while it lives, so that the window manager finishes the closes of a flow's
// windows; they are paused again afterwards when they were.
class ScenesRunning {
 public:
  ScenesRunning();
  ~ScenesRunning();
  ScenesRunning(const ScenesRunning&) = delete;
  ScenesRunning& operator=(const ScenesRunning&) = delete;

 private:
  GameSceneManager* scenes_ = nullptr;
  bool wasPaused_ = false;
};

// Whether a game log of that content is among the stored logs from index `from` on.
bool HasStoredGameLog(const nlohmann::ordered_json& logs, size_t from, const char* content);
// Prints the stored game logs of that content from index `from` on: the sub-text when asked, then
// each record as "play: game log <content> record <code> <before> <change> -> <after>".
void PrintStoredGameLogs(const nlohmann::ordered_json& logs, size_t from, const char* content, bool withSubText);

// The text of the newest toast on screen; empty when none shows.
std::string LastToast();
// A label's text; empty without the label.
std::string TextOf(const platform::Label* label);

// Clicks the button at the path below root; false when there is none.
bool ClickAt(platform::SceneNode* root, const char* path);

// The inventory as the player opens it, through the bottom menu's Inventory tab, within 60 frames;
// none when the menu or the window is not there.
InventoryWIndow* OpenInventoryByTab(const std::function<void()>& step);
// The top menu's button of that type pressed, as a player taps it, unfolding the menu first when it
// is folded; false when the menu or the button is not on screen.
bool PressTopMenuButton(TopWindowType type, const std::function<void()>& step);
// Its close button pressed, and frames run until it has closed.
void CloseInventoryByButton(InventoryWIndow& window, const std::function<void()>& step);

}  // namespace app
