/*
 * Numbers the item kinds, tells worn equipment from the rest and gives each kind its name as text.
 */
#pragma once
// The kinds of item.
#include <cstdint>

#include "platform/enum_names.h"

// ItemTableInAsset::GetDataString writes these numbers out, so renumbering a kind changes that
// text.
enum class ItemType : int32_t {
  None = 0,
  Weapon = 1,
  SubWeapon = 2,
  Armor = 3,
  Accessory = 4,
  Boot = 5,
  Usable = 6,
  Goods = 7,
  Pet = 8,
  Title = 9,
  Stone = 10,
  Costume = 11,
};

// The kinds that are worn and grow by upgrade gems: Weapon to Boot.
constexpr bool IsEquipment(ItemType type) {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::SubWeapon:
    case ItemType::Armor:
    case ItemType::Accessory:
    case ItemType::Boot:
      return true;
    // A newly added kind counts as no equipment until it is listed above.
    default:
      return false;
  }
}

template <class = void>
constexpr auto DescribeEnum(ItemType) {
  using enum ItemType;
  return platform::MakeEnumTable<ItemType>("ItemType", {
      {"None", None}, {"Weapon", Weapon}, {"SubWeapon", SubWeapon}, {"Armor", Armor},
      {"Accessory", Accessory}, {"Boot", Boot}, {"Usable", Usable}, {"Goods", Goods},
      {"Pet", Pet}, {"Title", Title}, {"Stone", Stone}, {"Costume", Costume},
  });
}
