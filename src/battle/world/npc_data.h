#pragma once
// The data of a town NPC. The stat refresh gives an NPC only its MaxHP.
#include <string>

#include "battle/characters/character_direction.h"
#include "battle/characters/npc_look_data.h"
#include "battle/world/npc_spawn_position.h"
#include "battle/world/npc_type.h"
#include "model/player/character_data.h"

class NPCData : public CharacterData {
 public:
  NPCData() = default;
  // The NPC a map's spawn record places: its fields and its two addresses (the record's skeleton
  // address, "spine/npc/" + img when it has none; the sprite library img when that address is empty).
  explicit NPCData(NpcSpawnPosition::NpcSpawn& npcSpawn);

  CharacterType Type() const override { return CharacterType::Npc; }
  // The NPC's skeleton address.
  const ICharacterSkinData* GetLookData() override;
  // NPCs wear nothing: asking throws std::logic_error.
  SubType GetEquipItemSubType(int slot) const override;

  // The NPC fields and the name.
  void CopyTo(NPCData& target) const;

  NPCType type = NPCType::None;
  std::string jobName;
  std::string img;
  CharacterDirectionType dir = CharacterDirectionType::Left;
  bool close = false;
  std::string spriteLibraryAddress;
  std::string spineDataAddress;

 private:
  NPCLookData lookData;
};
