/*
 * Decides one step of a monster's behaviour: wait while a skill or weapon attack runs, otherwise
 * find a target, try a skill, then attack and move. Refresh must run first to load the sight and
 * the skill wait.
 */
#include "battle/combat/monster_ai_controller.h"

#include "battle/characters/character.h"
#include "battle/combat/character_action_controller.h"
#include "battle/world/monster_data.h"

void MonsterAIController::Refresh() {
  AIController::Refresh();
  skillCooltime = SKILL_COOLTIME;
  const MonsterData* data = Owner != nullptr ? Owner->GetData<MonsterData>() : nullptr;
  visibility = data != nullptr ? data->Visibility() : 0.0f;
}

bool MonsterAIController::OnUpdate(float deltaTime) {
  if (!AIController::OnUpdate(deltaTime)) return false;
  // Counts down before the early returns, so time spent attacking or without a target shortens the
  // wait too. Steps of 0.3 take it from 1 to -0.2 in four steps, and the fourth may try a skill.
  if (skillCooltime > 0.0f) skillCooltime -= deltaTime;
  // The controller's own tests, as every monster asks them each step.
  const CharacterActionController* actions = Owner->ActionController();
  if (actions != nullptr && (actions->IsActiveSkill() || actions->IsActive(CharacterActionType::AttackWeapon))) return true;
  Character* target = Owner->FindAttackTarget(visibility);
  if (target == nullptr || !target->IsLive()) return true;
  int skillNo = 0;
  // The wait restarts only when a skill was found; after a failed try the next step asks again.
  if (skillCooltime <= 0.0f && Owner->TryGetUsableActiveSkill(skillNo)) {
    Owner->UseActiveSkill(skillNo, false);
    skillCooltime = SKILL_COOLTIME;
    return true;
  }
  // The attack turns toward the target; the walk below cannot cut in while it runs.
  if (Owner->IsAttackable()) Owner->Attack(nullptr);
  UpdateMove(target);
  return true;
}

void MonsterAIController::UpdateMove(Character* target) {
  if (target == nullptr || target->Data == nullptr || Owner->Data == nullptr) return;
  const platform::Vector3 d = target->Data->position - Owner->Data->position;
  // This is the squared length, which spares a square root: an offset of (3, 4, 0) gives 25, and
  // 25 is what the two limits are compared with.
  const float distance = d.sqrMagnitude();
  if (distance > checkMaxRange)
    Owner->MoveDir(d);
  else if (distance < checkMinRange)
    Owner->MoveDir(d * -1.0f);
}
