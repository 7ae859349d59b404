#include "battle/world/modes/cow/cow_dungeon.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/sound/sound_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/ai_controller.h"
#include "battle/world/cow_map_info.h"
#include "battle/world/cow_monster_spawn_behaviour.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/field_map_info.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "battle/world/world_component_types.h"
#include "core/composite_format.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/item_table.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/component_types.h"

namespace {

constexpr const char* kLogTitle = "카우 목장";

NetworkManager* Network() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

}  // namespace

CowDungeon::ExpPayOut CowDungeon::ComputeExpPayOut(uint64_t exp, double expBonus) {
  ExpPayOut out;
  const float bonus = static_cast<float>(expBonus);
  out.statBonusPercent = static_cast<float>(static_cast<int64_t>(bonus * 10000.0f)) * 0.01f;
  const float total = out.statBonusPercent * 0.01f * static_cast<float>(exp);
  out.expTotal = total > 0.0f ? static_cast<uint64_t>(total) : 0;
  return out;
}

CowDungeon::CowDungeon() = default;

CowDungeon::CowDungeon(const CowDungeon& other) : CowDungeon() { links = other.links; }

CowDungeon::~CowDungeon() = default;

void CowDungeon::Awake() {
  static int serial = 0;
  AwakeMode("cow", ++serial, ClassName);
}

CowModeClearData* CowDungeon::Record(HeroData* heroData) const {
  return heroData != nullptr ? dynamic_cast<CowModeClearData*>(heroData->modeProgress.GetClearData(MapType::Cow))
                             : nullptr;
}

// --- the floor ---

const MapInfo* CowDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  HeroData* heroData = CurrentHeroData();
  if (mapType == MapType::Cow && TableManager::HasInstance()) {
    const CowMapInfo* row = TableManager::Instance()->Get<CowMapInfo>(mapId);
    if (row != nullptr && heroData != nullptr &&
        heroData->SetCurrentMode(MapType::Cow, row->CurrentLevel(), static_cast<int>(row->difficulty))) {
      if (CowModeClearData* record = Record(heroData)) record->ResetKillCount();
      return row;
    }
  }
  return heroData != nullptr ? heroData->GetLastMapData() : nullptr;
}

std::unique_ptr<MonsterSpawnBehaviour> CowDungeon::CreateMonsterSpawner() {
  return std::make_unique<CowMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> CowDungeon::CreateItemDropHelper() {
  return std::make_unique<EmptyItemDropBehaviour>();
}

// --- the run ---

platform::Routine CowDungeon::Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                                   WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                                   int loadingDelta) {
  cowMapInfo = dynamic_cast<const CowMapInfo*>(mapData);
  totalExp = 0;
  LockInput(true);
  // The Cow spawner places nothing until the countdown ends.
  platform::Routine base = World::Load(parentScene, mapData, heroData, isWarp, warpDirection,
                                       std::move(setLoadingPercent), loadingStart, loadingDelta);
  co_await std::move(base);

  AIController::SetUse(false);
  cowMonsterSpawner = dynamic_cast<CowMonsterSpawnBehaviour*>(MonsterSpawner());
  isFinish = false;
  BeginCountdown(CowMapInfo::LIMIT_TIME);
}

void CowDungeon::OnPlayStart() {
  if (cowMonsterSpawner != nullptr) cowMonsterSpawner->StartSpawnMonster();
}

void CowDungeon::OnUpdate(float deltaTime) {
  World::OnUpdate(deltaTime);
  if (isFinish) return;
  switch (CurrentStatus()) {
    case Status::Countdown:
      UpdateCountdown();
      break;
    case Status::Playing:
      if (RemainTime() <= 0) SetCurrentStatus(Status::GameOver);
      break;
    case Status::Clear:
      SetCurrentStatus(Status::Finish);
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

void CowDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  if (CurrentStatus() != Status::Playing) return;
  CowModeClearData* record = Record(heroData);
  if (record == nullptr) return;
  record->AddKillCount();
  if (monsterData != nullptr) totalExp += monsterData->Exp();
  if (cowMapInfo != nullptr && record->killCount >= cowMapInfo->monster_max && CurrentStatus() == Status::Playing &&
      OnFinish())
    SetCurrentStatus(Status::Clear);
}

void CowDungeon::OnBossDeath(HeroData* heroData, MonsterData* monsterData) {
  // The Cow ranch has no boss.
  (void)heroData;
  (void)monsterData;
}

// --- the finish ---

bool CowDungeon::OnFinish() {
  if (isFinish) return false;
  isFinish = true;
  ++finishCount;
  if (cowMonsterSpawner != nullptr) cowMonsterSpawner->StopSpawn();
  HeroData* heroData = CurrentHeroData();
  CowModeClearData* record = Record(heroData);
  NetworkManager* net = Network();
  if (heroData == nullptr || record == nullptr || cowMapInfo == nullptr) {
    LogUtil::LogError("cow finish without its hero, record or floor");
    return true;
  }
  Wealth& wealth = heroData->wealth;
  const std::string ticketCode = LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(TICKET_TYPE));
  std::vector<LogGoodsData> records;
  bool success = false;

  if (totalExp != 0) {
    // 1.
    if (!wealth.Enough(TICKET_TYPE, TICKET_COST)) {
      LogUtil::LogError("not enough ticket!!");
      // The stage-over event has closed the run HUD and its give-up already: without this the player
      // would be left on the map with no way out. Nothing is paid.
      ending = Ending::NoTicket;
      exitRoutine = ModeRunEnd::LeaveForMissingTicket(*this, TICKET_TYPE);
      return true;
    }
    // 2.
    const int64_t left = wealth.Consume(TICKET_TYPE, TICKET_COST);
    records.emplace_back(ticketCode, left + TICKET_COST, -TICKET_COST, left);
    if (net != nullptr) net->AddSaveDataType({TICKET_TYPE});

    // 3.
    const bool firstClear = !record->IsClear();
    if (firstClear) {
      record->StageClear();
      if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
    }

    // 4. The experience of the kills, by the rule of the floor's Normal row.
    if (resultData == nullptr) resultData = std::make_unique<CowResultData>();
    CowResultData& result = *resultData;
    const int32_t monsterMax = std::max(0, cowMapInfo->monster_max);
    result.killCount = std::clamp(record->killCount, 0, monsterMax);
    result.clearCount = 1;
    result.isClear = result.killCount == monsterMax;
    result.remainTime = static_cast<int32_t>(RemainTime());
    result.map = cowMapInfo;
    result.isLevelUp = false;
    result.isNewRecord = false;
    uint64_t timeBonus = 0;
    int32_t timeBonusPercent = 0;
    result.expBase = CowExpRecordData::GetExp(cowMapInfo->CurrentLevel(), result.killCount, result.remainTime,
                                              timeBonus, timeBonusPercent);
    result.expTimeBonus = timeBonus;
    result.timeBonusPercent = timeBonusPercent;
    if (totalExp != result.expBase)
      LogUtil::LogWarning(core::Format("경험치 계산이 다릅니다. sum : {0}, compute : {1}", totalExp, result.expBase));

    // 5. The hero's experience bonus, from stats refreshed for the purpose.
    CharacterRuntimeStat stat;
    stat.Refresh(heroData, nullptr);
    const ExpPayOut payOut = ComputeExpPayOut(result.expBase + result.expTimeBonus, stat.Get(StatType::ExpBonus));
    result.statBonusPercent = payOut.statBonusPercent;
    result.expTotal = payOut.expTotal;

    // 6. The bonus is in the total already.
    const uint64_t expBefore = heroData->exp;
    const int32_t levelBefore = heroData->level;
    Hero* hero = CurrentHero();
    const int32_t levels = hero != nullptr ? hero->AddExp(result.expTotal, false) : heroData->AddExp(result.expTotal);
    if (levels > 0) {
      result.isLevelUp = true;
      if (net != nullptr) net->AddSaveDataType({UserSheetType::level});
    }
    if (net != nullptr) net->AddSaveDataType({UserSheetType::exp});

    // 7.
    records.emplace_back("kill", 0, result.killCount, result.killCount);
    records.emplace_back("exp", static_cast<int64_t>(expBefore), static_cast<int64_t>(result.expTotal),
                         static_cast<int64_t>(heroData->exp));
    if (result.isLevelUp) records.emplace_back("level", levelBefore, heroData->level - levelBefore, heroData->level);

    // 8.
    if (record->ExpRecord.IsNewRecord(result.expBase + result.expTimeBonus, cowMapInfo->CurrentLevel())) {
      record->ExpRecord.level = cowMapInfo->CurrentLevel();
      record->ExpRecord.remainTime = result.remainTime;
      record->ExpRecord.killCount = result.killCount;
      result.isNewRecord = true;
      if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
    }

    // 9.
    heroData->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::cow_reward, 1);
    ending = Ending::Saving;
    if (net != nullptr) {
      const platform::ObjectRef<CowDungeon> self(this);
      net->RequestSaveData(
          true,
          [self](NetworkRequestResult saveResult, const std::string& text) {
            if (CowDungeon* world = self.Get()) world->OnCompleteResultSave(saveResult, text);
          },
          {});
    }
    if (stageClearEvent != nullptr) stageClearEvent->Raise(firstClear ? 1 : 0);
    success = true;
  } else {
    // Nothing gathered: ModeFailWindow<CowMapInfo> opens here for the floor once it exists; nothing
    // is spent.
    ending = Ending::Failed;
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_defeat);
    const int64_t tickets = wealth.Get(TICKET_TYPE);
    records.emplace_back(ticketCode, tickets, 0, tickets);
  }

  if (net != nullptr)
    net->RequestGameLog(kLogTitle, records, startTime, NetworkManager::ServerTime(),
                        ModeRunEnd::LogSubText(*cowMapInfo, success));
  return true;
}

void RegisterCowComponentTypes() { RegisterModeWorldType<CowDungeon>(); }
