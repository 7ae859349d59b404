/*
 * Moves the hero to a given point at a growing speed. OnEnter with data sets the locks, the
 * clamped target and the speed limits; each OnUpdate then speeds up, aims again and moves one step
 * until the rest fits into that step.
 */
#include "battle/combat/hero_move_to_next_map.h"

#include <algorithm>

#include "battle/characters/character.h"
#include "battle/combat/world_clamp.h"
#include "core/log_util.h"
#include "model/stats/character_runtime_stat.h"

float HeroMoveToNextMap::AnimationSpeed() const {
  const Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return 1.0f;
  return speed / owner->Data->RunSpeedBase();
}

void HeroMoveToNextMap::OnEnter() { LogUtil::LogError("Error"); }

void HeroMoveToNextMap::OnEnter(const MoveToTargetPositionData& data) {
  actionData = data;
  // The clip starts at the rate of the last travel's speed; the first step corrects it.
  AnimationAction::OnEnter();
  using enum CharacterActionType;
  for (CharacterActionType type : {Idle, Run, Skill, Hit, MoveToPosition, Stun, Knockback, Dash, Rotate}) Lock(type);
  targetPosition = ClampIntoWorld(data.position);
  AimAtTarget();
  const Character* owner = Owner();
  const float moveSpeed = owner != nullptr ? owner->MoveSpeed() : 0.0f;
  speed = moveSpeed;
  // With a move speed of 200 the hero gains 600 per second up to 1000, which takes about 1.33
  // seconds.
  accSpeed = ACC_RATE * moveSpeed;
  maxSpeed = MAX_SPEED_RATE * moveSpeed;
}

void HeroMoveToNextMap::AimAtTarget() {
  Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return;
  const platform::Vector3 offset = targetPosition - owner->Data->position;
  // The raw offset is handed over, while OnUpdate multiplies the direction it reads back by the
  // step, so it relies on MoveDirection having length 1.
  owner->Data->RuntimeStat.SetMoveDirection({offset.x, offset.y});
  owner->UpdateDirection();
}

bool HeroMoveToNextMap::OnUpdate(float deltaTime) {
  if (!AnimationAction::OnUpdate(deltaTime)) return false;
  Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return false;
  if (speed < maxSpeed) {
    // The inner min stops at maxSpeed and the outer max keeps the speed from dropping.
    speed = std::max(speed, std::min(speed + accSpeed * deltaTime, maxSpeed));
    if (CharacterLook* look = Look()) look->UpdateAnimationSpeed(AnimationSpeed());
  }
  AimAtTarget();
  platform::Vector3& position = owner->Data->position;
  const float step = speed * deltaTime;
  // Landing on the target when the rest is no longer than the step prevents overshooting. At speed
  // 600 and 0.02 seconds the step is 12, so 10 units left end the walk.
  if (platform::Vector3::Distance(position, targetPosition) <= step) {
    position = targetPosition;
    owner->PositionDataSync();
    return false;
  }
  const platform::Vector2 direction = owner->Data->RuntimeStat.MoveDirection();
  position.x += direction.x * step;
  position.y += direction.y * step;
  position = ClampIntoWorld(position);
  owner->PositionDataSync();
  return true;
}
