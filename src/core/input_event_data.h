#pragma once
// One frame of player input as the input channel carries it: the joystick direction, the previous
// direction, the battle mode and the keys pressed.
#include <vector>

#include "battle/characters/ai_battle_type.h"
#include "platform/math_types.h"

enum class KeyType : int {
  None = 0,
  Attack = 1,
  Skill01 = 2,
  Skill02 = 3,
  Skill03 = 4,
  Skill04 = 5,
  Skill05 = 6,
  Skill06 = 7,
  Skill07 = 8,
  Skill08 = 9,
  QuickSlot01 = 10,
  QuickSlot02 = 11,
  AutoBattle = 12,
  Chatting = 13,
};

struct InputEventData {
  platform::Vector2 direction;
  platform::Vector2 lastDirection;
  AIBattleType battleType = AIBattleType::None;
  std::vector<KeyType> pressKeys;

  // Write access to one key: true adds it once, false removes it.
  class KeyState {
   public:
    operator bool() const { return owner_.IsPressed(key_); }
    KeyState& operator=(bool pressed) {
      owner_.SetPressed(key_, pressed);
      return *this;
    }

   private:
    friend struct InputEventData;
    KeyState(InputEventData& owner, KeyType key) : owner_(owner), key_(key) {}
    InputEventData& owner_;
    KeyType key_;
  };

  bool operator[](KeyType key) const { return IsPressed(key); }
  KeyState operator[](KeyType key) { return KeyState(*this, key); }

  // No movement (this and the previous direction both zero) and no key.
  bool EmptyEvent() const;
  bool HasEvent() const { return !EmptyEvent(); }

  // Zero direction and no keys; the previous direction and the battle mode stay.
  void ClearEvent();

 private:
  bool IsPressed(KeyType key) const;
  void SetPressed(KeyType key, bool pressed);
};
