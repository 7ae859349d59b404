/*
 * Gives each shop page a fixed number and a name. A new value needs an entry in both the enum and
 * DescribeEnum; a further event shop also belongs in IsEventShop, or its rows would count towards
 * badges.
 */
#pragma once
// The shop or page a shop row belongs to.
#include <cstdint>

#include "platform/enum_names.h"

enum class ShopType : int32_t {
  None = 0,
  Normal = 1,
  Gem = 2,
  Event = 3,
  Mileage = 4,
  MissionPass = 100,
  EventPass = 101,
  EventShop = 200,
  EventShop2 = 201,
  BreakShop = 300,
  StoneShop = 400,
};

template <class = void>
constexpr auto DescribeEnum(ShopType) {
  using enum ShopType;
  return platform::MakeEnumTable<ShopType>("ShopType", {
      {"None", None}, {"Normal", Normal}, {"Gem", Gem}, {"Event", Event}, {"Mileage", Mileage},
      {"MissionPass", MissionPass}, {"EventPass", EventPass}, {"EventShop", EventShop},
      {"EventShop2", EventShop2}, {"BreakShop", BreakShop}, {"StoneShop", StoneShop},
  });
}
