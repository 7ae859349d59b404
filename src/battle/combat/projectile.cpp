#include "battle/combat/projectile.h"

#include "platform/physics/collider2d.h"

void Projectile::InitializeCollisionMask() { CollisionMask = platform::LayerMask::GetMask({"Character"}); }
