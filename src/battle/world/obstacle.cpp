/*
 * Pushes a position that lies inside a circle or box collider out past its edge. Awake finds the
 * collider, OnEnable stores its world centre and size, and GetContainsPosition tests against those
 * stored values alone. An obstacle moved while enabled therefore keeps its old bounds until
 * OnEnable runs again.
 */
#include "battle/world/obstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

void Obstacle::Awake() {
  if (collider2D == nullptr && node() != nullptr) collider2D = node()->GetComponent<platform::Collider2D>();
}

Obstacle::ColliderType Obstacle::GetColliderType() {
  // The first kind found is kept, and the casts in OnEnable rely on it, so collider2D must not be
  // swapped for another shape afterwards.
  if (type) return *type;
  // This answer is not stored, so a collider assigned later is still recognised.
  if (collider2D == nullptr) return ColliderType::None;
  switch (collider2D->Shape()) {
    case platform::ColliderShape::Circle: type = ColliderType::Circle; break;
    case platform::ColliderShape::Box: type = ColliderType::Box; break;
    case platform::ColliderShape::Capsule: type = ColliderType::Capsule; break;
    case platform::ColliderShape::Polygon: type = ColliderType::Polygon; break;
  }
  return type.value_or(ColliderType::None);
}

void Obstacle::OnEnable() {
  applyRadiusScale = 1.0f;
  colliderCenterPosition = node() != nullptr ? platform::Vector2(node()->position()) : platform::Vector2::zero();
  if (collider2D == nullptr) return;
  const platform::SceneNode* colliderNode = collider2D->node();
  if (colliderNode != nullptr) {
    // The offset is local to the collider's node and has to be transformed. One shorter than about
    // 0.00001 (squared, 1e-10) counts as none, and the node's position serves directly.
    colliderCenterPosition = collider2D->offset().sqrMagnitude() >= 1e-10f
                                 ? platform::Vector2(colliderNode->TransformPoint(platform::Vector3(collider2D->offset())))
                                 : platform::Vector2(colliderNode->position());
  }
  if (GetColliderType() == ColliderType::Circle)
    applyRadiusScale = static_cast<platform::CircleCollider2D*>(collider2D)->WorldRadius();
  if (GetColliderType() == ColliderType::Box) {
    const auto* box = static_cast<const platform::BoxCollider2D*>(collider2D);
    const platform::Vector2 center = box->WorldCenter();
    const platform::Vector2 half = box->WorldHalfExtents();
    boxMin = center - half;
    boxMax = center + half;
  }
}

platform::Vector3 Obstacle::GetContainsPosition(platform::Vector3 p) {
  switch (GetColliderType()) {
    case ColliderType::Circle: {
      const platform::Vector2 fromCenter = platform::Vector2(p) - colliderCenterPosition;
      // A point exactly on the rim is still pushed. With centre (0, 0) and radius 3, (2, 0) moves
      // along its own direction to 3 + 1, giving (4, 0).
      if (fromCenter.magnitude() > applyRadiusScale) return p;
      const platform::Vector2 pushed =
          colliderCenterPosition + fromCenter.normalized() * (applyRadiusScale + REFLECT_DISTANCE);
      return {pushed.x, pushed.y, 0.0f};
    }
    case ColliderType::Box: {
      const platform::Vector2 min = boxMin, max = boxMax;
      if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return p;
      // Left, right, bottom, top: the nearest side wins, the first of them on a tie.
      const float distances[4] = {std::fabs(p.x - min.x), std::fabs(p.x - max.x), std::fabs(p.y - min.y),
                                  std::fabs(p.y - max.y)};
      // Only the nearest side's axis changes. In a box from (0, 0) to (10, 4), the point (9, 3.5)
      // has distances 9, 1, 3.5 and 0.5, so the top wins and y becomes 4 + 1 = 5.
      const int side = static_cast<int>(std::min_element(std::begin(distances), std::end(distances)) - distances);
      switch (side) {
        case 0: p.x = min.x - REFLECT_DISTANCE; break;
        case 1: p.x = max.x + REFLECT_DISTANCE; break;
        case 2: p.y = min.y - REFLECT_DISTANCE; break;
        default: p.y = max.y + REFLECT_DISTANCE; break;
      }
      return p;
    }
    default:
      return p;
  }
}
