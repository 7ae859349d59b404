#include "platform/physics/collider2d.h"

#include <algorithm>
#include <array>
#include <cmath>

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

std::vector<Collider2D*>& Registry() {
  static std::vector<Collider2D*> colliders;
  return colliders;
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

Collider2D::Collider2D() { Join(); }
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), layer(other.layer), tag(other.tag), offset(other.offset) {
  Join();
}
Collider2D::~Collider2D() { std::erase(Registry(), this); }
void Collider2D::Join() { Registry().push_back(this); }
const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

Vector2 Collider2D::WorldCenter() const {
  if (node() == nullptr) return offset;
  return node()->TransformPoint(Vector3(offset));
}

float CircleCollider2D::WorldRadius() const {
  if (node() == nullptr) return radius;
  const Vector3 s = node()->lossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Vector2 BoxCollider2D::WorldHalfExtents() const {
  Vector2 half = size * 0.5f;
  if (node() == nullptr) return half;
  const Vector3 s = node()->lossyScale();
  return {half.x * std::fabs(s.x), half.y * std::fabs(s.y)};
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, Collider2D** results, int size, int layerMask) {
  int count = 0;
  for (Collider2D* c : Registry()) {
    if (count >= size) break;
    if (!OnMask(c->layer, layerMask) || !c->IsQueryable()) continue;
    const Vector2 center = c->WorldCenter();
    bool touches = false;
    if (c->Shape() == ColliderShape::Circle) {
      const float reach = radius + static_cast<CircleCollider2D*>(c)->WorldRadius();
      touches = (center - point).sqrMagnitude() <= reach * reach;
    } else {
      const Vector2 half = static_cast<BoxCollider2D*>(c)->WorldHalfExtents();
      const Vector2 nearest{std::clamp(point.x, center.x - half.x, center.x + half.x),
                            std::clamp(point.y, center.y - half.y, center.y + half.y)};
      touches = (nearest - point).sqrMagnitude() <= radius * radius;
    }
    if (touches) results[count++] = c;
  }
  return count;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, RaycastHit2D* results, int size, float distance,
                               int layerMask) {
  const Vector2 dir = direction.normalized();
  if (dir == Vector2::zero()) return 0;
  int count = 0;
  for (Collider2D* c : Registry()) {
    if (count >= size) break;
    if (!OnMask(c->layer, layerMask) || !c->IsQueryable()) continue;
    const Vector2 center = c->WorldCenter();
    float t = -1.0f;
    if (c->Shape() == ColliderShape::Circle) {
      const float r = static_cast<CircleCollider2D*>(c)->WorldRadius();
      const Vector2 m = origin - center;
      const float b = Vector2::Dot(m, dir);
      const float k = m.sqrMagnitude() - r * r;
      if (k <= 0.0f) {
        t = 0.0f;
      } else if (b < 0.0f) {
        const float disc = b * b - k;
        if (disc >= 0.0f) t = -b - std::sqrt(disc);
      }
    } else {
      const Vector2 half = static_cast<BoxCollider2D*>(c)->WorldHalfExtents();
      float enter = 0.0f, leave = distance;
      if (Slab(origin.x, dir.x, center.x - half.x, center.x + half.x, enter, leave) &&
          Slab(origin.y, dir.y, center.y - half.y, center.y + half.y, enter, leave))
        t = enter;
    }
    if (t >= 0.0f && t <= distance) results[count++] = RaycastHit2D{c, origin + dir * t, t};
  }
  return count;
}

}  // namespace platform
