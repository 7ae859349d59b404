/*
 * Runs one experience floor through the hooks of ModeWorld. Loading stores the map row and zeroes
 * the experience sum, the run start looks up the spawner, and the play start sets it going. Kills
 * made while Playing raise the record's count and totalExp, and the kill that reaches monster_max
 * calls OnFinish. PayRun then works the experience out afresh from the kills and the time left;
 * totalExp tells whether the run gathered anything and checks that figure. The result window reads
 * resultData, so PayRun has to fill it first.
 */
#include "battle/world/modes/cow/cow_dungeon.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/characters/hero.h"
#include "battle/world/cow_map_info.h"
#include "battle/world/cow_monster_spawn_behaviour.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/quest_type.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"

namespace {

constexpr ModeWorld::Rules kRules{.mapType = MapType::Cow,
                                  .kind = CowDungeon::ClassName,
                                  .channelPrefix = "cow",
                                  .ticketType = CowDungeon::TICKET_TYPE,
                                  .ticketCost = CowDungeon::TICKET_COST,
                                  .limitSeconds = CowMapInfo::LIMIT_TIME,
                                  .logTitle = "카우 목장",
                                  .finishWithoutData = "cow finish without its hero, record or floor"};

}  // namespace

CowDungeon::ExpPayOut CowDungeon::ComputeExpPayOut(uint64_t exp, double expBonus) {
  ExpPayOut out;
  const float bonus = static_cast<float>(expBonus);
  // Cut, not rounded, to hundredths of a percent: a stat of 0.12345 becomes 1234 and then about
  // 12.34. The stat multiplies the whole amount, so 1.25 on 1000 experience shows 125 percent and
  // pays 1250.
  out.statBonusPercent = static_cast<float>(static_cast<int64_t>(bonus * 10000.0f)) * 0.01f;
  const float total = out.statBonusPercent * 0.01f * static_cast<float>(exp);
  // A negative float has no defined conversion to an unsigned integer, so zero or less pays 0.
  out.expTotal = total > 0.0f ? static_cast<uint64_t>(total) : 0;
  return out;
}

CowDungeon::CowDungeon() : ModeWorld(kRules) {}

// Delegating to the default constructor leaves the copy with null map and spawner pointers and no
// result, so it shares no run state with its source.
CowDungeon::CowDungeon(const CowDungeon& other) : CowDungeon() { links = other.links; }

CowDungeon::~CowDungeon() = default;

CowModeClearData* CowDungeon::Record(HeroData* heroData) const {
  return dynamic_cast<CowModeClearData*>(ModeRecord(heroData));
}

// --- the floor ---

std::unique_ptr<MonsterSpawnBehaviour> CowDungeon::CreateMonsterSpawner() {
  return std::make_unique<CowMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> CowDungeon::CreateItemDropHelper() {
  return std::make_unique<EmptyItemDropBehaviour>();
}

const MapInfo* CowDungeon::RunMap() const { return cowMapInfo; }

// --- the run ---

void CowDungeon::OnLoadStart(const MapInfo* mapData) {
  cowMapInfo = dynamic_cast<const CowMapInfo*>(mapData);
  totalExp = 0;
}

void CowDungeon::OnRunStart() { cowMonsterSpawner = dynamic_cast<CowMonsterSpawnBehaviour*>(MonsterSpawner()); }

void CowDungeon::OnPlayStart() {
  if (cowMonsterSpawner != nullptr) cowMonsterSpawner->StartSpawnMonster();
}

void CowDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  if (CurrentStatus() != Status::Playing) return;
  CowModeClearData* record = Record(heroData);
  if (record == nullptr) return;
  record->AddKillCount();
  // Added before the goal check, because OnFinish may pay the run at once and the last kill's
  // experience has to be in the sum by then.
  if (monsterData != nullptr) totalExp += monsterData->Exp();
  // OnFinish stands last in the condition so that it runs only when the goal is met: with
  // monster_max 60, counts 1 to 59 stop at the comparison. The status becomes Clear only if it
  // returns true.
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

void CowDungeon::OnRunEnd() {
  ++finishCount;
  if (cowMonsterSpawner != nullptr) cowMonsterSpawner->StopSpawn();
}

bool CowDungeon::PayRun(RunEnd& end) {
  HeroData& heroData = end.hero;
  auto& record = dynamic_cast<CowModeClearData&>(end.record);
  NetworkManager* net = end.net;
  if (resultData == nullptr) resultData = std::make_unique<CowResultData>();
  CowResultData& result = *resultData;
  // std::clamp needs its low bound no higher than its high one, so a negative monster_max is
  // raised to 0. With 60 monsters a count of 63 becomes 60 and is a clear; 45 is not.
  const int32_t monsterMax = std::max(0, cowMapInfo->monster_max);
  result.killCount = std::clamp(record.killCount, 0, monsterMax);
  result.clearCount = 1;
  result.isClear = result.killCount == monsterMax;
  result.remainTime = static_cast<int32_t>(RemainTime());
  result.map = cowMapInfo;
  // The result object is reused from run to run, so flags set by an earlier run have to be
  // cleared.
  result.isLevelUp = false;
  result.isNewRecord = false;
  uint64_t timeBonus = 0;
  int32_t timeBonusPercent = 0;
  result.expBase = CowExpRecordData::GetExp(cowMapInfo->CurrentLevel(), result.killCount, result.remainTime,
                                            timeBonus, timeBonusPercent);
  result.expTimeBonus = timeBonus;
  result.timeBonusPercent = timeBonusPercent;
  // A difference is logged and nothing more; the computed value is what gets paid.
  if (totalExp != result.expBase)
    LogUtil::LogWarning(core::Format("경험치 계산이 다릅니다. sum : {0}, compute : {1}", totalExp, result.expBase));

  // The hero's experience bonus, from stats refreshed for the purpose.
  CharacterRuntimeStat stat;
  stat.Refresh(&heroData, nullptr);
  const ExpPayOut payOut = ComputeExpPayOut(result.expBase + result.expTimeBonus, stat.Get(StatType::ExpBonus));
  result.statBonusPercent = payOut.statBonusPercent;
  result.expTotal = payOut.expTotal;

  // The bonus is in the total already.
  const uint64_t expBefore = heroData.exp;
  // Read before AddExp changes the hero, since the log rows below need the old values.
  const int32_t levelBefore = heroData.level;
  Hero* hero = CurrentHero();
  const int32_t levels = hero != nullptr ? hero->AddExp(result.expTotal, false) : heroData.AddExp(result.expTotal);
  if (levels > 0) {
    result.isLevelUp = true;
    if (net != nullptr) net->AddSaveDataType({UserSheetType::level});
  }
  if (net != nullptr) net->AddSaveDataType({UserSheetType::exp});

  end.records.emplace_back("kill", 0, result.killCount, result.killCount);
  end.records.emplace_back("exp", static_cast<int64_t>(expBefore), static_cast<int64_t>(result.expTotal),
                           static_cast<int64_t>(heroData.exp));
  // The numbers are before, change and after: a rise from level 10 to 12 is logged as 10, 2, 12.
  if (result.isLevelUp) end.records.emplace_back("level", levelBefore, heroData.level - levelBefore, heroData.level);

  // Compared before the hero's own bonus is applied, so that bonus does not decide the record.
  // Level, time left and kills are stored, not the experience itself.
  if (record.ExpRecord.IsNewRecord(result.expBase + result.expTimeBonus, cowMapInfo->CurrentLevel())) {
    record.ExpRecord.level = cowMapInfo->CurrentLevel();
    record.ExpRecord.remainTime = result.remainTime;
    record.ExpRecord.killCount = result.killCount;
    result.isNewRecord = true;
    if (net != nullptr) net->AddSaveDataType({SaveType::clearLev});
  }
  heroData.missionInfo.OnMissionEvent(ZELRA::Data::QuestType::cow_reward, 1);
  return true;
}

void CowDungeon::RequestResultSave(SaveCallback answer) {
  if (NetworkManager* net = Network()) net->RequestSaveData(true, std::move(answer), {});
}

void CowDungeon::OpenResultWindow() {
  if (resultData != nullptr)
    ModeRunEnd::OpenResultWindow(resultData->isClear ? ModeRunEnd::ResultWindow::CowClear : ModeRunEnd::ResultWindow::CowEnd,
                                 static_cast<const CowResultData*>(resultData.get()));
}

void RegisterCowComponentTypes() { RegisterModeWorldType<CowDungeon>(); }
