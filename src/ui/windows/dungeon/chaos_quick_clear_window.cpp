/*
 * Draws the outcome of a Chaos sweep from a record that the caller keeps alive. Awake collects the
 * template's parts once, and Refresh fills them from the record or blanks the texts and icons when
 * there is none. Nothing is paid here: the lobby has already given the rewards, so refreshing
 * again only redraws.
 */
#include "ui/windows/dungeon/chaos_quick_clear_window.h"

#include <string>

#include "battle/world/chaos_result_data.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

void ChaosQuickClearWindow::Awake() {
  UI::UIWindow::Awake();
  // The lists are emptied before they are filled, so a repeated Awake doesn't add the same icons
  // twice.
  rewardIcons.clear();
  if (platform::SceneNode* root = UI::FindNode(node(), "Popup/rewardIcons"))
    for (size_t i = 0; i < root->childCount(); ++i)
      if (auto* icon = root->GetChild(i)->GetComponent<UIRewardIcon>()) rewardIcons.push_back(icon);
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  clearCountLabel = UI::FindPart<platform::Label>(node(), "Popup/clearCountLabel");
  difficultyToggles.clear();
  if (platform::SceneNode* root = UI::FindNode(node(), "Popup/difficultyToggles"))
    for (size_t i = 0; i < root->childCount(); ++i)
      difficultyToggles.push_back(root->GetChild(i)->GetComponent<UI::ToggleObject>());
}

void ChaosQuickClearWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  data = ResultRecord<ChaosResultData>(uiData);
  // Without a record the labels and icons are blanked, the toggles stay as they were and no
  // victory is played.
  if (data == nullptr) {
    if (mapNameLabel != nullptr) mapNameLabel->SetText("");
    if (clearCountLabel != nullptr) clearCountLabel->SetText("");
    DrawRewards(nullptr, rewardIcons);
    return;
  }
  if (mapNameLabel != nullptr) mapNameLabel->SetText(data->map != nullptr ? data->map->GetMapName() : "");
  if (clearCountLabel != nullptr) clearCountLabel->SetText(QuickClearTexts::SweepCountLine(data->clearCount));
  DrawRewards(data->rewards, rewardIcons);
  if (data->map != nullptr) {
    // Difficulty values count from 1, list positions from 0: value 3 switches
    // difficultyToggles[2], and a template with two toggles switches none.
    const int index = static_cast<int>(data->map->difficulty) - 1;
    if (index >= 0 && index < static_cast<int>(difficultyToggles.size()) && difficultyToggles[static_cast<size_t>(index)] != nullptr)
      difficultyToggles[static_cast<size_t>(index)]->SetIsOn(true);
  }
  QuickClearTexts::PlayVictory();
}

void ChaosQuickClearWindow::DrawRewards(const std::vector<Item::RewardItemData>* rewards,
                                        const std::vector<UIRewardIcon*>& icons) {
  // Hiding all icons first removes those left from a longer earlier list; a null list stops after
  // this.
  for (UIRewardIcon* icon : icons)
    if (icon != nullptr) icon->node()->SetActive(false);
  if (rewards == nullptr) return;
  // As the clear window: what fits is shown, the rest is only reported.
  if (rewards->size() > icons.size())
    LogUtil::LogWarning(core::Format(DungeonLogText::ICON_NOT_ENOUGH, rewards->size()));
  for (size_t i = 0; i < rewards->size() && i < icons.size(); ++i) {
    // A null slot loses its own reward; later rewards keep their positions.
    if (icons[i] == nullptr) continue;
    icons[i]->Refresh((*rewards)[i], 1.0f);
    icons[i]->node()->SetActive(true);
  }
}
