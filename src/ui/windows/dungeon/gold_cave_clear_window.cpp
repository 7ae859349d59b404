/*
 * Fills the Gold Cave result window from the record that the finished run hands over. Awake finds
 * the labels and the new-record marks once; Refresh unpacks the record and writes them, then plays
 * the effects. The record holds two sets of numbers: the fields with "current" in their names
 * describe this run, and the plain ones feed the best-record column. The window keeps only a
 * pointer to the record.
 */
#include "ui/windows/dungeon/gold_cave_clear_window.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

#include <string>

#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_result_data.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

using ZELRA::GoldCave::GoldCaveResultData;

void GoldCaveClearWindow::Awake() {
  ModeResultWindow::Awake();
  // Emptied first, so a mark is not listed twice should Awake run again.
  newRecordObjs.clear();
  if (platform::SceneNode* root = UI::FindNode(node(), "Popup/newRecordObjs"))
    for (size_t i = 0; i < root->childCount(); ++i) newRecordObjs.push_back(root->GetChild(i));
  const auto label = [this](const char* path) { return UI::FindPart<platform::Label>(node(), path); };
  mapNameLabel = label("Popup/mapNameLabel");
  killCountLabel = label("Popup/killCountLabel");
  getNormalGoldLabel = label("Popup/getNormalGoldLabel");
  getBossGoldLabel = label("Popup/getBossGoldLabel");
  getGoldSumLabel = label("Popup/getGoldSumLabel");
  bestMapNameLabel = label("Popup/bestMapNameLabel");
  getNormalBestGoldLabel = label("Popup/getNormalBestGoldLabel");
  getBossBestGoldLabel = label("Popup/getBossBestGoldLabel");
  getGoldBestSumLabel = label("Popup/getGoldBestSumLabel");
  goldBonusStatLabel = label("Popup/goldBonusStatLabel");
  goldTotalLabel = label("Popup/goldTotalLabel");
}

void GoldCaveClearWindow::Refresh(const std::any& uiData) {
  ModeResultWindow::Refresh(uiData);
  resultData = ResultRecord<GoldCaveResultData>(uiData);
  // Without a record there is nothing to show, so the window closes before a label is touched.
  if (resultData == nullptr) {
    Close();
    return;
  }
  const GoldCaveResultData& run = *resultData;
  StringManager* texts = StringManager::Instance();
  const auto unit = [texts](int64_t value) { return texts->GetDigitStringWithUnit(value, 2); };
  for (platform::SceneNode* mark : newRecordObjs)
    if (mark != nullptr) mark->SetActive(run.isNewRecord);
  // This run's map names the window, while the best line below uses the record's map. Either may
  // be null, giving an empty name or floor 0.
  SetText(mapNameLabel, run.currentMap != nullptr ? run.currentMap->GetMapName() : "");
  // A run clears at one kill past monster_max.
  SetText(killCountLabel,
          std::to_string(run.killCount) + " / " + std::to_string(run.map != nullptr ? run.map->monster_max + 1 : 0));
  SetText(bestMapNameLabel,
          texts->GetText("last_score") + " (" +
              texts->GetText("equip_floor_best", false, {std::to_string(run.map != nullptr ? run.map->floor : 0)}) + ")");
  // These three labels form the best-record column, the next three this run's. Swapping a source
  // would go unnoticed whenever both runs are equal.
  SetText(getNormalBestGoldLabel, unit(run.normalGetGold));
  SetText(getBossBestGoldLabel, unit(run.bossGetGold));
  SetText(getGoldBestSumLabel, unit(run.goldBase));
  SetText(getNormalGoldLabel, unit(run.currentNormalGetGold));
  SetText(getBossGoldLabel, unit(run.currentBossGetGold));
  SetText(getGoldSumLabel, unit(run.currentGoldBase));
  // Three decimals are kept, so a bonus of 12.5 reads "12.500%".
  SetText(goldBonusStatLabel, core::Format("{0:0.000}%", run.statBonusPercent));
  SetText(goldTotalLabel, unit(run.goldTotal));
  if (run.isNewRecord) PopNewScore();
  PlayVictory();
}

// The pointer is dropped before the base closes, so Data() returns null from then on.
void GoldCaveClearWindow::OnClose() {
  resultData = nullptr;
  ModeResultWindow::OnClose();
}
