#pragma once
// The spawner of the timed runs (Cow, and Dokkebe alike): nothing until the run starts; then 30
// monsters, and every 20 s the allowance grows by 30, never beyond monster_max in all. Points are
// locked for 1 s only.
#include <cstdint>

#include "battle/world/monster_spawn_behaviour.h"

class CowMonsterSpawnBehaviour : public MonsterSpawnBehaviour {
 public:
  static constexpr int32_t SPAWN_COUNT = 30;

  // The interval between waves.
  float SpawnCoolTime() const override { return 20.0f; }
  bool IsInfinitySpawn() const override { return false; }
  // Binds the map without check records or a first batch; spawning stays off.
  void Refresh(const MonsterSpawnWorld& world, const platform::SceneNode* unitRoot) override;
  void CreateFirstSpawnMonsters() override;
  bool OnUpdate(float deltaTime) override;

  void StartSpawnMonster() { CreateFirstSpawnMonsters(); }
  void StopSpawn() { enableSpawn = false; }

  int32_t TotalSpawnCount() const { return totalSpawnCount; }
  int32_t LimitSpawnCount() const { return limitSpawnCount; }
  bool EnableSpawn() const { return enableSpawn; }

 private:
  float spawnLock = 0.0f;
  int32_t totalSpawnCount = 0;
  int32_t limitSpawnCount = 0;
  bool enableSpawn = false;
};

// The Dokkebe run's spawner, the same as the Cow run's.
class DokkebeMonsterSpawnBehaviour : public CowMonsterSpawnBehaviour {};
