#pragma once
// A player's hero on the battle map.
#include "battle/characters/character.h"

class Hero : public Character {
 public:
  CharacterType Type() const override { return CharacterType::Hero; }
};
