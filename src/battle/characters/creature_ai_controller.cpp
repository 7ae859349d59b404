/*
 * Makes one decision per step from the sight and reach that Refresh caches. OnUpdate first checks
 * that the creature and its master can act, then passes a found target down a chain: a skill, then
 * TryAttack, then TryGoToTarget, which works out a spot for GoToAttackPosition. Each link is tried
 * only when the one before it did nothing. Until Refresh has run, sight and reach are both 0.
 */
#include "battle/characters/creature_ai_controller.h"

#include "battle/characters/creature.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_action_type.h"
#include "model/skills/creature_info.h"

namespace ZELRA {

namespace {

bool IsLiveTarget(const Character* target) { return target != nullptr && target->IsLive() && !target->IsFinish; }

}  // namespace

CreatureAIController::CreatureAIController(Creature* creature) : AIController(creature), owner(creature) {}

void CreatureAIController::Refresh() {
  AIController::Refresh();
  const CreatureData* data = owner != nullptr ? owner->GetCreatureData() : nullptr;
  const CreatureInfo* row = data != nullptr ? data->Info() : nullptr;
  visibility = row != nullptr ? row->visibility : 0.0f;
  attackRange = owner != nullptr ? owner->RangeRight() : 0.0f;
}

bool CreatureAIController::OnUpdate(float deltaTime) {
  if (!AIController::OnUpdate(deltaTime) || owner == nullptr || owner->Data == nullptr) return false;
  const Hero* master = owner->Master();
  if (master == nullptr || master->Data == nullptr || !master->IsLive() || master->IsFinish) return false;
  // A running skill or weapon attack is left to play out: no new target is sought and no walk
  // begins.
  if (owner->IsActiveSkillAction() || owner->IsActiveAction(CharacterActionType::AttackWeapon)) return false;

  Character* target = owner->FindAttackTarget(visibility);
  if (IsLiveTarget(target)) {
    int skillNo = 0;
    if (owner->TryGetUsableActiveSkill(skillNo) && owner->UseActiveSkill(skillNo, false)) return true;
    if (!TryAttack(target)) TryGoToTarget(target);
    return true;
  }
  const platform::Vector3 toMaster = master->Data->position - owner->Data->position;
  // Squared lengths are compared: an offset of (600, 400) gives 520000 and starts a walk, (500,
  // 400) gives 410000 and does not.
  if (toMaster.sqrMagnitude() > MAX_DISTANCE_POW) owner->MoveDir(toMaster);
  return true;
}

bool CreatureAIController::TryAttack(Character* target) {
  if (!IsLiveTarget(target) || owner->IsActiveSkillAction() || !owner->IsAttackable()) return false;
  return owner->Attack(target);
}

void CreatureAIController::TryGoToTarget(Character* target) {
  if (!IsLiveTarget(target) || target->Data == nullptr || owner->Data == nullptr) return;
  const platform::Vector3 d = target->Data->position - owner->Data->position;
  if (d.sqrMagnitude() <= checkMaxRange) {
    if (!target->IsRun()) return;
    // The sign of the dot product tells the direction: with d (100, 0), a run of (-1, 0) gives
    // -100 and the creature waits, while (1, 0) gives 100 and it follows.
    const platform::Vector2 run = target->Data->RuntimeStat.MoveDirection();
    // Above 90 degrees the target comes closer by itself.
    if (run.x * d.x + run.y * d.y < 0.0f) return;
  }
  // With the target at x 500, the creature at x 0 and a range of 130, the goal is 500 - (130 - 30)
  // = 400.
  GoToAttackPosition(target->Data->position - d.normalized() * (attackRange - APPROACH_MARGIN));
}

void CreatureAIController::GoToAttackPosition(platform::Vector3 position) {
  if (const std::optional<platform::Vector3> walking = owner->GetMoveToTargetPosition()) {
    // During a walk only its goal is compared, so an unchanged goal does not restart the walk each
    // step.
    if ((*walking - position).sqrMagnitude() < 1e-10f) return;
  } else if (owner->Data->position == position) {
    return;
  }
  owner->MoveToAttackPosition(position, false);
}

}  // namespace ZELRA
