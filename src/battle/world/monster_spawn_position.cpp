/*
 * Keeps one spawn point's lock timer and its count of live monsters, and turns both into a weight
 * for a random pick. Use sets the timer and raises the count, Unuse lowers the count, LockUpdate
 * runs the timer down.
 */
#include "battle/world/monster_spawn_position.h"

#include <algorithm>
#include <cmath>

#include "core/log_util.h"
#include "platform/random.h"
#include "platform/scene_node.h"

void MonsterSpawnPosition::Refresh(const platform::SceneNode* root) {
  LockTime = 0.0f;
  spawnMonsterCount = 0;
  spawnPositionPivot = platform::Vector2::zero();
  if (root != nullptr && node() != nullptr) spawnPositionPivot = root->InverseTransformPoint(node()->position());
  SetEnabled(false);
}

platform::Vector2 MonsterSpawnPosition::GetPosition() const {
  return spawnPositionPivot + platform::Random::InsideUnitCircle() * randomRadius;
}

void MonsterSpawnPosition::Use(float lockTime) {
  LockTime = lockTime;
  ++spawnMonsterCount;
}

void MonsterSpawnPosition::Unuse() {
  --spawnMonsterCount;
  if (spawnMonsterCount < 0) {
    LogUtil::LogError("!! spawnMonsterCount is negative");
    spawnMonsterCount = 0;
  }
}

bool MonsterSpawnPosition::LockUpdate(float dt) {
  if (LockTime > 0.0f) LockTime = std::max(0.0f, LockTime - dt);
  return !IsLock() && (ignoreHasMonster || spawnMonsterCount < 1);
}

int32_t MonsterSpawnPosition::GetRateValue() const {
  if (HasSpawnMonster() && !ignoreHasMonster) return 1;
  // The weight grows as the lock runs out: 3 seconds left give (30 - 3) * 10 = 270. A lock of 30
  // or more would give zero or less, so the floor of 2 keeps it above an occupied point's 1.
  if (IsLock()) return std::max(static_cast<int32_t>(std::floor((30.0f - LockTime) * 10.0f)), 2);
  return 10000;
}
