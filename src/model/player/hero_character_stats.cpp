/*
 * Recomputes the stats of the character in play and compares its combat power before and after, so
 * that a save is requested only when the number moved.
 */
#include "model/player/hero_character_stats.h"

#include "battle/characters/character_manager.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"

namespace HeroCharacterStats {

bool RefreshMyCharacter(const HeroData* hero, bool equipChanged) {
  Hero* character = CharacterManager::MyCharacter.Get();
  if (character == nullptr || character->Data == nullptr) return false;
  if (hero != nullptr && character->Data != hero) return false;
  // Must be read before the refresh, which may change this same field; read later, both values
  // would be equal.
  const int64_t before = character->Data->RuntimeStat.Combat;
  if (equipChanged) {
    character->RefreshStatByChangeEquipItem();
  } else {
    character->RefreshByStatChange();
  }
  if (character->Data == nullptr || character->Data->RuntimeStat.Combat == before) return false;
  if (NetworkManager* net = NetworkManager::Instance()) net->AddSaveDataType({UserSheetType::combatPower});
  return true;
}

}  // namespace HeroCharacterStats
