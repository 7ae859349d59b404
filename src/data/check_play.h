/*
 * Gives each condition a fixed number and, through DescribeEnum, its name as text. The name table
 * is written by hand and lists all fourteen values, so a value added to the enum needs an entry
 * there too.
 */
#pragma once
// How a player title is earned.
#include <cstdint>

#include "platform/enum_names.h"

enum class CheckPlay : int32_t {
  None = 0,
  map_name = 1,
  str = 2,
  con = 3,
  wis = 4,
  dex = 5,
  wil = 6,
  luk = 7,
  playtime = 8,
  chaos_normal_floor = 9,
  level = 10,
  boss_kill = 11,
  combat = 12,
  user_id = 13,
};

template <class = void>
constexpr auto DescribeEnum(CheckPlay) {
  using enum CheckPlay;
  return platform::MakeEnumTable<CheckPlay>("CheckPlay", {
      {"None", None}, {"map_name", map_name}, {"str", str}, {"con", con}, {"wis", wis}, {"dex", dex},
      {"wil", wil}, {"luk", luk}, {"playtime", playtime}, {"chaos_normal_floor", chaos_normal_floor},
      {"level", level}, {"boss_kill", boss_kill}, {"combat", combat}, {"user_id", user_id},
  });
}
