/*
 * Presents one sweep result. Awake finds the parts and builds the icon pool, OnCreate fills that
 * pool, and Refresh keeps a pointer to the given record and draws from it, so the record must
 * outlive its use here.
 */
#include "ui/windows/dungeon/dokkebe_quick_clear_window.h"

#include "battle/world/dokkebe_result_data.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

using ZELRA::Dokkebe::DokkebeResultData;

void DokkebeQuickClearWindow::Awake() {
  UI::UIWindow::Awake();
  iconRoot = UI::FindNode(node(), "Popup/iconRoot");
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  clearCountLabel = UI::FindPart<platform::Label>(node(), "Popup/clearCountLabel");
  // A pool that is already set is kept, so a repeated Awake does not build a second one.
  if (iconPool == nullptr) iconPool = QuickClearIcons::MakePool(node(), iconRoot);
}

void DokkebeQuickClearWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  if (iconPool != nullptr) iconPool->Initialize(ICON_POOL_SIZE, false, true);
}

void DokkebeQuickClearWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  data = ResultRecord<DokkebeResultData>(uiData);
  if (data == nullptr) {
    // Texts and icons are emptied too, or a reused window would still show the sweep before.
    if (mapNameLabel != nullptr) mapNameLabel->SetText("");
    if (clearCountLabel != nullptr) clearCountLabel->SetText("");
    QuickClearIcons::DrawRewards(iconPool, iconRoot, nullptr);
    return;
  }
  if (mapNameLabel != nullptr) mapNameLabel->SetText(data->map != nullptr ? data->map->GetMapName() : "");
  if (clearCountLabel != nullptr) clearCountLabel->SetText(QuickClearTexts::SweepCountLine(data->clearCount));
  QuickClearIcons::DrawRewards(iconPool, iconRoot, data->rewards);
  QuickClearTexts::PlayVictory();
}
