/*
 * Shows a failed Chaos run and selects the failed level again, using the record and row lookups of
 * ChaosReentryWindow.
 */
#include "ui/windows/dungeon/chaos_fail_window.h"

#include "battle/world/chaos_result_data.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_parts.h"

void ChaosFailWindow::Awake() {
  ChaosReentryWindow::Awake();
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  // Children without a toggle stay as null, which keeps each position tied to its difficulty.
  difficultyToggle.clear();
  if (platform::SceneNode* root = UI::FindNode(node(), "Popup/difficultyToggle"))
    for (size_t i = 0; i < root->childCount(); ++i)
      difficultyToggle.push_back(root->GetChild(i)->GetComponent<UI::ToggleObject>());
}

void ChaosFailWindow::Refresh(const std::any& uiData) {
  ChaosReentryWindow::Refresh(uiData);
  data = ReadRecord(uiData);
  if (data == nullptr) {
    ShowNothing();
    return;
  }
  // Set before the list is refreshed, since SelectedRow reads it; a record without a map selects
  // level 0.
  selectedMapLevel = data->map != nullptr ? data->map->CurrentLevel() : 0;
  RefreshMapList();
  RefreshGoods();
  // Guarded as the clear window's: a difficulty without its toggle switches none.
  ShowDifficulty(difficultyToggle);
  PlayDefeat();
}
