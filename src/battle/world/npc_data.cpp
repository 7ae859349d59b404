#include "battle/world/npc_data.h"

#include <stdexcept>

const ICharacterSkinData* NPCData::GetLookData() {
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
