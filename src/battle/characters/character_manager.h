#pragma once
// The registry of battle characters; it holds the player's own hero.
#include "battle/characters/hero.h"
#include "platform/object.h"

class CharacterManager {
 public:
  // The player's own hero; none before the first hero is set, and none again once it is destroyed.
  static inline platform::ObjectRef<Hero> MyCharacter;
};
