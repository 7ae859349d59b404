#pragma once
// The pool of projectiles, instantiating the projectile template under itself.
#include <string>

#include "battle/combat/projectile.h"
#include "core/object_pool.h"

class ProjectilePool : public ComponentPool<Projectile> {
 public:
  static constexpr int POOL_SIZE = 100;

  static ProjectilePool* CreateProjectilePool(platform::SceneNode* parent, const platform::SceneNode* prefab,
                                              const std::string& name) {
    return CreateComponentPool<ProjectilePool>(parent, prefab, name);
  }
};
