#pragma once
// A player's hero on the battle map.
#include "battle/characters/character.h"

class Hero : public Character {
 public:
  CharacterType Type() const override { return CharacterType::Hero; }
  // The player's own hero takes the player's input; any other does not.
  void SetMyCharacter(bool isMyCharacter) { SetIsControllable(isMyCharacter); }
};
