/*
 * Numbers the difficulties from 1 and pairs each with its name, so the text "Hard" stands for 2.
 */
#pragma once
// The difficulty chains of the maps.
#include <cstdint>

#include "platform/enum_names.h"

enum class MapDifficulty : int32_t {
  Normal = 1,
  Hard = 2,
  Nightmare = 3,
};

template <class = void>
constexpr auto DescribeEnum(MapDifficulty) {
  using enum MapDifficulty;
  return platform::MakeEnumTable<MapDifficulty>("MapDifficulty", {{"Normal", Normal}, {"Hard", Hard}, {"Nightmare", Nightmare}});
}
