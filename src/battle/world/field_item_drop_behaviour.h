#pragma once
// The drop rule of the town and field maps: each of the nine slots of the dead monster's drop
// information rolls against its chance raised by the hero's drop-rate stats, gold scales with the
// hero's gold bonus, running coin-drop events add their coins, and the gold and event monsters have
// drops of their own.
#include <cstdint>
#include <map>
#include <vector>

#include "battle/world/i_item_drop_behaviour.h"
#include "net/event_info.h"

namespace Game::Drop {
class DropInfo;
class MonsterDropInfo;
}  // namespace Game::Drop

class FieldItemDropBehaviour : public IItemDropBehaviour {
 public:
  // The gold monster's death gold: the bonus that makes its slot always drop, the extra gold
  // multiplier, and the piles it falls in.
  static constexpr float GOLDMONSTER_DEATH_DROP_RATE_BONUS = 10000.0f;
  static constexpr float GOLDMONSTER_DEATH_DROP_BONUS = 99.0f;
  static constexpr int GOLDMONSTER_DROP_GOLD_COUNT = 20;

  void Refresh(const MapInfo* map) override;
  void Clear();

  // The bound row's drop information; none without a row.
  const std::map<int32_t, const Game::Drop::MonsterDropInfo*>* MonsterDrops() const;
  const Game::Drop::MonsterDropInfo* BossDrops() const;

  bool GetDropItem(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                   std::vector<Item::RewardItemData>& rewardItems) override;
  bool GetDropItemForGoldMonster(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                                 std::vector<Item::RewardItemData>& rewardItems);
  bool GetDropItemForSilverMonster(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                                   std::vector<Item::RewardItemData>& rewardItems);
  bool GetHitItem(const MonsterData* monster, const CharacterRuntimeStat* runtimeStat,
                  std::vector<Item::RewardItemData>& rewardItems) override;
  // Appends the coins of the running coin-drop events (their event shops' prices only).
  void GetDropEventCoin(const Game::Drop::MonsterDropInfo& dropInfo, std::vector<Item::RewardItemData>& rewardItems);

  // One slot roll: appends the slot's rewards when it drops (always slots always do; others when
  // floor((1 + bonus) × chance), in single precision, reaches a draw of 1..10000), each amount the
  // rolled amount × multiplier, rounded down.
  void GetDropItem(const Game::Drop::MonsterDropInfo& dropInfo, int index, float dropRateBonus, float amountMultiply,
                   std::vector<Item::RewardItemData>& rewardItems);

  const MapInfo* mapData = nullptr;
  std::vector<const Game::Drop::DropInfo*> dropResultList;
  std::map<int, Game::Network::EventInfo> coinDropEvent;

 protected:
  // The draw a chance is compared with: uniform in 1..10000.
  virtual int32_t RandomRate();

 private:
  // The gold monster's death-drop slots on the bound field row; none otherwise.
  const Game::Drop::MonsterDropInfo* GoldMonsterDrops(const MonsterData* monster) const;
  std::vector<Item::RewardItemData> coinScratch;
};
