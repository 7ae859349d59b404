#pragma once
// A skill row's projectile, found by name in the resource manager's projectile data and kept while
// that manager lives: a manager made again holds other data, so the row asks again.
#include <cstdint>
#include <string>

#include "battle/combat/projectile_types.h"

class ProjectileData;

class SkillProjectile {
 public:
  // None for an empty name; a name the data lacks is warned on each ask.
  const ProjectileData* Get(const std::string& projectileName, int32_t skillNo) const;
  // Whether the projectile asks its owner for a character action; false without one.
  bool UseCharacterAction(const std::string& projectileName, int32_t skillNo) const;
  // The projectile's hit actions; None without one.
  ProjectileHitAction HitAction(const std::string& projectileName, int32_t skillNo) const;

 private:
  mutable const ProjectileData* data = nullptr;
  mutable const void* owner = nullptr;
};
