#pragma once
// The data side of a battle character; each kind of character has its own record.
#include "battle/characters/character_type.h"

class CharacterData {
 public:
  virtual ~CharacterData() = default;

  virtual CharacterType Type() const = 0;
};
