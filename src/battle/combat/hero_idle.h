#pragma once
// The hero standing: the shared idle, its clip always at the plain rate.
#include "battle/combat/character_idle.h"

class HeroIdle : public CharacterIdle {
 public:
  using CharacterIdle::CharacterIdle;
  float AnimationSpeed() const override { return 1.0f; }
};
