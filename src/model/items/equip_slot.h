#pragma once
// The hero's equipment slots; the two usable slots double as the potion slots.

enum class EquipSlot : int {
  None = 0,
  Weapon = 1,
  SubWeapon = 2,
  Armor = 3,
  Accessory1 = 4,
  Boot = 5,
  Accessory2 = 6,
  Usable1 = 7,
  HpPotion = 7,
  Usable2 = 8,
  MpPotion = 8,
  Stone1 = 9,
  Stone2 = 10,
  Stone3 = 11,
  Stone4 = 12,
  Stone5 = 13,
  Stone6 = 14,
};
