#pragma once
// Vocabulary: the facing rule of an effect, with its name table.
#include <cstdint>

#include "platform/enum_names.h"

namespace Game::Effect {

// Which way an effect faces.
enum class EffectAttachType : int32_t {
  None = 0,         // always Left
  OwnerDir = 1,     // the facing of the character it is attached to, every step
  AttackerDir = 2,  // the attacker's facing, taken once at the start
};

template <class = void>
constexpr auto DescribeEnum(EffectAttachType) {
  using enum EffectAttachType;
  return platform::MakeEnumTable<EffectAttachType>("EffectAttachType",
                                                   {{"None", None}, {"OwnerDir", OwnerDir}, {"AttackerDir", AttackerDir}});
}

}  // namespace Game::Effect
