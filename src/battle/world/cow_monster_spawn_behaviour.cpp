/*
 * Spawns in timed waves: CreateFirstSpawnMonsters opens the run, then each update raises the
 * allowance when due and fills it as far as it can.
 */
#include "battle/world/cow_monster_spawn_behaviour.h"

#include <algorithm>

#include "battle/world/map_info.h"

namespace {
// Points come free a second after their monster has gone.
constexpr float kPositionLockTime = 1.0f;
}  // namespace

void CowMonsterSpawnBehaviour::Refresh(const MonsterSpawnWorld& newWorld, const platform::SceneNode* unitRoot) {
  enableSpawn = false;
  totalSpawnCount = 0;
  limitSpawnCount = 0;
  Bind(newWorld, unitRoot, kPositionLockTime);
  LogRefresh(mapData != nullptr ? mapData->CurrentLevel() : 0);
}

void CowMonsterSpawnBehaviour::CreateFirstSpawnMonsters() {
  totalSpawnCount = 0;
  spawnLock = SpawnCoolTime();
  // The allowance starts at what was really placed: 18 of 30 makes both counts 18.
  totalSpawnCount = limitSpawnCount = CreateAutoSpawn(SPAWN_COUNT);
  enableSpawn = true;
}

bool CowMonsterSpawnBehaviour::OnUpdate(float deltaTime) {
  monsterPositionPool.OnUpdate(deltaTime);
  if (!enableSpawn) return false;
  if (spawnLock > 0.0f) {
    spawnLock -= deltaTime;
  } else {
    // With a maximum of 50, an allowance of 30 grows to 50, not 60.
    limitSpawnCount = std::clamp(limitSpawnCount + SPAWN_COUNT, 0, std::max(0, MonsterMaxCount()));
    // Added, not assigned, so overshoot carries over: -0.1 becomes 19.9.
    spawnLock += SpawnCoolTime();
  }
  if (totalSpawnCount < limitSpawnCount)
    totalSpawnCount += CreateAutoSpawn(std::min(limitSpawnCount - totalSpawnCount, SPAWN_COUNT));
  return !newSpawnMonsters.empty();
}
