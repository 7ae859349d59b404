#pragma once
// Where the template places a town NPC. It is an obstacle too: its own collider keeps units off it.
#include <cstdint>
#include <optional>
#include <string>

#include "battle/characters/character_direction.h"
#include "battle/world/obstacle.h"

class NpcSpawnPosition : public Obstacle {
 public:
  struct NpcSpawn {
    int32_t type = 0;  // an NPC::NPCType value: None 0, UpGold 1, Inventory 2, Skill 3, Shop 4, Training 5, Dungeon 6
    std::string img;
    std::string jobName;
    std::string name;
    CharacterDirectionType dir = CharacterDirectionType::Left;
    bool close = false;  // the NPC is not placed
    std::optional<std::string> spineDataAddress;

    // spineDataAddress; with no value at all it becomes "spine/npc/" + img on first use. An empty
    // text stays empty.
    const std::string& SpineDataAddress();
    // img when the NPC is drawn from sprites (an empty skeleton address), else none.
    std::optional<std::string> SpriteLibraryAddress();
  };

  NpcSpawnPosition() = default;
  NpcSpawnPosition(const NpcSpawnPosition& other) : Obstacle(other), spawnInfo(other.spawnInfo) {}

  // Set in the template.
  std::optional<NpcSpawn> spawnInfo;
  // Its world position.
  platform::Vector3 position() const;
};
