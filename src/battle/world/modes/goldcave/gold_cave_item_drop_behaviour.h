#pragma once
// The Gold Cave drop rule: gold coins only. A dying monster rolls the first drop group of its row
// a constant number of times, a hit on a gold monster once; no drop-rate or gold bonus applies to
// single coins, and anything but gold is thrown away.
#include <cstdint>
#include <map>
#include <vector>

#include "battle/world/i_item_drop_behaviour.h"

namespace Game::Drop {
class DropGroup;
class MonsterDropInfo;
}  // namespace Game::Drop

namespace ZELRA::GoldCave {

class GoldCaveItemDropBehaviour : public IItemDropBehaviour {
 public:
  // Binds the map and copies its monsters' drops, and the boss's under the boss's number.
  void Refresh(const MapInfo* currentMapData) override;
  bool GetDropItem(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                   std::vector<Item::RewardItemData>& dropItems) override;
  bool GetHitItem(const MonsterData* goldMonsterData, const CharacterRuntimeStat* runtimeStat,
                  std::vector<Item::RewardItemData>& dropItems) override;

  // The first drop group of the monster's drops; false when it has none or it is not valid.
  bool TryGetDropGroup(int32_t monsterNo, const Game::Drop::DropGroup*& dropGroup) const;
  // Rolls the monster's group loopCount times and keeps the gold; true when gold remains.
  bool TryGetDropItems(const MonsterData* monster, std::vector<Item::RewardItemData>& dropItems, int loopCount) const;

  const MapInfo* mapData = nullptr;
  std::map<int32_t, const Game::Drop::MonsterDropInfo*> MonsterDrops;
};

}  // namespace ZELRA::GoldCave
