/*
 * Runs a timed fight against one dragon, whose row changes as time passes and whose wounds become
 * score. SetCurrentMapData lists the phase rows, OnRunStart clears the score and finds the dragon,
 * and UpdatePlaying moves the phases on. OnHitMonster turns damage into points at the current rate
 * and adds them to both score and scoreHistory. PayRun sums the history again and uses that sum
 * for the result and the best record. The save and the result window read resultData, so they have
 * to come after PayRun.
 */
#include "battle/world/modes/dragon/dragon_dungeon.h"

#include <algorithm>
#include <utility>

#include "battle/characters/character_manager.h"
#include "battle/characters/monster.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "battle/world/modes/dragon/dragon_monster_spawn_behaviour.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "data/mission_pass_type.h"
#include "data/monster_sub_type.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/player/dragon_clear_data.h"
#include "model/player/hero_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"

namespace ZELRA::Dragon {

namespace {

constexpr ModeWorld::Rules kRules{.mapType = MapType::Dragon,
                                  .kind = DragonDungeon::ClassName,
                                  .channelPrefix = "dragon",
                                  .ticketType = DragonDungeon::TICKET_TYPE,
                                  .ticketCost = DragonDungeon::TICKET_COST,
                                  .limitSeconds = DragonMapInfo::LIMIT_TIME,
                                  .logTitle = "드래곤 던전",
                                  .finishWithoutData = "dragon finish without its hero, record or map",
                                  .logsMissingTicket = false,
                                  .marksFirstClear = false,
                                  .failLogNamesMap = true};

// mpz_class has no constructor for long long, hence the cast; the value is kept whole where long
// has 64 bits.
CustomBigInteger BigOf(int64_t value) { return CustomBigInteger(mpz_class(static_cast<long>(value))); }

}  // namespace

DragonDungeon::DragonDungeon() : ModeWorld(kRules) { phaseMonsterList.reserve(MAX_PHASE); }

DragonDungeon::DragonDungeon(const DragonDungeon& other) : DragonDungeon() { links = other.links; }

DragonDungeon::~DragonDungeon() = default;

DragonClearData* DragonDungeon::Record(HeroData* heroData) const {
  return dynamic_cast<DragonClearData*>(ModeRecord(heroData));
}

Monster* DragonDungeon::DragonMonster() const { return dragon.Get(); }

bool DragonDungeon::IsDragonBoss(const Character* character) {
  // The type is tested first, so the casts are tried on monsters alone. A boss without monster
  // data is not taken for the dragon.
  if (character == nullptr || character->Type() != CharacterType::Monster) return false;
  const auto* monster = dynamic_cast<const Monster*>(character);
  if (monster == nullptr || !monster->IsBoss) return false;
  const auto* data = dynamic_cast<const MonsterData*>(monster->Data);
  return data != nullptr && data->SubType() == MonsterSubType::Dragon;
}

// --- the map ---

const MapInfo* DragonDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  // Cleared before the lookup, so a failed one does not leave the last map's phases behind.
  phaseMonsterList.clear();
  const auto* row = dynamic_cast<const DragonMapInfo*>(EnterRow(mapType, mapId));
  if (row == nullptr) return LastFieldMap();
  TableManager* tables = TableManager::Instance();
  // Phase 1 is the boss; each row names the next phase's row.
  if (const auto* first = dynamic_cast<const DragonMonsterInfo*>(row->SpawnBoss())) {
    phaseMonsterList.push_back(first);
    // The size limit also ends a chain of rows that leads back to itself. Otherwise it ends at
    // next_no 0 or at a row that is not found: 11, 12 and then 0 gives two phases, if the limit
    // allows.
    while (static_cast<int32_t>(phaseMonsterList.size()) < MAX_PHASE) {
      const int32_t next = phaseMonsterList.back()->next_no;
      if (next == 0) break;
      const auto* nextRow = dynamic_cast<const DragonMonsterInfo*>(tables->GetModeMonsterInfo(*row, next));
      if (nextRow == nullptr) break;
      phaseMonsterList.push_back(nextRow);
    }
  } else {
    LogUtil::LogError(core::Format("dragon map {0} has no dragon row for its first phase", row->no));
  }
  return row;
}

std::unique_ptr<MonsterSpawnBehaviour> DragonDungeon::CreateMonsterSpawner() {
  return std::make_unique<DragonMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> DragonDungeon::CreateItemDropHelper() {
  return std::make_unique<EmptyItemDropBehaviour>();
}

const MapInfo* DragonDungeon::RunMap() const { return dynamic_cast<const DragonMapInfo*>(CurrentMapData()); }

// --- the run ---

void DragonDungeon::OnLoadStart(const MapInfo* mapData) {
  (void)mapData;
  dragon = nullptr;
}

void DragonDungeon::OnRunStart() {
  score = CustomBigInteger();
  maxDamage = CustomBigInteger();
  maxDamageSkillNo = 0;
  scoreHistory.clear();
  // Phases count from 1 while phaseMonsterList counts from 0, so phase 1 is entry 0.
  currentPhase = 1;
  scoreBonus.reset();

  // The dragon was spawned during this pass, so the pending characters count.
  Monster* found = CharacterManager::HasInstance()
                       ? CharacterManager::Instance()->Find<Monster>([](Character* c) { return IsDragonBoss(c); }, true)
                       : nullptr;
  if (found == nullptr) {
    LogUtil::LogError("not find dragon!!!!");
  } else {
    dragon = platform::ObjectRef<Monster>(found);
    found->SetDirection(Character::DirectionType::Left, true);
  }
}

void DragonDungeon::OnPlayStart() { scoreBonus.reset(); }

int64_t DragonDungeon::PlayTime() const { return NetworkManager::ServerTime() - startTime; }

void DragonDungeon::UpdatePlaying() {
  ModeWorld::UpdatePlaying();
  // The base update may end the run, so the status is tested again. The last phase has none after
  // it.
  if (CurrentStatus() == Status::Playing && currentPhase <= MAX_PHASE - 1) UpdatePhaseLevel();
}

void DragonDungeon::UpdatePhaseLevel() {
  const int64_t elapsed = DragonMapInfo::LIMIT_TIME - RemainTime();
  if (elapsed < 1) return;
  const int32_t index = static_cast<int32_t>(std::clamp<int64_t>(elapsed / PHASE_TERM, 0, MAX_PHASE - 1));
  // index counts from 0: once one full PHASE_TERM has passed it is 1, no longer below currentPhase
  // 1, and phase 2 begins. A long gap between updates can skip phases, with one refresh for the
  // phase reached.
  if (index < currentPhase) return;
  // Set before the rows are checked, so a missing list is logged once per phase and not at each
  // update.
  currentPhase = index + 1;
  LogUtil::Log(core::Format("Set phase :{0}", currentPhase));
  if (phaseMonsterList.empty()) {
    // Without phase rows the dragon keeps its row and its rate.
    LogUtil::LogError(core::Format("no dragon row for phase {0}", currentPhase));
    return;
  }
  // With fewer rows than phases the last row is used again: three rows and index 4 take entry 2.
  const DragonMonsterInfo* row = phaseMonsterList[std::min<size_t>(index, phaseMonsterList.size() - 1)];
  scoreBonus = row->score_bonus;
  Monster* monster = dragon.Get();
  auto* data = monster != nullptr ? dynamic_cast<MonsterData*>(monster->Data) : nullptr;
  if (data != nullptr) {
    // The monster data finds its row again by number.
    data->no = row->no;
    // Must follow the new number, or the refresh would still work with the old phase's row.
    monster->RefreshByPhaseChange();
  }
  if (onPhaseUp) onPhaseUp();
}

void DragonDungeon::OnHitMonster(const ProjectileHitData& hitData) {
  World::OnHitMonster(hitData);
  Monster* monster = dragon.Get();
  // The base has handled the hit by now; what follows is scoring. Hits after the finish are left
  // out, so the score cannot move once the run is over.
  if (isFinish || monster == nullptr || CurrentHero() == nullptr || !hitData.result) return;
  const int64_t damage = hitData.result->damage;
  if (damage < 1 || hitData.targetID != monster->RuntimeID()) return;
  // Looked up at the first hit and kept until a phase change replaces it.
  if (!scoreBonus) {
    const auto* data = dynamic_cast<const MonsterData*>(monster->Data);
    if (const auto* row = data != nullptr ? dynamic_cast<const DragonMonsterInfo*>(data->Info()) : nullptr)
      scoreBonus = row->score_bonus;
  }
  if (!scoreBonus) {
    // The hit scores nothing; the next one looks for the rate again.
    LogUtil::LogError("not find  socre bonus!!");
    return;
  }
  const int64_t points = ScorePoints(*scoreBonus, damage);
  score += points;
  // A hit that equals the maximum leaves the earlier skill in place.
  if (maxDamage.CompareTo(damage) < 0) {
    maxDamage = BigOf(damage);
    maxDamageSkillNo = hitData.skillNo;
    LogUtil::Log(core::Format("max damage : {0} skillNo : {1}",
                              StringManager::Instance()->GetDigitStringWithUnit(maxDamage, 3), maxDamageSkillNo));
  }
  // Hits are grouped by points, not listed singly: two hits worth 150 share one entry with count
  // 2. The entry's damage field holds points, not the raw damage.
  ScoreHistory& entry = scoreHistory.try_emplace(points, ScoreHistory{points, 0}).first->second;
  ++entry.count;
  if (onUpdateScore) onUpdateScore();
}

int64_t DragonDungeon::ScorePoints(float scoreBonus, int64_t damage) {
  // The product is taken in single precision, as the ranking has always scored it.
  return MathHelper::FloorToLong(scoreBonus * static_cast<float>(damage));
}

void DragonDungeon::GetPhaseTimeTicks(int32_t phase, int64_t& phaseStartTimeTick, int64_t& phaseEndTimeTick) const {
  const int32_t p = std::min(phase, MAX_PHASE);
  // Times are relative to now. Ten seconds into the run, phase 2 starts PHASE_TERM minus 10
  // seconds ahead, and a phase that has already begun gets a start in the past. Phase 0 is treated
  // as 1.
  phaseStartTimeTick = GameContext::RealTime() +
                       (static_cast<int64_t>(std::max(p, 1) - 1) * PHASE_TERM - PlayTime()) * TICKS_PER_SECOND;
  phaseEndTimeTick = phaseStartTimeTick + PHASE_TERM * TICKS_PER_SECOND;
}

// --- the finish ---

CustomBigInteger DragonDungeon::Recount() const {
  CustomBigInteger realScore;
  for (const auto& [key, entry] : scoreHistory) {
    // A mismatch is only logged; the entry's own value is summed. Entries of 150 twice and 151
    // once give 451.
    if (key != entry.damage)
      LogUtil::LogError(core::Format("key value is diff. key [{0}] value [{1}]", key, entry.damage));
    // Exact: a group's product past 64 bits would otherwise wrap into a wrong score.
    realScore = realScore + BigOf(entry.damage) * entry.count;
  }
  return realScore;
}

void DragonDungeon::OnRunEnd() {
  // Without a dragon there is no death to play; no hit could score, so the run fails.
  if (Monster* monster = dragon.Get()) monster->PlayDeathAction(true);
  AIController::SetUse(false);
  LockInput(true);
}

// A run in which every hit rounded down to 0 points counts as nothing gathered.
bool DragonDungeon::Gathered() const { return score > CustomBigInteger(); }

bool DragonDungeon::PayRun(RunEnd& end) {
  auto& record = dynamic_cast<DragonClearData&>(end.record);
  const auto& mapInfo = dynamic_cast<const DragonMapInfo&>(*RunMap());
  if (resultData == nullptr) resultData = std::make_unique<DragonResultData>();
  DragonResultData& result = *resultData;

  // The score again from the history; it is the one that counts.
  const CustomBigInteger realScore = Recount();
  if (realScore != score)
    LogUtil::LogError(
        core::Format("계산 결과가 다릅니다. realScore : {0} score : {1}", realScore.ToString(), score.ToString()));

  result.phase = currentPhase;
  result.score = realScore;
  result.map = &mapInfo;
  result.isNewRecord = false;
  result.clearCount = 1;
  // PlayTime follows the server clock and may pass the limit, so it is held to the run's length.
  result.playTime = static_cast<int32_t>(std::clamp<int64_t>(PlayTime(), 0, DragonMapInfo::LIMIT_TIME));
  // Written before SetNewBestRecord, which may replace BestScore. A best of 1000 and a score of
  // 1200 log 1000, 200, 1200; a score of 800 logs a change of -200.
  end.records.emplace_back("점수", record.BestScore.ToString(), (realScore - record.BestScore).ToString(),
                           realScore.ToString(), std::string());
  // The best keeps the server time of this finish.
  if (record.SetNewBestRecord(currentPhase, end.now, realScore)) result.isNewRecord = true;

  // The reward group is rolled once, whatever the score.
  if (result.rewards == nullptr) result.rewards = &rewardList;
  TableManager::Instance()->GetDropItems(rewardList, mapInfo.reward, 1, true);
  end.records.emplace_back("도달 단계", 0, result.phase, result.phase);

  bool addedItemIsNew = false;
  // On failure the mission and event pass steps are skipped, though the best record has been dealt
  // with by then.
  if (!end.hero.AddRewards(rewardList, addedItemIsNew, true, false, nullptr, &end.records)) {
    LogUtil::LogError("드래곤 던전 보상 지급중 에러 발생");
    // The ticket is spent and the rest of the group granted: all of it is saved, and the mode is left.
    return false;
  }
  end.hero.missionInfo.OnMissionEvent(ZELRA::Data::QuestType::dragon_reward, result.clearCount);
  end.hero.eventInfo.OnEventPassEvent(ZELRA::Data::MissionPassType::Dragon_dungeon, 0, 1);
  return true;
}

void DragonDungeon::RequestResultSave(SaveCallback answer) {
  const SaveType parts[] = {SaveType::clearLev};
  NetworkManager* net = Network();
  // The phase and score travel with the save, so without a result there is nothing to send.
  if (net != nullptr && resultData != nullptr)
    net->RequestSaveDataByDragonDungeon(resultData->phase, resultData->score, std::move(answer), parts);
}

void DragonDungeon::ExitMode() { GameContext::ExitMode(); }

void DragonDungeon::OpenResultWindow() {
  if (resultData != nullptr)
    ModeRunEnd::OpenResultWindow(
        ModeRunEnd::ResultWindow::DragonClear, static_cast<const DragonResultData*>(resultData.get()));
}

}  // namespace ZELRA::Dragon

void RegisterDragonComponentTypes() { RegisterModeWorldType<ZELRA::Dragon::DragonDungeon>(); }
