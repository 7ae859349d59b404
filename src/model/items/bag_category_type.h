/*
 * Fixes the tab numbers and pairs them with names; a new tab needs an entry in both lists.
 */
#pragma once
// The bag tab of a usable item.
#include <cstdint>

#include "platform/enum_names.h"

enum class BagCategoryType : int32_t {
  None = 0,
  Box = 1,
  Potion = 2,
  Normal = 3,
};

template <class = void>
constexpr auto DescribeEnum(BagCategoryType) {
  using enum BagCategoryType;
  return platform::MakeEnumTable<BagCategoryType>("BagCategoryType", {
      {"None", None}, {"Box", Box}, {"Potion", Potion}, {"Normal", Normal},
  });
}
