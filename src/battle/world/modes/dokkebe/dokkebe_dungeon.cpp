#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/sound/sound_manager.h"
#include "battle/combat/ai_controller.h"
#include "battle/world/cow_monster_spawn_behaviour.h"
#include "battle/world/dokkebe_item_drop_behaviour.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map_difficulty.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "battle/world/world_component_types.h"
#include "core/composite_format.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/items/item_type.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/log_extension.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"

namespace ZELRA::Dokkebe {

namespace {

constexpr const char* kLogTitle = "도깨비 동굴";
constexpr const char* kSuccessSub = "{0}_{1}_성공";
constexpr const char* kFailSub = "{0}_{1}_실패";

NetworkManager* Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

std::string DifficultyText(MapDifficulty difficulty) {
  std::string text(platform::EnumToString(difficulty));
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return StringManager::Instance()->GetTextOrKey(text);
}

}  // namespace

DokkebeDungeon::DokkebeDungeon() {
  rewardList.reserve(REWARD_LIST_CAPACITY);
}

DokkebeDungeon::DokkebeDungeon(const DokkebeDungeon& other) : DokkebeDungeon() { links = other.links; }

DokkebeDungeon::~DokkebeDungeon() = default;

void DokkebeDungeon::Awake() {
  static int serial = 0;
  AwakeMode("dokkebe", ++serial, ClassName);
}

DokkebeModeClearData* DokkebeDungeon::Record(HeroData* heroData) const {
  return heroData != nullptr
             ? dynamic_cast<DokkebeModeClearData*>(heroData->modeProgress.GetClearData(MapType::Dokkebe))
             : nullptr;
}

// --- the map ---

const MapInfo* DokkebeDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  HeroData* heroData = CurrentHeroData();
  if (mapType == MapType::Dokkebe && TableManager::HasInstance()) {
    // Dokkebe rows are keyed by their floor.
    const DokkebeMapInfo* row = TableManager::Instance()->Get<DokkebeMapInfo>(mapId);
    if (row != nullptr && heroData != nullptr &&
        heroData->SetCurrentMode(MapType::Dokkebe, row->CurrentLevel(), static_cast<int>(row->difficulty))) {
      if (DokkebeModeClearData* record = Record(heroData)) record->ResetKillCount();
      return row;
    }
  }
  return heroData != nullptr ? heroData->GetLastMapData() : nullptr;
}

std::unique_ptr<MonsterSpawnBehaviour> DokkebeDungeon::CreateMonsterSpawner() {
  return std::make_unique<DokkebeMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> DokkebeDungeon::CreateItemDropHelper() {
  return std::make_unique<DokkebeItemDropBehaviour>();
}

// --- the run ---

platform::Routine DokkebeDungeon::Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData,
                                       bool isWarp, WarpDirection warpDirection, LoadingPercent setLoadingPercent,
                                       int loadingStart, int loadingDelta) {
  dokkebeMapInfo = dynamic_cast<const DokkebeMapInfo*>(mapData);
  LockInput(true);
  platform::Routine base = World::Load(parentScene, mapData, heroData, isWarp, warpDirection,
                                       std::move(setLoadingPercent), loadingStart, loadingDelta);
  co_await std::move(base);

  AIController::SetUse(false);
  dokkeMonsterSpawner = dynamic_cast<DokkebeMonsterSpawnBehaviour*>(MonsterSpawner());
  BeginCountdown(LIMIT_TIME);
  // The last result still points at this list: emptied here, as the run it showed is over.
  rewardList.clear();
  isFinish = false;
  // No monster stands before the countdown ends: the spawner waits to be started.
}

void DokkebeDungeon::OnPlayStart() {
  if (dokkeMonsterSpawner != nullptr) dokkeMonsterSpawner->StartSpawnMonster();
}

void DokkebeDungeon::OnUpdate(float deltaTime) {
  World::OnUpdate(deltaTime);
  if (isFinish) return;
  switch (CurrentStatus()) {
    case Status::Countdown:
      UpdateCountdown();
      break;
    case Status::Playing:
      if (RemainTime() <= 0) SetCurrentStatus(Status::GameOver);
      break;
    case Status::GameOver:
      SetCurrentStatus(Status::Finish);
      if (stageOverEvent != nullptr) stageOverEvent->Raise();
      OnFinish();
      break;
    default:
      break;
  }
}

void DokkebeDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  if (CurrentStatus() != Status::Playing) return;
  DokkebeModeClearData* record = Record(heroData);
  if (record != nullptr) record->AddKillCount();
  DropItem(monsterData);
  // The clearing kill pays at once.
  if (record != nullptr && dokkebeMapInfo != nullptr && record->killCount >= dokkebeMapInfo->monster_max &&
      CurrentStatus() == Status::Playing && OnFinish())
    SetCurrentStatus(Status::Clear);
}

void DokkebeDungeon::OnBossDeath(HeroData* heroData, MonsterData* monsterData) {
  // The cave has no boss.
  (void)heroData;
  (void)monsterData;
}

void DokkebeDungeon::DropItem(MonsterData* deathMonster) {
  World::DropItem(deathMonster);
  if (dropItems.empty()) return;
  for (const Item::RewardItemData& reward : dropItems) MergeReward(rewardList, reward);
  dropItems.clear();
}

void DokkebeDungeon::MergeReward(std::vector<Item::RewardItemData>& list, const Item::RewardItemData& reward) {
  auto same = std::find_if(list.begin(), list.end(), [&reward](const Item::RewardItemData& kept) {
    return kept.no == reward.no && kept.type() == reward.type();
  });
  if (same != list.end())
    same->count += reward.count;
  else
    list.push_back(reward);
}

// --- the finish ---

bool DokkebeDungeon::IsLogItem(const Item::RewardItemData& reward) {
  return static_cast<int32_t>(reward.grade) > LOG_ITEM_GRADE;
}

int DokkebeDungeon::SortCompair(const Item::RewardItemData& a, const Item::RewardItemData& b) {
  if (a.grade != b.grade) return a.grade > b.grade ? -1 : 1;
  if (a.count != b.count) return a.count > b.count ? -1 : 1;
  return 0;
}

void DokkebeDungeon::SortRewards(std::vector<Item::RewardItemData>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Item::RewardItemData& a, const Item::RewardItemData& b) { return SortCompair(a, b) < 0; });
}

bool DokkebeDungeon::OnFinish() {
  // 1.
  if (isFinish) return false;
  isFinish = true;
  if (dokkeMonsterSpawner != nullptr) dokkeMonsterSpawner->StopSpawn();
  HeroData* heroData = CurrentHeroData();
  DokkebeModeClearData* record = Record(heroData);
  NetworkManager* net = Network();
  std::vector<LogGoodsData> records;
  const std::string ticketCode = LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(TICKET_TYPE));
  const int64_t now = NetworkManager::ServerTime();
  if (heroData == nullptr || record == nullptr || dokkebeMapInfo == nullptr) {
    LogUtil::LogError("dokkebe finish without its hero, record or map");
    return true;
  }
  Wealth& wealth = heroData->wealth;
  const std::string difficulty = DifficultyText(dokkebeMapInfo->difficulty);

  // 2. Nothing gathered: the run-failure window (with the map row) opens here; nothing is spent.
  if (rewardList.empty()) {
    ending = Ending::Failed;
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_defeat);
    const int64_t tickets = wealth.Get(TICKET_TYPE);
    records.emplace_back(ticketCode, tickets, 0, tickets);
    if (net != nullptr)
      net->RequestGameLog(kLogTitle, records, startTime, now,
                          core::Format(kFailSub, difficulty, dokkebeMapInfo->CurrentLevel()));
    return true;
  }

  // 3. The ticket.
  if (!wealth.Enough(TICKET_TYPE, TICKET_COST)) {
    LogUtil::LogError("not enough ticket!!");
    // The stage-over event has closed the run HUD and its give-up already: without this the player
    // would be left on the map with no way out. Nothing is granted.
    ending = Ending::NoTicket;
    exitRoutine = ModeRunEnd::LeaveForMissingTicket(*this, TICKET_TYPE);
    return true;
  }
  const int64_t left = wealth.Consume(TICKET_TYPE, TICKET_COST);
  records.emplace_back(ticketCode, left + TICKET_COST, -TICKET_COST, left);
  if (net != nullptr) net->AddSaveDataType({TICKET_TYPE});

  // 4.
  bool firstClear = false;
  if (!record->IsClear()) {
    record->StageClear();
    firstClear = true;
    if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
  }

  // 5. The result shows the run's own list, in its order.
  if (resultData == nullptr) resultData = std::make_unique<DokkebeResultData>();
  DokkebeResultData& result = *resultData;
  SortRewards(rewardList);
  result.killCount = std::clamp(record->killCount, 0, std::max(0, dokkebeMapInfo->monster_max));
  result.map = dokkebeMapInfo;
  result.clearCount = 1;
  result.isClear = result.killCount == dokkebeMapInfo->monster_max;
  result.rewards = &rewardList;

  // 6.
  records.emplace_back("kill", 0, result.killCount, result.killCount);

  // 7.
  const auto requestSave = [net](SaveCallback answer) {
    const SaveType parts[] = {SaveType::userSheet};
    if (net != nullptr) net->RequestSaveData(true, std::move(answer), parts);
  };
  bool addedItemIsNew = false;
  if (!heroData->AddRewards(rewardList, addedItemIsNew, false, false, nullptr, nullptr)) {
    LogUtil::LogError("도깨비 동굴 보상 지급중 에러 발생");
    // The ticket is spent and the rest of the list granted: all of it is saved, and the mode is left.
    LeaveForRefusedGrant(requestSave);
    return true;
  }
  const std::vector<LogGoodsData> itemRecords = LogExtension::Log_AddRewards(*heroData, rewardList, &IsLogItem);
  records.insert(records.end(), itemRecords.begin(), itemRecords.end());
  if (net != nullptr) net->AddSaveDataType({ItemType::Usable});
  result.isNewRecord = false;
  if (record->SetNewBestRecord(result.isClear, dokkebeMapInfo->CurrentLevel(), record->killCount)) {
    result.isNewRecord = true;
    if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
  }
  heroData->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::dokkebe_reward, 1);
  ending = Ending::Saving;
  const platform::ObjectRef<DokkebeDungeon> self(this);
  requestSave([self](NetworkRequestResult saveResult, const std::string& text) {
    if (DokkebeDungeon* world = self.Get()) world->OnCompleteResultSave(saveResult, text);
  });
  if (stageClearEvent != nullptr) stageClearEvent->Raise(firstClear ? 1 : 0);
  if (net != nullptr)
    net->RequestGameLog(kLogTitle, records, startTime, now,
                        core::Format(kSuccessSub, difficulty, dokkebeMapInfo->CurrentLevel()));
  // 8.
  return true;
}

}  // namespace ZELRA::Dokkebe

void RegisterDokkebeComponentTypes() { RegisterModeWorldType<ZELRA::Dokkebe::DokkebeDungeon>(); }
