#pragma once
// A map object that keeps units out: a position inside its circle or box collider is pushed just
// outside it. Capsule and polygon colliders mark the object but push nothing.
#include <cstdint>
#include <optional>

#include "battle/characters/unit.h"
#include "platform/math_types.h"

namespace platform {
class Collider2D;
}

class Obstacle : public Unit {
 public:
  enum class ColliderType : int32_t { None = 0, Circle = 1, Box = 2, Capsule = 3, Polygon = 4 };

  // The margin by which a pushed-out position clears the obstacle.
  static constexpr float REFLECT_DISTANCE = 1.0f;

  Obstacle() = default;
  // A copy finds its collider again on its own node.
  Obstacle(const Obstacle& other) : Unit(other) {}

  UnitType GetUnitType() const override { return UnitType::MapObstacle; }
  bool OnUpdate(float) override { return false; }

  // The collider's kind, worked out on first use and kept.
  ColliderType GetColliderType();
  // The world position moved out of the collider (circle and box only); z is 0 after a circle push.
  platform::Vector3 GetContainsPosition(platform::Vector3 worldPosition);

  // Set in the template; else the collider on the obstacle's own node.
  platform::Collider2D* collider2D = nullptr;
  float applyRadiusScale = 1.0f;
  platform::Vector2 colliderCenterPosition;
  // A box's world bounds, taken with the circle's centre when enabled: map obstacles stand still,
  // and every movement of every unit passes through this test.
  platform::Vector2 boxMin, boxMax;

 protected:
  void Awake() override;
  // Takes the centre and, for a circle, the world radius, for a box its bounds.
  void OnEnable() override;

 private:
  std::optional<ColliderType> type;
};
