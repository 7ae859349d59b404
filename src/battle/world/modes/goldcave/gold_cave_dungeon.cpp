/*
 * Runs a timed hunt for gold: drops from deaths and from hits on gold monsters go through
 * AddRewardList into two running totals, boss and normal. A death also counts a kill in the hero's
 * record, and the kill that reaches the map's limit sets the status to Clear. At the finish
 * PayEntry takes the free entry or a ticket; PayRun then compares the totals with the best record,
 * scales the better gold by the hero's bonus and grants it. Its figures stay in resultData for the
 * result window.
 */
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/characters/character_manager.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/hero.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/modes/goldcave/gold_cave_item_drop_behaviour.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_spawn_behaviour.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/math_helper.h"
#include "data/mission_pass_type.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"

namespace ZELRA::GoldCave {

namespace {

constexpr ModeWorld::Rules kRules{.mapType = MapType::GoldCave,
                                  .kind = GoldCaveDungeon::ClassName,
                                  .channelPrefix = "goldcave",
                                  .ticketType = GoldCaveDungeon::TICKET_TYPE,
                                  .ticketCost = GoldCaveDungeon::TICKET_COST,
                                  .limitSeconds = GoldCaveMapInfo::LIMIT_TIME,
                                  .logTitle = "황금 동굴",
                                  .finishWithoutData = "gold cave finish without its hero, record or map",
                                  .failLogNamesMap = true};

// The type is tested first because subType is read as a GoodsType only for a Goods reward.
bool IsGold(const Item::RewardItemData& reward) {
  return reward.type() == RewardItemType::Goods && reward.subType == static_cast<int32_t>(GoodsType::Gold);
}

}  // namespace

GoldCaveDungeon::PayOut GoldCaveDungeon::ComputePayOut(int64_t goldBase, double goldBonus) {
  PayOut out;
  int64_t rate = MathHelper::FloorToLong(goldBonus * static_cast<double>(RATE_SCALE));
  if (rate % 10 >= 5) rate += 10;
  rate -= rate % 10;
  out.rate = rate;
  // The product is taken in 128 bits: in 64 it is undefined past about 7.7e12 gold at 1.2, and a
  // wrapped pay-out would be refused after the entry was spent.
  const __int128 total = static_cast<__int128>(goldBase) * rate / RATE_SCALE;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  if (total > kMax || total < kMin) {
    out.goldTotal = total > kMax ? kMax : kMin;
    LogUtil::LogWarning(core::Format("gold cave pay-out of {0} at rate {1} does not fit 64 bits; paid as {2}", goldBase,
                                     rate, out.goldTotal));
  } else {
    out.goldTotal = static_cast<int64_t>(total);
  }
  // Taken from the rounded rate, not from goldBonus, so the percentage agrees with the gold paid:
  // a rate of 1234570 gives about 123.457.
  out.statBonusPercent = static_cast<float>(rate) * 100.0f / static_cast<float>(RATE_SCALE);
  return out;
}

GoldCaveDungeon::GoldCaveDungeon() : ModeWorld(kRules) {}

// Delegating to the default constructor gives the copy its rules and zero totals; it has no result
// of its own until it pays a run.
GoldCaveDungeon::GoldCaveDungeon(const GoldCaveDungeon& other) : GoldCaveDungeon() { links = other.links; }

GoldCaveDungeon::~GoldCaveDungeon() = default;

GoldCaveClearData* GoldCaveDungeon::Record(HeroData* heroData) const {
  return dynamic_cast<GoldCaveClearData*>(ModeRecord(heroData));
}

// Null when there is no current hero; both drop lookups receive it as it is.
const CharacterRuntimeStat* GoldCaveDungeon::HeroStats() const {
  const Hero* hero = CurrentHero();
  return hero != nullptr ? hero->RuntimeStat() : nullptr;
}

// --- the map ---

const MapInfo* GoldCaveDungeon::SetCurrentMapData(MapType mapType, int32_t mapId) {
  // A row of another type counts as not found: the world falls back to the last field map and the
  // kill limit keeps its former value.
  const auto* row = dynamic_cast<const GoldCaveMapInfo*>(EnterRow(mapType, mapId));
  if (row == nullptr) return LastFieldMap();
  // The boss is the extra kill: a monster_max of 50 clears the run at 51.
  monsterMaxKillCount = row->monster_max + 1;
  return row;
}

std::unique_ptr<MonsterSpawnBehaviour> GoldCaveDungeon::CreateMonsterSpawner() {
  return std::make_unique<GoldCaveMonsterSpawnBehaviour>();
}

std::unique_ptr<IItemDropBehaviour> GoldCaveDungeon::CreateItemDropHelper() {
  return std::make_unique<GoldCaveItemDropBehaviour>();
}

// Null when the current map is not a Gold Cave row. PayRun dereferences the result, so it must run
// while the cave's map is still current.
const MapInfo* GoldCaveDungeon::RunMap() const { return dynamic_cast<const GoldCaveMapInfo*>(CurrentMapData()); }

// --- the run ---

void GoldCaveDungeon::OnRunStart() {
  // Only the totals restart here; resultData keeps the previous run's figures until the next
  // PayRun overwrites them.
  normalGetGold = 0;
  bossGetGold = 0;
}

void GoldCaveDungeon::OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) {
  (void)monster;
  // A death outside play adds neither a kill nor gold, so the totals do not move through deaths
  // once the run has been cleared.
  if (CurrentStatus() != Status::Playing) return;
  GoldCaveClearData* record = Record(heroData);
  if (record != nullptr) record->AddKillCount();
  // Dropped before the clear check, so the gold of the last kill is in the totals when the status
  // changes.
  DropItem(monsterData);
  // The status is read again so that a change made since the first check is not overwritten by
  // Clear. Without a record the monster still drops its gold, but its death cannot clear the run.
  if (record != nullptr && record->killCount >= monsterMaxKillCount && CurrentStatus() == Status::Playing)
    SetCurrentStatus(Status::Clear);
}

void GoldCaveDungeon::OnBossDeath(HeroData* heroData, MonsterData* monsterData) {
  // The boss is one kill of the wave; it has no handling of its own.
  (void)heroData;
  (void)monsterData;
}

void GoldCaveDungeon::DropItem(MonsterData* deathMonster) {
  if (itemDropHelper == nullptr || deathMonster == nullptr) return;
  if (!itemDropHelper->GetDropItem(deathMonster, HeroStats(), dropItems)) return;
  for (const Item::RewardItemData& reward : dropItems) {
    if (reward.type() != RewardItemType::Goods) continue;
    // The gold counts at the moment of the drop, whatever becomes of the dropped goods. The boss
    // flag selects the total it goes to.
    AddRewardList(reward, deathMonster->IsBoss());
    DropGoods(reward, deathMonster);
  }
}

void GoldCaveDungeon::OnHitMonster(const ProjectileHitData& hitData) {
  World::OnHitMonster(hitData);
  // A hit needs a result with at least 1 damage; a missed or fully absorbed one earns nothing.
  if (!hitData.result || hitData.result->damage < 1 || !CharacterManager::HasInstance()) return;
  // The target is looked up by id and may be gone or be an ordinary monster; either gives null and
  // ends the handling below.
  auto* gold = dynamic_cast<GoldMonster*>(CharacterManager::Instance()->Get(hitData.targetID));
  auto* data = gold != nullptr ? dynamic_cast<MonsterData*>(gold->Data) : nullptr;
  if (data == nullptr || itemDropHelper == nullptr) return;
  if (!itemDropHelper->GetHitItem(data, HeroStats(), dropItems)) return;
  for (const Item::RewardItemData& reward : dropItems) {
    if (reward.type() == RewardItemType::Goods) {
      DropGoods(reward, data);
      AddRewardList(reward, data->IsBoss());
    } else {
      LogUtil::LogError(
          core::Format("gold monster hit reward is gold only. currentType : {0}", platform::EnumToString(reward.type())));
    }
  }
  // DropItem fills the same buffer, so the rewards of this hit are not left in it.
  dropItems.clear();
}

void GoldCaveDungeon::AddRewardList(const Item::RewardItemData& reward, bool isBoss) {
  if (!IsGold(reward)) {
    LogUtil::LogError("황금 동굴 보상은 골드만 줘야 합니다.");
    return;
  }
  (isBoss ? bossGetGold : normalGetGold) += reward.count;
}

// --- the finish ---

bool GoldCaveDungeon::PayEntry(RunEnd& end) {
  auto& record = dynamic_cast<GoldCaveClearData&>(end.record);
  // The free entry is tried first, and only a refusal goes on to the base class, which takes the
  // ticket. The two are never both spent for one run.
  if (!record.TryUseFreeTicket(end.now, TICKET_COST)) return ModeWorld::PayEntry(end);
  // Using the free entry changes the clear record, so that record has to be part of the save.
  // Without a network manager nothing is queued and the entry still counts as paid.
  if (end.net != nullptr) end.net->AddSaveDataType({SaveType::clearLev});
  return true;
}

bool GoldCaveDungeon::PayRun(RunEnd& end) {
  auto& record = dynamic_cast<GoldCaveClearData&>(end.record);
  const auto& mapInfo = dynamic_cast<const GoldCaveMapInfo&>(*RunMap());
  if (resultData == nullptr) resultData = std::make_unique<GoldCaveResultData>();
  GoldCaveResultData& result = *resultData;
  // Kills beyond the limit are cut to it, so 52 kills at a limit of 51 still equal the limit and
  // count as a clear. The inner max keeps the upper bound from falling below 0, which std::clamp
  // requires.
  result.killCount = std::clamp(record.killCount, 0, std::max(0, monsterMaxKillCount));
  result.isClear = result.killCount == monsterMaxKillCount;
  result.clearCount = 1;
  result.currentMap = result.map = &mapInfo;
  // The current fields keep this run's figures; their counterparts hold what is paid and are
  // replaced below when the record is better. A run of 1000 against a best of 1200 ends with
  // currentGoldBase 1000 and goldBase 1200.
  result.currentNormalGetGold = result.normalGetGold = normalGetGold;
  result.currentBossGetGold = result.bossGetGold = bossGetGold;
  result.currentGoldBase = result.goldBase = normalGetGold + bossGetGold;
  result.isNewRecord = false;

  // The better of this run and the best record is paid.
  if (record.SetNewBestRecord(mapInfo.CurrentLevel(), record.killCount, normalGetGold, bossGetGold)) {
    result.isNewRecord = true;
    if (end.net != nullptr) end.net->AddSaveDataType({SaveType::clearLev});
  } else {
    result.normalGetGold = record.BestGoldNormal;
    result.bossGetGold = record.BestGoldBoss;
    result.goldBase = result.normalGetGold + result.bossGetGold;
    // The map follows the paid gold to the record's floor, which may differ from currentMap.
    result.map = TableManager::Instance()->GetMapInfoByLevel<GoldCaveMapInfo, GoldCaveMapTable>(record.BestFloor,
                                                                                               MapDifficulty::Normal);
  }

  // The bonus comes from stats computed anew from the hero's data, not from the battle hero's that
  // HeroStats returns.
  CharacterRuntimeStat stat;
  stat.Refresh(&end.hero, nullptr);
  const PayOut payOut = ComputePayOut(result.goldBase, stat.Get(StatType::GoldBonus));
  result.goldTotal = payOut.goldTotal;
  result.statBonusPercent = payOut.statBonusPercent;
  end.records.emplace_back("kill", 0, result.killCount, result.killCount);

  Item::RewardItemData reward;
  reward.Refresh(GoodsType::Gold, result.goldTotal);
  bool addedItemIsNew = false;
  if (!end.hero.AddReward(reward, addedItemIsNew, true, false, nullptr, &end.records, "")) {
    LogUtil::LogError("황금 동굴 보상 지급중 에러 발생");
    // The entry is spent and the record moved: both are kept and saved, and the mode is left.
    return false;
  }
  // Reached only after a successful grant, so a failed one advances neither the mission nor the
  // event pass.
  end.hero.missionInfo.OnMissionEvent(ZELRA::Data::QuestType::gold_cave_reward, 1);
  end.hero.eventInfo.OnEventPassEvent(ZELRA::Data::MissionPassType::GoldCave, 0, 1);
  return true;
}

void GoldCaveDungeon::OpenResultWindow() {
  // Before the first PayRun there is no result, and no window opens.
  if (resultData != nullptr)
    ModeRunEnd::OpenResultWindow(
        ModeRunEnd::ResultWindow::GoldCaveClear, static_cast<const GoldCaveResultData*>(resultData.get()));
}

}  // namespace ZELRA::GoldCave

void RegisterGoldCaveComponentTypes() { RegisterModeWorldType<ZELRA::GoldCave::GoldCaveDungeon>(); }
