#pragma once
// How one party stands toward another. The bits match the Neutral, Ally and Enemy bits of a
// projectile's target mask.
#include <cstdint>

#include "platform/enum_names.h"

enum class RelationType : int32_t {
  Undefined = 0,
  Neutral = 2,
  Friendly = 4,
  Hostile = 8,
  All = 14,
};

constexpr RelationType operator|(RelationType a, RelationType b) {
  return static_cast<RelationType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr RelationType operator&(RelationType a, RelationType b) {
  return static_cast<RelationType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

template <class = void>
constexpr auto DescribeEnum(RelationType) {
  using enum RelationType;
  return platform::MakeFlagsTable<RelationType>("RelationType", {{"Undefined", Undefined},
                                                             {"Neutral", Neutral},
                                                             {"Friendly", Friendly},
                                                             {"Hostile", Hostile},
                                                             {"All", All}});
}
