/*
 * Runs the Chaos lobby's level list, reward preview and sweep. QuickClearCmd takes the tickets,
 * pays the rewards into the hero, then asks for the save and the log; OnCompleteQuickClear opens
 * the result window on the record it left. That record and its reward list are members reused by
 * each sweep, and the window receives only a pointer to them.
 */
#include "ui/windows/dungeon/chaos_dungeon_window.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "net/log_extension.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/chaos_map_button_list.h"
#include "ui/windows/dungeon/chaos_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/ui_mode_rewards.h"

namespace {

std::string DifficultyName(MapDifficulty difficulty) { return std::string(platform::EnumToString(difficulty)); }

}  // namespace

void ChaosDungeonWindow::Awake() {
  ModeDungeonWindow::Awake();
  mapList = UI::FindPart<ChaosMapButtonList>(node(), "mapList");
  rewards = UI::FindPart<UIModeRewards>(node(), "rewards");
  if (mapList != nullptr) {
    // The listener holds an ObjectRef rather than a bare this, and the click is passed on only
    // when the reference still yields a lobby.
    const platform::ObjectRef<ChaosDungeonWindow> self(this);
    mapList->onClick.AddListener([self](ModeMapButton* button) {
      if (ChaosDungeonWindow* lobby = self.Get()) lobby->OnClickMap(button);
    });
  }
}

void ChaosDungeonWindow::RefreshMapList() { RefreshLevelList(mapList); }

void ChaosDungeonWindow::RefreshRewards() {
  if (rewards != nullptr) rewards->Refresh(Hero(), selectMapInfo);
}

bool ChaosDungeonWindow::QuickClearCmd(const ChaosMapInfo& map, int32_t clearCount, SaveCallback callback) {
  HeroData* hero = Hero();
  if (hero == nullptr) return false;
  // The row is looked up again by level and difficulty. This stands before TakeTickets, so a
  // missing row costs the hero nothing.
  const ChaosMapInfo* row =
      TableManager::Instance()->GetMapInfoByLevel<ChaosMapInfo, ChaosMapTable>(map.CurrentLevel(), map.difficulty);
  if (row == nullptr) {
    LogUtil::LogError(
        core::Format(DungeonLogText::SWEEP_MAP_NOT_FOUND, map.CurrentLevel(), DifficultyName(map.difficulty)));
    return false;
  }
  NetworkManager* network = NetworkManager::Instance();
  std::vector<LogGoodsData> records{ModeLobby::TakeTickets(*hero, TicketType(), clearCount)};

  if (!quickClearResult) quickClearResult.emplace();
  quickClearResult->map = row;
  quickClearResult->clearCount = clearCount;
  // Emptied first, so the rewards of an earlier sweep aren't paid again. The record points at the
  // vector itself, not its elements, so it may grow afterwards.
  quickClearRewards.clear();
  quickClearResult->rewards = &quickClearRewards;
  if (row->GetReward(quickClearRewards, clearCount)) {
    bool addedItemIsNew = false;
    hero->AddRewards(quickClearRewards, addedItemIsNew, true, true, nullptr, nullptr);
    // The log records start with the tickets spent, and the rewards follow them. When GetReward
    // returns false the log carries the tickets alone.
    const std::vector<LogGoodsData> rewardRecords = LogExtension::Log_AddRewards(*hero, quickClearRewards);
    records.insert(records.end(), rewardRecords.begin(), rewardRecords.end());
  }
  // A mission that moved is saved with the sweep.
  if (hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::chaos_reward, clearCount))
    network->AddSaveDataType({SaveType::asgmt});
  // Requested after tickets, rewards and mission have all changed the hero, so that one save
  // covers the whole sweep.
  const SaveType sheet[] = {SaveType::userSheet};
  network->RequestSaveData(true, std::move(callback), sheet);
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog(LOG_TITLE, records, now, now, ModeLobby::LogSubText(DungeonLogText::SWEEP, *row));
  return true;
}

void ChaosDungeonWindow::OnCompleteQuickClear() {
  ModeDungeonWindow::OnCompleteQuickClear();
  // The window gets the address of the lobby's record, not a copy, so the record must stay in
  // place while it is shown.
  if (quickClearResult) CreateWidgetAsync<ChaosQuickClearWindow, ChaosResultData*>(&*quickClearResult, nullptr);
}

void ChaosDungeonWindow::OnClose() {
  // The record is emptied but not destroyed: after a close QuickClearResult still returns it, with
  // a null map and no rewards.
  if (quickClearResult) {
    quickClearResult->map = nullptr;
    quickClearRewards.clear();
  }
  ModeDungeonWindow::OnClose();
}
