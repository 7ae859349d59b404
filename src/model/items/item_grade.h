/*
 * Defines the item grades with a table of their names and a comparer that works on their numbers.
 * The numbers rise with the grade, and other code compares them and uses them as list indexes.
 */
#pragma once
// Item grades; written by name in keys and log texts ("Rare", "Legend2").
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "platform/enum_names.h"

enum class ItemGrade : int32_t {
  None = 0,
  Normal = 1,
  Superior = 2,
  Magic = 3,
  Rare = 4,
  Unique = 5,
  Legend = 6,
  Legend2 = 7,
};

template <class = void>
constexpr auto DescribeEnum(ItemGrade) {
  using enum ItemGrade;
  // Listed by hand: a new grade needs its entry here too.
  return platform::MakeEnumTable<ItemGrade>("ItemGrade", {
      {"None", None}, {"Normal", Normal}, {"Superior", Superior}, {"Magic", Magic},
      {"Rare", Rare}, {"Unique", Unique}, {"Legend", Legend}, {"Legend2", Legend2},
  });
}

class ItemGradeComparer final : public EnumEquilityComparer<ItemGrade, ItemGradeComparer> {
 public:
  int32_t ToInt(ItemGrade x) const override { return static_cast<int32_t>(x); }
};
