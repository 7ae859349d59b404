#pragma once
// The base of the monster rows of the dungeon modes: a monster found by its mob id, the floor it
// stands on and the difficulty.
#include <cstdint>
#include <tuple>

#include "battle/world/map_difficulty.h"
#include "data/monster_info.h"

class ModeMonsterInfo : public MonsterInfo {
 public:
  int32_t mob_id = 0;
  int32_t floor = 0;
  MapDifficulty difficulty = MapDifficulty::Normal;

  template <class Self = ModeMonsterInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(MonsterInfo::AssetFields<Self>(),
                          std::make_tuple(Field("mob_id", &M::mob_id), Field("floor", &M::floor),
                                          Field("difficulty", &M::difficulty)));
  }
};
