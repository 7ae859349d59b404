/*
 * Gives each kind of reward a fixed 32-bit number and pairs it with its name in a table, so a new
 * kind needs an entry in both.
 */
#pragma once
// What kind of thing a reward record gives.
#include <cstdint>

#include "platform/enum_names.h"

enum class RewardItemType : int32_t {
  Unknown = 0,
  Item = 1,
  Pet = 2,
  Goods = 3,
  Title = 4,
  PassiveSkill = 5,
};

template <class = void>
constexpr auto DescribeEnum(RewardItemType) {
  using enum RewardItemType;
  return platform::MakeEnumTable<RewardItemType>("RewardItemType", {
      {"Unknown", Unknown}, {"Item", Item}, {"Pet", Pet}, {"Goods", Goods}, {"Title", Title},
      {"PassiveSkill", PassiveSkill},
  });
}
