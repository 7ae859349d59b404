/*
 * Answers the shared reentry window's questions about the Chaos tower (which row, which level is
 * last, what name goes to the log) from the run's record and the map table, and draws the clear
 * result on top of that. Refresh runs the base first, then takes the record from the data, and the
 * title, rewards and difficulty are drawn from that one pointer. The record isn't owned here, so
 * it must outlive its display. Null parts and a null map are tolerated throughout.
 */
#include "ui/windows/dungeon/chaos_clear_window.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

#include <string>

#include "battle/world/chaos_result_data.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/mode_map_button_list.h"

namespace {

// Children without a UIRewardIcon are skipped, so index i means the i-th icon and not the i-th
// child. A missing root gives an empty list, on which DrawRewards draws nothing.
std::vector<UIRewardIcon*> IconsUnder(platform::SceneNode* root) {
  std::vector<UIRewardIcon*> icons;
  if (root != nullptr)
    for (size_t i = 0; i < root->childCount(); ++i)
      if (auto* icon = root->GetChild(i)->GetComponent<UIRewardIcon>()) icons.push_back(icon);
  return icons;
}

}  // namespace

// --- ChaosReentryWindow ---

const MapInfo* ChaosReentryWindow::RecordMap() const { return data != nullptr ? data->map : nullptr; }

const MapInfo* ChaosReentryWindow::RowAt(int32_t level, MapDifficulty difficulty) const {
  // Without a table manager the lookups answer null, and IsMaxLevel below answers false, so the
  // window can exist before the tables do.
  return TableManager::HasInstance()
             ? TableManager::Instance()->GetMapInfoByLevel<ChaosMapInfo, ChaosMapTable>(level, difficulty)
             : nullptr;
}

const MapInfo* ChaosReentryWindow::RowByKey(int32_t key) const {
  return TableManager::HasInstance() ? TableManager::Instance()->Get<ChaosMapInfo>(key) : nullptr;
}

bool ChaosReentryWindow::IsMaxLevel(const MapInfo& map) const {
  return TableManager::HasInstance() &&
         TableManager::Instance()->IsMaxLevel<ChaosMapInfo, ChaosMapTable>(map.difficulty, map.CurrentLevel());
}

const MapInfo* ChaosReentryWindow::SelectedRow() const {
  const MapInfo* map = RecordMap();
  // Only the level can be selected here; the difficulty stays that of the run. Without a record or
  // its map there is no selected row.
  return map != nullptr ? RowAt(selectedMapLevel, map->difficulty) : nullptr;
}

std::string ChaosReentryWindow::LogModeName(const MapInfo& row) const {
  (void)row;
  // The log gets the numeric value of the mode as decimal text, the same for every row.
  return std::to_string(static_cast<int>(MapType::Chaos));
}

const ChaosResultData* ChaosReentryWindow::ReadRecord(const std::any& uiData) {
  return ResultRecord<ChaosResultData>(uiData);
}

void ChaosReentryWindow::ShowDifficulty(const std::vector<UI::ToggleObject*>& toggles) const {
  const MapInfo* map = RecordMap();
  if (map == nullptr) return;
  // Difficulty values count from 1 and the toggles from 0: value 2 switches toggles[1]. A value
  // outside the list, or a child without a toggle, switches nothing.
  const int index = static_cast<int>(map->difficulty) - 1;
  if (index >= 0 && index < static_cast<int>(toggles.size()) && toggles[static_cast<size_t>(index)] != nullptr)
    toggles[static_cast<size_t>(index)]->SetIsOn(true);
}

// --- ChaosClearWindow ---

void ChaosClearWindow::Awake() {
  ChaosReentryWindow::Awake();
  mapNameNRewardTitleLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameNRewardTitleLabel");
  rewardIcons = IconsUnder(UI::FindNode(node(), "Popup/rewardIcons"));
  firstRewardObj = UI::FindNode(node(), "Popup/firstRewardObj");
  firstRewardIcons = IconsUnder(UI::FindNode(node(), "Popup/firstRewardObj/firstRewardIcons"));
  nextMapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/nextMapNameLabel");
  // Unlike the icons, a child without a ToggleObject is kept as null, because ShowDifficulty finds
  // a toggle by its position.
  difficultyToggles.clear();
  if (platform::SceneNode* root = UI::FindNode(node(), "Popup/difficultyToggles"))
    for (size_t i = 0; i < root->childCount(); ++i)
      difficultyToggles.push_back(root->GetChild(i)->GetComponent<UI::ToggleObject>());
}

void ChaosClearWindow::Refresh(const std::any& uiData) {
  ChaosReentryWindow::Refresh(uiData);
  // RecordMap reads this pointer, so it must be set before the calls below that ask for the run's
  // map or difficulty.
  data = ReadRecord(uiData);
  // Everything an earlier record may have drawn is cleared here, and no victory is played.
  if (data == nullptr) {
    ShowNothing();
    SetText(mapNameNRewardTitleLabel, "");
    DrawRewards(nullptr, rewardIcons);
    DrawRewards(nullptr, firstRewardIcons);
    if (firstRewardObj != nullptr) firstRewardObj->SetActive(false);
    return;
  }
  PreselectNext();
  RefreshMapList();
  RefreshGoods();
  SetText(mapNameNRewardTitleLabel, (data->map != nullptr ? data->map->GetMapName() : std::string()) + " " +
                                        StringManager::Instance()->GetText("reward_clear"));
  DrawRewards(data->rewards, rewardIcons);
  DrawRewards(data->firstClearRewards, firstRewardIcons);
  // The first-clear block appears only for a list with at least one reward; null and empty both
  // hide it.
  if (firstRewardObj != nullptr)
    firstRewardObj->SetActive(data->firstClearRewards != nullptr && !data->firstClearRewards->empty());
  ShowDifficulty(difficultyToggles);
  PlayVictory();
}

void ChaosClearWindow::DrawRewards(const std::vector<Item::RewardItemData>* rewards,
                                   const std::vector<UIRewardIcon*>& icons) {
  // All icons are hidden first, so a shorter list leaves none of an earlier draw visible.
  for (UIRewardIcon* icon : icons)
    if (icon != nullptr) icon->node()->SetActive(false);
  if (rewards == nullptr || rewards->empty()) return;
  if (rewards->size() > icons.size())
    LogUtil::LogWarning(core::Format(DungeonLogText::ICON_NOT_ENOUGH, rewards->size()));
  // With 5 rewards and 3 icons the warning names 5 and the first three are drawn. A null icon
  // loses its reward; the others don't move up.
  for (size_t i = 0; i < rewards->size() && i < icons.size(); ++i) {
    if (icons[i] == nullptr) continue;
    icons[i]->Refresh((*rewards)[i], 1.0f);
    icons[i]->node()->SetActive(true);
  }
}
