/*
 * Carries out a monster's weapon attack from range test to hit. Refresh caches the blow's kind,
 * effect name and range; IsStartable measures the target against that range; OnEnter starts the
 * event timer from the body clip, and OnUpdate makes the hit when the timer reports the event.
 */
#include "battle/combat/monster_attack.h"

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/npc.h"
#include "core/log_util.h"
#include "model/items/equip_slot.h"
#include "model/stats/character_runtime_stat.h"

MonsterAttack::MonsterAttack(CharacterActionController* controller)
    : AnimationAction(controller), attackActionBehaviour(Owner()) {}

float MonsterAttack::AnimationSpeed() const {
  const Character* owner = Owner();
  return owner != nullptr && owner->Data != nullptr
             ? static_cast<float>(owner->Data->RuntimeStat.Get(StatType::AttackSpeedWeapon))
             : 1.0f;
}

// The range and effect name are copies, so a change in the owner's range or weapon effect counts
// only after the next Refresh.
void MonsterAttack::Refresh() {
  Clear();
  Character* owner = Owner();
  // Only the monster kinds fly their blows; a creature or any other kind strikes in melee.
  const auto* npc = dynamic_cast<const NPC*>(owner);
  const bool isRangeAttack = npc != nullptr && npc->IsRangeAttack();
  bulletEffectName = owner != nullptr ? owner->GetBaseWeaponFxName(isRangeAttack, EquipSlot::Weapon) : std::string();
  range = owner != nullptr ? owner->Range() : 0.0f;
  attackActionBehaviour.Refresh(isRangeAttack ? RANGE_PROJECTILE : DEFAULT_PROJECTILE, 0.0f, 0.0f);
  CharacterLook* look = Look();
  attackEvent.Refresh(look != nullptr ? look->GetCreateProjectileEventTable(CharacterLook::MainType::Body) : nullptr);
}

void MonsterAttack::Clear() {
  AnimationAction::Clear();
  attackEvent.OnClear();
  attackActionBehaviour.Clear();
}

bool MonsterAttack::IsStartable() {
  if (!AnimationAction::IsStartable() || IsActive()) return false;
  if (!CharacterManager::HasInstance()) return false;
  bool hasAttackTarget = false;
  Character* attackTarget = nullptr;
  const float distance = CharacterManager::Instance()->GetAttackTargetDistance(Owner(), hasAttackTarget, attackTarget);
  // The limit is inclusive: with a range of 3, a target at 3 can be attacked and one at 3.1
  // cannot.
  if (!hasAttackTarget || distance > range) return false;
  return attackActionBehaviour.IsStartable(false);
}

void MonsterAttack::OnEnter() {
  // The base enter comes first, because the clip name and animationLength read below belong to the
  // clip it starts.
  AnimationAction::OnEnter();
  CharacterLook* look = Look();
  const std::string clipName =
      look != nullptr ? look->GetLastPlayAnimationClipName(CharacterLook::MainType::Body) : std::string();
  attackEvent.OnEnter(clipName, animationLength, AnimationSpeed());
  // Keeps idling and both kinds of walking from cutting into the attack clip.
  Lock(CharacterActionType::Idle);
  Lock(CharacterActionType::Run);
  Lock(CharacterActionType::MoveToPosition);
  attackActionBehaviour.OnAttackEnter(animationLength);
}

bool MonsterAttack::OnUpdate(float deltaTime) {
  // Both results are stored before they are combined; returning early on a finished clip would
  // skip the event test below.
  const bool playing = AnimationAction::OnUpdate(deltaTime);
  // The hit is still made in the step where the clip ends, so an event cut to the clip's end lands.
  bool isEventTime = false;
  const bool running = attackEvent.OnUpdate(elapsed, isEventTime);
  if (isEventTime) OnCreateProjectile();
  return playing && running;
}

void MonsterAttack::OnCreateProjectile() {
  // The event must accept the call before anything is fired; a refusal or a missing owner makes no
  // projectile.
  if (!attackEvent.OnEvent()) return;
  Character* owner = Owner();
  if (owner == nullptr) return;
  attackActionBehaviour.CreateProjectile(bulletEffectName, owner->GetProjectileStartPosition(true, false));
}

void MonsterAttack::OnExit() {
  // Asked before the base exit, while isActive still describes this run; false means that the
  // attack ended without the hit it owed, and it is logged.
  if (!attackEvent.OnExit(isActive)) LogUtil::LogError("monster attack create projectile missing");
  CharacterAction::OnExit();
}
