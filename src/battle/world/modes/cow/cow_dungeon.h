#pragma once
// The world of a Cow ranch floor: an experience run. After a 5 s countdown the hero has 90 s; the
// floor's monsters come in waves of 30 up to monster_max, there is no boss and nothing drops.
// Experience is paid once at the end: per kill, a time bonus when every monster was killed, and
// the hero's experience bonus on top. A run that gathered experience costs one Cow ticket; one that
// gathered none costs nothing and fails. The best run is kept as the floor's record.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/world/cow_result_data.h"
#include "battle/world/modes/mode_world.h"
#include "model/items/goods_type.h"
#include "platform/routine.h"

class CowMapInfo;
class CowModeClearData;
class CowMonsterSpawnBehaviour;
class HeroData;

class CowDungeon : public ModeWorld {
 public:
  static constexpr const char* ClassName = "CowDungeon";
  static constexpr int64_t TICKET_COST = 1;
  static constexpr GoodsType TICKET_TYPE = GoodsType::Cow;

  // The experience bonus on a run's experience, in single precision: the bonus as a percentage
  // with two decimals, and the experience paid.
  struct ExpPayOut {
    float statBonusPercent = 0.0f;
    uint64_t expTotal = 0;
  };
  static ExpPayOut ComputeExpPayOut(uint64_t exp, double expBonus);

  CowDungeon();
  // A copy (of the template) takes the links only.
  CowDungeon(const CowDungeon& other);
  ~CowDungeon() override;

  uint64_t TotalExp() const { return totalExp; }
  const CowMapInfo* CowMap() const { return cowMapInfo; }
  CowMonsterSpawnBehaviour* CowSpawner() const { return cowMonsterSpawner; }
  // The last paid run's result; none before the first.
  const CowResultData* ResultData() const { return resultData.get(); }
  // How many times OnFinish has paid or failed a run in this world.
  int FinishCount() const { return finishCount; }

 protected:
  std::unique_ptr<MonsterSpawnBehaviour> CreateMonsterSpawner() override;
  std::unique_ptr<IItemDropBehaviour> CreateItemDropHelper() override;
  void OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) override;
  void OnBossDeath(HeroData* heroData, MonsterData* monsterData) override;

  // The Cow spawner places nothing until the countdown ends.
  void OnLoadStart(const MapInfo* mapData) override;
  void OnRunStart() override;
  // The spawner starts with the run.
  void OnPlayStart() override;
  void OnRunEnd() override;
  const MapInfo* RunMap() const override;
  // A run without experience fails at no cost.
  bool Gathered() const override { return totalExp != 0; }
  // The experience of the kills, by the rule of the floor's Normal row, with the bonuses.
  bool PayRun(RunEnd& end) override;
  // The clear window with the paid run's record.
  void OpenResultWindow() override;
  // A save of what is marked.
  void RequestResultSave(SaveCallback answer) override;

 private:
  CowModeClearData* Record(HeroData* heroData) const;

  CowMonsterSpawnBehaviour* cowMonsterSpawner = nullptr;
  const CowMapInfo* cowMapInfo = nullptr;
  uint64_t totalExp = 0;
  std::unique_ptr<CowResultData> resultData;
  int finishCount = 0;
};

// Registers the Cow world's component type for the world templates.
void RegisterCowComponentTypes();
