/*
 * Adds the release of the right hand to the shared dash. The hand is looked up at construction and
 * told on both ways out, Clear and OnExit, before the base class ends the dash.
 */
#include "battle/combat/hero_dash.h"

#include "battle/characters/character.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/combat/character_action_controller.h"

// Gives null without an owner, for a look that is not a HeroLook and for a part of another type,
// so callers test the result.
HeroLookRightHandParts* FindRightHands(const Character* owner) {
  auto* look = owner != nullptr ? dynamic_cast<HeroLook*>(owner->Look()) : nullptr;
  return look != nullptr ? dynamic_cast<HeroLookRightHandParts*>(look->GetParts(CharacterLook::MainType::HandRight))
                         : nullptr;
}

HeroDash::HeroDash(CharacterActionController* controller) : CharacterDash(controller) {
  rightHands = FindRightHands(Owner());
}

void HeroDash::Clear() {
  if (rightHands != nullptr) rightHands->OnExitAttackAction(true);
  CharacterDash::Clear();
}

void HeroDash::OnExit() {
  if (rightHands != nullptr) rightHands->OnExitAttackAction(true);
  CharacterDash::OnExit();
}
