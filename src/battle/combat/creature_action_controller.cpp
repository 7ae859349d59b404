/*
 * Gives a summoned creature its actions by passing its idle and skill actions to the registration
 * shared with monsters, and grants debuff immunity on refresh when its data is a boss's.
 */
#include "battle/combat/creature_action_controller.h"

#include <memory>

#include "battle/characters/character.h"
#include "battle/combat/character_idle.h"
#include "battle/combat/monster_action_controller.h"
#include "battle/combat/npc_skill.h"
#include "battle/world/monster_data.h"
#include "core/log_util.h"

void CreatureActionController::InitializeActions() {
  ClearActions();
  MonsterActionController::RegisterMonsterActions(*this, std::make_unique<CharacterIdle>(this),
                                                  std::make_unique<CreatureSkill>(this));
  // Setup ends with no action counted as running.
  activeActions.clear();
}

void CreatureActionController::Refresh() {
  CharacterActionController::Refresh();
  const MonsterData* data = Owner != nullptr ? Owner->GetData<MonsterData>() : nullptr;
  // An owner without monster data is left as the base refresh made it.
  if (data != nullptr && data->IsBoss()) Immune.Immune(ImmuneType::Debuff);
}

void CreatureActionController::ResetAttackAnimation(int) {
  LogUtil::LogError(MonsterActionController::RESET_ATTACK_ANIMATION_ERROR);
}
