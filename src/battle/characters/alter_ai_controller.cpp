/*
 * Decides on each step what a summoned fighter does: the base controller and the master are
 * checked first, then a target is searched, and then a skill or weapon attack, a sub weapon attack
 * and an approach are tried in that order. The tries do not exclude one another, so one step may
 * start an attack and also ask for a walk. The reach they work with is cached and is computed
 * again on Refresh and OnChangeRange.
 */
#include "battle/characters/alter_ai_controller.h"

#include "battle/characters/alter.h"
#include "battle/characters/alter_data.h"
#include "battle/characters/character_manager.h"
#include "battle/combat/character_action_type.h"
#include "battle/world/world.h"

namespace ZELRA {

namespace {

bool IsLiveTarget(const Character* target) { return target != nullptr && target->IsLive() && !target->IsFinish; }

}  // namespace

AlterAIController::AlterAIController(Alter* owner) : AIController(owner), alter(owner) {}

void AlterAIController::RefreshAttackRange() {
  attackRange = alter != nullptr && alter->Data != nullptr ? alter->RangeRight() : 0.0f;
  checkMinRange = 0.0f;
  // Kept squared so that distances compare without a root: a reach of 200 gives 40000, and an
  // offset of (120, 160) is just in range.
  checkMaxRange = attackRange * attackRange;
}

Character* AlterAIController::FindMaster() const {
  const AlterData* data = alter != nullptr ? alter->alterData : nullptr;
  if (data == nullptr || !CharacterManager::HasInstance()) return nullptr;
  return CharacterManager::Instance()->Get(data->MasterID);
}

void AlterAIController::Refresh() {
  AIController::Refresh();
  isTown = World::CurrentWorld() != nullptr && World::CurrentMapType() == MapType::Town;
  RefreshAttackRange();
  master = FindMaster();
}

void AlterAIController::OnChangeRange() { RefreshAttackRange(); }

bool AlterAIController::OnUpdate(float deltaTime) {
  if (!AIController::OnUpdate(deltaTime) || alter == nullptr || alter->Data == nullptr) return false;
  if (isTown) return false;
  // The stored pointer is compared with the registry by id before it is used, so a master that has
  // left is not touched through an old pointer.
  if (master != FindMaster()) master = FindMaster();
  if (master == nullptr || !master->IsLive() || master->IsFinish) return false;

  Character* target = alter->FindAttackTarget(SEARCH_RANGE);
  if (!IsLiveTarget(target)) {
    alter->SetAttackTarget(nullptr);
    TryBuffSkill();
    return true;
  }
  TryWeaponAttack(target);
  TrySubWeaponAttack(target);
  TryGoToTarget(target);
  return true;
}

void AlterAIController::TryBuffSkill() {
  if (alter->IsActiveSkillAction() || alter->IsActiveAction(CharacterActionType::AttackWeapon)) return;
  int skillNo = 0;
  if (alter->TryGetGetUseableActiveBuffSkill(skillNo)) alter->UseActiveSkill(skillNo, false);
}

void AlterAIController::TryWeaponAttack(Character* target) {
  if (!IsLiveTarget(target) || isTown || alter->IsActiveSkillAction()) return;
  if (alter->IsActiveAction(CharacterActionType::AttackWeapon)) return;
  int skillNo = 0;
  if (alter->TryGetUsableActiveSkill(skillNo)) {
    // A usable skill goes before the plain attack, and the step makes no weapon attack even when
    // the skill fails to start.
    alter->UseActiveSkill(skillNo, false);
    return;
  }
  if (alter->IsAttackable(CharacterActionType::AttackWeapon)) alter->BaseAttack(CharacterActionType::AttackWeapon);
}

void AlterAIController::TrySubWeaponAttack(Character* target) {
  // An active weapon attack does not block this one, so both hands can be busy at once.
  if (!IsLiveTarget(target) || alter->IsActiveSkillAction()) return;
  if (alter->IsAttackable(CharacterActionType::AttackAuxiliary)) alter->BaseAttack(CharacterActionType::AttackAuxiliary);
}

void AlterAIController::TryGoToTarget(Character* target) {
  if (!IsLiveTarget(target) || target->Data == nullptr || alter->Data == nullptr) return;
  const platform::Vector3 d = target->Data->position - alter->Data->position;
  if (d.sqrMagnitude() <= checkMaxRange) {
    if (!target->IsRun()) return;
    // With the target to the right at d = (100, 0), a run of (-1, 0) gives -100 and the fighter
    // waits; a run of (1, 0) gives 100 and it follows. A run straight across gives 0 and is
    // followed too.
    const platform::Vector2 run = target->Data->RuntimeStat.MoveDirection();
    // Above 90 degrees the target comes closer by itself.
    if (run.x * d.x + run.y * d.y < 0.0f) return;
  }
  // With a range of 200, a target at x 500 and the fighter at x 0, the goal is 500 - (200 - 30) =
  // 330.
  GoToAttackPosition(target->Data->position - d.normalized() * (attackRange - APPROACH_MARGIN));
}

void AlterAIController::GoToAttackPosition(platform::Vector3 position) {
  if (const std::optional<platform::Vector3> walking = alter->GetMoveToTargetPosition()) {
    // Asking again for the walk already under way would restart it on each step; goals closer than
    // 0.00001 count as the same.
    if ((*walking - position).sqrMagnitude() < 1e-10f) return;
  } else if (alter->Data->position == position) {
    return;
  }
  alter->MoveToAttackPosition(position, false);
}

}  // namespace ZELRA
