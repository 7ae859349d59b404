#pragma once
// The app stores whose product ids the purchase products carry.
#include <cstdint>

#include "platform/enum_names.h"

enum class StoreType : int32_t {
  NONE = 0,
  GOOGLE = 1,
  IOS = 2,
};

template <class = void>
constexpr auto DescribeEnum(StoreType) {
  using enum StoreType;
  return platform::MakeEnumTable<StoreType>("StoreType", {{"NONE", NONE}, {"GOOGLE", GOOGLE}, {"IOS", IOS}});
}
