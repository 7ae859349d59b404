/*
 * Pushes the owner in a fixed direction at a falling speed, then ends the crowd-control entry
 * whose id came with the data. Both OnExit and Clear go through EndCC, so the entry does not
 * outlive the push.
 */
#include "battle/combat/character_knockback.h"

#include "battle/characters/character.h"
#include "battle/combat/world_clamp.h"
#include "core/log_util.h"

float CharacterKnockback::DistanceToPower(float distance) {
  // A distance of 100 gives 2 * 100 / 0.2 = 1000; slowing from 1000 to 0 averages 500, which over
  // 0.2 s covers the 100.
  return distance == 0.0f ? 0.0f : 2.0f * distance / APPLY_TIME;
}

void CharacterKnockback::Clear() {
  EndCC();
  CharacterAction::Clear();
}

void CharacterKnockback::OnEnter() { LogUtil::LogError("Error!"); }

void CharacterKnockback::OnEnter(const KnockbackData& data) {
  actionData = data;
  CharacterAction::OnEnter();
  ccLockId = data.ccLockId;
  speed = data.power.magnitude();
  // A push of almost no length has no usable direction, and this also avoids dividing by zero.
  direction = speed <= 1e-5f ? platform::Vector3::zero() : data.power / speed;
  accSpeed = speed / -APPLY_TIME;
}

bool CharacterKnockback::OnUpdate(float deltaTime) {
  elapsed += deltaTime;
  if (Character* owner = Owner(); owner != nullptr && owner->Data != nullptr) {
    position = ClampIntoWorld(owner->Data->position + direction * speed * deltaTime);
    owner->Data->position = position;
    owner->PositionDataSync();
  }
  speed += accSpeed * deltaTime;
  return speed > 0.0f && elapsed <= APPLY_TIME;
}

void CharacterKnockback::OnExit() {
  CharacterAction::OnExit();
  EndCC();
}

void CharacterKnockback::EndCC() {
  if (ccLockId <= 0) return;
  // Forgotten first: ending the entry exits this action again, which must not end it twice.
  const int id = ccLockId;
  ccLockId = 0;
  if (Character* owner = Owner()) owner->EndCC(CharacterCCType::Knockback, id);
}
