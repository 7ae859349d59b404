/*
 * Spins a bone ever faster, up to a top speed, for as long as the projectile created at the start
 * exists. projectileId ties the two together: -1 means none is held, OnUpdate ends the action when
 * the projectile is gone, and OnExit removes one that is still there.
 */
#include "battle/combat/character_rotate.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/projectile.h"
#include "battle/combat/projectile_manager.h"
#include "core/log_util.h"
#include "platform/animation/skeleton.h"

void CharacterRotate::Refresh() {
  RotateBone = GetRotateBone();
  projectileId = -1;
}

void CharacterRotate::Clear() {
  ResetRoateBone();
  CharacterAction::Clear();
}

void CharacterRotate::OnEnter() { LogUtil::LogError("Error"); }

void CharacterRotate::OnEnter(const RotateData& data) {
  actionData = data;
  // A restart removes the earlier projectile first, since its id is overwritten below and could
  // not be used to remove it afterwards.
  RemoveProjectile();
  CharacterAction::OnEnter();
  for (CharacterActionType type : {CharacterActionType::Skill, CharacterActionType::AttackWeapon,
                                   CharacterActionType::AttackAuxiliary})
    Lock(type);
  angleSpeed = ANGLE_SPEED_START;
  // Starting from the bone's present rotation avoids a jump in the first step.
  angle = RotateBone != nullptr ? RotateBone->rotation : 0.0f;
  StartAnimation();
  projectileId = CreateProjectile(data);
}

bool CharacterRotate::OnUpdate(float deltaTime) {
  elapsed += deltaTime;
  if (angleSpeed < ANGLE_SPEED_MAX)
    angleSpeed = std::clamp(angleSpeed + ANGLE_SPEED_ACC * deltaTime, ANGLE_SPEED_START, ANGLE_SPEED_MAX);
  // The remainder keeps the sign of the dividend.
  angle = std::fmod(angle + angleSpeed * deltaTime, 360.0f);
  if (RotateBone != nullptr) RotateBone->rotation = angle;
  if (HoldsProjectile()) return true;
  projectileId = -1;
  return false;
}

void CharacterRotate::OnExit() {
  RemoveProjectile();
  ResetRoateBone();
  CharacterAction::OnExit();
}

bool CharacterRotate::HoldsProjectile() const {
  if (projectileId == -1 || !ProjectileManager::HasInstance()) return false;
  const Projectile* projectile = ProjectileManager::Instance()->Get(projectileId, true);
  // A finished projectile counts as gone even if the manager still returns it.
  return projectile != nullptr && !projectile->IsFinish;
}

void CharacterRotate::RemoveProjectile() {
  if (projectileId == -1) return;
  if (ProjectileManager::HasInstance()) ProjectileManager::Instance()->RemoveProjectile(projectileId);
  projectileId = -1;
}
