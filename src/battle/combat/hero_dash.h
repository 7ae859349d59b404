#pragma once
// The hero's dash: the shared dash, and the right hand told that its attack is over whenever the
// dash ends or is cleared.
#include "battle/combat/character_dash.h"

class HeroLookRightHandParts;

class HeroDash : public CharacterDash {
 public:
  explicit HeroDash(CharacterActionController* controller);

  void Clear() override;
  void OnExit() override;

  HeroLookRightHandParts* rightHands = nullptr;
};

// The right-hand part of the owner's hero look; none for another look.
HeroLookRightHandParts* FindRightHands(const Character* owner);
