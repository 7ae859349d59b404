/*
 * Numbers every sub type once in SubType and repeats parts of that numbering in smaller enums, one
 * for each item group. Because the numbers agree, a filter value other than 0 can be cast to
 * SubType and compared directly. Each enum has a DescribeEnum overload that lists its members with
 * their names. A new member therefore needs the same number in SubType and in its filter, and an
 * entry in both tables.
 */
#pragma once
// Finer kinds of item: weapon families, armour materials, usable groups, stone colours. The
// per-kind filter enumerations share these numbers, with All 0 for any.
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "platform/enum_names.h"

// None, Goods and Costume (0, 37 and 42) appear in no filter enum below; the other numbers appear
// in at least one.
enum class SubType : int32_t {
  // 0 means no sub type here but All in the filters, so a filter's 0 has to be handled before
  // values are compared: cast as it is, All would match only None.
  None = 0,
  Sword = 1,
  Axe = 2,
  Dagger = 3,
  Mace = 4,
  Polearm = 5,
  Scythe = 6,
  Bow = 7,
  Crossbow = 8,
  Handgun = 9,
  Gun = 10,
  Staff = 11,
  Wand = 12,
  Shield = 13,
  Holster = 14,
  Quiver = 15,
  Sorcery = 16,
  Witchcraft = 17,
  Ring = 18,
  Orb = 19,
  Bracelet = 20,
  Silk = 21,
  Wool = 22,
  Fabric = 23,
  Leather = 24,
  Metal = 25,
  Steel = 26,
  Necklace = 27,
  Earring = 28,
  Boot = 29,
  Scroll = 30,
  Posion = 31,
  Weapon = 32,
  Sub_wpn = 33,
  Armor = 34,
  Accessory = 35,
  Buff = 36,
  Goods = 37,
  Chest = 38,
  P_Stone = 39,
  S_Stone = 40,
  E_Stone = 41,
  Costume = 42,
};

// The unnamed argument only selects the overload by its type; its value is not read. As a
// template, the function is instantiated only where it is used.
template <class = void>
constexpr auto DescribeEnum(SubType) {
  using enum SubType;
  return platform::MakeEnumTable<SubType>("SubType", {
      {"None", None}, {"Sword", Sword}, {"Axe", Axe}, {"Dagger", Dagger}, {"Mace", Mace},
      {"Polearm", Polearm}, {"Scythe", Scythe}, {"Bow", Bow}, {"Crossbow", Crossbow},
      {"Handgun", Handgun}, {"Gun", Gun}, {"Staff", Staff}, {"Wand", Wand}, {"Shield", Shield},
      {"Holster", Holster}, {"Quiver", Quiver}, {"Sorcery", Sorcery}, {"Witchcraft", Witchcraft},
      {"Ring", Ring}, {"Orb", Orb}, {"Bracelet", Bracelet}, {"Silk", Silk}, {"Wool", Wool},
      {"Fabric", Fabric}, {"Leather", Leather}, {"Metal", Metal}, {"Steel", Steel},
      {"Necklace", Necklace}, {"Earring", Earring}, {"Boot", Boot}, {"Scroll", Scroll},
      {"Posion", Posion}, {"Weapon", Weapon}, {"Sub_wpn", Sub_wpn}, {"Armor", Armor},
      {"Accessory", Accessory}, {"Buff", Buff}, {"Goods", Goods}, {"Chest", Chest},
      {"P_Stone", P_Stone}, {"S_Stone", S_Stone}, {"E_Stone", E_Stone}, {"Costume", Costume},
  });
}

// Passes itself to its base as a template argument and supplies the one conversion from SubType to
// a number.
class SubTypeComparer final : public EnumEquilityComparer<SubType, SubTypeComparer> {
 public:
  // The cast keeps the declared number, so two sub types give the same result only when they are
  // equal.
  int32_t ToInt(SubType x) const override { return static_cast<int32_t>(x); }
};

// Covers SubType 1 to 12 without a gap.
enum class WeaponSubType : int32_t {
  All = 0, Sword = 1, Axe = 2, Dagger = 3, Mace = 4, Polearm = 5, Scythe = 6,
  Bow = 7, Crossbow = 8, Handgun = 9, Gun = 10, Staff = 11, Wand = 12,
};

template <class = void>
constexpr auto DescribeEnum(WeaponSubType) {
  using enum WeaponSubType;
  return platform::MakeEnumTable<WeaponSubType>("WeaponSubType", {
      {"All", All}, {"Sword", Sword}, {"Axe", Axe}, {"Dagger", Dagger}, {"Mace", Mace},
      {"Polearm", Polearm}, {"Scythe", Scythe}, {"Bow", Bow}, {"Crossbow", Crossbow},
      {"Handgun", Handgun}, {"Gun", Gun}, {"Staff", Staff}, {"Wand", Wand},
  });
}

// Seven values are also in WeaponSubType: 1 to 4, 8, 9 and 12. A number such as 3, Dagger,
// therefore does not tell a main weapon from a sub weapon; the caller has to know which filter it
// came from. Only 13 to 17 belong to this filter alone.
enum class SubWeaponSubType : int32_t {
  All = 0, Sword = 1, Axe = 2, Dagger = 3, Mace = 4, Crossbow = 8, Handgun = 9, Wand = 12,
  Shield = 13, Holster = 14, Quiver = 15, Sorcery = 16, Witchcraft = 17,
};

template <class = void>
constexpr auto DescribeEnum(SubWeaponSubType) {
  using enum SubWeaponSubType;
  return platform::MakeEnumTable<SubWeaponSubType>("SubWeaponSubType", {
      {"All", All}, {"Sword", Sword}, {"Axe", Axe}, {"Dagger", Dagger}, {"Mace", Mace},
      {"Crossbow", Crossbow}, {"Handgun", Handgun}, {"Wand", Wand}, {"Shield", Shield},
      {"Holster", Holster}, {"Quiver", Quiver}, {"Sorcery", Sorcery}, {"Witchcraft", Witchcraft},
  });
}

// Holds the materials, 21 to 26, which lie between the two runs of accessory numbers.
enum class ArmorSubType : int32_t {
  All = 0, Silk = 21, Wool = 22, Fabric = 23, Leather = 24, Metal = 25, Steel = 26,
};

template <class = void>
constexpr auto DescribeEnum(ArmorSubType) {
  using enum ArmorSubType;
  return platform::MakeEnumTable<ArmorSubType>("ArmorSubType", {
      {"All", All}, {"Silk", Silk}, {"Wool", Wool}, {"Fabric", Fabric}, {"Leather", Leather},
      {"Metal", Metal}, {"Steel", Steel},
  });
}

// The numbers come in two runs, 18 to 20 and 27 to 28. A range test from 18 to 28 would also catch
// the armour materials 21 to 26, so test the members one by one.
enum class AccessorySubType : int32_t {
  All = 0, Ring = 18, Orb = 19, Bracelet = 20, Necklace = 27, Earring = 28,
};

template <class = void>
constexpr auto DescribeEnum(AccessorySubType) {
  using enum AccessorySubType;
  return platform::MakeEnumTable<AccessorySubType>("AccessorySubType", {
      {"All", All}, {"Ring", Ring}, {"Orb", Orb}, {"Bracelet", Bracelet}, {"Necklace", Necklace},
      {"Earring", Earring},
  });
}

// With a single kind, All and Boot differ only in number.
enum class BootSubType : int32_t { All = 0, Boot = 29 };

template <class = void>
constexpr auto DescribeEnum(BootSubType) {
  using enum BootSubType;
  return platform::MakeEnumTable<BootSubType>("BootSubType", {{"All", All}, {"Boot", Boot}});
}

// Skips 37, which is Goods in SubType, so the range 30 to 38 is not the same as this set. Weapon,
// Armor and Accessory are single values here, apart from the families in the filters above.
enum class UseableSubType : int32_t {
  All = 0, Scroll = 30, Posion = 31, Weapon = 32, Sub_wpn = 33, Armor = 34, Accessory = 35,
  Buff = 36, Chest = 38,
};

template <class = void>
constexpr auto DescribeEnum(UseableSubType) {
  using enum UseableSubType;
  return platform::MakeEnumTable<UseableSubType>("UseableSubType", {
      {"All", All}, {"Scroll", Scroll}, {"Posion", Posion}, {"Weapon", Weapon},
      {"Sub_wpn", Sub_wpn}, {"Armor", Armor}, {"Accessory", Accessory}, {"Buff", Buff},
      {"Chest", Chest},
  });
}

// E_Stoen is spelled so in the data.
enum class StoneSubType : int32_t { P_Stone = 39, S_Stone = 40, E_Stoen = 41 };

// This table has no entry for 0, unlike the other filters. 41 is E_Stoen here and E_Stone in
// SubType, so match the two enums by number and not by name.
template <class = void>
constexpr auto DescribeEnum(StoneSubType) {
  using enum StoneSubType;
  return platform::MakeEnumTable<StoneSubType>("StoneSubType", {
      {"P_Stone", P_Stone}, {"S_Stone", S_Stone}, {"E_Stoen", E_Stoen},
  });
}
