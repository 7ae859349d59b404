#pragma once
// The world of a Gold Cave floor: one timed run against one wave and its boss, for gold. After a
// 5 s countdown the hero has 90 s; the gold that dying monsters drop and that a gold monster drops
// at every damaging hit is added up, and at the end the better of this run and the best recorded
// run is paid, times the hero's gold bonus. The entry (the free daily one, else a ticket) is paid
// only then, and only when the run gathered something.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/modes/goldcave/gold_cave_result_data.h"
#include "battle/world/modes/mode_world.h"
#include "model/items/goods_type.h"
#include "platform/routine.h"

class CharacterRuntimeStat;
class HeroData;

namespace ZELRA::GoldCave {

class GoldCaveClearData;
class GoldCaveMapInfo;

class GoldCaveDungeon : public ModeWorld {
 public:
  static constexpr const char* ClassName = "GoldCaveDungeon";
  static constexpr int32_t TICKET_COST = 1;
  static constexpr GoodsType TICKET_TYPE = GoodsType::GoldCave;
  // The lobby's hours, from the start of the UTC day; a run under way does not check them.
  static constexpr std::chrono::seconds OpenTime{0};
  static constexpr std::chrono::seconds CloseTime{23 * 3600 + 55 * 60};
  // The gold bonus is applied as a whole number per million.
  static constexpr int64_t RATE_SCALE = 1000000;

  // The pay-out of a payment base at a gold bonus (1.0 = 100 %).
  struct PayOut {
    int64_t rate = 0;  // per million, rounded half up to a multiple of 10
    int64_t goldTotal = 0;
    float statBonusPercent = 0.0f;
  };
  // goldBase × rate / RATE_SCALE, truncated; a product beyond 64 bits pays the 64-bit maximum.
  static PayOut ComputePayOut(int64_t goldBase, double goldBonus);

  GoldCaveDungeon();
  // A copy (of the template) takes the links only.
  GoldCaveDungeon(const GoldCaveDungeon& other);
  ~GoldCaveDungeon() override;

  void OnHitMonster(const ProjectileHitData& hitData) override;

  int64_t GetGainGold() const { return normalGetGold + bossGetGold; }
  // Adds a gold reward to the run's totals; anything else is refused (logged).
  void AddRewardList(const Item::RewardItemData& reward, bool isBoss);

  int32_t MonsterMaxKillCount() const { return monsterMaxKillCount; }
  int64_t NormalGetGold() const { return normalGetGold; }
  int64_t BossGetGold() const { return bossGetGold; }
  // The last finished run's result; none before the first.
  const GoldCaveResultData* ResultData() const { return resultData.get(); }

 protected:
  const MapInfo* SetCurrentMapData(MapType mapType, int32_t mapId) override;
  std::unique_ptr<MonsterSpawnBehaviour> CreateMonsterSpawner() override;
  std::unique_ptr<IItemDropBehaviour> CreateItemDropHelper() override;
  void OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) override;
  void OnBossDeath(HeroData* heroData, MonsterData* monsterData) override;
  void DropItem(MonsterData* deathMonster) override;

  void OnRunStart() override;
  const MapInfo* RunMap() const override;
  // A run without gold fails and spends no entry.
  bool Gathered() const override { return normalGetGold != 0 || bossGetGold != 0; }
  // The free daily entry first, else a ticket.
  bool PayEntry(RunEnd& end) override;
  // The better of this run and the best record, times the gold bonus.
  bool PayRun(RunEnd& end) override;
  // The clear window with the paid run's record.
  void OpenResultWindow() override;

 private:
  GoldCaveClearData* Record(HeroData* heroData) const;
  const CharacterRuntimeStat* HeroStats() const;

  int32_t monsterMaxKillCount = 0;
  int64_t normalGetGold = 0;
  int64_t bossGetGold = 0;
  std::unique_ptr<GoldCaveResultData> resultData;
};

}  // namespace ZELRA::GoldCave

// Registers the Gold Cave world's component type for the world templates.
void RegisterGoldCaveComponentTypes();
