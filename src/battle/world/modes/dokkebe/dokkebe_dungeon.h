#pragma once
// The world of a Dokkebe floor: a timed run of 90 s in which the hero must kill the floor's
// monster_max monsters while waves keep coming. There is no boss. What the monsters drop is
// gathered into one merged list and granted only at the end, when a ticket is spent; a run that
// gathered nothing fails and keeps its ticket.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/dokkebe_result_data.h"
#include "battle/world/modes/mode_world.h"
#include "model/items/goods_type.h"
#include "platform/routine.h"

class DokkebeMonsterSpawnBehaviour;
class HeroData;

namespace ZELRA::Dokkebe {

class DokkebeMapInfo;
class DokkebeModeClearData;

class DokkebeDungeon : public ModeWorld {
 public:
  static constexpr const char* ClassName = "DokkebeDungeon";
  static constexpr int32_t TICKET_COST = 1;
  static constexpr GoodsType TICKET_TYPE = GoodsType::Dokkebe;
  // Seconds of one run.
  static constexpr int32_t LIMIT_TIME = 90;
  static constexpr size_t REWARD_LIST_CAPACITY = 90;
  // Rewards above this grade get a row of their own in the game log.
  static constexpr int32_t LOG_ITEM_GRADE = 4;

  DokkebeDungeon();
  // A copy (of the template) takes the links only.
  DokkebeDungeon(const DokkebeDungeon& other);
  ~DokkebeDungeon() override;

  // Rewards above grade 4 are logged one by one.
  static bool IsLogItem(const Item::RewardItemData& reward);
  // The result order: higher grade first, then the larger count; below 0 when a goes first.
  static int SortCompair(const Item::RewardItemData& a, const Item::RewardItemData& b);
  // Sorts the list by SortCompair; equal entries keep their order.
  static void SortRewards(std::vector<Item::RewardItemData>& list);
  // Adds the reward's count to the entry of the same reward type and number, else appends it.
  static void MergeReward(std::vector<Item::RewardItemData>& list, const Item::RewardItemData& reward);

  const DokkebeMapInfo* MapData() const { return dokkebeMapInfo; }
  DokkebeMonsterSpawnBehaviour* Spawner() const { return dokkeMonsterSpawner; }
  const std::vector<Item::RewardItemData>& RewardList() const { return rewardList; }
  // The last finished run's result; none before the first paid one.
  const DokkebeResultData* ResultData() const { return resultData.get(); }

 protected:
  std::unique_ptr<MonsterSpawnBehaviour> CreateMonsterSpawner() override;
  std::unique_ptr<IItemDropBehaviour> CreateItemDropHelper() override;
  void OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) override;
  void OnBossDeath(HeroData* heroData, MonsterData* monsterData) override;
  // The base drops, then each merged into the run's list by reward type and number.
  void DropItem(MonsterData* deathMonster) override;
  bool GathersItemRewards() const override { return true; }

  void OnLoadStart(const MapInfo* mapData) override;
  // The last result still points at the list: emptied here, as the run it showed is over.
  void OnRunStart() override;
  // The spawner starts with the run.
  void OnPlayStart() override;
  void OnRunEnd() override;
  const MapInfo* RunMap() const override;
  // A run that gathered nothing fails and keeps its ticket.
  bool Gathered() const override { return !rewardList.empty(); }
  // The merged list, in its order, granted whole.
  bool PayRun(RunEnd& end) override;
  // The clear window with the paid run's record.
  void OpenResultWindow() override;

 private:
  DokkebeModeClearData* Record(HeroData* heroData) const;

  DokkebeMonsterSpawnBehaviour* dokkeMonsterSpawner = nullptr;
  const DokkebeMapInfo* dokkebeMapInfo = nullptr;
  std::unique_ptr<DokkebeResultData> resultData;
  std::vector<Item::RewardItemData> rewardList;
};

}  // namespace ZELRA::Dokkebe

// Registers the Dokkebe world's component type for the world templates.
void RegisterDokkebeComponentTypes();
