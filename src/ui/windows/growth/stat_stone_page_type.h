#pragma once
// The pages of the stat-stone window, in tab order.
#include "platform/enum_names.h"

enum class StatStonePageType : int { None = -1, Wear = 0, LevelUp = 1, Decompose = 2, Shop = 3 };

template <class = void>
constexpr auto DescribeEnum(StatStonePageType) {
  using enum StatStonePageType;
  return platform::MakeEnumTable<StatStonePageType>("StatStonePageType", {
      {"None", None}, {"Wear", Wear}, {"LevelUp", LevelUp}, {"Decompose", Decompose}, {"Shop", Shop},
  });
}
