#include "data/field_monster_info.h"

#include "model/items/items/monster_drop_info.h"

const Game::Drop::MonsterDropInfo& FieldMonsterInfo::DropInfo() const {
  if (!dropInfo) {
    dropInfo = MakeDropInfo();
    dropInfo->Add(STAT_STONE_INDEX, drop9, drop9_prob);
    dropInfo->Add(EVENT_COIN_INDEX, drop10, drop10_prob);
  }
  return *dropInfo;
}
