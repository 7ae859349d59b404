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
#include "ui/framework/ui_manager.h"

class InventoryWIndow;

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

// Prints the stored game logs from `from` on whose content is `content`: its sub-text, then each
// record as "code prev change -> now".
void PrintStoredLogs(const nlohmann::ordered_json& logs, size_t from, const char* content);

// The text of the newest toast on screen; empty when none shows.
std::string LastToast();

// Clicks the button at the path below root; false when there is none.
bool ClickAt(platform::SceneNode* root, const char* path);

// The inventory as the player opens it, through the bottom menu's Inventory tab, within 60 frames;
// none when the menu or the window is not there.
InventoryWIndow* OpenInventoryByTab(const std::function<void()>& step);
// Its close button pressed, and frames run until it has closed.
void CloseInventoryByButton(InventoryWIndow& window, const std::function<void()>& step);

}  // namespace app
