/*
 * Walks the owner in a straight line to a clamped point. OnEnter, for a new walk or a running one,
 * goes through Retarget, which sets the destination, the direction and the velocity; OnUpdate then
 * adds that velocity until the rest is no longer than one step.
 */
#include "battle/combat/character_move_to_target_position.h"

#include "battle/characters/character.h"
#include "battle/combat/character_run.h"
#include "battle/combat/world_clamp.h"
#include "core/log_util.h"
#include "model/stats/character_runtime_stat.h"

float CharacterMoveToTargetPosition::AnimationSpeed() const { return MoveAnimationSpeed(Owner()); }

void CharacterMoveToTargetPosition::OnEnter() { LogUtil::LogError("Error!!"); }

void CharacterMoveToTargetPosition::OnEnter(const MoveToTargetPositionData& data) {
  actionData = data;
  Retarget();
  // A running walk changes course without replaying its clip.
  if (!IsActive()) AnimationAction::OnEnter();
}

void CharacterMoveToTargetPosition::Retarget() {
  targetPosition = ClampIntoWorld(actionData.position);
  Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return;
  CharacterRuntimeStat& stat = owner->Data->RuntimeStat;
  const platform::Vector3 offset = targetPosition - owner->Data->position;
  stat.SetMoveDirection({offset.x, offset.y});
  moveSpeed = owner->MoveSpeed();
  moveVec = stat.MoveDirection() * moveSpeed;
  owner->UpdateDirection();
}

bool CharacterMoveToTargetPosition::OnUpdate(float deltaTime) {
  if (!AnimationAction::OnUpdate(deltaTime)) return false;
  Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return false;
  const platform::Vector2 direction = owner->Data->RuntimeStat.MoveDirection();
  // Without a direction the position would never change, so the walk ends.
  if (direction.sqrMagnitude() < 1e-10f) return false;
  // moveVec has the speed built in, so a speed change during the walk must rebuild it; the clip
  // speed follows.
  if (owner->MoveSpeed() != moveSpeed) {
    moveSpeed = owner->MoveSpeed();
    moveVec = direction * moveSpeed;
    if (CharacterLook* look = Look()) look->UpdateAnimationSpeed(AnimationSpeed());
  }
  owner->UpdateDirection();
  platform::Vector3& position = owner->Data->position;
  // At speed 200 and a step of 0.02 s, anything within 4 units counts as arrived. Landing on the
  // point itself keeps the walk from stepping over it and going on beyond.
  if (platform::Vector3::Distance(position, targetPosition) <= moveSpeed * deltaTime) {
    position = targetPosition;
    owner->PositionDataSync();
    return false;
  }
  // No clamping on the way: the destination was clamped when it was set.
  position.x += moveVec.x * deltaTime;
  position.y += moveVec.y * deltaTime;
  owner->PositionDataSync();
  return true;
}
