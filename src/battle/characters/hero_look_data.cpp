#include "battle/characters/hero_look_data.h"

#include "model/player/hero_data.h"

void HeroSkinData::CopyFrom(const HeroData& heroData) {
  heroData.look.portrait.ToServerData(portrait);
  heroData.look.costume.ToServerData(costume);
  if (equipments.size() != HeroEquipData::Slots.size()) equipments.assign(HeroEquipData::Slots.size(), {});
  for (size_t i = 0; i < HeroEquipData::Slots.size(); ++i) {
    const EquipSlot slot = HeroEquipData::Slots[i];
    const Item::ItemData* item = heroData.GetEquipItem(static_cast<int>(slot));
    equipments[i] = {slot, item != nullptr ? item->no : 0, item != nullptr ? item->upgrade : 0};
  }
}

bool HeroSkinData::EqualsSkins(const ICharacterSkinData* data) const {
  const auto* other = dynamic_cast<const HeroSkinData*>(data);
  if (other == nullptr) return false;
  return costume == other->costume && portrait == other->portrait && equipments == other->equipments;
}
