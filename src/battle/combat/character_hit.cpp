/*
 * Tints the owner red when a hit starts and gives back its default colour when the hit has run
 * HIT_TIME, is exited or is cleared.
 */
#include "battle/combat/character_hit.h"

#include "battle/characters/character.h"
#include "battle/combat/character_action_controller.h"
#include "core/log_util.h"

bool CharacterHit::IsStartable() {
  const Character* owner = Owner();
  if (owner == nullptr || owner->IsFinish) return false;
  return Controller == nullptr || !Controller->IsActive(CharacterActionType::Death);
}

void CharacterHit::Clear() { RestoreColor(); }

void CharacterHit::OnEnter() { LogUtil::LogError("Error"); }

void CharacterHit::OnEnter(const ProjectileHitData&) {
  CharacterAction::OnEnter();
  ApplyHitColor();
}

bool CharacterHit::OnUpdate(float deltaTime) {
  CharacterAction::OnUpdate(deltaTime);
  return elapsed <= HIT_TIME;
}

void CharacterHit::OnExit() {
  CharacterAction::OnExit();
  RestoreColor();
}

void CharacterHit::ApplyHitColor() {
  if (Character* owner = Owner()) owner->SetTintColor(platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

// Goes back to the default colour and not to the one before the hit, which would already be red
// when a new hit restarts a running one.
void CharacterHit::RestoreColor() {
  if (Character* owner = Owner()) owner->SetTintColor(owner->DefaultColor());
}
