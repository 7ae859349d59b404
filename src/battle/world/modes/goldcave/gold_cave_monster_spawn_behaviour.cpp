/*
 * Places the first wave and the boss, then tries on each update to place the wave monsters that
 * did not fit.
 */
#include "battle/world/modes/goldcave/gold_cave_monster_spawn_behaviour.h"

#include "battle/world/monster_data.h"

namespace ZELRA::GoldCave {

void GoldCaveMonsterSpawnBehaviour::Refresh(const MonsterSpawnWorld& newWorld, const platform::SceneNode* unitRoot) {
  // Drops what an earlier map's wave still had to place.
  remainFirstSpawnCount = 0;
  MonsterSpawnBehaviour::Refresh(newWorld, unitRoot);
}

void GoldCaveMonsterSpawnBehaviour::CreateFirstSpawnMonsters() {
  const int32_t count = MonsterMaxCount();
  // With a maximum of 10 and 6 placed now, 4 remain; an update that places 1 leaves 3.
  remainFirstSpawnCount = count - CreateAutoSpawn(count);
  if (const Record boss = CreateBoss()) boss->position = BOSS_POSITION;
}

bool GoldCaveMonsterSpawnBehaviour::OnUpdate(float deltaTime) {
  if (remainFirstSpawnCount > 0) remainFirstSpawnCount -= CheckAutoSpawn(remainFirstSpawnCount);
  return MonsterSpawnBehaviour::OnUpdate(deltaTime);
}

}  // namespace ZELRA::GoldCave
