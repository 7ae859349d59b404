/*
 * Packs a place in the menus into one integer and takes it apart again. The menu sits in bits 0 to
 * 2, the main type in bits 3 to 6 and the sub type in bits 7 to 10. NewMarkType lists ready-made
 * combinations, and the functions in new_mark build or split such values. The DescribeEnum
 * overloads pair each enumerator with its name.
 */
#pragma once
// Red-dot mark types. A mark type is menu | main << 3 | sub << 7; main and sub numbers are per
// menu and per main type, so the same number means different things under different parents.
#include "platform/enum_names.h"

// Must stay within 0 to 7 to fit its three bits.
enum class NewMarkMenuType : int { None = 0, Bottom = 1, Top = 2 };

// The argument is unnamed because only its type matters: it selects the overload for this enum.
template <class = void>
constexpr auto DescribeEnum(NewMarkMenuType) {
  using enum NewMarkMenuType;
  return platform::MakeEnumTable<NewMarkMenuType>("MenuType", {{"None", None}, {"Bottom", Bottom}, {"Top", Top}});
}

// Status and Bag are both 1, so a main type can be read only together with its menu. Values must
// stay within 0 to 15 to fit four bits.
enum class NewMarkMainType : int {
  None = 0,
  // Bottom menu.
  Status = 1,
  Inventory = 2,
  Skill = 3,
  Dungeon = 4,
  Shop = 5,
  Summon = 6,
  // Top menu.
  Bag = 1,
  Quest = 2,
  MissionPass = 3,
  Event = 4,
  Post = 5,
  MonsterBook = 6,
  Pet = 7,
  Ranking = 8,
  Option = 9,
  CheckAttendance = 10,
  Stone = 11,
};

// Several names here share a number, so a name leads to one value but a value alone does not
// settle which name is meant.
template <class = void>
constexpr auto DescribeEnum(NewMarkMainType) {
  using enum NewMarkMainType;
  return platform::MakeEnumTable<NewMarkMainType>("MainType", {
      {"None", None}, {"Status", Status}, {"Inventory", Inventory}, {"Skill", Skill},
      {"Dungeon", Dungeon}, {"Shop", Shop}, {"Summon", Summon}, {"Bag", Bag}, {"Quest", Quest},
      {"MissionPass", MissionPass}, {"Event", Event}, {"Post", Post}, {"MonsterBook", MonsterBook},
      {"Pet", Pet}, {"Ranking", Ranking}, {"Option", Option}, {"CheckAttendance", CheckAttendance},
      {"Stone", Stone},
  });
}

// Weapon and Growth are both 1, so the main type decides which is meant. The Top marks also use
// sub numbers that have no names of their own here: TopQuestDaily carries 1, which compares equal
// to Weapon.
enum class NewMarkSubType : int {
  None = 0,
  // Inventory.
  Weapon = 1,
  SubWeapon = 2,
  Armor = 3,
  Accessory = 4,
  Boot = 5,
  // Status.
  Growth = 1,
  GoldUpgrade = 2,
  Title = 3,
};

template <class = void>
constexpr auto DescribeEnum(NewMarkSubType) {
  using enum NewMarkSubType;
  return platform::MakeEnumTable<NewMarkSubType>("SubType", {
      {"None", None}, {"Weapon", Weapon}, {"SubWeapon", SubWeapon}, {"Armor", Armor},
      {"Accessory", Accessory}, {"Boot", Boot}, {"Growth", Growth}, {"GoldUpgrade", GoldUpgrade},
      {"Title", Title},
  });
}

// Each value must equal what Compose gives for its parts, since the split functions read the bits.
// BottomInventoryBoot is 1 | 2 << 3 | 5 << 7, which is 1 + 16 + 640 = 657. A parent mark has sub
// type 0, so TopQuest is 18 and TopQuestDaily is 18 + 128 = 146.
enum class NewMarkType : int {
  None = 0,
  BottomStatus = 9,
  BottomStatusGrowth = 137,
  BottomStatusGoldUpgrade = 265,
  BottomStatusTitle = 393,
  BottomSkill = 25,
  BottomDungeon = 33,
  BottomShop = 41,
  BottomSummon = 49,
  BottomInventory = 17,
  BottomInventoryWeapon = 145,
  BottomInventorySubWeapon = 273,
  BottomInventoryArmor = 401,
  BottomInventoryAccessory = 529,
  BottomInventoryBoot = 657,
  TopBag = 10,
  TopQuest = 18,
  TopQuestDaily = 146,
  TopQuestRepeat = 274,
  TopQuestAchievement = 402,
  TopQuestRepeatSummon = 530,
  TopMissionPass = 26,
  TopEvent = 34,
  TopPost = 42,
  TopMonsterBook = 50,
  TopMonsterBookNormal = 178,
  TopMonsterBookHard = 306,
  TopPet = 58,
  TopRanking = 66,
  // Sub number 5 under Ranking: 66 + 640 = 706.
  TopRankingDragon = 706,
  TopOption = 74,
  TopCheckAttendance = 82,
  TopStone = 90,
};

// A new mark needs a row here as well as its enumerator, or the table will not know its name.
template <class = void>
constexpr auto DescribeEnum(NewMarkType) {
  using enum NewMarkType;
  return platform::MakeEnumTable<NewMarkType>("Type", {
      {"None", None},
      {"BottomStatus", BottomStatus},
      {"BottomStatusGrowth", BottomStatusGrowth},
      {"BottomStatusGoldUpgrade", BottomStatusGoldUpgrade},
      {"BottomStatusTitle", BottomStatusTitle},
      {"BottomSkill", BottomSkill},
      {"BottomDungeon", BottomDungeon},
      {"BottomShop", BottomShop},
      {"BottomSummon", BottomSummon},
      {"BottomInventory", BottomInventory},
      {"BottomInventoryWeapon", BottomInventoryWeapon},
      {"BottomInventorySubWeapon", BottomInventorySubWeapon},
      {"BottomInventoryArmor", BottomInventoryArmor},
      {"BottomInventoryAccessory", BottomInventoryAccessory},
      {"BottomInventoryBoot", BottomInventoryBoot},
      {"TopBag", TopBag},
      {"TopQuest", TopQuest},
      {"TopQuestDaily", TopQuestDaily},
      {"TopQuestRepeat", TopQuestRepeat},
      {"TopQuestAchievement", TopQuestAchievement},
      {"TopQuestRepeatSummon", TopQuestRepeatSummon},
      {"TopMissionPass", TopMissionPass},
      {"TopEvent", TopEvent},
      {"TopPost", TopPost},
      {"TopMonsterBook", TopMonsterBook},
      {"TopMonsterBookNormal", TopMonsterBookNormal},
      {"TopMonsterBookHard", TopMonsterBookHard},
      {"TopPet", TopPet},
      {"TopRanking", TopRanking},
      {"TopRankingDragon", TopRankingDragon},
      {"TopOption", TopOption},
      {"TopCheckAttendance", TopCheckAttendance},
      {"TopStone", TopStone},
  });
}

namespace new_mark {

// Masks apply after the shift, so MAIN_TYPE_MASK is 15 and not 15 << 3. The carries must match the
// widths below them: 3 menu bits, then 3 + 4 = 7.
inline constexpr int MENU_TYPE_MASK = 7;
inline constexpr int MAIN_TYPE_CARRY = 3;
inline constexpr int MAIN_TYPE_MASK = 15;
inline constexpr int SUB_TYPE_CARRY = 7;
inline constexpr int SUB_TYPE_MASK = 15;

constexpr NewMarkMenuType MenuTypeOf(NewMarkType type) {
  return static_cast<NewMarkMenuType>(static_cast<int>(type) & MENU_TYPE_MASK);
}
// For 657, 657 >> 3 is 82, and 82 & 15 is 2, Inventory; without the mask the sub type's bits would
// remain.
constexpr NewMarkMainType MainTypeOf(NewMarkType type) {
  return static_cast<NewMarkMainType>((static_cast<int>(type) >> MAIN_TYPE_CARRY) & MAIN_TYPE_MASK);
}
constexpr NewMarkSubType SubTypeOf(NewMarkType type) {
  return static_cast<NewMarkSubType>((static_cast<int>(type) >> SUB_TYPE_CARRY) & SUB_TYPE_MASK);
}
// The parts are not masked: a main type of 16 would shift to 128 and read back as sub type 1. The
// result need not be a listed NewMarkType.
constexpr NewMarkType Compose(NewMarkMenuType menuType, NewMarkMainType mainType, NewMarkSubType subType) {
  return static_cast<NewMarkType>(static_cast<int>(menuType) | static_cast<int>(mainType) << MAIN_TYPE_CARRY |
                                  static_cast<int>(subType) << SUB_TYPE_CARRY);
}

}  // namespace new_mark
