/*
 * Fills a monster's action table and sets its immunities. InitializeActions empties the table and
 * registers the shared set with the monster's own idle and skill; Refresh then reads the monster
 * data and the current world to decide which effects cannot touch it.
 */
#include "battle/combat/monster_action_controller.h"

#include <memory>

#include "battle/characters/character.h"
#include "battle/combat/character_dash.h"
#include "battle/combat/character_knockback.h"
#include "battle/combat/character_move_to_target_position.h"
#include "battle/combat/character_run.h"
#include "battle/combat/character_stun.h"
#include "battle/combat/monster_attack.h"
#include "battle/combat/monster_death.h"
#include "battle/combat/monster_hit.h"
#include "battle/combat/monster_idle.h"
#include "battle/combat/npc_skill.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"
#include "core/log_util.h"

// The controller takes ownership of each action, while each action made here keeps a plain pointer
// back to it. The idle and skill arguments are moved from, so the caller's pointers are empty
// afterwards.
void MonsterActionController::RegisterMonsterActions(CharacterActionController& controller,
                                                     std::unique_ptr<CharacterAction> idle,
                                                     std::unique_ptr<CharacterAction> skill) {
  CharacterActionController* c = &controller;
  controller.InitializeAction(std::move(idle));
  controller.InitializeAction(std::make_unique<CharacterRun>(c));
  controller.InitializeAction(std::make_unique<CharacterMoveToTargetPosition>(c));
  controller.InitializeAction(std::make_unique<MonsterAttack>(c));
  controller.InitializeAction(std::move(skill));
  controller.InitializeAction(std::make_unique<MonsterHit>(c));
  controller.InitializeAction(std::make_unique<MonsterDeath>(c));
  controller.InitializeAction(std::make_unique<CharacterStun>(c));
  controller.InitializeAction(std::make_unique<CharacterKnockback>(c));
  controller.InitializeAction(std::make_unique<CharacterDash>(c));
}

void MonsterActionController::InitializeActions() {
  // The old actions go first, so a repeated call rebuilds the table instead of adding to it.
  ClearActions();
  RegisterMonsterActions(*this, std::make_unique<MonsterIdle>(this), std::make_unique<MonsterSkill>(this));
  activeActions.clear();
}

void MonsterActionController::Refresh() {
  CharacterActionController::Refresh();
  const MonsterData* data = Owner != nullptr ? Owner->GetData<MonsterData>() : nullptr;
  // An owner whose data is not MonsterData keeps just what the base refresh gave it.
  if (data == nullptr) return;
  // Stands before the boss test, so this kind gets its immunity whether or not it is a boss.
  if (data->SubType() == MonsterSubType::GoldAhng) Immune.Immune(ImmuneType::BuffStatMaxHp);
  if (!data->IsBoss()) return;
  Immune.Immune(ImmuneType::Debuff);
  // Depends on the map as well: without a current world a boss gets no knockback immunity here.
  if (const World* world = World::CurrentWorld(); world != nullptr && world->IsBossNockbackImmune())
    Immune.Immune(ImmuneType::Knockback);
  // Reached by bosses only; a Dragon whose row is not a boss returns above without these two.
  if (data->SubType() == MonsterSubType::Dragon) {
    Immune.Immune(ImmuneType::Damage);
    Immune.Immune(ImmuneType::TargetHpDamage);
  }
}

void MonsterActionController::ResetAttackAnimation(int) { LogUtil::LogError(RESET_ATTACK_ANIMATION_ERROR); }
