/*
 * Presents one Dragon sweep from a record it borrows. Awake looks up the labels and builds the
 * icon pool, OnCreate fills the pool, and Refresh sets the pointer before drawing, so Data()
 * matches what is shown. Each label is tested for null, so a template may leave one out without
 * stopping the rest.
 */
#include "ui/windows/dungeon/dragon_quick_clear_window.h"

#include <string>

#include "battle/world/dragon_result_data.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "core/string_manager.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

using ZELRA::Dragon::DragonResultData;

void DragonQuickClearWindow::Awake() {
  UI::UIWindow::Awake();
  iconRoot = UI::FindNode(node(), "Popup/iconRoot");
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  clearCountLabel = UI::FindPart<platform::Label>(node(), "Popup/clearCountLabel");
  txtBestStep = UI::FindPart<platform::Label>(node(), "Popup/txtBestStep");
  txtBestScore = UI::FindPart<platform::Label>(node(), "Popup/txtBestScore");
  // Built only when none is set, so a repeated Awake keeps the existing pool and its icons.
  if (iconPool == nullptr) iconPool = QuickClearIcons::MakePool(node(), iconRoot);
}

void DragonQuickClearWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  if (iconPool != nullptr) iconPool->Initialize(ICON_POOL_SIZE, false, true);
}

void DragonQuickClearWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  data = ResultRecord<DragonResultData>(uiData);
  if (data == nullptr) {
    if (mapNameLabel != nullptr) mapNameLabel->SetText("");
    if (clearCountLabel != nullptr) clearCountLabel->SetText("");
    // The step text is cleared along with the others, or the figures of an earlier sweep would
    // remain under an empty reward list.
    if (txtBestStep != nullptr) txtBestStep->SetText("");
    QuickClearIcons::DrawRewards(iconPool, iconRoot, nullptr);
    return;
  }
  if (mapNameLabel != nullptr) mapNameLabel->SetText(data->map != nullptr ? data->map->GetMapName() : "");
  if (clearCountLabel != nullptr) clearCountLabel->SetText(QuickClearTexts::SweepCountLine(data->clearCount));
  // The lobby stores the weekly best step in phase before it opens this window, so a best step of
  // 7 puts "7" into the stage text.
  if (txtBestStep != nullptr)
    txtBestStep->SetText(StringManager::Instance()->GetText("dragon_ingame_stage", false, {std::to_string(data->phase)}));
  QuickClearIcons::DrawRewards(iconPool, iconRoot, data->rewards);
  // Reached only with a record, so an empty window does not play the victory effect.
  QuickClearTexts::PlayVictory();
}
