/*
 * Numbers the use of an item at two levels, a broad function and a finer sub type, and gives each
 * enum its own name table; nothing here links a sub type to its function.
 */
#pragma once
// What using a usable item does: its function and, finer, the function sub type.
#include <cstdint>

#include "platform/enum_names.h"

enum class UseableFunctionType : int32_t {
  None = 0,
  Box = 1,
  Potion = 2,
  Scroll = 3,
};

template <class = void>
constexpr auto DescribeEnum(UseableFunctionType) {
  using enum UseableFunctionType;
  return platform::MakeEnumTable<UseableFunctionType>("UseableFunctionType", {
      {"None", None}, {"Box", Box}, {"Potion", Potion}, {"Scroll", Scroll},
  });
}

// Numbered independently of UseableFunctionType: 2 is SelectBox here but Potion there, so the two
// must not be cast to each other. The names run in blocks, with boxes at 1 to 3, potions at 4 to 6
// and scrolls at 7 to 9.
enum class UseableFunctionSubType : int32_t {
  None = 0,
  RandomBox = 1,
  SelectBox = 2,
  ClearRewardBox = 3,
  HPPotion = 4,
  MPPotion = 5,
  BuffPotion = 6,
  SkillResetScroll = 7,
  StatResetScroll = 8,
  LevelUpScroll = 9,
};

template <class = void>
constexpr auto DescribeEnum(UseableFunctionSubType) {
  using enum UseableFunctionSubType;
  return platform::MakeEnumTable<UseableFunctionSubType>("UseableFunctionSubType", {
      {"None", None}, {"RandomBox", RandomBox}, {"SelectBox", SelectBox},
      {"ClearRewardBox", ClearRewardBox}, {"HPPotion", HPPotion}, {"MPPotion", MPPotion},
      {"BuffPotion", BuffPotion}, {"SkillResetScroll", SkillResetScroll},
      {"StatResetScroll", StatResetScroll}, {"LevelUpScroll", LevelUpScroll},
  });
}
