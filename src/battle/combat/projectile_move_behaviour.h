#pragma once
// How a projectile moves: a small object of one kind per move type, kept in a class pool of its
// kind and handed the projectile's step before the projectile tests for hits. A behaviour places
// the projectile in the local space of the projectile root, turns its image toward its travel, and
// may end the projectile (following kinds) or report that it has arrived (the point-seeking bullet).
#include <memory>

#include "battle/combat/projectile.h"
#include "core/class_pool.h"
#include "platform/math_types.h"

class Character;
class ProjectileData;

class ProjectileMoveBehaviour : public IReusableClass {
 public:
  static constexpr int POOL_SIZE = 20;

  int PoolSize() const override { return POOL_SIZE; }
  void Reset() override { Clear(); }

  virtual void Refresh(const ProjectileData* data, Projectile* target, int traceID, platform::Vector3 direction);
  virtual void Clear();
  virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
  // The hits of one wave.
  virtual void OnHit(const Projectile::HitInfoList& targetList) { (void)targetList; }
  // Back to the pool of its own kind; empties the holder.
  virtual void Release(std::shared_ptr<ProjectileMoveBehaviour>& holder) = 0;

  // The projectile's local position; the origin and no effect without a projectile.
  platform::Vector3 LocalPosition() const;
  void LocalPosition(platform::Vector3 position);
  // Turns the projectile's image toward the direction.
  void LookAt(platform::Vector3 direction);
  // The signed angle in degrees from (0, 1, 0) to the direction about +z: counter-clockwise
  // positive, so +x gives -90; 0 for a zero direction.
  static float LookAtAngle(platform::Vector3 direction);
  // The traced character exists and is alive.
  bool TraceTargetIsLive() const;
  platform::Vector3 GetTraceTargetPosition(const Character* character) const;
  int TraceID() const { return traceID; }

  bool IsMoveFinish = false;

 protected:
  Projectile* target = nullptr;
  int traceID = -1;
  const ProjectileData* data = nullptr;

  // The row's acceleration applied to a speed over the step.
  void Accelerate(float& speed, float deltaTime) const;
};

// The pool of each kind, by the kind's own type.
template <class Self>
class PooledProjectileMoveBehaviour : public ProjectileMoveBehaviour {
 public:
  static std::shared_ptr<Self> Take() { return ClassPool<Self>::Get(false); }
  void Release(std::shared_ptr<ProjectileMoveBehaviour>& holder) override {
    std::shared_ptr<Self> self = std::static_pointer_cast<Self>(holder);
    holder.reset();
    ClassPool<Self>::Release(self);
  }
};

// A straight flight, aimed once at the target, turning to a new one on each bounce.
class ProjectileBulletMoveBehaviour : public PooledProjectileMoveBehaviour<ProjectileBulletMoveBehaviour> {
 public:
  void Refresh(const ProjectileData* data, Projectile* target, int traceID, platform::Vector3 direction) override;
  void Clear() override;
  void OnUpdate(float deltaTime) override;
  void OnHit(const Projectile::HitInfoList& targetList) override;
  bool MoveTo(int newTraceID);

  platform::Vector3 direction;
  float speed = 0.0f;
  bool isBounceMove = false;
  int remainBouceCount = 0;
};

// Flies to the point given by the payload's move direction and stops there.
class ProjectileBulletMoveToPositionBehaviour
    : public PooledProjectileMoveBehaviour<ProjectileBulletMoveToPositionBehaviour> {
 public:
  void Refresh(const ProjectileData* data, Projectile* target, int traceID, platform::Vector3 direction) override;
  void Clear() override;
  void OnUpdate(float deltaTime) override;

  platform::Vector3 direction;
  float speed = 0.0f;
  platform::Vector3 endPosition;
  float remainDistance = 0.0f;
};

// Circles the owner at RADIUS.
class ProjectileCircleMoveBehaviour : public PooledProjectileMoveBehaviour<ProjectileCircleMoveBehaviour> {
 public:
  static constexpr float RADIUS = 70.0f;
  void Refresh(const ProjectileData* data, Projectile* target, int traceID, platform::Vector3 direction) override;
  void Clear() override;
  void OnUpdate(float deltaTime) override;

  float angle = 0.0f;
  float angleSpeed = 0.0f;
  platform::Vector3 upVector;
  platform::Vector3 lastPosition;
};

// Stays where it was created.
class ProjectileDontMoveBehaviour : public PooledProjectileMoveBehaviour<ProjectileDontMoveBehaviour> {};

// Sits on its character, the owner or the target.
class ProjectileFollowMoveBehaviour : public PooledProjectileMoveBehaviour<ProjectileFollowMoveBehaviour> {
 public:
  void Refresh(const ProjectileData* data, Projectile* target, int traceID, platform::Vector3 direction) override;
  void Clear() override;
  void OnUpdate(float deltaTime) override;

  platform::Vector3 direction;
};

// Sits on the target's logical position.
class ProjectileMeleeMoveBehaviour : public PooledProjectileMoveBehaviour<ProjectileMeleeMoveBehaviour> {
 public:
  void OnUpdate(float deltaTime) override;
};

// A curved flight to a moving target, finding a new one when it is lost.
class ProjectileMissileMoveBehaviour : public PooledProjectileMoveBehaviour<ProjectileMissileMoveBehaviour> {
 public:
  void Refresh(const ProjectileData* data, Projectile* target, int traceID, platform::Vector3 direction) override;
  void Clear() override;
  void OnUpdate(float deltaTime) override;
  void OnLostTarget();
  // The point of the curve at ratio: from start through the bend point to end. The bend point's
  // cosine and sine are taken of (startAngle - 90) as radians.
  static platform::Vector3 GetPosition(platform::Vector3 start, platform::Vector3 end, float ratio, float startAngle,
                                       float size);

  platform::Vector3 direction;
  platform::Vector3 startPosition;
  platform::Vector3 endPosition;
  float startAngle = 0.0f;
  float elapsed = 0.0f;
  float endTime = 0.0f;
  float moveElapsed = 0.0f;
  float moveEndTime = 0.0f;
  // No target at creation and none found: the missile flies straight at the row's speed.
  bool isStraight = false;
  float speed = 0.0f;

 private:
  // Aims the curve from the current position at the character.
  void AimAt(const Character* character);
};
