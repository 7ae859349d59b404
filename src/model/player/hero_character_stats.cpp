#include "model/player/hero_character_stats.h"

#include "battle/characters/character_manager.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"

namespace HeroCharacterStats {

bool RefreshByStatChange(HeroData& hero) {
  Hero* character = CharacterManager::MyCharacter.Get();
  if (character == nullptr || character->Data != &hero) return false;
  const auto before = hero.RuntimeStat.Combat;
  hero.RuntimeStat.Refresh(&hero, nullptr);
  if (hero.RuntimeStat.Combat == before) return false;
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::combatPower});
  return true;
}

}  // namespace HeroCharacterStats
