/*
 * Fills the Dokkebe clear window and answers the questions ModeReentryWindow leaves to each mode:
 * which floor was cleared, which rows the table holds and which record counts. Refresh stores the
 * result in data, and RecordMap, SelectedRow and RefreshKillCount all read it from there. For that
 * reason data is set before the next floor is chosen or the list is drawn. The result is borrowed,
 * not copied.
 */
#include "ui/windows/dungeon/dokkebe_clear_window.h"

#include <string>

#include "battle/world/dokkebe_result_data.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "core/log_util.h"
#include "platform/enum_names.h"
#include "data/table_manager.h"
#include "model/items/reward_item_data.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

using ZELRA::Dokkebe::DokkebeMapInfo;
using ZELRA::Dokkebe::DokkebeMapTable;
using ZELRA::Dokkebe::DokkebeResultData;

void DokkebeClearWindow::Awake() {
  ModeReentryWindow::Awake();
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  killCountLabel = UI::FindPart<platform::Label>(node(), "Popup/killCountLabel");
  nextMapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/nextMapNameLabel");
  rewardIconRoot = UI::FindNode(node(), "Popup/rewardIconRoot");
  // A pool that already exists is kept, so a second Awake does not build another one.
  if (rewardIconPool == nullptr) rewardIconPool = QuickClearIcons::MakePool(node(), rewardIconRoot);
}

void DokkebeClearWindow::OnCreate(GameScene* scene) {
  ModeReentryWindow::OnCreate(scene);
  // Awake has to come first, since it makes the pool that is filled here.
  if (rewardIconPool != nullptr) rewardIconPool->Initialize(REWARD_ICON_POOL_SIZE, false, true);
}

const MapInfo* DokkebeClearWindow::RecordMap() const { return data != nullptr ? data->map : nullptr; }

const MapInfo* DokkebeClearWindow::RowAt(int32_t level, MapDifficulty difficulty) const {
  // Without a TableManager the lookups give null, or false in IsMaxLevel, instead of creating or
  // using one.
  return TableManager::HasInstance()
             ? TableManager::Instance()->GetMapInfoByLevel<DokkebeMapInfo, DokkebeMapTable>(level, difficulty)
             : nullptr;
}

const MapInfo* DokkebeClearWindow::RowByKey(int32_t key) const {
  return TableManager::HasInstance() ? TableManager::Instance()->Get<DokkebeMapInfo>(key) : nullptr;
}

bool DokkebeClearWindow::IsMaxLevel(const MapInfo& map) const {
  return TableManager::HasInstance() &&
         TableManager::Instance()->IsMaxLevel<DokkebeMapInfo, DokkebeMapTable>(map.difficulty, map.CurrentLevel());
}

const MapInfo* DokkebeClearWindow::SelectedRow() const {
  const MapInfo* map = RecordMap();
  if (map == nullptr) return nullptr;
  // The lookup uses the cleared floor's type and difficulty; only the level comes from the
  // player's choice.
  const MapInfo* row = TableManager::HasInstance()
                           ? TableManager::Instance()->GetMapInfoByLevel(map->type, selectedMapLevel, map->difficulty)
                           : nullptr;
  if (row != nullptr) return row;
  LogUtil::LogWarning("선택된 맵이 없어서 현재 클리어한 맵으로 변경");
  // With a cleared floor at hand the result is never null; null is returned only when there is no
  // record map.
  return map;
}

const ModeClearData* DokkebeClearWindow::ClearData(HeroData* hero) const {
  // The cast gives null for a record of another mode as well as for none, so callers need one
  // test.
  return hero != nullptr ? dynamic_cast<const ZELRA::Dokkebe::DokkebeModeClearData*>(hero->modeProgress.GetClearData(MapType::Dokkebe))
                         : nullptr;
}

int32_t DokkebeClearWindow::MapKey(const MapInfo& row) const { return row.CurrentLevel(); }

std::string DokkebeClearWindow::LogModeName(const MapInfo& row) const {
  return std::string(platform::EnumToString(row.type));
}

void DokkebeClearWindow::Refresh(const std::any& uiData) {
  ModeReentryWindow::Refresh(uiData);
  data = ResultRecord<DokkebeResultData>(uiData);
  // Earlier texts and rewards are wiped, so a window used again does not keep showing the previous
  // run.
  if (data == nullptr) {
    ShowNothing();
    SetText(mapNameLabel, "");
    SetText(killCountLabel, "");
    DrawRewards(nullptr);
    return;
  }
  // The next floor is chosen before the list is drawn, so the list can show that choice.
  PreselectNext();
  RefreshMapList();
  RefreshGoods();
  RefreshKillCount();
  SetText(mapNameLabel, data->map != nullptr ? data->map->GetMapName() : "");
  DrawRewards(data->rewards);
  PlayVictory();
}

void DokkebeClearWindow::RefreshKillCount() {
  if (killCountLabel == nullptr || data == nullptr) return;
  // Kills against the floor's monster_max, such as "37 / 50"; without a map the second figure is
  // 0.
  killCountLabel->SetText(std::to_string(data->killCount) + " / " +
                          std::to_string(data->map != nullptr ? data->map->monster_max : 0));
}

void DokkebeClearWindow::DrawRewards(const std::vector<Item::RewardItemData>* rewards) {
  QuickClearIcons::DrawRewards(rewardIconPool, rewardIconRoot, rewards);
}
