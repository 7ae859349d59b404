#pragma once
// The drop rule of the Dokkebe cave: slot 0 of the monster's drop information on the bound map
// must always drop; its group is rolled once with no bonus and no multiplier.
#include <cstdint>
#include <map>
#include <vector>

#include "battle/world/i_item_drop_behaviour.h"

namespace Game::Drop {
class DropGroup;
class DropInfo;
class MonsterDropInfo;
}  // namespace Game::Drop

class DokkebeItemDropBehaviour : public IItemDropBehaviour {
 public:
  void Refresh(const MapInfo* map) override;
  void Clear();

  const std::map<int32_t, const Game::Drop::MonsterDropInfo*>* MonsterDrops() const;
  // Hands out the group of the monster's slot 0 on the bound map; true only when that slot exists
  // and always drops.
  bool TryGetDropGroup(int32_t monsterNo, const Game::Drop::DropGroup*& dropGroup) const;

  bool GetDropItem(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                   std::vector<Item::RewardItemData>& rewardItems) override;
  bool GetHitItem(const MonsterData*, const CharacterRuntimeStat*, std::vector<Item::RewardItemData>&) override {
    return false;
  }

  const MapInfo* mapData = nullptr;
  std::vector<const Game::Drop::DropInfo*> dropResultList;
};
