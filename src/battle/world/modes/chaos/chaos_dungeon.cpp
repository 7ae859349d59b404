#include "battle/world/modes/chaos/chaos_dungeon.h"

#include <utility>
#include <vector>

#include "battle/combat/ai_controller.h"
#include "battle/world/chaos_monster_spawn_behaviour.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/field_map_info.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/world_component_types.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "model/player/mode_clear_data.h"
#include "net/log_define.h"
#include "net/log_extension.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/component_types.h"

namespace {

constexpr const char* kLogTitle = "혼돈의 탑";

NetworkManager* Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

// Grants the rewards and adds their game-log records.
void PayRewards(HeroData& heroData, const std::vector<Item::RewardItemData>& rewards, std::vector<LogGoodsData>& records) {
  bool addedItemIsNew = false;
  if (!heroData.AddRewards(rewards, addedItemIsNew, true, true, nullptr, nullptr))
    LogUtil::LogError("chaos reward was not granted in full");
  std::vector<LogGoodsData> paid = LogExtension::Log_AddRewards(heroData, rewards);
  records.insert(records.end(), paid.begin(), paid.end());
}

}  // namespace

ChaosDungeon::ChaosDungeon() = default;

ChaosDungeon::ChaosDungeon(const ChaosDungeon& other) : ChaosDungeon() { links = other.links; }

ChaosDungeon::~ChaosDungeon() = default;

void ChaosDungeon::Awake() {
  static int serial = 0;
  AwakeMode("chaos", ++serial, ClassName);
}

ModeClearData* ChaosDungeon::Record(HeroData* heroData) const {
  return heroData != nullptr ? heroData->modeProgress.GetClearData(MapType::Chaos) : nullptr;
}

// --- the floor ---

const MapInfo* ChaosDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  HeroData* heroData = CurrentHeroData();
  if (mapType == MapType::Chaos && TableManager::HasInstance()) {
    const ChaosMapInfo* row = TableManager::Instance()->Get<ChaosMapInfo>(mapId);
    if (row != nullptr && heroData != nullptr &&
        heroData->SetCurrentMode(MapType::Chaos, row->CurrentLevel(), static_cast<int>(row->difficulty))) {
      if (ModeClearData* record = Record(heroData)) record->ResetKillCount();
      chaosMapInfo = row;
      isStageClear = false;
      isBossSpawned = false;
      return row;
    }
  }
  return heroData != nullptr ? heroData->GetLastMapData() : nullptr;
}

std::unique_ptr<MonsterSpawnBehaviour> ChaosDungeon::CreateMonsterSpawner() {
  return std::make_unique<ChaosMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> ChaosDungeon::CreateItemDropHelper() {
  return std::make_unique<EmptyItemDropBehaviour>();
}

// --- the run ---

platform::Routine ChaosDungeon::Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                                     WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                                     int loadingDelta) {
  LockInput(true);
  platform::Routine base = World::Load(parentScene, mapData, heroData, isWarp, warpDirection,
                                       std::move(setLoadingPercent), loadingStart, loadingDelta);
  co_await std::move(base);

  AIController::SetUse(false);
  BeginCountdown(ChaosMapInfo::LIMIT_TIME);
  isClearResponseComplete = false;
  clearSaveFailed = false;
}

void ChaosDungeon::OnUpdate(float deltaTime) {
  World::OnUpdate(deltaTime);
  switch (CurrentStatus()) {
    case Status::Countdown:
      UpdateCountdown();
      break;
    case Status::Playing:
      if (!isStageClear && RemainTime() <= 0) SetCurrentStatus(Status::GameOver);
      break;
    case Status::Clear:
      SetCurrentStatus(Status::Finish);
      break;
    case Status::GameOver:
      SetCurrentStatus(Status::Finish);
      OnStageFail();
      break;
    default:
      break;
  }
}

void ChaosDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  (void)monsterData;
  ModeClearData* record = Record(heroData);
  if (record == nullptr) return;
  record->AddKillCount();
  // The boss is called once, however many monsters die after the count is reached.
  if (!isBossSpawned && chaosMapInfo != nullptr && record->killCount >= chaosMapInfo->monster_max) {
    isBossSpawned = true;
    OnSpawnBoss();
  }
}

// --- the clear ---

void ChaosDungeon::OnBossDeath(HeroData* heroData, MonsterData* monsterData) {
  (void)monsterData;
  // A boss that falls in the last second does not clear the floor; the time-out fails it.
  if (isStageClear || RemainTime() < 1) return;
  ModeClearData* record = Record(heroData);
  if (heroData == nullptr || record == nullptr || chaosMapInfo == nullptr) {
    LogUtil::LogError("chaos clear without its hero, record or floor");
    return;
  }
  NetworkManager* net = Network();

  // 1.
  isClearResponseComplete = false;
  clearSaveFailed = false;
  isStageClear = true;
  SetCurrentStatus(Status::Clear);

  // 2. The ticket.
  std::vector<LogGoodsData> records;
  if (net != nullptr) net->AddSaveDataType({UserSheetType::tix});
  const int64_t left = heroData->wealth.Consume(TICKET_TYPE, TICKET_COST);
  records.emplace_back(LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(TICKET_TYPE)), left + TICKET_COST,
                       -TICKET_COST, left);

  // 3. The first clear.
  dropItems.clear();
  firstClearRewards.clear();
  const bool firstClear = !record->IsClear();
  if (firstClear) {
    if (chaosMapInfo->GetFirClearReward(firstClearRewards)) PayRewards(*heroData, firstClearRewards, records);
    record->StageClear();
  }

  // 4. The reward group of every clear.
  if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
  if (chaosMapInfo->GetReward(dropItems, 1)) PayRewards(*heroData, dropItems, records);

  // 5.
  if (stageClearEvent != nullptr) stageClearEvent->Raise(firstClear ? 1 : 0);

  // 6. The clear window opens with this once the presentation and the save are done.
  if (resultData == nullptr) resultData = std::make_unique<ChaosResultData>();
  resultData->isClear = true;
  resultData->clearCount = 1;
  resultData->map = chaosMapInfo;
  resultData->firstClearRewards = &firstClearRewards;
  resultData->rewards = &dropItems;
  ending = Ending::Saving;
  if (slowMotionRoutine.IsRunning()) StopRoutine(slowMotionRoutine);
  slowMotionRoutine = StartRoutine(ClearDirection());

  // 7.
  heroData->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::chaos_reward, 1);
  if (net != nullptr) {
    const platform::ObjectRef<ChaosDungeon> self(this);
    net->RequestSaveData(
        true,
        [self](NetworkRequestResult result, const std::string& text) {
          if (ChaosDungeon* world = self.Get()) world->OnCompleteClearSave(result, text);
        },
        {});

    // 8.
    net->RequestGameLog(kLogTitle, records, startTime, NetworkManager::ServerTime(),
                        ModeRunEnd::LogSubText(*chaosMapInfo, true));
  }
}

void ChaosDungeon::OnCompleteClearSave(NetworkRequestResult result, const std::string& responseData) {
  (void)responseData;
  if (result == NetworkRequestResult::Success) {
    isClearResponseComplete = true;
    return;
  }
  // The stage-clear event has closed the run HUD and its give-up: without the dialog the player
  // would wait on the cleared floor for ever. The rewards stay granted and marked for the next save.
  clearSaveFailed = true;
  ShowSaveFailed();
}

platform::Routine ChaosDungeon::ClearDirection() {
  AIController::SetUse(false);
  SetCullingMask(EndingCullingMask);
  {
    platform::Routine slow = SlowMotionRoutine();
    co_await std::move(slow);
  }
  SetCullingMask(DefaultCulingMask);
  co_await platform::WaitUntil{[this] { return isClearResponseComplete || clearSaveFailed; }};
  // ChaosClearWindow opens here with the result once it exists; after a failed save the dialog is
  // up instead.
  if (isClearResponseComplete) ending = Ending::ResultShown;
  slowMotionRoutine = {};
}

// --- the failure ---

void ChaosDungeon::OnStageFail() {
  if (stageOverEvent != nullptr) stageOverEvent->Raise();
  dropItems.clear();
  firstClearRewards.clear();
  // ChaosFailWindow opens here with this result once it exists.
  if (resultData == nullptr) resultData = std::make_unique<ChaosResultData>();
  resultData->isClear = false;
  resultData->clearCount = 0;
  resultData->map = chaosMapInfo;
  resultData->firstClearRewards = &firstClearRewards;
  resultData->rewards = &dropItems;
  ending = Ending::Failed;

  NetworkManager* net = Network();
  HeroData* heroData = CurrentHeroData();
  if (net == nullptr || heroData == nullptr || chaosMapInfo == nullptr) return;
  // Nothing is spent: the record says so.
  const int64_t tickets = heroData->wealth.Get(TICKET_TYPE);
  std::vector<LogGoodsData> records;
  records.emplace_back(LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(TICKET_TYPE)), tickets, 0, tickets);
  const int64_t now = NetworkManager::ServerTime();
  net->RequestGameLog(kLogTitle, records, now, now, ModeRunEnd::LogSubText(*chaosMapInfo, false));
}

void RegisterChaosComponentTypes() { RegisterModeWorldType<ChaosDungeon>(); }
