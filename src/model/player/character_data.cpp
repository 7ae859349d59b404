#include "model/player/character_data.h"

#include "battle/characters/hero_look_data.h"

bool CharacterData::EqualsSkins(CharacterData* data) {
  if (data == nullptr) return false;
  const ICharacterSkinData* mine = GetLookData();
  const ICharacterSkinData* theirs = data->GetLookData();
  return mine != nullptr && mine->EqualsSkins(theirs);
}
