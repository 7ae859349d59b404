#pragma once
// The registry of battle characters by runtime id; it holds the player's own hero. The pools and
// spawns come with the battle's character kinds.
#include "battle/characters/character.h"
#include "battle/characters/hero.h"
#include "battle/characters/unit_manager.h"
#include "platform/object.h"

class CharacterManager : public UnitManager<Character, CharacterManager> {
 public:
  using Manager::Get;
  // The registered character of a runtime id; characters registered during the current pass are
  // not included.
  Character* Get(int runtimeId) const { return Get(runtimeId, false); }

  // The player's own hero; none before the first hero is set, and none again once it is destroyed.
  static inline platform::ObjectRef<Hero> MyCharacter;
};
