#include "battle/characters/alter_data.h"

#include "model/items/item_data.h"

Item::ItemData* AlterData::GetEquipItem(int slot) const {
  const auto it = items.find(static_cast<EquipSlot>(slot));
  return it == items.end() ? nullptr : it->second;
}

SubType AlterData::GetEquipItemSubType(int slot) const {
  const Item::ItemData* item = GetEquipItem(slot);
  return item != nullptr ? item->GetSubType() : SubType::None;
}
