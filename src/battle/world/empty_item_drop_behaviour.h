#pragma once
// The drop rule of the worlds whose monsters drop nothing (the modes that pay at the end).
#include "battle/world/i_item_drop_behaviour.h"

class EmptyItemDropBehaviour : public IItemDropBehaviour {
 public:
  bool GetDropItem(const MonsterData*, const CharacterRuntimeStat*, std::vector<Item::RewardItemData>&) override {
    return false;
  }
  void Refresh(const MapInfo*) override {}
  bool GetHitItem(const MonsterData*, const CharacterRuntimeStat*, std::vector<Item::RewardItemData>&) override {
    return false;
  }
};
