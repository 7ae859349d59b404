#pragma once
// The two kinds of damage, also the damage-type field of a damage stat code.
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "platform/enum_names.h"

enum class DamageType : int32_t {
  Physical = 1,
  Spell = 2,
};

template <class = void>
constexpr auto DescribeEnum(DamageType) {
  using enum DamageType;
  return platform::MakeEnumTable<DamageType>("DamageType", {{"Physical", Physical}, {"Spell", Spell}});
}

class DamageTypeComparer final : public EnumEquilityComparer<DamageType, DamageTypeComparer> {
 public:
  int32_t ToInt(DamageType x) const override { return static_cast<int32_t>(x); }
};
