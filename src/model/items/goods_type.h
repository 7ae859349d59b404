/*
 * Ties the fixed goods numbers to their texts and to keyed containers. DescribeEnum lets enum code
 * move between a GoodsType and its name, while GoodsTypeComparer reduces a value to its number for
 * maps such as the price lists. The enum and the name table are separate lists, so a new goods
 * kind has to be entered in both.
 */
#pragma once
// The goods identifiers used by prices, rewards, the purse and the shop, with their name table
// (item rows name their goods by these names) and by-value comparer.
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "platform/enum_names.h"

// Numbers are explicit and have gaps, for example between 5 and 9 and between 45 and 100001, so
// they cannot serve as dense array indexes.
enum class GoodsType : int {
  None = 0,
  Gold = 1,
  Gem = 2,
  UpgradeGem = 3,
  UpgradeGemSub = 4,
  AD = 10,
  Free = 11,
  Cash = 12,
  Mileage = 13,
  BreakStone = 14,
  TicketWeapon = 15,
  TicketAuxiliary = 16,
  TicketCloth = 17,
  TicketAccessory = 18,
  Chaos = 19,
  Cow = 20,
  EquipUpgradeGem = 21,
  EquipUpgradeGemSub = 22,
  TicketStone = 23,
  SummonExpWeapon = 24,
  SummonExpSubWeapon = 25,
  SummonExpArmor = 26,
  SummonExpAccessory = 27,
  SGem = 34,
  ExchangeBook = 35,
  PetCandy = 36,
  Exp = 37,
  Dokkebe = 38,
  GoldCave = 39,
  Dice = 40,
  Dragon = 41,
  SummonExpStone = 42,
  StonePiece = 43,
  SwitchBook = 44,
  CostumeGem = 45,
  Relic = 100001,
  Relic2 = 100002,
};

template <class = void>
constexpr auto DescribeEnum(GoodsType) {
  using enum GoodsType;
  // The unnamed parameter only selects the overload by type; its value is not read. SwitchBook is
  // the one entry with a second string.
  return platform::MakeEnumTable<GoodsType>("GoodsType", {
      {"None", None}, {"Gold", Gold}, {"Gem", Gem}, {"UpgradeGem", UpgradeGem},
      {"UpgradeGemSub", UpgradeGemSub}, {"AD", AD}, {"Free", Free}, {"Cash", Cash},
      {"Mileage", Mileage}, {"BreakStone", BreakStone}, {"TicketWeapon", TicketWeapon},
      {"TicketAuxiliary", TicketAuxiliary}, {"TicketCloth", TicketCloth},
      {"TicketAccessory", TicketAccessory}, {"Chaos", Chaos}, {"Cow", Cow},
      {"EquipUpgradeGem", EquipUpgradeGem}, {"EquipUpgradeGemSub", EquipUpgradeGemSub},
      {"TicketStone", TicketStone}, {"SummonExpWeapon", SummonExpWeapon},
      {"SummonExpSubWeapon", SummonExpSubWeapon}, {"SummonExpArmor", SummonExpArmor},
      {"SummonExpAccessory", SummonExpAccessory}, {"SGem", SGem}, {"ExchangeBook", ExchangeBook},
      {"PetCandy", PetCandy}, {"Exp", Exp}, {"Dokkebe", Dokkebe}, {"GoldCave", GoldCave},
      {"Dice", Dice}, {"Dragon", Dragon}, {"SummonExpStone", SummonExpStone},
      {"StonePiece", StonePiece}, {"SwitchBook", SwitchBook, "equip_switch_book"},
      {"CostumeGem", CostumeGem}, {"Relic", Relic}, {"Relic2", Relic2},
  });
}

class GoodsTypeComparer final : public EnumEquilityComparer<GoodsType, GoodsTypeComparer> {
 public:
  // No two enumerators share a number, so distinct goods stay distinct after the conversion.
  int32_t ToInt(GoodsType x) const override { return static_cast<int32_t>(x); }
};
