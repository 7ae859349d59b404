#pragma once
// The Chaos floor's spawner: at most monster_max monsters in all, never refilled after kills. What
// of the first batch found no free point comes later, one by one, as kills bring the live and
// queued monsters below the remaining count and points come free.
#include "battle/world/monster_spawn_behaviour.h"

class ChaosMonsterSpawnBehaviour : public MonsterSpawnBehaviour {
 public:
  bool IsInfinitySpawn() const override { return false; }
  void Refresh(const MonsterSpawnWorld& world, const platform::SceneNode* unitRoot) override;
  void CreateFirstSpawnMonsters() override;
  bool OnUpdate(float deltaTime) override;

  int RemainFirstSpawnCount() const { return remainFirstSpawnCount; }

 private:
  int remainFirstSpawnCount = 0;
};
