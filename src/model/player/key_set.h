#pragma once
// Keyboard bindings: which key code triggers each input key. The table starts empty and is filled
// from the default bindings when the input sampler takes the user data.
#include <array>
#include <unordered_map>

#include "core/input_event_data.h"
#include "platform/input.h"

class KeySet {
 public:
  struct KeyData {
    KeyType type;
    platform::KeyCode code;
  };

  // The default bindings, in table order. QuickSlot01, QuickSlot02 and AutoBattle have no key.
  static constexpr std::array<KeyData, 10> keyDatas = {{
      {KeyType::Chatting, platform::KeyCode::Return},
      {KeyType::Attack, platform::KeyCode::Space},
      {KeyType::Skill01, platform::KeyCode::Alpha1},
      {KeyType::Skill02, platform::KeyCode::Alpha2},
      {KeyType::Skill03, platform::KeyCode::Alpha3},
      {KeyType::Skill04, platform::KeyCode::Alpha4},
      {KeyType::Skill05, platform::KeyCode::Alpha5},
      {KeyType::Skill06, platform::KeyCode::Alpha6},
      {KeyType::Skill07, platform::KeyCode::Alpha7},
      {KeyType::Skill08, platform::KeyCode::Alpha8},
  }};

  // Rebuilds the table from the defaults; a type listed twice keeps its first code.
  void LoadTable();
  bool TryGetValue(KeyType type, platform::KeyCode& code) const;

  std::unordered_map<KeyType, platform::KeyCode> codeValueTable;
};
