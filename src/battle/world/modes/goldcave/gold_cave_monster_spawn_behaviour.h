#pragma once
// The Gold Cave spawner: one wave of the map's monster_max monsters and its boss, never refilled.
// What the spawn points cannot hold at first comes as points free up; the boss always stands at
// one fixed point of the unit layer.
#include <cstdint>

#include "battle/world/monster_spawn_behaviour.h"
#include "platform/math_types.h"

namespace ZELRA::GoldCave {

class GoldCaveMonsterSpawnBehaviour : public MonsterSpawnBehaviour {
 public:
  static constexpr platform::Vector3 BOSS_POSITION{0.0f, 22.0f, 0.0f};

  bool IsInfinitySpawn() const override { return false; }
  void Refresh(const MonsterSpawnWorld& world, const platform::SceneNode* unitRoot) override;
  void CreateFirstSpawnMonsters() override;
  bool OnUpdate(float deltaTime) override;

  // Wave monsters not placed yet.
  int32_t RemainFirstSpawnCount() const { return remainFirstSpawnCount; }

 private:
  int32_t remainFirstSpawnCount = 0;
};

}  // namespace ZELRA::GoldCave
