#pragma once
// The kind of package a shop row sells; an Event package is tied to an event.
#include <cstdint>

#include "platform/enum_names.h"

enum class ShopPackageType : int32_t {
  None = 0,
  Normal = 1,
  Event = 2,
  Growth = 3,
};

template <class = void>
constexpr auto DescribeEnum(ShopPackageType) {
  using enum ShopPackageType;
  return platform::MakeEnumTable<ShopPackageType>("ShopPackageType", {
      {"None", None}, {"Normal", Normal}, {"Event", Event}, {"Growth", Growth},
  });
}
