// The hero's preloads through the resource manager.
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"

// Collects the attack sounds of the two weapon slots and loads them in one request. An empty slot
// or an item without a sound adds nothing.
platform::Routine HeroData::LoadHeroAttackResources() {
  std::vector<std::string> addresses;
  for (EquipSlot slot : HeroEquipData::WeaponSlots) {
    const Item::ItemData* item = GetEquipItem(static_cast<int>(slot));
    if (item == nullptr) continue;
    const std::optional<std::string> sound = item->GetAttackSound();
    if (sound && !sound->empty()) addresses.push_back(SoundManager::GetSFXAddress(*sound));
  }
  co_await ResourceManager::Instance()->LoadSounds(std::move(addresses));
}

platform::Routine HeroData::LoadHeroSkillResources() {
  std::vector<std::string> sounds;
  std::vector<std::string> looks;
  // One call fills both lists for the hero's current level.
  activeSkill.GetEquipSkillAddressList(level, sounds, looks);
  ResourceManager* resources = ResourceManager::Instance();
  // The sounds are awaited first; the request for the looks starts only once they are done.
  co_await resources->LoadSounds(std::move(sounds));
  co_await resources->LoadNPCSpineDatas(std::move(looks));
}
