/*
 * Numbers the kinds of town NPC and pairs each with its name in a table.
 */
#pragma once
// What a town NPC offers.
#include "platform/enum_names.h"

// NPCData casts a spawn record's integer straight to this type, so renumbering changes what
// existing records mean.
enum class NPCType : int {
  None = 0,
  UpGold = 1,
  Inventory = 2,
  Skill = 3,
  Shop = 4,
  Training = 5,
  Dungeon = 6,
};

template <class = void>
constexpr auto DescribeEnum(NPCType) {
  using enum NPCType;
  return platform::MakeEnumTable<NPCType>("NPCType", {{"None", None}, {"UpGold", UpGold}, {"Inventory", Inventory},
                                                      {"Skill", Skill}, {"Shop", Shop}, {"Training", Training},
                                                      {"Dungeon", Dungeon}});
}
