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

  // The distance over x and y between the two local positions, when the character is given and the
  // registered target is alive and not finished; otherwise -1 and false.
  bool TryGetDistance(const Character* character, int targetID, float& distance) const {
    const Character* target = character != nullptr && targetID != -1 ? Get(targetID) : nullptr;
    if (target == nullptr || !target->IsLive() || target->IsFinish) {
      distance = -1.0f;
      return false;
    }
    const platform::Vector3 a = character->LocalPosition(), b = target->LocalPosition();
    distance = platform::Vector2::Distance({a.x, a.y}, {b.x, b.y});
    return true;
  }

  // The player's own hero; none before the first hero is set, and none again once it is destroyed.
  static inline platform::ObjectRef<Hero> MyCharacter;
};
