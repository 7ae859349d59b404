#pragma once
// The unit that fights. Each kind of character says what it is and holds the data record it shows.
#include "battle/characters/character_type.h"
#include "battle/characters/unit.h"
#include "model/player/character_data.h"

class Character : public Unit {
 public:
  virtual CharacterType Type() const = 0;

  // The record shown; owned by the spawner or the player model.
  CharacterData* Data = nullptr;

  // The data as a T, or nullptr when it is not one.
  template <class T>
  T* GetData() const {
    return dynamic_cast<T*>(Data);
  }
};
