#pragma once
// The player's hero record.
#include <string>

#include "model/player/character_data.h"

class HeroData : public CharacterData {
 public:
  // The player's user id; also the key of the hero's running cooldowns.
  std::string userId;

  CharacterType Type() const override { return CharacterType::Hero; }
};
