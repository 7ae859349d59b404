#pragma once
// The kinds of battle character.

enum class CharacterType : int {
  None = 0,
  Npc = 1,
  Monster = 2,
  Hero = 3,
  Pet = 4,
  Creature = 5,
  Alter = 6,
};
