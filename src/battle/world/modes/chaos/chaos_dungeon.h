#pragma once
// The world of a Chaos tower floor: after a 5 s countdown the hero has 60 s; the floor's monsters
// stand on the map from the start, killing monster_max of them calls the boss once, and killing
// the boss in time clears the floor. A clear costs one Chaos ticket and pays the floor's reward
// group, and its first-clear group the first time; a time-out or the hero's death costs and pays
// nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/world/chaos_result_data.h"
#include "battle/world/modes/mode_world.h"
#include "model/items/goods_type.h"
#include "platform/routine.h"

class ChaosMapInfo;
class HeroData;

class ChaosDungeon : public ModeWorld {
 public:
  static constexpr const char* ClassName = "ChaosDungeon";
  static constexpr GoodsType TICKET_TYPE = GoodsType::Chaos;
  static constexpr int64_t TICKET_COST = 1;

  ChaosDungeon();
  // A copy (of the template) takes the links only.
  ChaosDungeon(const ChaosDungeon& other);
  ~ChaosDungeon() override;

  // The answer of the clear save: Success lets the presentation end in the clear window.
  void OnCompleteClearSave(NetworkRequestResult result, const std::string& responseData);

  bool IsStageClear() const { return isStageClear; }
  bool IsBossSpawned() const { return isBossSpawned; }
  bool IsClearResponseComplete() const { return isClearResponseComplete; }
  const ChaosMapInfo* ChaosMap() const { return chaosMapInfo; }
  // The last run's result; none before the first ending.
  const ChaosResultData* ResultData() const { return resultData.get(); }
  // Whether the clear presentation is still running (it ends once the save is answered).
  bool IsPresentingClear() const { return slowMotionRoutine.IsRunning(); }

 protected:
  const MapInfo* SetCurrentMapData(MapType mapType, int32_t mapId) override;
  std::unique_ptr<MonsterSpawnBehaviour> CreateMonsterSpawner() override;
  std::unique_ptr<IItemDropBehaviour> CreateItemDropHelper() override;
  void OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) override;
  // The clear: the tower is paid here, not at the end of the run.
  void OnBossDeath(HeroData* heroData, MonsterData* monsterData) override;

  void OnRunStart() override;
  // A cleared floor does not time out.
  void UpdatePlaying() override;
  // The clear was paid already; a time-out or death fails the floor at no cost.
  void OnRunOver(bool cleared) override;

 private:
  void OnStageFail();
  // AI off, the ending mask over the slow motion, then frames until the clear save is answered.
  platform::Routine ClearDirection();

  bool isStageClear = false;
  bool isBossSpawned = false;
  const ChaosMapInfo* chaosMapInfo = nullptr;
  bool isClearResponseComplete = false;
  bool clearSaveFailed = false;
  std::unique_ptr<ChaosResultData> resultData;
};

// Registers the Chaos world's component type for the world templates.
void RegisterChaosComponentTypes();
