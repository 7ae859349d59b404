#include "platform/physics/collider2d.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/component_types.h"
#include "platform/scene_node.h"

namespace platform {
namespace {

// The layers the game's content names; the others stay free.
constexpr std::array<std::pair<std::string_view, int>, 4> kLayers{{
    {"Default", 0},
    {"Character", 8},
    {"DropItem", 9},
    {"Gate", 10},
}};

// A circle's world centre and radius as the overlap query tests them; known until the shape or its
// node's placement changes. The other shapes never have one.
struct Reach {
  Vector2 center;
  float radius = 0.0f;
  bool known = false;
  // The collider's layer, whether the reach is known or not.
  int layer = LayerMask::Default;
  // Its place in its layer's list while switched on.
  size_t slot = 0;
};

// A layer's kept circles in the order of its list, so that a one-layer query tests them four at a
// time without reading the registry. A reach not known (and any other shape) has an infinite radius
// there, which sends it on to the full test.
struct LayerReaches {
  std::vector<float> x, y, r;
};

// Every collider alive in the order made, and each one's reach at the same index; and the indexes
// of the switched-on ones, ascending, all together and per layer, so that a query reads neither the
// switched-off colliders (pooled, hidden) nor, on one layer, another layer's.
struct ColliderRegistry {
  std::vector<Collider2D*> colliders;
  std::vector<Reach> reaches;
  std::vector<size_t> on;
  std::array<std::vector<size_t>, 32> onByLayer;
  std::array<LayerReaches, 32> reachByLayer;

  static bool Listed(int layer) { return layer >= 0 && layer < 32; }
  // Both give the index's place in the sorted list; Erase gives none when it was not there.
  static size_t Insert(std::vector<size_t>& list, size_t index) {
    const auto at = std::lower_bound(list.begin(), list.end(), index);
    const auto slot = at - list.begin();
    list.insert(at, index);
    return static_cast<size_t>(slot);
  }
  static std::optional<size_t> Erase(std::vector<size_t>& list, size_t index) {
    const auto at = std::lower_bound(list.begin(), list.end(), index);
    if (at == list.end() || *at != index) return std::nullopt;
    const auto slot = at - list.begin();
    list.erase(at);
    return static_cast<size_t>(slot);
  }
  void List(int layer, size_t index) {
    Insert(on, index);
    if (!Listed(layer)) return;
    std::vector<size_t>& list = onByLayer[static_cast<size_t>(layer)];
    const auto slot = static_cast<std::ptrdiff_t>(Insert(list, index));
    LayerReaches& kept = reachByLayer[static_cast<size_t>(layer)];
    kept.x.insert(kept.x.begin() + slot, 0.0f);
    kept.y.insert(kept.y.begin() + slot, 0.0f);
    kept.r.insert(kept.r.begin() + slot, 0.0f);
    Replaced(list, static_cast<size_t>(slot));
    Mirror(layer, index);
  }
  void Unlist(int layer, size_t index) {
    Erase(on, index);
    if (!Listed(layer)) return;
    std::vector<size_t>& list = onByLayer[static_cast<size_t>(layer)];
    const std::optional<size_t> erased = Erase(list, index);
    if (!erased) return;
    const auto slot = static_cast<std::ptrdiff_t>(*erased);
    LayerReaches& kept = reachByLayer[static_cast<size_t>(layer)];
    kept.x.erase(kept.x.begin() + slot);
    kept.y.erase(kept.y.begin() + slot);
    kept.r.erase(kept.r.begin() + slot);
    Replaced(list, *erased);
  }
  // The entries of a layer's list from slot on moved: each tells its reach where it now is.
  void Replaced(const std::vector<size_t>& list, size_t slot) {
    for (size_t k = slot; k < list.size(); ++k) reaches[list[k]].slot = k;
  }
  // Copies a switched-on collider's reach to its layer's list, as it now is.
  void Mirror(int layer, size_t index) {
    if (!Listed(layer)) return;
    const Reach& reach = reaches[index];
    const size_t slot = reach.slot;
    LayerReaches& kept = reachByLayer[static_cast<size_t>(layer)];
    kept.x[slot] = reach.known ? reach.center.x : 0.0f;
    kept.y[slot] = reach.known ? reach.center.y : 0.0f;
    kept.r[slot] = reach.known ? reach.radius : std::numeric_limits<float>::infinity();
  }
  // The collider at index left: the ones after it move down by one.
  void Renumber(size_t index) {
    const auto shift = [index](std::vector<size_t>& list) {
      for (auto it = std::upper_bound(list.begin(), list.end(), index); it != list.end(); ++it) --*it;
    };
    shift(on);
    for (std::vector<size_t>& list : onByLayer) shift(list);
  }
};

ColliderRegistry& Registry() {
  static ColliderRegistry registry;
  return registry;
}

// The circle test of the overlap query, the same sums for a kept reach and for a circle worked out
// on the spot.
bool Meets(Vector2 center, float reach, Vector2 point, float radius) {
  const float r = radius + reach;
  return (center - point).sqrMagnitude() <= r * r;
}

bool OnMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

// The nearest distance at which the ray enters the slab [lo, hi] on one axis, or fails.
bool Slab(float origin, float dir, float lo, float hi, float& enter, float& leave) {
  if (std::fabs(dir) < 1e-12f) return origin >= lo && origin <= hi;
  float t1 = (lo - origin) / dir, t2 = (hi - origin) / dir;
  if (t1 > t2) std::swap(t1, t2);
  enter = std::max(enter, t1);
  leave = std::min(leave, t2);
  return enter <= leave;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [n, layer] : kLayers)
    if (n == name) return layer;
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  for (const auto& [n, l] : kLayers)
    if (l == layer) return n;
  return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  return mask;
}

Collider2D::Collider2D(ColliderShape shape) : shape_(shape) { Join(); }

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), tag(other.tag), layer_(other.layer_), shape_(other.shape_), offset_(other.offset_) {
  Join();
}

void Collider2D::Join() {
  ColliderRegistry& registry = Registry();
  index_ = registry.colliders.size();
  registry.colliders.push_back(this);
  registry.reaches.emplace_back().layer = layer_;
}

void Collider2D::Relist() {
  const bool on = IsQueryable();
  if (on == listed_) return;
  listed_ = on;
  if (on) Registry().List(layer_, index_);
  else Registry().Unlist(layer_, index_);
}

void Collider2D::SetLayer(int layer) {
  ColliderRegistry& registry = Registry();
  if (listed_) registry.Unlist(layer_, index_);
  layer_ = layer;
  registry.reaches[index_].layer = layer;
  if (listed_) registry.List(layer_, index_);
}

Collider2D::~Collider2D() {
  ColliderRegistry& registry = Registry();
  if (listed_) registry.Unlist(layer_, index_);
  registry.colliders.erase(registry.colliders.begin() + static_cast<std::ptrdiff_t>(index_));
  registry.reaches.erase(registry.reaches.begin() + static_cast<std::ptrdiff_t>(index_));
  for (size_t i = index_; i < registry.colliders.size(); ++i) registry.colliders[i]->index_ = i;
  registry.Renumber(index_);
  if (watchingPlacement_) UnwatchPlacement();
}

const std::vector<Collider2D*>& Collider2D::All() { return Registry().colliders; }

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  placement_.version = 0;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  ColliderRegistry& registry = Registry();
  Reach& reach = registry.reaches[index_];
  if (!reach.known) return;
  reach.known = false;
  if (listed_) registry.Mirror(layer_, index_);
}

void Collider2D::KeepReach() {
  // Reading the placement reads the node's transform version, which brings the next change here.
  const Placement& placed = Placed();
  if (!watchingPlacement_) {
    WatchPlacement();
    watchingPlacement_ = true;
  }
  ColliderRegistry& registry = Registry();
  Reach& reach = registry.reaches[index_];
  reach.center = placed.center;
  reach.radius = static_cast<const CircleCollider2D*>(this)->radius() * placed.circleScale;
  reach.known = true;
  if (listed_) registry.Mirror(layer_, index_);
}

// Inline for the queries' loops; the refresh stays out of their way.
inline const Collider2D::Placement& Collider2D::Placed() const {
  if (placement_.version == node()->TransformVersion()) return placement_;
  return Replace();
}

[[gnu::noinline]] const Collider2D::Placement& Collider2D::Replace() const {
  placement_.version = node()->TransformVersion();
  // Without an offset the centre is the node's world position, which the node keeps for the step.
  placement_.center =
      offset_ == Vector2::zero() ? Vector2(node()->position()) : Vector2(node()->TransformPoint(Vector3(offset_)));
  placement_.scale = node()->lossyScale();
  placement_.circleScale = std::max(std::fabs(placement_.scale.x), std::fabs(placement_.scale.y));
  return placement_;
}

Vector2 Collider2D::WorldCenter() const {
  if (node() == nullptr) return offset_;
  return Placed().center;
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

float CircleCollider2D::WorldRadius() const {
  if (node() == nullptr) return radius_;
  return radius_ * Placed().circleScale;
}

Vector2 BoxCollider2D::WorldHalfExtents() const {
  Vector2 half = size * 0.5f;
  if (node() == nullptr) return half;
  const Vector3 s = Placed().scale;
  return {half.x * std::fabs(s.x), half.y * std::fabs(s.y)};
}

Vector2 CapsuleCollider2D::WorldHalfExtents() const {
  Vector2 half = size * 0.5f;
  if (node() == nullptr) return half;
  const Vector3 s = Placed().scale;
  return {half.x * std::fabs(s.x), half.y * std::fabs(s.y)};
}

void CapsuleCollider2D::WorldSegment(Vector2& a, Vector2& b, float& endRadius) const {
  const Vector2 center = WorldCenter();
  const Vector2 half = WorldHalfExtents();
  if (direction == Direction::Vertical) {
    endRadius = half.x;
    const float reach = std::max(0.0f, half.y - half.x);
    a = {center.x, center.y - reach};
    b = {center.x, center.y + reach};
  } else {
    endRadius = half.y;
    const float reach = std::max(0.0f, half.x - half.y);
    a = {center.x - reach, center.y};
    b = {center.x + reach, center.y};
  }
}

std::vector<Vector2> PolygonCollider2D::WorldPoints() const {
  std::vector<Vector2> world;
  world.reserve(points.size());
  for (const Vector2& p : points)
    world.push_back(node() != nullptr ? Vector2(node()->TransformPoint(Vector3(p + offset()))) : p + offset());
  return world;
}

bool PolygonContains(const std::vector<Vector2>& polygon, Vector2 point) {
  const size_t n = polygon.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // On an edge counts as inside.
    const Vector2 ab = b - a, ap = point - a;
    const float cross = ab.x * ap.y - ab.y * ap.x;
    if (std::fabs(cross) <= 1e-6f && Vector2::Dot(ap, point - b) <= 0.0f) return true;
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

namespace {

float SegmentDistanceSqr(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len = ab.sqrMagnitude();
  const float t = len > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).sqrMagnitude();
}

// The distance along a normalized ray to a circle, -1 when missed; 0 from inside.
float RayCircle(Vector2 origin, Vector2 dir, Vector2 center, float r) {
  const Vector2 m = origin - center;
  const float b = Vector2::Dot(m, dir);
  const float k = m.sqrMagnitude() - r * r;
  if (k <= 0.0f) return 0.0f;
  if (b >= 0.0f) return -1.0f;
  const float disc = b * b - k;
  return disc >= 0.0f ? -b - std::sqrt(disc) : -1.0f;
}

float RayBox(Vector2 origin, Vector2 dir, Vector2 center, Vector2 half, float distance) {
  float enter = 0.0f, leave = distance;
  if (Slab(origin.x, dir.x, center.x - half.x, center.x + half.x, enter, leave) &&
      Slab(origin.y, dir.y, center.y - half.y, center.y + half.y, enter, leave))
    return enter;
  return -1.0f;
}

// The distance along a normalized ray to the segment ab, -1 when missed.
float RaySegment(Vector2 origin, Vector2 dir, Vector2 a, Vector2 b) {
  const Vector2 e = b - a;
  const float denom = dir.x * e.y - dir.y * e.x;
  if (std::fabs(denom) < 1e-12f) return -1.0f;
  const Vector2 w = a - origin;
  const float t = (w.x * e.y - w.y * e.x) / denom;
  const float u = (w.x * dir.y - w.y * dir.x) / denom;
  return t >= 0.0f && u >= 0.0f && u <= 1.0f ? t : -1.0f;
}

float Nearer(float a, float b) {
  if (a < 0.0f) return b;
  if (b < 0.0f) return a;
  return std::min(a, b);
}

bool Touches(const Collider2D& c, Vector2 point, float radius) {
  const Vector2 center = c.WorldCenter();
  switch (c.Shape()) {
    case ColliderShape::Circle:
      return Meets(center, static_cast<const CircleCollider2D&>(c).WorldRadius(), point, radius);
    case ColliderShape::Box: {
      const Vector2 half = static_cast<const BoxCollider2D&>(c).WorldHalfExtents();
      const Vector2 nearest{std::clamp(point.x, center.x - half.x, center.x + half.x),
                            std::clamp(point.y, center.y - half.y, center.y + half.y)};
      return (nearest - point).sqrMagnitude() <= radius * radius;
    }
    case ColliderShape::Capsule: {
      Vector2 a, b;
      float endRadius = 0.0f;
      static_cast<const CapsuleCollider2D&>(c).WorldSegment(a, b, endRadius);
      const float reach = radius + endRadius;
      return SegmentDistanceSqr(point, a, b) <= reach * reach;
    }
    case ColliderShape::Polygon: {
      const std::vector<Vector2> polygon = static_cast<const PolygonCollider2D&>(c).WorldPoints();
      if (polygon.size() < 3) return false;
      if (PolygonContains(polygon, point)) return true;
      for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        if (SegmentDistanceSqr(point, polygon[j], polygon[i]) <= radius * radius) return true;
      return false;
    }
  }
  return false;
}

float RayDistance(const Collider2D& c, Vector2 origin, Vector2 dir, float distance) {
  const Vector2 center = c.WorldCenter();
  switch (c.Shape()) {
    case ColliderShape::Circle:
      return RayCircle(origin, dir, center, static_cast<const CircleCollider2D&>(c).WorldRadius());
    case ColliderShape::Box:
      return RayBox(origin, dir, center, static_cast<const BoxCollider2D&>(c).WorldHalfExtents(), distance);
    case ColliderShape::Capsule: {
      Vector2 a, b;
      float r = 0.0f;
      const auto& capsule = static_cast<const CapsuleCollider2D&>(c);
      capsule.WorldSegment(a, b, r);
      // The middle box between the end centres, and the two end circles.
      const Vector2 half = capsule.direction == CapsuleCollider2D::Direction::Vertical
                               ? Vector2{r, (b.y - a.y) * 0.5f}
                               : Vector2{(b.x - a.x) * 0.5f, r};
      float t = RayBox(origin, dir, (a + b) * 0.5f, half, distance);
      t = Nearer(t, RayCircle(origin, dir, a, r));
      return Nearer(t, RayCircle(origin, dir, b, r));
    }
    case ColliderShape::Polygon: {
      const std::vector<Vector2> polygon = static_cast<const PolygonCollider2D&>(c).WorldPoints();
      if (polygon.size() < 3) return -1.0f;
      if (PolygonContains(polygon, origin)) return 0.0f;
      float t = -1.0f;
      for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        t = Nearer(t, RaySegment(origin, dir, polygon[j], polygon[i]));
      return t;
    }
  }
  return -1.0f;
}

}  // namespace

template <class TouchTest>
int Physics2D::CollectOverlaps(Vector2 point, float radius, Collider2D** results, int size, int layerMask,
                               TouchTest touches) {
  // The registry does not change during the loop; read through locals, since the results could
  // alias its storage as far as the compiler knows.
  const ColliderRegistry& registry = Registry();
  Collider2D* const* colliders = registry.colliders.data();
  const Reach* reaches = registry.reaches.data();
  // A query on one layer (the usual kind) walks that layer's switched-on list; any other mask walks
  // all the switched-on ones.
  const bool oneLayer = layerMask > 0 && (layerMask & (layerMask - 1)) == 0;
  const size_t layer = oneLayer ? static_cast<size_t>(std::countr_zero(static_cast<unsigned>(layerMask))) : 0;
  const std::vector<size_t>& list = oneLayer ? registry.onByLayer[layer] : registry.on;
  const size_t n = list.size();
  const size_t* indexes = list.data();
  int count = 0;
  // The full test of the k-th listed collider.
  const auto visit = [&](size_t k) {
    const size_t i = indexes[k];
    const Reach& kept = reaches[i];
    // A layer's own list holds that layer alone.
    if (!oneLayer && !OnMask(kept.layer, layerMask)) return;
    Collider2D* c = colliders[i];
    if (!kept.known) {
      // A reach is worked out only for a collider this query may return: the moving characters'
      // circles lose theirs every step.
      if (!c->IsQueryable()) return;
      if (c->shape_ == ColliderShape::Circle && c->node() != nullptr) c->KeepReach();
    }
    if (kept.known) {
      // Most kept circles miss, and do so without a read of the collider.
      if (!Meets(kept.center, kept.radius, point, radius) || !c->IsQueryable()) return;
    } else if (!touches(*c)) {
      return;
    }
    results[count++] = c;
  };
  size_t k = 0;
  // On one layer the kept circles are passed over in fours by the same sums as Meets, so the ones
  // skipped are the ones it would miss; an unknown reach (infinite) always goes on to the full test.
  // A query point or radius that is not finite takes the full test everywhere.
  if (oneLayer && std::isfinite(radius) && std::isfinite(point.x) && std::isfinite(point.y)) {
    const LayerReaches& kept = registry.reachByLayer[layer];
    const float* xs = kept.x.data();
    const float* ys = kept.y.data();
    const float* rs = kept.r.data();
#ifdef __SSE2__
    const __m128 px = _mm_set1_ps(point.x), py = _mm_set1_ps(point.y), pr = _mm_set1_ps(radius);
    for (; k + 4 <= n && count < size; k += 4) {
      const __m128 dx = _mm_sub_ps(_mm_loadu_ps(xs + k), px);
      const __m128 dy = _mm_sub_ps(_mm_loadu_ps(ys + k), py);
      const __m128 r = _mm_add_ps(pr, _mm_loadu_ps(rs + k));
      const __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
      unsigned mask = static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(d2, _mm_mul_ps(r, r))));
      for (; mask != 0 && count < size; mask &= mask - 1) visit(k + static_cast<size_t>(std::countr_zero(mask)));
    }
#endif
    for (; k < n && count < size; ++k)
      if (Meets(Vector2{xs[k], ys[k]}, rs[k], point, radius)) visit(k);
    return count;
  }
  for (; k < n && count < size; ++k) visit(k);
  return count;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, Collider2D** results, int size, int layerMask) {
  return CollectOverlaps(point, radius, results, size, layerMask,
                         [&](const Collider2D& c) { return Touches(c, point, radius); });
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, RaycastHit2D* results, int size, float distance,
                               int layerMask) {
  const Vector2 dir = direction.normalized();
  if (dir == Vector2::zero()) return 0;
  const ColliderRegistry& registry = Registry();
  int count = 0;
  for (const size_t i : registry.on) {
    if (count >= size) break;
    Collider2D* c = registry.colliders[i];
    if (!OnMask(c->layer_, layerMask) || !c->IsQueryable()) continue;
    const float t = RayDistance(*c, origin, dir, distance);
    if (t >= 0.0f && t <= distance) results[count++] = RaycastHit2D{c, origin + dir * t, t};
  }
  return count;
}

void RegisterPhysicsComponentTypes() {
  const auto readBase = [](Collider2D& collider, const AssetJson& p) {
    if (Vector2 offset; ReadProperty(p, "offset", offset)) collider.SetOffset(offset);
    ReadProperty(p, "tag", collider.tag);
    std::string layerName;
    if (ReadProperty(p, "layer", layerName)) {
      const int layer = LayerMask::NameToLayer(layerName);
      if (layer < 0) throw AssetFormatError("unknown layer \"" + layerName + "\"");
      collider.SetLayer(layer);
    }
  };
  ComponentTypes::Register<CircleCollider2D>("CircleCollider2D", [readBase](CircleCollider2D& c, const AssetJson& p) {
    readBase(c, p);
    if (float radius = 0.0f; ReadProperty(p, "radius", radius)) c.SetRadius(radius);
  });
  ComponentTypes::Register<BoxCollider2D>("BoxCollider2D", [readBase](BoxCollider2D& c, const AssetJson& p) {
    readBase(c, p);
    ReadProperty(p, "size", c.size);
  });
  ComponentTypes::Register<CapsuleCollider2D>("CapsuleCollider2D", [readBase](CapsuleCollider2D& c, const AssetJson& p) {
    readBase(c, p);
    ReadProperty(p, "size", c.size);
    std::string direction;
    if (ReadProperty(p, "direction", direction)) {
      if (direction == "Vertical") c.direction = CapsuleCollider2D::Direction::Vertical;
      else if (direction == "Horizontal") c.direction = CapsuleCollider2D::Direction::Horizontal;
      else throw AssetFormatError("unknown capsule direction \"" + direction + "\"");
    }
  });
  ComponentTypes::Register<PolygonCollider2D>("PolygonCollider2D", [readBase](PolygonCollider2D& c, const AssetJson& p) {
    readBase(c, p);
    const auto it = p.find("points");
    if (it == p.end()) return;
    if (!it->is_array()) throw AssetFormatError("points must be an array of [x, y]");
    c.points.clear();
    for (const auto& point : *it) {
      if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
        throw AssetFormatError("points must be an array of [x, y]");
      c.points.emplace_back(point[0].get<float>(), point[1].get<float>());
    }
  });
}

}  // namespace platform

namespace platform {
namespace {

// Whether the point lies inside the shape, edges included; a polygon's outline is carried to the
// world one point at a time, so nothing is allocated.
bool ContainsPoint(const Collider2D& c, Vector2 point) {
  if (c.Shape() != ColliderShape::Polygon) return Touches(c, point, 0.0f);
  const auto& polygon = static_cast<const PolygonCollider2D&>(c);
  const size_t n = polygon.points.size();
  if (n < 3) return false;
  const SceneNode* node = c.node();
  const auto world = [&](size_t i) {
    const Vector2 local = polygon.points[i] + c.offset();
    return node != nullptr ? Vector2(node->TransformPoint(Vector3(local))) : local;
  };
  bool inside = false;
  Vector2 b = world(n - 1);
  for (size_t i = 0; i < n; ++i) {
    const Vector2 a = world(i);
    const Vector2 ab = b - a, ap = point - a;
    const float cross = ab.x * ap.y - ab.y * ap.x;
    if (std::fabs(cross) <= 1e-6f && Vector2::Dot(ap, point - b) <= 0.0f) return true;
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
    b = a;
  }
  return inside;
}

}  // namespace

int Physics2D::OverlapPointNonAlloc(Vector2 point, Collider2D** results, int size, int layerMask) {
  return CollectOverlaps(point, 0.0f, results, size, layerMask,
                         [&](const Collider2D& c) { return ContainsPoint(c, point); });
}

}  // namespace platform
