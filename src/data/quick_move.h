/*
 * Gives each shortcut target a fixed number and a text name. The enum holds the numbers and
 * DescribeEnum pairs them with the names, so a new target has to be added to both.
 */
#pragma once
// The shortcut targets that mission and guide rows open.
#include <cstdint>

#include "platform/enum_names.h"

namespace ZELRA::Data {

// Numbers run from 0 to 31 in no grouping by screen: Shop_Gem is 7 while ShopNormal is 23. Related
// targets therefore cannot be tested as a range.
enum class QuickMove : int32_t {
  None = 0,
  Field = 1,
  Chaos = 2,
  Cow = 3,
  EquipInven = 4,
  Summon = 5,
  Attendance = 6,
  Shop_Gem = 7,
  Pet = 8,
  Bag = 9,
  QuestAchievement = 10,
  SkillActive = 11,
  SkillPassive = 12,
  MissionPass = 13,
  CharacterStatus = 14,
  CharacterUpgold = 15,
  CharacterTitle = 16,
  Ranking = 17,
  MonsterBook = 18,
  ConfigGame = 19,
  ConfigScreen = 20,
  PetShop = 21,
  BagPotion = 22,
  ShopNormal = 23,
  ShopMileage = 24,
  BagNormal = 25,
  QuestDaily = 26,
  Dokkebe = 27,
  Decompose = 28,
  GoldCave = 29,
  SlotOption = 30,
  DragonDungeon = 31,
};

// Chosen by the parameter's type alone; the value passed in is ignored.
template <class = void>
constexpr auto DescribeEnum(QuickMove) {
  using enum QuickMove;
  // Names match the members letter for letter, including the underscore in "Shop_Gem", which the
  // other shop targets do not have.
  return platform::MakeEnumTable<QuickMove>("QuickMove", {
      {"None", None}, {"Field", Field}, {"Chaos", Chaos}, {"Cow", Cow}, {"EquipInven", EquipInven},
      {"Summon", Summon}, {"Attendance", Attendance}, {"Shop_Gem", Shop_Gem}, {"Pet", Pet}, {"Bag", Bag},
      {"QuestAchievement", QuestAchievement}, {"SkillActive", SkillActive}, {"SkillPassive", SkillPassive},
      {"MissionPass", MissionPass}, {"CharacterStatus", CharacterStatus}, {"CharacterUpgold", CharacterUpgold},
      {"CharacterTitle", CharacterTitle}, {"Ranking", Ranking}, {"MonsterBook", MonsterBook},
      {"ConfigGame", ConfigGame}, {"ConfigScreen", ConfigScreen}, {"PetShop", PetShop},
      {"BagPotion", BagPotion}, {"ShopNormal", ShopNormal}, {"ShopMileage", ShopMileage},
      {"BagNormal", BagNormal}, {"QuestDaily", QuestDaily}, {"Dokkebe", Dokkebe}, {"Decompose", Decompose},
      {"GoldCave", GoldCave}, {"SlotOption", SlotOption}, {"DragonDungeon", DragonDungeon},
  });
}

}  // namespace ZELRA::Data
