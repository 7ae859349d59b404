#include "model/player/hero_data.h"

#include "battle/characters/alter_data.h"

Item::ItemData* HeroData::GetEquipItem(int slot) const {
  const int32_t number = equip.Get(static_cast<EquipSlot>(slot));
  return number == 0 ? nullptr : inventory.Get(number);
}

SubType HeroData::GetEquipItemSubType(int slot) const {
  const Item::ItemData* item = GetEquipItem(slot);
  return item != nullptr ? item->GetSubType() : SubType::None;
}

const ICharacterSkinData* HeroData::GetLookData() {
  skinData.CopyFrom(*this);
  return &skinData;
}

bool HeroData::EqualsSkins(CharacterData* data) {
  if (data == nullptr) return false;
  if (auto* hero = dynamic_cast<HeroData*>(data)) {
    hero->skinData.CopyFrom(*hero);
    skinData.CopyFrom(*this);
    return skinData.EqualsSkins(&hero->skinData);
  }
  if (auto* alter = dynamic_cast<AlterData*>(data)) {
    skinData.CopyFrom(*this);
    return skinData.EqualsSkins(&alter->skinData);
  }
  return false;
}
