/*
 * Moves the owner along the direction kept in its runtime stat. Entering writes the direction from
 * the action data there once; each update reads it back, so later writes to the stat steer the
 * run. An update that returns false ends the run, and the clip rate follows the move speed.
 */
#include "battle/combat/character_run.h"

#include "battle/characters/character.h"
#include "battle/combat/world_clamp.h"
#include "core/log_util.h"
#include "model/stats/character_runtime_stat.h"

namespace {

// Below this squared length a move vector counts as none.
constexpr float kStill = 1e-10f;

}  // namespace

float MoveAnimationSpeed(const Character* owner) {
  if (owner == nullptr || owner->Data == nullptr) return 1.0f;
  // A move speed of 6 over a base of 4 plays the clip at rate 1.5.
  return owner->MoveSpeed() / owner->Data->RunSpeedBase();
}

float CharacterRun::AnimationSpeed() const { return MoveAnimationSpeed(Owner()); }

void CharacterRun::OnEnter() { LogUtil::LogError("Error"); }

void CharacterRun::OnEnter(const MoveData& data) {
  actionData = data;
  Character* owner = Owner();
  if (owner != nullptr && owner->Data != nullptr) {
    CharacterRuntimeStat& stat = owner->Data->RuntimeStat;
    stat.SetMoveDirection({data.dirction.x, data.dirction.y});
    moveSpeed = owner->MoveSpeed();
    const platform::Vector2 direction = stat.MoveDirection() * moveSpeed;
    moveVec = {direction.x, direction.y, 0.0f};
    owner->UpdateDirection();
  }
  AnimationAction::OnEnter();
}

bool CharacterRun::OnUpdate(float deltaTime) {
  if (!AnimationAction::OnUpdate(deltaTime)) return false;
  Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return false;
  // A hero the player does not steer keeps the run but stays where it is.
  if (owner->Type() == CharacterType::Hero && !owner->IsControllable()) return true;
  const float speed = owner->MoveSpeed();
  const platform::Vector2 direction = owner->Data->RuntimeStat.MoveDirection() * speed;
  moveVec = {direction.x, direction.y, 0.0f};
  // The velocity is tested and not the direction, so a move speed of 0 ends the run too, before
  // the position is touched.
  if (moveVec.sqrMagnitude() < kStill) return false;
  // The look is told only when the speed differs from the last one seen.
  if (speed != moveSpeed) {
    moveSpeed = speed;
    if (CharacterLook* look = Look()) look->UpdateAnimationSpeed(AnimationSpeed());
  }
  owner->UpdateDirection();
  // Velocity times seconds: 4 units per second over 0.5 s is a step of 2 units, taken before the
  // clamp.
  owner->Data->position = ClampIntoWorld(owner->Data->position + moveVec * deltaTime);
  owner->PositionDataSync();
  return true;
}
