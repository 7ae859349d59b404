#include "battle/combat/creature_action_controller.h"

#include <memory>

#include "battle/characters/character.h"
#include "battle/combat/character_dash.h"
#include "battle/combat/character_idle.h"
#include "battle/combat/character_knockback.h"
#include "battle/combat/character_move_to_target_position.h"
#include "battle/combat/character_run.h"
#include "battle/combat/character_stun.h"
#include "battle/combat/monster_action_controller.h"
#include "battle/combat/monster_attack.h"
#include "battle/combat/monster_death.h"
#include "battle/combat/monster_hit.h"
#include "battle/world/monster_data.h"
#include "core/log_util.h"

void CreatureActionController::InitializeActions() {
  actions.clear();
  InitializeAction(std::make_unique<CharacterIdle>(this));
  InitializeAction(std::make_unique<CharacterRun>(this));
  InitializeAction(std::make_unique<CharacterMoveToTargetPosition>(this));
  InitializeAction(std::make_unique<MonsterAttack>(this));
  InitializeAction(std::make_unique<MonsterHit>(this));
  InitializeAction(std::make_unique<MonsterDeath>(this));
  InitializeAction(std::make_unique<CharacterStun>(this));
  InitializeAction(std::make_unique<CharacterKnockback>(this));
  InitializeAction(std::make_unique<CharacterDash>(this));
  activeActions.clear();
}

void CreatureActionController::Refresh() {
  CharacterActionController::Refresh();
  const MonsterData* data = Owner != nullptr ? Owner->GetData<MonsterData>() : nullptr;
  if (data != nullptr && data->IsBoss()) Immune.Immune(ImmuneType::Debuff);
}

void CreatureActionController::ResetAttackAnimation(int) {
  LogUtil::LogError(MonsterActionController::RESET_ATTACK_ANIMATION_ERROR);
}
