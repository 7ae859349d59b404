/*
 * Names the periods of a purchase limit and lists them by name; SalesRestriction tells only None
 * apart, which lifts the limit even when limitCount is above 0.
 */
#pragma once
// The period over which a shop row's purchase limit counts.
#include <cstdint>

#include "platform/enum_names.h"

enum class ShopRestrictionType : int32_t {
  None = 0,
  Daily = 1,
  Weekly = 2,
  Monthly = 3,
  Account = 4,
  Account_diff = 5,
};

template <class = void>
constexpr auto DescribeEnum(ShopRestrictionType) {
  using enum ShopRestrictionType;
  return platform::MakeEnumTable<ShopRestrictionType>("ShopRestrictionType", {
      {"None", None}, {"Daily", Daily}, {"Weekly", Weekly}, {"Monthly", Monthly},
      {"Account", Account}, {"Account_diff", Account_diff},
  });
}
