/*
 * Gives a pet two actions, standing idle and walking to a target position, and answers a request
 * to reset an attack animation with a logged error.
 */
#include "battle/characters/pet_action_controller.h"

#include <memory>

#include "battle/combat/character_idle.h"
#include "battle/combat/character_move_to_target_position.h"
#include "battle/combat/monster_action_controller.h"
#include "core/log_util.h"

namespace ZELRA {

void PetActionController::InitializeActions() {
  ClearActions();
  InitializeAction(std::make_unique<CharacterIdle>(this));
  InitializeAction(std::make_unique<CharacterMoveToTargetPosition>(this));
  // Whatever registration left in the active list is dropped, so no action is running at the
  // start.
  activeActions.clear();
}

void PetActionController::ResetAttackAnimation(int) {
  LogUtil::LogError(MonsterActionController::RESET_ATTACK_ANIMATION_ERROR);
}

}  // namespace ZELRA
