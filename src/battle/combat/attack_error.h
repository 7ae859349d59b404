#pragma once
// Why the last start of a hero's weapon attack was refused.
#include <cstdint>

#include "platform/enum_names.h"

namespace ZELRA {

enum class AttackError : int32_t {
  None = 0,
  AlreadyAttack = 1,
  NotAttackCondtion = 2,
  LostTarget = 3,
  RangeOver = 4,
  Cootime = 5,
};

template <class = void>
constexpr auto DescribeEnum(AttackError) {
  using enum AttackError;
  return platform::MakeEnumTable<AttackError>(
      "AttackError", {{"None", None}, {"AlreadyAttack", AlreadyAttack}, {"NotAttackCondtion", NotAttackCondtion},
                      {"LostTarget", LostTarget}, {"RangeOver", RangeOver}, {"Cootime", Cootime}});
}

}  // namespace ZELRA
