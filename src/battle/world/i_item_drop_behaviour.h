#pragma once
// A world's drop rule: what a dead (or, for the gold monster, a hit) monster leaves for a hero with
// given stats, as a list of rewards the world then turns into drop objects.
#include <vector>

#include "model/items/reward_item_data.h"

class CharacterRuntimeStat;
class MapInfo;
class MonsterData;

class IItemDropBehaviour {
 public:
  virtual ~IItemDropBehaviour() = default;
  // Empties the list and fills it with the monster's drops; true when anything dropped.
  virtual bool GetDropItem(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                           std::vector<Item::RewardItemData>& rewardItems) = 0;
  // Binds the rule to a map row.
  virtual void Refresh(const MapInfo* map) = 0;
  // What falls when the monster is hit.
  virtual bool GetHitItem(const MonsterData* monster, const CharacterRuntimeStat* runtimeStat,
                          std::vector<Item::RewardItemData>& rewardItems) = 0;
};
