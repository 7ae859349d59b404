/*
 * Gives each kind of character a fixed integer and, through DescribeEnum, a table pairing names
 * with values; a new kind needs its own row there to be part of it.
 */
#pragma once
// The kinds of battle character.
#include "platform/enum_names.h"

enum class CharacterType : int {
  None = 0,
  Npc = 1,
  Monster = 2,
  Hero = 3,
  Pet = 4,
  Creature = 5,
  Alter = 6,
};

template <class = void>
constexpr auto DescribeEnum(CharacterType) {
  using enum CharacterType;
  return platform::MakeEnumTable<CharacterType>("CharacterType", {{"None", None}, {"Npc", Npc}, {"Monster", Monster},
                                                                  {"Hero", Hero}, {"Pet", Pet}, {"Creature", Creature},
                                                                  {"Alter", Alter}});
}
