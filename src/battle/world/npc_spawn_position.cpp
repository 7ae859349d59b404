/*
 * Settles whether an NPC's spawn record uses a skeleton or sprites, and gives the spawn node's
 * position.
 */
#include "battle/world/npc_spawn_position.h"

#include "platform/scene_node.h"

const std::string& NpcSpawnPosition::NpcSpawn::SpineDataAddress() {
  if (!spineDataAddress) spineDataAddress = "spine/npc/" + img;
  return *spineDataAddress;
}

std::optional<std::string> NpcSpawnPosition::NpcSpawn::SpriteLibraryAddress() {
  // The call fills in a missing address first, so only a stored empty text selects img.
  if (SpineDataAddress().empty()) return img;
  return std::nullopt;
}

platform::Vector3 NpcSpawnPosition::position() const {
  return node() != nullptr ? node()->position() : platform::Vector3::zero();
}
