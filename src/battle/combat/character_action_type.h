#pragma once
// The actions a battle character can run, one bit each, and the masks the controller tests.
#include <cstdint>

#include "platform/enum_names.h"

enum class CharacterActionType : int32_t {
  Idle = 1,
  Dash = 2,
  Run = 4,
  AttackWeapon = 8,
  AttackAuxiliary = 16,
  Skill = 32,
  Hit = 64,
  Death = 128,
  MoveToPosition = 256,
  Stun = 512,
  Knockback = 1024,
  MoveToNextMap = 2048,
  Rotate = 4096,
};

// The number of action types.
inline constexpr int CHARACTER_ACTION_TYPE_COUNT = 13;

constexpr int32_t ToInt(CharacterActionType type) { return static_cast<int32_t>(type); }
// 0 to 12 for a single action bit, -1 for anything else.
constexpr int ActionTypeIndex(CharacterActionType type) {
  const uint32_t v = static_cast<uint32_t>(type);
  if (v == 0 || (v & (v - 1)) != 0) return -1;
  int index = 0;
  while ((v >> index) != 1u) ++index;
  return index < CHARACTER_ACTION_TYPE_COUNT ? index : -1;
}

template <class = void>
constexpr auto DescribeEnum(CharacterActionType) {
  using enum CharacterActionType;
  return platform::MakeFlagsTable<CharacterActionType>(
      "CharacterActionType",
      {{"Idle", Idle}, {"Dash", Dash}, {"Run", Run}, {"AttackWeapon", AttackWeapon},
       {"AttackAuxiliary", AttackAuxiliary}, {"Skill", Skill}, {"Hit", Hit}, {"Death", Death},
       {"MoveToPosition", MoveToPosition}, {"Stun", Stun}, {"Knockback", Knockback},
       {"MoveToNextMap", MoveToNextMap}, {"Rotate", Rotate}});
}

// Crowd control: what others do to a character against its will.
enum class CharacterCCType : int32_t {
  Stun = 1,
  Knockback = 2,
};

template <class = void>
constexpr auto DescribeEnum(CharacterCCType) {
  using enum CharacterCCType;
  return platform::MakeEnumTable<CharacterCCType>("CharacterCCType", {{"Stun", Stun}, {"Knockback", Knockback}});
}
