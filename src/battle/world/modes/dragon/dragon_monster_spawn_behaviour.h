#pragma once
// The Dragon spawner: the dragon alone. The map has no wave, so the inherited refill finds nothing
// to add beside it.
#include "battle/world/monster_spawn_behaviour.h"

namespace ZELRA::Dragon {

class DragonMonsterSpawnBehaviour : public MonsterSpawnBehaviour {
 public:
  void CreateFirstSpawnMonsters() override { CreateBoss(); }
};

}  // namespace ZELRA::Dragon
