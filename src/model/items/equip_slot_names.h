#pragma once
// The name table of the equipment slots: slot-option rows name their slot by these names.
#include "platform/enum_names.h"
#include "model/items/equip_slot.h"

template <class = void>
constexpr auto DescribeEnum(EquipSlot) {
  using enum EquipSlot;
  return platform::MakeEnumTable<EquipSlot>("EquipSlot", {
      {"None", None}, {"Weapon", Weapon}, {"SubWeapon", SubWeapon}, {"Armor", Armor},
      {"Accessory1", Accessory1}, {"Boot", Boot}, {"Accessory2", Accessory2}, {"Usable1", Usable1},
      {"HpPotion", HpPotion}, {"Usable2", Usable2}, {"MpPotion", MpPotion}, {"Stone1", Stone1},
      {"Stone2", Stone2}, {"Stone3", Stone3}, {"Stone4", Stone4}, {"Stone5", Stone5}, {"Stone6", Stone6},
  });
}
