/*
 * Shows the outcome of one run on labels and a fixed row of icons that Awake collects from the
 * template. Refresh borrows the record, fills the texts and then lets DrawRewards pair rewards
 * with icons by index. The pointer stays set until OnClose, so the record has to live that long.
 */
#include "ui/windows/dungeon/dragon_clear_window.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

#include <string>

#include "battle/world/dragon_result_data.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"

using ZELRA::Dragon::DragonResultData;

void DragonClearWindow::Awake() {
  ModeResultWindow::Awake();
  newRecordObj = UI::FindNode(node(), "Popup/newRecordObj");
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  playTimeLabel = UI::FindPart<platform::Label>(node(), "Popup/playTimeLabel");
  phaseLabel = UI::FindPart<platform::Label>(node(), "Popup/phaseLabel");
  scoreLabel = UI::FindPart<platform::Label>(node(), "Popup/scoreLabel");
  // Emptied first so that a repeated Awake does not list the icons twice. Children without a
  // UIRewardIcon are passed over, so an index counts icons, not child nodes.
  rewardIcons.clear();
  if (platform::SceneNode* root = UI::FindNode(node(), "Popup/rewardIcons"))
    for (size_t i = 0; i < root->childCount(); ++i)
      if (auto* icon = root->GetChild(i)->GetComponent<UIRewardIcon>()) rewardIcons.push_back(icon);
}

void DragonClearWindow::Refresh(const std::any& uiData) {
  ModeResultWindow::Refresh(uiData);
  resultData = ResultRecord<DragonResultData>(uiData);
  if (resultData == nullptr) {
    Close();
    return;
  }
  StringManager* texts = StringManager::Instance();
  if (newRecordObj != nullptr) newRecordObj->SetActive(resultData->isNewRecord);
  SetText(mapNameLabel, resultData->map != nullptr ? resultData->map->GetMapName() : "");
  SetText(playTimeLabel, std::to_string(resultData->playTime) + "(s)");
  SetText(phaseLabel, texts->GetText("dragon_ingame_stage", false, {std::to_string(resultData->phase)}));
  SetText(scoreLabel, texts->GetDigitStringWithUnit(resultData->score, 2));
  if (resultData->isNewRecord) PopNewScore();
  DrawRewards();
  PlayVictory();
}

void DragonClearWindow::DrawRewards() {
  if (rewardIcons.empty()) {
    LogUtil::LogError("not linked reward icons");
    return;
  }
  // Hiding every icon first keeps a shorter list from leaving icons of an earlier result: with 5
  // icons and 3 rewards, the last two stay hidden.
  for (UIRewardIcon* icon : rewardIcons) icon->node()->SetActive(false);
  if (resultData->rewards == nullptr) return;
  for (size_t i = 0; i < resultData->rewards->size(); ++i) {
    // Rewards beyond the icons are dropped with a single log line: with 5 icons and 7 rewards,
    // indexes 0 to 4 are drawn, index 5 is logged and the loop ends.
    if (i >= rewardIcons.size()) {
      LogUtil::LogError(core::Format("reward icon is not enough! index : {0}", i));
      return;
    }
    rewardIcons[i]->node()->SetActive(true);
    rewardIcons[i]->Refresh((*resultData->rewards)[i], 1.0f);
  }
}

void DragonClearWindow::OnClose() {
  resultData = nullptr;
  ModeResultWindow::OnClose();
}
