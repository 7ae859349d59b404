#pragma once
// Attack categories of weapons and skills, a flag set.
#include <cstdint>
#include <vector>

#include "platform/enum_names.h"

enum class CategoryType : int32_t {
  None = 0,
  Melee = 2,
  Ranged = 4,
  Magic = 8,
  Supplement = 16,
  All = 30,
};

template <class = void>
constexpr auto DescribeEnum(CategoryType) {
  using enum CategoryType;
  return platform::MakeFlagsTable<CategoryType>("CategoryType", {
      {"None", None}, {"Melee", Melee}, {"Ranged", Ranged}, {"Magic", Magic},
      {"Supplement", Supplement}, {"All", All},
  });
}

class ItemEnumExtension {
 public:
  ItemEnumExtension() = delete;

  // Whether the two sets share a bit.
  static bool Contains(CategoryType set, CategoryType check) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(check)) != 0;
  }
  // [All] for All; otherwise Melee, Ranged, Magic, Supplement, each when it shares a bit with the set.
  static std::vector<CategoryType> ToArray(CategoryType set);
};
