/*
 * Carries the unplaced part of the first batch over into later updates until none is left.
 */
#include "battle/world/chaos_monster_spawn_behaviour.h"

void ChaosMonsterSpawnBehaviour::Refresh(const MonsterSpawnWorld& newWorld, const platform::SceneNode* unitRoot) {
  remainFirstSpawnCount = 0;
  MonsterSpawnBehaviour::Refresh(newWorld, unitRoot);
}

void ChaosMonsterSpawnBehaviour::CreateFirstSpawnMonsters() {
  // With a maximum of 40 and 25 placed at once, 15 remain.
  remainFirstSpawnCount = MonsterMaxCount() - CreateAutoSpawn(MonsterMaxCount());
}

bool ChaosMonsterSpawnBehaviour::OnUpdate(float deltaTime) {
  if (remainFirstSpawnCount > 0) remainFirstSpawnCount -= CheckAutoSpawn(remainFirstSpawnCount);
  return MonsterSpawnBehaviour::OnUpdate(deltaTime);
}
