/*
 * Numbers the kinds of monster and pairs each number with its name for the enum name table; a
 * monster row starts as Monster, the zero value.
 */
#pragma once
// The kinds of monster.
#include <cstdint>

#include "platform/enum_names.h"

enum class MonsterSubType : int32_t {
  Monster = 0,
  Boss = 1,
  Immortal = 2,
  Animal = 3,
  Scarecrow = 4,
  CowMonster1 = 5,
  CowMonster2 = 6,
  Event = 7,
  GoldAhng = 8,
  ChaosMob01 = 9,
  ChaosMob02 = 10,
  ChaosMob03 = 11,
  ChaosMob04 = 12,
  ChaosMob05 = 13,
  ChaosMob06 = 14,
  ChaosMob07 = 15,
  Dokkebi1 = 16,
  Dokkebi2 = 17,
  Dragon = 18,
};

// The unnamed parameter only selects this overload by its enum type. A new enumerator needs its
// own pair in the list below, because the names are written out by hand.
template <class = void>
constexpr auto DescribeEnum(MonsterSubType) {
  using enum MonsterSubType;
  return platform::MakeEnumTable<MonsterSubType>("MonsterSubType", {
      {"Monster", Monster}, {"Boss", Boss}, {"Immortal", Immortal}, {"Animal", Animal},
      {"Scarecrow", Scarecrow}, {"CowMonster1", CowMonster1}, {"CowMonster2", CowMonster2},
      {"Event", Event}, {"GoldAhng", GoldAhng}, {"ChaosMob01", ChaosMob01}, {"ChaosMob02", ChaosMob02},
      {"ChaosMob03", ChaosMob03}, {"ChaosMob04", ChaosMob04}, {"ChaosMob05", ChaosMob05},
      {"ChaosMob06", ChaosMob06}, {"ChaosMob07", ChaosMob07}, {"Dokkebi1", Dokkebi1},
      {"Dokkebi2", Dokkebi2}, {"Dragon", Dragon},
  });
}
