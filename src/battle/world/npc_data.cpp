/*
 * Builds an NPC's data from a map's spawn record, copies it between objects and lends out its
 * look.
 */
#include "battle/world/npc_data.h"

#include <stdexcept>

// Reading the addresses can fill in the record's missing skeleton address, which is why the record
// is not const.
NPCData::NPCData(NpcSpawnPosition::NpcSpawn& npcSpawn)
    : type(static_cast<NPCType>(npcSpawn.type)), jobName(npcSpawn.jobName), img(npcSpawn.img), dir(npcSpawn.dir),
      close(npcSpawn.close), spriteLibraryAddress(npcSpawn.SpriteLibraryAddress().value_or("")),
      spineDataAddress(npcSpawn.SpineDataAddress()) {
  name = npcSpawn.name;
}

const ICharacterSkinData* NPCData::GetLookData() {
  // Refilled on each call, so a changed spineDataAddress reaches the look; this is also why CopyTo
  // can leave lookData out.
  lookData.spineAddreess = spineDataAddress;
  return &lookData;
}

SubType NPCData::GetEquipItemSubType(int slot) const {
  (void)slot;
  throw std::logic_error("NPCData::GetEquipItemSubType is not implemented: NPCs wear nothing");
}

void NPCData::CopyTo(NPCData& target) const {
  if (&target == this) return;
  target.type = type;
  target.jobName = jobName;
  target.img = img;
  target.dir = dir;
  target.close = close;
  target.spriteLibraryAddress = spriteLibraryAddress;
  target.spineDataAddress = spineDataAddress;
  target.name = name;
}
