/*
 * Builds the action set of an alter ego and keeps its idle action going. InitializeActions
 * registers the actions that later StartAction calls draw on, and OnUpdate runs the shared step
 * before it decides about Idle.
 */
#include "battle/combat/alter_action_controller.h"

#include <memory>

#include "battle/characters/character.h"
#include "battle/combat/alter_death.h"
#include "battle/combat/alter_rotate.h"
#include "battle/combat/alter_skill.h"
#include "battle/combat/character_move_to_target_position.h"
#include "battle/combat/character_run.h"
#include "battle/combat/character_stun.h"
#include "battle/combat/hero_attack.h"
#include "battle/combat/hero_dash.h"
#include "battle/combat/hero_hit.h"
#include "battle/combat/hero_idle.h"

namespace ZELRA {

void AlterActionController::InitializeActions() {
  ClearActions();
  InitializeAction(std::make_unique<HeroIdle>(this));
  InitializeAction(std::make_unique<CharacterRun>(this));
  InitializeAction(std::make_unique<HeroHit>(this));
  InitializeAction(std::make_unique<AlterDeath>(this));
  InitializeAction(std::make_unique<CharacterMoveToTargetPosition>(this));
  InitializeAction(std::make_unique<HeroAttackWeapon>(this));
  InitializeAction(std::make_unique<HeroAttackAuxiliary>(this));
  InitializeAction(std::make_unique<AlterSkill>(this));
  InitializeAction(std::make_unique<CharacterStun>(this));
  InitializeAction(std::make_unique<HeroDash>(this));
  InitializeAction(std::make_unique<AlterRotate>(this));
  // Emptied after the registrations, so the controller begins with no action running.
  activeActions.clear();
}

void AlterActionController::ResetAttackAnimation(int) {
  if (CharacterLook* look = Owner != nullptr ? Owner->Look() : nullptr) look->PlayAnimation(CharacterActionType::Idle, 0);
}

void AlterActionController::OnUpdate(float deltaTime) {
  CharacterActionController::OnUpdate(deltaTime);
  // Idle is requested again even when it is already active, including while Run is active too.
  // With Run alone active the test fails and nothing is requested; with neither movement active it
  // passes. The request is unforced.
  if ((!IsActive(CharacterActionType::Run) && !IsActive(CharacterActionType::MoveToPosition)) ||
      IsActive(CharacterActionType::Idle))
    StartAction(CharacterActionType::Idle, false);
}

}  // namespace ZELRA
