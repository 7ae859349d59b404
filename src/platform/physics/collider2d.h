#pragma once
// 2D colliders and the queries over them: circles, axis-aligned boxes and capsules, and polygons on
// named layers, with a tag, switched on and off. Queries fill a caller's buffer and return the count, so the per-step
// searches allocate nothing. Hits come in the order the colliders were made, so seeded runs repeat.
// The registry lists the switched-on colliders apart, per layer, so that pooled and hidden ones cost
// the queries nothing.
// The overlap query keeps each circle's world circle beside the registry, forgotten when the node's
// placement, the offset or the radius change, so it passes over the circles it misses without
// reading them; the other shapes are tested in full each time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {

// The named layers and their bits. Unknown names have no layer (-1) and no bit.
class LayerMask {
 public:
  static constexpr int Default = 0;
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
};

enum class ColliderShape { Circle, Box, Capsule, Polygon };

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  ColliderShape Shape() const { return shape_; }

  // Layer 0 ("Default") until set. The registry keeps a copy beside each collider, so that a query
  // passes over the colliders of other layers without reading them.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  std::string tag;

  // Centre offset in the node's local space.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  bool CompareTag(std::string_view other) const { return tag == other; }
  // Switched on and its node active in a loaded scene.
  bool IsQueryable() const { return isActiveAndEnabled(); }
  // World centre: the node's transform applied to the offset.
  Vector2 WorldCenter() const;

  // Every collider alive, in the order made.
  static const std::vector<Collider2D*>& All();

 protected:
  explicit Collider2D(ColliderShape shape);
  Collider2D(const Collider2D& other);

  // The world centre and the node's world scale, kept while the node stays where it was.
  struct Placement {
    uint64_t version = 0;
    Vector2 center;
    Vector3 scale = Vector3::one();
    // The larger of |scale.x| and |scale.y|, which a circle's radius grows by.
    float circleScale = 1.0f;
  };
  const Placement& Placed() const;
  // The shape moved or changed size: what the overlap queries keep of it is stale.
  void ShapeChanged();

 private:
  friend class Physics2D;
  void OnPlacementChanged() override { ShapeChanged(); }
  void OnActiveChanged() override { Relist(); }
  // Puts the collider on the registry's lists of switched-on ones, or takes it off, as it now is.
  void Relist();
  // A circle on a node: keeps its world circle where the overlap queries test it without reading
  // the collider, until the shape or the node's placement changes.
  void KeepReach();
  const Placement& Replace() const;
  void Join();

  int layer_ = LayerMask::Default;
  ColliderShape shape_;
  bool watchingPlacement_ = false;
  bool listed_ = false;  // on the switched-on lists
  size_t index_ = 0;  // in the registry
  Vector2 offset_;
  mutable Placement placement_;
};

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(ColliderShape::Circle) {}
  // Local radius; the world radius scales by the larger of the node's x and y scale.
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float WorldRadius() const;

 private:
  float radius_ = 0.5f;
};

// A box that stays aligned with the world axes; the node's rotation is not applied.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(ColliderShape::Box) {}
  Vector2 size{1.0f, 1.0f};
  // Half the world size (local size times the node's scale).
  Vector2 WorldHalfExtents() const;
};

// A box with round ends along one world axis: the ends are half-circles of half the narrow side.
// Like the box, it ignores the node's rotation.
class CapsuleCollider2D : public Collider2D {
 public:
  enum class Direction { Vertical, Horizontal };
  CapsuleCollider2D() : Collider2D(ColliderShape::Capsule) {}
  Vector2 size{0.5f, 1.0f};
  Direction direction = Direction::Vertical;
  // Half the world size (local size times the node's scale).
  Vector2 WorldHalfExtents() const;
  // The world segment between the centres of the two end circles, and their radius.
  void WorldSegment(Vector2& a, Vector2& b, float& endRadius) const;
};

// A closed outline of points in the node's local space (offset added), carried to the world by the
// node's whole transform. Fewer than three points touch nothing.
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D() : Collider2D(ColliderShape::Polygon) {}
  std::vector<Vector2> points;
  std::vector<Vector2> WorldPoints() const;
};

// Whether a world point lies inside the polygon (edges included), by crossings.
bool PolygonContains(const std::vector<Vector2>& polygon, Vector2 point);

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  // Along the ray, from its origin.
  float distance = 0.0f;
};

class Physics2D {
 public:
  // Switched-on colliders on the mask's layers that touch the circle, into results (at most size).
  static int OverlapCircleNonAlloc(Vector2 point, float radius, Collider2D** results, int size, int layerMask);
  // Switched-on colliders on the mask's layers that the ray meets within distance; a ray starting
  // inside a collider meets it at distance 0. A zero direction meets nothing.
  static int RaycastNonAlloc(Vector2 origin, Vector2 direction, RaycastHit2D* results, int size, float distance,
                             int layerMask);
  // Switched-on colliders on the mask's layers that contain the point (edges included), into
  // results (at most size), in the order made; nothing is allocated, polygons included.
  static int OverlapPointNonAlloc(Vector2 point, Collider2D** results, int size, int layerMask);

 private:
  // The overlap queries' one pass over the registry: the mask's switched-on colliders, a kept
  // circle tested against (point, radius) without reading its collider, any other through touches.
  template <class Touches>
  static int CollectOverlaps(Vector2 point, float radius, Collider2D** results, int size, int layerMask,
                             Touches touches);
};

// The collider component types that templates name: "CircleCollider2D" (radius), "BoxCollider2D"
// (size), "CapsuleCollider2D" (size, direction "Vertical" or "Horizontal"), "PolygonCollider2D"
// (points as [[x, y], ...]); all take "offset", "layer" (a layer name) and "tag".
void RegisterPhysicsComponentTypes();

}  // namespace platform
