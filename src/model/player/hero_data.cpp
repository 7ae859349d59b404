#include "model/player/hero_data.h"

Item::ItemData* HeroData::GetEquipItem(int slot) const {
  const int32_t number = equip.Get(static_cast<EquipSlot>(slot));
  return number == 0 ? nullptr : inventory.Get(number);
}

SubType HeroData::GetEquipItemSubType(int slot) const {
  const Item::ItemData* item = GetEquipItem(slot);
  return item != nullptr ? item->GetSubType() : SubType::None;
}
