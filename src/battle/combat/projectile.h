#pragma once
// What every projectile shares: the layer mask of the characters' hit colliders. It stays -1 (every
// layer) until InitializeCollisionMask runs, as when the first projectile is made.
class Projectile {
 public:
  static inline int CollisionMask = -1;
  // The mask of the "Character" layer.
  static void InitializeCollisionMask();
};
