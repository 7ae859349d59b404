/*
 * Gives each listed goods identifier its text name and turns an identifier into its number for
 * comparers. DescribeEnum builds the name table at compile time, and GoodsTypeComparer supplies
 * the number through ToInt.
 */
#pragma once
// The name table and by-value comparer of the goods identifiers: item rows name their goods by
// these names, and goods-keyed maps hash by value.
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "core/enum_names.h"
#include "model/items/items/goods_type.h"

// The unnamed parameter only selects this overload by its type; its value is not read. Changing a
// string here changes which text in the rows names that identifier, and a new identifier has no
// name until it gets an entry.
constexpr auto DescribeEnum(GoodsType) {
  using enum GoodsType;
  return core::MakeEnumTable<GoodsType>("GoodsType", {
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

// The class passes itself to its base as a template argument, so the base is a separate type for
// each comparer.
class GoodsTypeComparer final : public EnumEquilityComparer<GoodsType, GoodsTypeComparer> {
 public:
  int32_t ToInt(GoodsType x) const override { return static_cast<int32_t>(x); }
};
