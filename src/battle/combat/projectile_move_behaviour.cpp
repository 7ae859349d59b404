/*
 * Moves a projectile along its path: straight with bounces, to a fixed point, round a character,
 * on top of one, or along a curve to a target. The behaviours share the base's row, projectile and
 * traced id, and Refresh must set these before the first step. OnUpdate then writes a new local
 * position, and where the path has a heading the image is turned to it. Characters are held by id
 * and looked up again when needed, so one that has gone shows up as null. Clear drops the state of
 * one use before the next.
 */
#include "battle/combat/projectile_move_behaviour.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "battle/characters/character.h"
#include "battle/combat/projectile_data.h"
#include "battle/combat/projectile_manager.h"
#include "core/log_util.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

using platform::Vector3;

constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

// Turns in the x-y plane: 90 degrees takes +x to +y.
Vector3 Turn(Vector3 v, float degrees) { return platform::Quaternion::AngleAxis(degrees, kForward) * v; }

Vector3 Facing(const Character* character) {
  return character->Direction == CharacterDirectionType::Right ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{-1.0f, 0.0f, 0.0f};
}

// The character of the id while it is registered and alive.
Character* LiveCharacter(int id) {
  Character* character = Character::FindRegistered(id);
  return character != nullptr && character->IsLive() ? character : nullptr;
}

}  // namespace

// ---- base

void ProjectileMoveBehaviour::Refresh(const ProjectileData* row, Projectile* projectile, int newTraceID, Vector3) {
  data = row;
  target = projectile;
  traceID = newTraceID;
}

void ProjectileMoveBehaviour::Clear() {
  // The row and the projectile are not owned, only forgotten. IsMoveFinish is put back here
  // because the base Refresh leaves it alone.
  data = nullptr;
  target = nullptr;
  traceID = -1;
  IsMoveFinish = false;
}

Vector3 ProjectileMoveBehaviour::LocalPosition() const {
  return target != nullptr ? target->LocalPosition() : Vector3::zero();
}

void ProjectileMoveBehaviour::LocalPosition(Vector3 position) {
  if (target != nullptr) target->LocalPosition(position);
}

// Measured from +y, counterclockwise positive: (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives
// -90. z is ignored, and a direction without x and y gives 0.
float ProjectileMoveBehaviour::LookAtAngle(Vector3 direction) {
  if (direction.x == 0.0f && direction.y == 0.0f) return 0.0f;
  // 0 - x keeps a straight-down direction at +180 rather than -180.
  return std::atan2(0.0f - direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
}

void ProjectileMoveBehaviour::LookAt(Vector3 direction) {
  if (target != nullptr) target->SetImageAngle(LookAtAngle(direction));
}

bool ProjectileMoveBehaviour::TraceTargetIsLive() const { return traceID != -1 && LiveCharacter(traceID) != nullptr; }

Vector3 ProjectileMoveBehaviour::GetTraceTargetPosition(const Character* character) const {
  return ProjectileManager::Instance()->GetProjectileTargetPosition(character);
}

void ProjectileMoveBehaviour::Accelerate(float& speed, float deltaTime) const {
  // Speed 10 with accSpeed 5 becomes 10.5 after 0.1 seconds; a negative accSpeed slows down.
  // Callers run this before they move, so the new speed already counts for the same step.
  if (deltaTime > 0.0f && data != nullptr && data->accSpeed != 0.0f) speed += data->accSpeed * deltaTime;
}

// ---- bullet

void ProjectileBulletMoveBehaviour::Refresh(const ProjectileData* row, Projectile* projectile, int newTraceID,
                                            Vector3 startDirection) {
  ProjectileMoveBehaviour::Refresh(row, projectile, newTraceID, startDirection);
  speed = row->speed;
  // Taken from the projectile, not from the row's bounceCount, because the projectile can be
  // refreshed with an override.
  remainBouceCount = projectile->BounceCount;
  isBounceMove = remainBouceCount > 0;
  // A registered target decides the direction; startDirection counts only without one.
  if (MoveTo(newTraceID)) return;
  LookAt(startDirection);
  direction = startDirection.normalized();
}

bool ProjectileBulletMoveBehaviour::MoveTo(int newTraceID) {
  if (newTraceID == -1) return false;
  traceID = newTraceID;
  const Character* character = Character::FindRegistered(newTraceID);
  if (character == nullptr || target == nullptr) return false;
  // Both ends are world positions here, unlike GetTraceTargetPosition, which converts to the local
  // space of the projectile root.
  const Vector3 from = target->node() != nullptr ? target->node()->position() : target->LocalPosition();
  const Vector3 d = (character->GetProjectileTargetPosition() - from).normalized();
  // When the projectile is already at the target the difference has no usable direction, so the
  // previous one is kept.
  if (d.sqrMagnitude() >= 1e-10f) direction = d;
  LookAt(direction);
  direction = direction.normalized();
  return true;
}

void ProjectileBulletMoveBehaviour::OnUpdate(float deltaTime) {
  Accelerate(speed, deltaTime);
  // The direction is fixed when aiming, so a moving target is not followed until a bounce aims
  // again. Speed 10 over 0.02 seconds moves 0.2 units.
  LocalPosition(LocalPosition() + direction * (deltaTime * speed));
}

void ProjectileBulletMoveBehaviour::OnHit(const Projectile::HitInfoList& targetList) {
  if (!isBounceMove || remainBouceCount < 1 || target == nullptr) return;
  // The bounce is spent even when the search below finds nobody.
  --remainBouceCount;
  std::vector<int> hitIds;
  hitIds.reserve(targetList.size());
  // The search is told whom this hit struck.
  for (const Projectile::HitInfo& hit : targetList) hitIds.push_back(hit.targetID);
  int next = -1;
  if (target->TryFindNextBounceTarget(next, hitIds)) {
    MoveTo(next);
  } else {
    // With no next target the bullet keeps its direction and flies on without tracing anyone.
    traceID = -1;
  }
}

void ProjectileBulletMoveBehaviour::Clear() {
  ProjectileMoveBehaviour::Clear();
  // Zero speed and direction, so the values of one flight can't move the next.
  speed = 0.0f;
  direction = Vector3::zero();
  isBounceMove = false;
  remainBouceCount = 0;
}

// ---- point-seeking bullet

void ProjectileBulletMoveToPositionBehaviour::Refresh(const ProjectileData* row, Projectile* projectile, int newTraceID,
                                                      Vector3 startDirection) {
  ProjectileMoveBehaviour::Refresh(row, projectile, newTraceID, startDirection);
  speed = row->speed;
  // startDirection is the whole way from the start to the end point, not a unit vector. The sum is
  // a world point, converted because the steps write local positions.
  endPosition =
      ProjectileManager::Instance()->WorldToLocalPosition(projectile->HitData().startPosition + startDirection);
  IsMoveFinish = false;
  // An offset of (30, 40) gives a distance of 50 and the direction (0.6, 0.8). The length has to
  // be taken from the offset before it is normalized away.
  remainDistance = startDirection.magnitude();
  direction = startDirection.normalized();
  LookAt(startDirection);
}

void ProjectileBulletMoveToPositionBehaviour::OnUpdate(float deltaTime) {
  if (IsMoveFinish) return;
  Accelerate(speed, deltaTime);
  const float step = speed * deltaTime;
  // Without acceleration, 50 units at 20 per step leave 30, then 10, then -10, so the third step
  // ends the move.
  remainDistance -= step;
  if (remainDistance > 0.0f) {
    LocalPosition(LocalPosition() + direction * step);
  } else {
    // Placed on the stored end point instead of adding the step, which would overshoot. The flag
    // then keeps later steps from moving it.
    LocalPosition(endPosition);
    IsMoveFinish = true;
  }
}

void ProjectileBulletMoveToPositionBehaviour::Clear() {
  ProjectileMoveBehaviour::Clear();
  speed = 0.0f;
  direction = Vector3::zero();
  endPosition = Vector3::zero();
  remainDistance = 0.0f;
  IsMoveFinish = false;
}

// ---- circle

void ProjectileCircleMoveBehaviour::Refresh(const ProjectileData* row, Projectile* projectile, int newTraceID,
                                            Vector3 startDirection) {
  ProjectileMoveBehaviour::Refresh(row, projectile, newTraceID, startDirection);
  angleSpeed = row->speed;
  angle = 0.0f;
  // The arm from the owner to the projectile at angle 0. It stays unchanged during the flight;
  // OnUpdate turns a copy.
  upVector = startDirection.normalized() * RADIUS;
  // The traced id here names the character to circle, not one to hit.
  const Character* owner = Character::FindRegistered(newTraceID);
  if (owner == nullptr) {
    // Nothing to circle: the projectile ends before its first step.
    LogUtil::LogError("circle projectile without owner. ownerID : " + std::to_string(newTraceID));
    projectile->Finish();
    return;
  }
  lastPosition = owner->LocalPosition() + upVector;
  LocalPosition(lastPosition);
  LookAt({1.0f, 0.0f, 0.0f});
}

void ProjectileCircleMoveBehaviour::OnUpdate(float deltaTime) {
  const Character* owner = Character::FindRegistered(traceID);
  // When the owner is gone the projectile stays where it is; this step does not finish it.
  if (owner == nullptr) return;
  if (data->accSpeed != 0.0f) angleSpeed += data->accSpeed * deltaTime;
  angle += angleSpeed * deltaTime;
  // The start arm is turned by the total angle, so rounding errors do not pile up from step to
  // step. At 180 degrees per second the arm has turned 90 after half a second.
  const Vector3 position = owner->LocalPosition() + Turn(upVector, angle);
  LocalPosition(position);
  // Faces along the way covered since the last step, which includes the owner's own movement.
  // lastPosition must therefore be replaced only afterwards.
  LookAt((position - lastPosition).normalized());
  lastPosition = position;
}

void ProjectileCircleMoveBehaviour::Clear() {
  ProjectileMoveBehaviour::Clear();
  angle = 0.0f;
  angleSpeed = 0.0f;
  upVector = Vector3::zero();
  lastPosition = Vector3::zero();
}

// ---- follow

void ProjectileFollowMoveBehaviour::Refresh(const ProjectileData* row, Projectile* projectile, int newTraceID,
                                            Vector3 startDirection) {
  ProjectileMoveBehaviour::Refresh(row, projectile, newTraceID, startDirection);
  // Requires a living character, where the circle path accepts a registered one. Without it the
  // projectile is finished at once, with no position set.
  const Character* character = LiveCharacter(newTraceID);
  if (character == nullptr) {
    projectile->Finish();
    return;
  }
  LocalPosition(character->LocalPosition());
  direction = Facing(character);
  LookAt(direction);
}

void ProjectileFollowMoveBehaviour::OnUpdate(float) {
  const Character* character = LiveCharacter(traceID);
  if (character == nullptr) {
    if (target != nullptr) target->Finish();
    return;
  }
  // Read before the position is overwritten; afterwards the difference would be zero.
  direction = character->LocalPosition() - LocalPosition();
  LookAt(direction);
  LocalPosition(character->LocalPosition());
}

void ProjectileFollowMoveBehaviour::Clear() {
  ProjectileMoveBehaviour::Clear();
  direction = Vector3::zero();
}

// ---- melee

void ProjectileMeleeMoveBehaviour::OnUpdate(float) {
  // -1 leaves the projectile where it stands.
  if (traceID == -1) return;
  const Character* character = Character::FindRegistered(traceID);
  if (character == nullptr) {
    // Forgetting the id fixes the projectile at its last position and saves the lookup in later
    // steps.
    traceID = -1;
    return;
  }
  // The position in the character's Data comes first; the node's local position is used only
  // without Data.
  LocalPosition(character->Data != nullptr ? character->Data->position : character->LocalPosition());
}

// ---- missile

void ProjectileMissileMoveBehaviour::Refresh(const ProjectileData* row, Projectile* projectile, int newTraceID,
                                             Vector3 startDirection) {
  ProjectileMoveBehaviour::Refresh(row, projectile, newTraceID, startDirection);
  // Every use starts from fresh values, never from the last use's path.
  startPosition = LocalPosition();
  endPosition = startPosition;
  startAngle = 0.0f;
  direction = startDirection.normalized();
  isStraight = false;
  speed = row->speed;
  elapsed = 0.0f;
  moveElapsed = 0.0f;
  // The flight time divides the elapsed time in OnUpdate, so a lifetime of 0 is replaced by 1
  // second.
  endTime = row->RealLifeTime != 0.0f ? row->RealLifeTime : 1.0f;
  moveEndTime = endTime;
  if (const Character* character = newTraceID != -1 ? LiveCharacter(newTraceID) : nullptr) {
    AimAt(character);
    return;
  }
  // Without a living target a search is made right away, and if it succeeds it has already aimed.
  // Only when the id is still -1 does the missile fly straight, and it then never searches again
  // in this use.
  OnLostTarget();
  if (traceID == -1) {
    isStraight = true;
    LookAt(direction);
  }
}

void ProjectileMissileMoveBehaviour::AimAt(const Character* character) {
  // Starts at the present position, so a change of target in mid-flight continues from where the
  // missile is.
  startPosition = LocalPosition();
  endPosition = GetTraceTargetPosition(character);
  direction = (endPosition - startPosition).normalized();
  // About -z: clockwise positive.
  startAngle = -LookAtAngle(direction) + platform::Random::Range(15.0f, 30.0f);
  // For a target straight to the right LookAtAngle is -90, so startAngle lies between 105 and 120.
  // The random part makes missiles with the same aim bend differently, as GetPosition uses this
  // angle too.
  direction = Turn(direction, startAngle);
  LookAt(direction);
  direction = direction.normalized();
}

void ProjectileMissileMoveBehaviour::OnLostTarget() {
  if (target == nullptr || !target->TryFindNewTarget(traceID)) {
    // Called from a step, this lets the missile complete its curve to the last known endPosition.
    traceID = -1;
    return;
  }
  const Character* character = Character::FindRegistered(traceID);
  if (character == nullptr) {
    traceID = -1;
    return;
  }
  AimAt(character);
  // The new curve has its own clock and only the life that is left: with endTime 2 and elapsed 1.5
  // it takes 0.5 seconds. The lower bound of 0.01 keeps the division in OnUpdate away from zero.
  moveElapsed = 0.0f;
  moveEndTime = std::clamp(endTime - elapsed, 0.01f, endTime);
}

void ProjectileMissileMoveBehaviour::OnUpdate(float deltaTime) {
  // elapsed counts the whole flight, moveElapsed only the present curve, so both must advance
  // before either is used.
  elapsed += deltaTime;
  moveElapsed += deltaTime;
  if (isStraight) {
    Accelerate(speed, deltaTime);
    LocalPosition(LocalPosition() + direction * (deltaTime * speed));
    return;
  }
  // While the target lives the end of the curve moves with it, but the start stays fixed.
  if (traceID != -1) {
    const Character* character = Character::FindRegistered(traceID);
    if (character != nullptr && character->IsLive())
      endPosition = GetTraceTargetPosition(character);
    else
      OnLostTarget();
  }
  const Vector3 old = LocalPosition();
  // Progress depends on time alone; speed and accSpeed act only on the straight flight. Once the
  // ratio reaches 1 the missile stays on endPosition.
  const Vector3 position = GetPosition(startPosition, endPosition, moveElapsed / moveEndTime, startAngle, 1.0f);
  direction = position - old;
  LookAt(direction);
  LocalPosition(position);
}

Vector3 ProjectileMissileMoveBehaviour::GetPosition(Vector3 start, Vector3 end, float ratio, float angle, float size) {
  // Clamped, so a late step ends on the end point instead of running past it.
  const float r = std::clamp(ratio, 0.0f, 1.0f);
  // The angle is in degrees but goes into the cosine and sine as radians.
  const Vector3 bend{start.x + std::cos(angle - 90.0f) * 1000.0f * size,
                     start.y + std::sin(angle - 90.0f) * 1000.0f * size, start.z};
  // Blends bend towards end, then start towards that point, both by r. At r 0.5 the weights are
  // half start, a quarter bend and a quarter end: start (0, 0), bend (0, 1000) and end (100, 0)
  // give (25, 250).
  return start + ((bend + (end - bend) * r) - start) * r;
}

void ProjectileMissileMoveBehaviour::Clear() {
  ProjectileMoveBehaviour::Clear();
  // The curve's other values are not reset here, because Refresh sets every one of them anew.
  elapsed = 0.0f;
  direction = Vector3::zero();
  isStraight = false;
}
