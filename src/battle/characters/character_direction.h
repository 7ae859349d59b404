#pragma once
// Which way a character faces; the hit payload records it too.
#include "platform/enum_names.h"

enum class CharacterDirectionType : int { Left = 0, Right = 1 };

template <class = void>
constexpr auto DescribeEnum(CharacterDirectionType) {
  using enum CharacterDirectionType;
  return platform::MakeEnumTable<CharacterDirectionType>("DirectionType", {{"Left", Left}, {"Right", Right}});
}
