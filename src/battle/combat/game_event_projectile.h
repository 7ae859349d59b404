#pragma once
// The event channel that carries a hit payload, and its listener.
#include "battle/combat/projectile_hit_data.h"
#include "core/game_event.h"

class GameEventProjectile : public GameEvent<ProjectileHitData> {};
class GameEventProjectileListener : public GameEventListener<ProjectileHitData> {};
