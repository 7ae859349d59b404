/*
 * Lets the current world correct a position, which stays unchanged without a world.
 */
#include "battle/combat/world_clamp.h"

#include "battle/world/world.h"

platform::Vector3 ClampIntoWorld(platform::Vector3 position) {
  const World* world = World::CurrentWorld();
  return world != nullptr ? world->GetContainsPosition(position) : position;
}
