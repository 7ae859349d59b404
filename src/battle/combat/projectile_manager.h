#pragma once
// The projectile manager's shared scale: world units per local unit of the projectile root. Radii
// of rows and payloads are in local units and are multiplied by it before a physics query.
class ProjectileManager {
 public:
  static inline float LocalToWorldScale = 1.0f;
};
