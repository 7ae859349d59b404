/*
 * Registers the fixed set of actions an NPC can perform, reusing the hit and death actions of
 * monsters. Earlier actions are dropped first, and set-up ends with none running.
 */
#include "battle/combat/npc_action_controller.h"

#include <memory>

#include "battle/combat/character_idle.h"
#include "battle/combat/character_stun.h"
#include "battle/combat/monster_action_controller.h"
#include "battle/combat/monster_death.h"
#include "battle/combat/monster_hit.h"
#include "battle/combat/npc_attack.h"
#include "core/log_util.h"

void NPCActionController::InitializeActions() {
  ClearActions();
  InitializeAction(std::make_unique<CharacterIdle>(this));
  InitializeAction(std::make_unique<NPCAttack>(this));
  InitializeAction(std::make_unique<MonsterHit>(this));
  InitializeAction(std::make_unique<MonsterDeath>(this));
  InitializeAction(std::make_unique<CharacterStun>(this));
  activeActions.clear();
}

// The message is the monster controller's constant; the layer is ignored.
void NPCActionController::ResetAttackAnimation(int) {
  LogUtil::LogError(MonsterActionController::RESET_ATTACK_ANIMATION_ERROR);
}
