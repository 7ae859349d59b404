#pragma once
// The kinds of map: the town, the chained field maps and the five dungeon modes.
#include <cstdint>

#include "platform/enum_names.h"

enum class MapType : int32_t {
  Town = 0,
  Field = 1,
  Chaos = 2,
  Cow = 3,
  Dokkebe = 4,
  GoldCave = 5,
  Dragon = 6,
  // Stands for no map.
  Unknown = 1000,
};

template <class = void>
constexpr auto DescribeEnum(MapType) {
  using enum MapType;
  return platform::MakeEnumTable<MapType>("MapType", {
      {"Town", Town}, {"Field", Field}, {"Chaos", Chaos}, {"Cow", Cow}, {"Dokkebe", Dokkebe},
      {"GoldCave", GoldCave}, {"Dragon", Dragon}, {"Unknown", Unknown},
  });
}

// The maps of the five dungeon modes, whose rows and monsters live in the modes' own tables.
constexpr bool IsModeMap(MapType type) {
  return type == MapType::Chaos || type == MapType::Cow || type == MapType::Dokkebe || type == MapType::GoldCave ||
         type == MapType::Dragon;
}
