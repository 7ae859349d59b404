#pragma once
// A point of the map where monsters appear, with the time until it may be used again and the count
// of live monsters placed from it.
#include <cstdint>

#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {
class SceneNode;
}

class MonsterSpawnPosition : public platform::Component {
 public:
  MonsterSpawnPosition() = default;
  MonsterSpawnPosition(const MonsterSpawnPosition& other)
      : Component(other), randomRadius(other.randomRadius), ignoreHasMonster(other.ignoreHasMonster) {}

  float randomRadius = 50.0f;
  // The point may be used again while its monster lives.
  bool ignoreHasMonster = false;
  int32_t Index = -1;
  float LockTime = 0.0f;
  int32_t spawnMonsterCount = 0;
  // The point in the unit root's local space.
  platform::Vector2 spawnPositionPivot;

  bool IsLock() const { return LockTime > 0.0f; }
  bool HasSpawnMonster() const { return spawnMonsterCount > 0; }

  // Unlocked and empty, its pivot taken in root's local space ((0, 0) without a root); switched
  // off, since it has no per-frame work.
  void Refresh(const platform::SceneNode* root);
  // The pivot plus a uniform point of the circle of randomRadius.
  platform::Vector2 GetPosition() const;
  void Use(float lockTime);
  // One monster fewer; a point returned more often than used logs "!! spawnMonsterCount is
  // negative" and stays at 0, so it never counts as free while a monster of it lives.
  void Unuse();
  // Counts the lock down; true when the point is free again (unlocked, and empty unless
  // ignoreHasMonster).
  bool LockUpdate(float dt);
  // 1 when occupied; while locked max(floor((30 - LockTime) * 10), 2); otherwise 10000.
  int32_t GetRateValue() const;
};
