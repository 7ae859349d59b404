#include "battle/combat/character_stun.h"

#include "battle/characters/character.h"

void CharacterStun::OnEnter() {
  CharacterAction::OnEnter();
  const Character* owner = Owner();
  CharacterLook* look = owner != nullptr ? owner->Look() : nullptr;
  if (look == nullptr) return;
  look->PlayAnimation(CharacterActionType::Idle, 0);
  look->OnUpdate(0.0f);
  // The speed comes back with the next clip action that plays.
  look->UpdateAnimationSpeed(0.0f);
}
